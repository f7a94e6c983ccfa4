// The dimension tool as the main window starts it.
#include "layout/dimension_commands.h"

void menu_newDimension() { }
