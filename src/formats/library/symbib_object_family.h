// The one way every library object kind of the kind table is loaded from a library slot into
// its record, stored back, checked, copied into copy buffer A and pasted from it, with the
// translated texts following their language from one library to another.
#pragma once

#include "formats/library/symbib_object_writer.h"
#include "model/symbib_object_kinds.h"

#include <QDateTime>
#include <functional>
#include <optional>
#include <vector>

// One graphic element of a copied drawing as its two records of copy buffer A (the element, then
// its description), both marked with the variant number in `undoFilID`; and the reading of such
// a pair at `index`, which moves past it (false, nothing read, when the buffer ends first).
void symbib_put_element_records(const symbolFil& element, int variant);
bool symbib_get_element_records(int& index, symbolFil& element);
// Reads the element pairs of variant `variant` from copy buffer A at `index` (all remaining pairs
// with `variant` 0); stops before a pair of another variant. False when a pair is cut short.
bool symbib_get_variant_records(int& index, int variant, std::vector<symbolFil>& elements);

// Loads object `id` of a slot into a record of kind `typ`; false for an object number below 2,
// an entry that does not exist or an object of another kind.
bool symbib_object_load(int slot, qint32 typ, qint32 id, symbibObjectRecord& record);

// Loads record `r` of the old-format files of library 1 as a page format, DIN rail, cable duct or
// engraving record (a new object: id 0, the record's status and dates), the lengths turned from 1/10 mm
// into 1/10000 mm and the rotation the first item; an engraving's plate texts go to slot 0. False for another
// kind, a record that does not exist or a length that the stored 32 bits cannot hold. Files the caller did
// not open are closed again.
bool symbib_object_load_old(qint32 typ, qint32 r, symbibObjectRecord& record);

// Stores a record as object `id` of a slot, or as a new object for `id` 0, and gives the object
// number; 0 when nothing was stored. A replacing store keeps the object's revision and dates
// `modified` now (and, for kinds whose numbers are dated, `extra_datum` when a number changed);
// a new object gets status 0 and revision -1 with the dates now, or with the record's dates when
// `setDatesNow` is false (an import keeping the source's dates). The status is the record's.
qint32 symbib_object_store(
    int slot, qint32 id, const symbibObjectRecord& record, bool setDatesNow, const QDateTime& now);

// Adds a new object made from `header` to a slot: its index entry and block. The object number,
// 0 when nothing was stored.
qint32 symbib_add_new_object(int slot, const symbolBib_v200& header, const symbibObjectExtras& extras = {});
// The same with graphics: entry v-1 of `variants` holds the elements of variant v, an empty
// optional a variant without a block. The object and its blocks go in together or not at all.
qint32 symbib_add_new_object(int slot, const symbolBib_v200& header,
    const std::vector<std::optional<std::vector<symbolFil>>>& variants, const symbibObjectExtras& extras = {});

// The OK check of a kind's dialog: trims the texts of the display slot, then tests the key field,
// the status of a new object, the uniqueness of the key in the slot and the numbers that must not
// fall below their smallest stored value. `error` is the first failing test's error number;
// `question` asks to confirm a change of status to 2.
struct symbibObjectCheck {
    int error = 0;
    int question = 0;
};
symbibObjectCheck symbib_object_check(
    int slot, symbibObjectRecord& record, int displaySlot, qint32 statusBefore);

// Copies object `id` of a slot into copy buffer A: 0, or error 921 (the kind's name text goes into
// the message) when the object is not of the kind or the buffer cannot be emptied.
int symbib_object_copy(int slot, qint32 typ, qint32 id);

// Reads copy buffer A into a new record of kind `typ` for the library in `slot`: each text goes
// to the slot of that library holding the text's language and is dropped when it has none. False
// when the buffer runs out before every record it announces was read.
bool symbib_object_paste_read(int slot, qint32 typ, symbibObjectRecord& record);

// Fills row 0 of the document's library slot map: entry i = the slot of library `to` holding the
// language of slot i of library `from`, -1 when it has none.
void symbib_fill_slot_map(int from, int to);
// Moves each translated text of a record read from one library to the slot of its language in
// the other, through row 0 of the slot map (the import from another library).
void symbib_object_remap_texts(symbibObjectRecord& record);

// The dialog of a kind: shows the record, runs the OK check, and on OK leaves the edited record
// and gives true; false for cancel.
using symbibObjectDialog = std::function<bool(symbibObjectRecord&)>;

// New object of kind `typ` in slot 1 through its dialog; the object number, 0 when cancelled or
// not stored.
qint32 symbib_object_new(qint32 typ, const symbibObjectDialog& dialog, const QDateTime& now);

// Edits object `id` of slot 1 through its dialog. `id` is 0 when nothing was stored;
// `treeChanged` tells whether a text shown in the library tree or the status changed.
struct symbibObjectEdit {
    qint32 id = 0;
    bool treeChanged = false;
};
symbibObjectEdit symbib_object_edit(
    qint32 typ, qint32 id, const symbibObjectDialog& dialog, const QDateTime& now);

// Pastes the object in copy buffer A into slot 1 through its kind's dialog: its object number, 0
// when the buffer holds no object of the table, ran out, or the dialog was cancelled.
qint32 symbib_object_paste(const symbibObjectDialog& dialog, const QDateTime& now);
