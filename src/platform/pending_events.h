// Lets pending window messages run in the middle of long work on the user-interface thread.
#pragma once

// Processes pending events once; a call made while one is already running does nothing, so
// a handler that runs inside it cannot start another round.
void processPendingEvents();

// Processes the pending events, or sleeps until the next one arrives and processes it, but
// for no longer than `maxMs`. A call made while a round already runs lets no event run and
// only sleeps, so that a wait keeps its length either way.
void waitForPendingEvents(int maxMs);
