// Project-file commands of the main window: the open dialog and the restore from an archive.
#include "projectfiles/project_commands.h"

void projekt_formOpen() { }

void restore_projekt() { }

void projektSettings_dialog(bool) { }
