// The generators of the list types that later work builds: each gives an empty list for now.
#include "lists/lista_generate.h"
#include "lists/lista_generators.h"
#include "model/lista_table.h"

ListaOutcome lista_generate_empty(qint32 pageRow)
{
    clear_listaTable();
    return set_lista_count(pageRow, 0, 0) ? ListaOutcome::done : ListaOutcome::failed;
}

ListaOutcome generate_lista15(bool, qint32 pageRow, qint32, qint32, bool)
{
    // Not built yet: the engraving list generator; the list is empty.
    return lista_generate_empty(pageRow);
}

ListaOutcome generate_lista73(bool, bool, qint32 pageRow, qint32, qint32, qint32, bool)
{
    // Not built yet: the table of pages generator; the list is empty.
    return lista_generate_empty(pageRow);
}
