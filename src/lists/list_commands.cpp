// List-page generation as the main window starts it.
#include "lists/list_commands.h"

void generate_all_lista_pages(const QString&) { }

void generate_lista(int, int, int, int, bool) { }
