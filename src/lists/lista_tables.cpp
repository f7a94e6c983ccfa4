// The list data tables: their creation at start-up.
#include "lists/lista_tables.h"

#include "model/lista_table.h"

void create_lista_tables()
{
    listaTables() = ListaTables {};
}
