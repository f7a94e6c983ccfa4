// The program-wide open page declared in open_page.h.
#include "core/open_page.h"

OpenPageState openPage;
