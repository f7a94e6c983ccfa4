// List-page generation as the main window starts it.
// Entry point that the list subsystem fills in; until then it does nothing.
#pragma once

#include <QString>
#include <QtGlobal>

// Regenerates the list pages: `which` is "selected" or "all".
void generate_all_lista_pages(const QString& which);
