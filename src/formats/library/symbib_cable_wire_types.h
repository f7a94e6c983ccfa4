// Cable types and wire types as their dialogs edit them: one record per object with its
// companies, currency, conductor names and rows, and its load, store, copy and paste.
#pragma once

#include "formats/library/symbib_type_rows.h"

#include <QDateTime>
#include <set>

struct symbibTypeObject {
    qint32 typ = symbibTyp_cableType; // 195 cable type, 197 wire type
    qint32 id = 0; // object number; 0 = a new object
    QString name;
    symbibTexts16 descriptions;
    qint32 maker = 0; // object numbers in the same library, 0 = none
    qint32 supplier = 0;
    qint32 currency = 0;
    qint32 status = 0;
    qint32 alternative = 0;
    bool numbered = false; // cable types: conductors are numbered and no names are stored
    qint32 highestRow = 0; // the last row number issued
    qint32 watermark = 0; // rows numbered up to here cannot be deleted
    double created = 0;
    double modified = 0;
    cableColourList conductors; // cable types that are not numbered
    std::vector<cableRowRecord> cableRows;
    std::vector<wireRowRecord> wireRows;
    // Rows whose price, discount or package changed (or that are new): the store dates their
    // price time with the store time; every other row keeps its stored price time.
    std::set<qint32> pricedNow;

    bool operator==(const symbibTypeObject&) const = default;
};

// Loads cable type or wire type `id` of a slot; false for a number below 2, an object of another
// kind, or a block that does not end where its rows end.
bool symbib_type_object_load(int slot, qint32 typ, qint32 id, symbibTypeObject& object);

// Stores the object as object `id` of a slot, or as a new one for `id` 0, and gives its number; 0
// when nothing was stored (the slot is then unchanged). A new object gets revision -1 and the dates
// `now`, or the object's dates when `useNow` is false.
qint32 symbib_type_object_store(
    int slot, qint32 id, const symbibTypeObject& object, bool useNow, const QDateTime& now);

// Copies object `id` of a slot into copy buffer A: 0, or error 921 when it is not of the kind or
// cannot be read.
int symbib_type_object_copy(int slot, qint32 typ, qint32 id);

// Reads the cable type or wire type in copy buffer A into a new object for the library in `slot`:
// companies and the currency are kept only where that library has them under the same numbers,
// descriptions go to the slot of their language, and every row is priced now. False when record
// 0 is of another kind or the buffer ends before every announced record was read.
bool symbib_type_object_paste_read(int slot, symbibTypeObject& object);

// A size, price, discount or quantity typed in a row dialog, stored in hundredths (or whole units
// with `decimals` 0). 0 when it is stored into `scaled`; else the error: 887 for a text that is not
// a number, 888 for a value below `minimum` or one whose stored value needs more than 32 bits.
int symbib_type_scale_text(const QString& text, double minimum, int decimals, qint32& scaled);
