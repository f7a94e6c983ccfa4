// The project search window as the main window and the editing dialogs open it.
#include "ui/dialogs/search_commands.h"

void show_searchMode()
{
    symbolIDsearch().showAsSearch();
}

void show_modeEditSymbol(int mode, bool picker, SymbolIDPickReceiver receiver)
{
    symbolIDsearch().showFixed(mode, picker, std::move(receiver));
}
