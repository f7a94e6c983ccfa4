// The project check as the main window starts it.
// Entry point that the analysis subsystem fills in; until then it does nothing.
#pragma once

#include <QString>
#include <QtGlobal>

// Checks the open project and fills the check log.
void kontrollera_projekt();
// Empties the check-log grids down to one empty row.
void logg_reset_grids();
