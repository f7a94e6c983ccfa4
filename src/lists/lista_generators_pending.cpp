// The empty list of the list types that have no rows (76 to 79).
#include "lists/lista_generate.h"
#include "lists/lista_generators.h"
#include "model/lista_table.h"

ListaOutcome lista_generate_empty(qint32 pageRow)
{
    clear_listaTable();
    return set_lista_count(pageRow, 0, 0) ? ListaOutcome::done : ListaOutcome::failed;
}
