// The rotated variants of a library symbol: everything of the symbol open in the symbol editor
// turned a quarter clockwise, and the generation of variants 2 on from the first one.
#pragma once

#include <QPoint>
#include <QtGlobal>

// Turns every active element, text and picture of the symbol open in the editor by -90 degrees
// about `pivot`: connection points turn their kind (and their name text with it), the component
// symbol its direction, texts and pictures their rotation.
void symbib_rotate_open_symbol(QPoint pivot);

// How many variants the rotated variants of symbol kind `typ` fill: 8 for cross references,
// 2 for wire names and specifications, else 4.
int symbib_rotated_variant_count(qint32 typ);

// Opens variant `variant` of symbol `id` and stores it turned as each following variant up to
// the kind's count, each turned once more than the one before; the first store that fails stops
// the generation (variants stored so far stay). The number of variants stored.
int symbib_store_rotated_variants(qint32 id, int variant);
