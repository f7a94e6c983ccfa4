// The project settings dialog as the shell reaches it.
// Entry point that the project-settings subsystem fills in; until then it does nothing.
#pragma once

// Selects tab `tab` (0 = the first) of the dialog's page control `pc1` for its next showing.
void projectSettings_select_tab(int tab);
