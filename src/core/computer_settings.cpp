// The program-wide `computerSetting` record.
#include "core/computer_settings.h"

computerSettingRecord_Memory computerSetting;
