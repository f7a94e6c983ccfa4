// Components of a library (typ 191) as their dialog, the component table and the imports edit
// them: the order number and texts, the references to other objects of the same library, the
// scaled numbers, and the load and store of such a record.
#pragma once

#include "model/symbib_types.h"

#include <QDateTime>

struct komponentRecord {
    qint32 id = 0; // object number; 0 = a new component
    QString orderNumber; // `symbolNamn`
    symbibTexts16 description;
    QString partNumber;
    symbibTexts16 tech1, tech2;
    // Object numbers of the same library, 0 = none.
    qint32 maker = 0; // company
    qint32 supplier = 0; // company
    qint32 group = 0; // component group
    qint32 currency = 0;
    qint32 symbol = 0; // library symbol
    qint32 layoutSymbol = 0;
    // Scaled numbers: price and discount in hundredths, lengths and weight times 10000.
    qint32 price = 0;
    qint32 discount = 0;
    qint32 pack = 1;
    qint32 weight = 0;
    qint32 sizeX = 0;
    qint32 sizeY = 0;
    qint32 status = 0;
    qint32 alternative = 0; // object number of the alternative component (status 1 and 2)
    double created = 0;
    double modified = 0;
    double extra_datum = 0; // when price, discount or pack size last changed

    bool operator==(const komponentRecord&) const = default;
};

// A component as its header and the object texts read with it hold it (id 0).
komponentRecord komponent_record_of_header(const symbolBib_v200& header, const symbibObjectTexts& texts);

// Loads component `id` of a slot; false for a number below 2 or an object that is no component.
bool komponent_load(int slot, qint32 id, komponentRecord& record);

// Stores the record as component `id` of a slot, or as a new one for `id` 0, and gives its
// number; 0 when nothing was stored (the slot is then unchanged). A new component gets revision
// -1 and created = modified = price date = now, or the record's dates when `setDatesNow` is
// false; a replacing store dates `modified` now and the price date when `priceChanged`.
qint32 komponent_spara(int slot, qint32 id, const komponentRecord& record, bool priceChanged,
    bool setDatesNow, const QDateTime& now);

// Copies component `id` of a slot into copy buffer A: its references and numbers, the texts of
// slot 0 and those of every other language the library has. 0, or error 921.
int komponent_copy(int slot, qint32 id);
// Reads the component in copy buffer A into a new record for the library in `slot`: references
// are taken as object numbers of that library and kept only where it has an object of the kind
// under that number; each language's texts go to the slot of that library holding it and are
// dropped when it has none. False when record 1 is no component or the buffer ends early.
bool komponent_paste_read(int slot, komponentRecord& record);

// The text of a component's tree node: order number, ", ", description in the display slot.
QString komponent_tree_text(const komponentRecord& record, int displaySlot);
