// The project settings dialogs as the project open calls them.
#include "ui/projectsetup/project_settings_commands.h"

bool projektSettings_dialog(bool isNew)
{
    (void)isNew;
    return false;
}

int projectDBs_dialog()
{
    return 0;
}
