// The dimension tool as the main window starts it.
#include "layout/dimension_commands.h"

void menu_newDimension()
{
    // Not built yet: the dimension tool comes with the layout objects; no tool is armed.
}
