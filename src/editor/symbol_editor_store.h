// Storing the symbol editor's drawing back into the library: the validity checks of the
// drawing, the fixed element order of a variant block and the header values derived from it.
#pragma once

#include "model/symbib_types.h"

#include <QString>
#include <vector>

// The first check of the drawing that fails: its error number and inserts (0: all passed).
struct SymbolCheckFailure {
    int error = 0;
    QString text1, text2;
};

// The active graphics of the open drawing of kinds `from` to `to`, the drawing head's aside, in
// drawing order.
std::vector<int> symbol_drawing_graphics(qint32 from, qint32 to);

// Runs the ordered checks on the open drawing of an object of type `typ`, variant `variant`.
// A cable symbol without its cable text gets a default one (so that the next store passes).
SymbolCheckFailure symbib_check_symbol_drawing(qint32 typ, int variant);

// The elements of the variant block for the open drawing of an object of type `typ`, relative
// to the editor's origin, without the end element; the empty list for an empty drawing. The
// number of text elements, description included, goes to the header values through `header`.
std::vector<symbolFil> symbib_drawing_elements(qint32 typ, int slot, symbolBib_v200& header);

// Stores the open variant of the symbol editor into library slot `slot` (1 when editing, 2 for
// the upgrade); with `stampModified` the header's modified date becomes the current time.
// False when a check failed (its error and then error 922 shown) or the old block is not the
// object's.
bool symbib_store_symbol(int slot, bool stampModified);
