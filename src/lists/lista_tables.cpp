// The list data tables; nothing to create until list generation is built.
#include "lists/lista_tables.h"

void create_lista_tables()
{
    // Not built yet: the list data tables come with list generation; there are no columns to
    // create.
}
