// The program-wide `projectSetting` record.
#include "core/project_settings.h"

projectSetting_Memory projectSetting;
