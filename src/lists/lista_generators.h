// The generators of the list types: each fills listaTable with the rows of one list page and
// stores the row count in the page. In check mode a generator only reports to the check log.
#pragma once

#include "lists/lista_generate.h"

#include <QtGlobal>

// Empties listaTable and stores a count of 0: the rows of a list whose generator gives none.
ListaOutcome lista_generate_empty(qint32 pageRow);

ListaOutcome generate_lista10(bool checkMode, qint32 pageRow, qint32 inst, qint32 loc, bool progress);
ListaOutcome generate_lista11(bool checkMode, qint32 pageRow, qint32 inst, qint32 loc, bool progress);
ListaOutcome generate_lista12(bool checkMode, qint32 pageRow, qint32 inst, qint32 loc, bool progress);
ListaOutcome generate_lista13(bool checkMode, qint32 pageRow, qint32 inst, qint32 loc, bool progress);
ListaOutcome generate_lista14(bool checkMode, qint32 pageRow, qint32 inst, qint32 loc, bool progress);
ListaOutcome generate_lista15(bool checkMode, qint32 pageRow, qint32 inst, qint32 loc, bool progress);
ListaOutcome generate_lista16(bool checkMode, qint32 pageRow, qint32 inst, qint32 loc, bool progress);
ListaOutcome generate_lista17(bool checkMode, qint32 pageRow, qint32 inst, qint32 loc, bool progress);
ListaOutcome generate_lista18(bool checkMode, qint32 pageRow, qint32 inst, qint32 loc, bool progress);
ListaOutcome generate_lista19(bool checkMode, qint32 pageRow, qint32 inst, qint32 loc, bool progress);
ListaOutcome generate_lista70(bool checkMode, qint32 pageRow, qint32 inst, qint32 loc, bool progress);
ListaOutcome generate_lista71(bool checkMode, qint32 pageRow, qint32 inst, qint32 loc, bool progress);
ListaOutcome generate_lista72(bool checkMode, qint32 pageRow, qint32 inst, qint32 loc, bool progress);
ListaOutcome generate_lista73(
    bool checkMode, bool contents, qint32 pageRow, qint32 inst, qint32 loc, qint32 func, bool progress);
ListaOutcome generate_lista74(bool checkMode, qint32 pageRow, qint32 inst, qint32 loc, bool progress);
ListaOutcome generate_lista75(bool checkMode, qint32 pageRow, qint32 inst, qint32 loc, bool progress);

// The cable list's own sort, which also lays out its sheets and writes its file.
bool sort_lista12(qint32 pageRow, bool showProgress);
