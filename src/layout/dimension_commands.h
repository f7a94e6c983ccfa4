// The dimension tool as the main window starts it.
// Entry point that the layout-object subsystem fills in; until then it does nothing.
#pragma once

#include <QString>
#include <QtGlobal>

// Starts the dimension tool.
void menu_newDimension();
