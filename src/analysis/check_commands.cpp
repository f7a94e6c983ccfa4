// The project check as the main window starts it.
#include "analysis/check_commands.h"

void kontrollera_projekt()
{
    // Not built yet: the project check comes with circuit analysis; the project is not checked and
    // the log stays as it is.
}

void logUpdate()
{
    // Not built yet: the check findings come with the project check; there are none to show in the
    // docked log grid.
}

void logg_printStart()
{
    // Not built yet: printing comes with the print run; the log grid is not printed.
}
void logg_reset_grids()
{
    // Not built yet: the check log comes with the project check; the log grids are not reset to
    // their one empty row.
}
