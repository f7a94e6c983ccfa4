// The writer of library object blocks and the index operations around it: adding an entry,
// storing an object's block, replacing and deleting objects, and finding a name twice.
#pragma once

#include "formats/library/symbib_slot.h"
#include "formats/library/symbib_type_rows.h"

#include <vector>

// The values of component database objects that have no field in `symbolBib_v200`: what the
// company, component, engraving, cable type, wire type and picture dialogs (or the import)
// give to the store.
struct symbibObjectExtras {
    symbibObjectTexts texts;
    cableColourList colours; // 195 whose cores are not numbered (`edit_gridOn` false)
    std::vector<cableRowRecord> cableRows; // 195
    std::vector<wireRowRecord> wireRows; // 197
    QString res_nyBitmap_filnamn; // 199: the picture file chosen in the dialog
    qint32 import_bild_bildTyp = 0; // 199 from the import of objects (status 5)
    QByteArray import_bild_stream;
};

// Appends an index entry made from `header` with the given position and changed flag, counts
// it in entry 0 and gives its number; -1 for a bad slot or a slot without entry 0.
int add_indexObjekt_v200_Memory(int slot, const symbolBib_v200& header, qint32 position, qint32 changed);

// Updates index entry `id` from `header` and, with `writeBlock`, appends the object's block at
// the end of the slot stream. False (nothing changed) for an entry that does not exist or a
// block that cannot be written (a text longer than 65,535 units).
bool store_symbib(
    int slot, qint32 id, symbolBib_v200 header, bool writeBlock, const symbibObjectExtras& extras = {});

// Replaces the block of a stored object: the old block is cut out, the new one appended, with
// the variant positions as the cut left them. On failure the slot is left as it was.
bool symbib_replace_object(
    int slot, qint32 id, const symbolBib_v200& header, const symbibObjectExtras& extras = {});

// Removes an object added since the last save (revision below 0) with its variant blocks; its
// entry stays as a deleted record of type 0 that points nowhere.
bool symbib_delete_symbol(int slot, qint32 id);

// Removes `count` bytes at `position` (0: up to the slot's current position) and moves every
// later block position down.
bool delete_symbolData(int slot, qint64 position, qint64 count);

// The id of another object of type `typ` with that name (case ignored); 0 when there is none.
qint32 finnsSymbibObjekt(const QString& name, int slot, qint32 typ, qint32 exceptId);

// Picture kind of a file from its content: 1 BMP, 2 JPEG, 3 PNG; 0 for anything else and for a
// file that cannot be read or is too large to keep.
qint32 symbib_picture_kind(const QString& fileName);
