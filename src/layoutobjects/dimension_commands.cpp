// The dimension tool as the main window starts it.
#include "layoutobjects/dimension_commands.h"

void menu_newDimension() { }
