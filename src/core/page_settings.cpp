// The program-wide `pageSetting` record.
#include "core/page_settings.h"

pageSetting_Memory pageSetting;
