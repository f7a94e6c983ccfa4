// The windows of the model's message services: errors, questions, progress and plain
// messages. Start-up installs them once; until then the services show nothing.
#pragma once

void installMessageWindows();
// True when every message service has its window.
bool messageWindowsInstalled();
