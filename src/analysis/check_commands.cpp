// The project check as the main window starts it.
#include "analysis/check_commands.h"

void kontrollera_projekt() { }

void logg_reset_grids() { }
