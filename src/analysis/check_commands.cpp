// The project check as the main window starts it.
#include "analysis/check_commands.h"

void kontrollera_projekt() { }

void logUpdate() { }

void logg_printStart() { }
void logg_reset_grids() { }
