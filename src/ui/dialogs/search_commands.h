// Opening the project's object ID search window: as the search command opens it, or as a
// picker for an editing dialog.
#pragma once

#include "ui/dialogs/symbol_id_search_form.h"

#include <QString>
#include <QtGlobal>

// Shows the object search window `TsymbolIDsearch` in its search mode.
void show_searchMode();
// Shows the object search window in show mode `mode`, which the user cannot change. With
// `picker` a double click hands the chosen designation to `receiver` (the opening dialog; none:
// the pick goes nowhere) and hides the window.
void show_modeEditSymbol(int mode, bool picker, SymbolIDPickReceiver receiver = {});
