// The objects of placed symbols that the circuit analysis adds to the symbols' graphics: their
// connection ends, connection names, field texts, library texts, logic texts and IO texts.
#pragma once

#include "model/record_families_pages.h"
#include "model/symbib_types.h"

#include <QPoint>

// Appends a reference text at `at`, with the look of element `e`, showing where placed symbol
// `symbolRow` lies and leading there.
void add_symbol_crossRef_text(qint32 symbolRow, QPoint at, const symbolFil& e);

// Kinds of placed symbols that carry connections and texts built from the library.
bool isConnectedSymbol(int typ);

// Adds the ends and texts of placed symbol `row` (`s`) whose main object is e_gfx entry
// `ownerIndex`, from the cached library variant in `slot`.
void add_symbol_objects(int row, const pageSymbol_Memory& s, int ownerIndex, int slot, bool log);

// The same for every placed symbol of the open page whose main object the symbol step laid.
void add_page_symbol_objects(bool log);

// With logging the symbols laid since the last add_page_symbol_objects are reported once the
// page's ends are paired: an IO module with some channels unlinked (3100) or none linked (2102),
// a connection point without partner (3103; a terminal connected nowhere 2104), a shown point
// without name (3104), an empty IO logic text (3105), and IO list entries of which some (3106)
// or all (2105) are linked to no symbol.
void report_symbol_connections();
