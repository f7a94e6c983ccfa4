// The project settings dialog as the shell reaches it.
#include "ui/projectsetup/project_settings_form.h"

void projectSettings_select_tab(int) { }
