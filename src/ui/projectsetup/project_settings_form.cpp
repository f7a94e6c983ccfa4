// The project settings dialog as the shell reaches it.
#include "ui/projectsetup/project_settings_form.h"

void projectSettings_select_tab(int)
{
    // Not built yet: the project settings dialog comes with project setup; there is no tab to
    // select.
}
