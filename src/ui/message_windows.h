// The windows of the model's message services: errors, questions, progress and plain
// messages. Start-up installs them once; until then the services show nothing.
#pragma once

void installMessageWindows();
// Takes the windows out again (the program's end): the services then show nothing.
void uninstallMessageWindows();
// True when every message service has its window.
bool messageWindowsInstalled();
