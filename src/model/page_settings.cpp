// The program-wide `pageSetting` record.
#include "model/page_settings.h"

#include "model/project_document.h"
