// The project search window as the main window opens it.
#include "ui/dialogs/search_commands.h"

void show_searchMode() { }
