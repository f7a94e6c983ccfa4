// Project-file commands of the main window: the open dialog and the restore from an archive.
// Entry points that the project-file subsystem fills in; until then they do nothing.
#pragma once

#include <QString>
#include <QtGlobal>

// Shows the open dialog for a project or a library and opens the chosen file.
void projekt_formOpen();
// Restores a project from an archive the user picks.
void restore_projekt();
// Shows the project settings dialog (for a new project on its tab 2) and applies the result.
void projektSettings_dialog(bool newProject);
