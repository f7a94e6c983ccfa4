// The program-wide `pageSetting` record.
#include "model/page_settings.h"

pageSetting_Memory pageSetting;
