// Variant graphics blocks of library objects: a head naming the object, the variant and its
// type values, then the variant's graphic elements closed by the end element. The object's
// index entry holds their positions in `start_E1`[1..variants].
#pragma once

#include "formats/library/symbib_slot.h"
#include "platform/byte_stream.h"

#include <QDateTime>
#include <cstdint>
#include <vector>

struct symbibBlockHead {
    qint32 id = 0;
    int variant = 0;
    qint32 typ = 0;
    qint32 info_connections = 0;
    qint32 info_groups = 0;
    std::array<qint32, 51> info_groupAntal {}; // [1..50]
    qint32 info_editable = 0;
    qint32 info_ioPunkter2 = 0;
    qint32 info_ioAnslutningar = 0;
    qint32 info_DIPswitchar = 0;
};

void symbib_write_block_head(ByteWriter& out, qint32 id, int variant, const symbolBib_v200& header);
bool symbib_read_block_head(ByteReader& in, symbibBlockHead& head);

// Appends a whole variant block (head, elements, end element) at the end of the slot stream and
// gives its position; -1 when the slot is bad or an element cannot be written.
qint64 symbib_append_variant_block(
    int slot, qint32 id, int variant, const symbolBib_v200& header, const std::vector<symbolFil>& elements);

// Appends a variant block and records its position in the object's index entry; false when the
// block cannot be written or its position does not fit the index.
bool symbib_append_variant_indexed(
    int slot, qint32 id, int variant, const symbolBib_v200& header, const std::vector<symbolFil>& elements);

// Runs `change` on a slot and puts the slot back as it was when it fails: the blocks, index
// entry and header of a change go in together or not at all.
template <class Change> bool symbib_all_or_nothing(int slot, Change change)
{
    const symbib_slot before = symbibSlot(slot);
    if (change())
        return true;
    symbibSlot(slot) = before;
    return false;
}

// Reads the elements of a variant block after its head, up to and including the end element
// (which is not added). Layout symbols (200) carry one element before the list; in layout
// symbols and engravings (194) a dimension (221, 224) is followed by one element and then by as
// many elements as the dimension's `textRot`. At most `limit` elements are kept: the list ends
// there.
bool symbib_read_variant_elements(
    ByteReader& in, qint32 typ, std::vector<symbolFil>& elements, size_t limit = SIZE_MAX);

// Reads the head of variant `variant` of object `id` from `in` (over the slot's stream), leaving
// `in` after it: false when the variant has no position or its head does not name that object,
// variant and type.
bool symbib_read_variant_head(int slot, qint32 id, int variant, ByteReader& in, symbibBlockHead& head);

// Reads variant `variant` of object `id`: false when it has no position or its head does not
// name that object, variant and type.
bool symbib_read_variant(int slot, qint32 id, int variant, std::vector<symbolFil>& elements);

// Size in bytes of a variant block; 0 when it is absent or its head does not match.
qint64 symbib_get_block_size(int slot, int variant, qint32 id);

// Writes variant `variant` of object `id` again with `elements` and the head it has (its type
// values kept): the old block goes, the new one is appended, and the object is marked changed
// and dated `now`. Cached graphics of the object are dropped. False, and the slot unchanged,
// when the variant has no valid block or the new one cannot be written.
bool symbib_replace_variant(
    int slot, qint32 id, int variant, const std::vector<symbolFil>& elements, const QDateTime& now);

// Removes the variant block at `position` when its head names `id`, `variant` and `typ`; true at
// once for a position below 1, false (nothing removed) when the head does not match.
bool symbib_delete_block(int slot, qint32 id, int variant, qint32 typ, qint64 position);
