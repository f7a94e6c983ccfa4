// The texts of placed symbols filled from the project: the reference text that shows where the
// main symbol of the designation lies, and the component blocks repeated once for every
// component assigned to the designation, each showing that component's data.
#pragma once

#include "model/record_families_pages.h"

// Appends the reference text and the component blocks of placed symbol `symbol` drawn from the
// library variant in cache slot `slot`; the objects belong to the current owner.
void add_symbol_fieldTexts(int slot, const pageSymbol_Memory& symbol);

// The text of field code `code` (401-449) of component `bibID` as block texts show it, with
// `quantity` and `spare` for the codes 416 and 417.
QString component_field_text(int code, qint32 bibID, qint32 quantity, qint32 spare);
