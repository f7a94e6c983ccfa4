// Creating a new library symbol: its header from the symbol dialog's values and the default
// variant graphics of its kind, so that it opens in the symbol editor with something to edit.
#pragma once

#include "model/symbib_types.h"

#include <QDateTime>
#include <QString>

// The values of the symbol properties dialog that a new symbol takes.
struct symbibNewSymbolValues {
    qint32 res_symboltyp = 0;
    QString res_symbolNamn;
    QString res_beskrivning;
    QString res_info_symbolID;
    qint32 res_alternativ = 0;
    bool plintAllow2 = false; // terminals (142): more than one wire per connection
    bool forceIOtext = false; // IO symbols (148, 149): no info text of the parent
    double xSize = 0; // mm
    double ySize = 0;
    double gridS = 0;
    bool gridOn = false;
    double created = 0; // day counts, used unless the symbol is stamped with the current time
    double modified = 0;
};

// The default elements of every variant that a new symbol of kind `typ` gets; entry v-1 holds
// variant v, an empty entry means the variant has no block.
std::vector<std::vector<symbolFil>> symbib_new_symbol_variants(qint32 typ);

// Creates a symbol object in `slot` from `values` and gives its id (at least 2), 0 when no
// index entry could be added. Status 0 and 1 write the default graphics of the kind; `now`,
// when valid, stamps the creation and modification dates. Neither marks the library changed
// nor adds a tree node: the caller does both.
qint32 symbib_new_symbol(int slot, int status, const symbibNewSymbolValues& values, const QDateTime& now);
