// The project search window as the main window opens it.
#include "ui/dialogs/search_commands.h"

void show_searchMode()
{
    // Not built yet: the object search window comes with the object dialogs; nothing is shown.
}

void show_modeEditSymbol(int, bool)
{
    // Not built yet: the object search window comes with the object dialogs; nothing is shown.
}
