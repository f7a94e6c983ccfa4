// The project settings dialogs as the project open calls them.
#include "ui/projectsetup/project_settings_commands.h"

bool projektSettings_dialog(bool isNew)
{
    // Not built yet: the project settings dialog comes with project setup; it is not shown and
    // answers as cancelled.
    (void)isNew;
    return false;
}

int projectDBs_dialog()
{
    // Not built yet: the dialog of the project's libraries comes with project setup; it is not
    // shown and answers as cancelled.
    return 0;
}
