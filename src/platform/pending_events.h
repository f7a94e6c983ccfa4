// Lets pending window messages run in the middle of long work on the user-interface thread.
#pragma once

// Processes pending events once; a call made while one is already running does nothing, so
// a handler that runs inside it cannot start another round.
void processPendingEvents();
