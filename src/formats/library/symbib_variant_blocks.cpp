// Writing, reading, measuring and removing variant graphics blocks.
#include "formats/library/symbib_variant_blocks.h"

#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_items.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_object_writer.h"
#include "model/bib_id.h"
#include "model/record_families_objects.h"

#include <algorithm>
#include <limits>

namespace
{

// Kinds whose head continues with 56 one-byte type values after the nine bytes of id, variant and
// typ: two counts, fifty group counts, four more. The writer and the reader both branch on this
// test, so a kind added or removed here changes how blocks already stored are read.
bool hasSymbolHead(qint32 typ)
{
    return typ == 140 || typ == 141 || typ == 143 || typ == 148 || typ == 149;
}

// In these kinds an element of type 221 or 224 announces further elements; in other kinds it
// stands alone.
bool hasDimensions(qint32 typ)
{
    return typ == 200 || typ == 194;
}

// Where variant `variant` of object `id` ends, or -1 when the block at its position is not
// that variant of that object.
qint64 variantBlockEnd(int slot, qint32 id, int variant, qint32 typ, qint64 position)
{
    const symbib_slot& s = symbibSlot(slot);
    ByteReader in(s.stream);
    symbibBlockHead head;
    std::vector<symbolFil> elements;
    if (position < 1 || !in.seek(position) || !symbib_read_block_head(in, head))
        return -1;
    if (head.id != id || head.variant != variant || head.typ != typ)
        return -1;
    // A block stores no length, so its end is found by reading every element up to the end
    // element.
    if (!symbib_read_variant_elements(in, typ, elements))
        return -1;
    return in.pos();
}

} // namespace

void symbib_write_block_head(ByteWriter& out, qint32 id, int variant, const symbolBib_v200& h)
{
    out.writeI32(id);
    out.writeU8(quint8(variant));
    out.writeI32(h.typ);
    if (hasSymbolHead(h.typ)) {
        // Each type value takes one byte, so only 0 to 255 come back unchanged: 300 would be read
        // as 44.
        out.writeU8(quint8(h.info_connections));
        out.writeU8(quint8(h.info_groups));
        for (int g = 1; g <= 50; ++g)
            out.writeU8(quint8(h.info_groupAntal[size_t(g)]));
        out.writeU8(quint8(h.info_editable));
        out.writeU8(quint8(h.info_ioPunkter2));
        out.writeU8(quint8(h.info_ioAnslutningar));
        out.writeU8(quint8(h.info_DIPswitchar));
    } else if (h.typ == 142) {
        out.writeU8(quint8(h.info_connections));
        out.writeU8(quint8(h.info_editable));
        out.writeU8(quint8(h.info_DIPswitchar));
    } else if (h.typ == 145) {
        out.writeU8(quint8(h.info_editable));
    }
}

bool symbib_read_block_head(ByteReader& in, symbibBlockHead& head)
{
    // Starting from an empty head leaves zero in the values this kind does not store, instead of
    // those of an earlier block.
    head = symbibBlockHead {};
    head.id = in.i32();
    head.variant = in.u8();
    head.typ = in.i32();
    if (hasSymbolHead(head.typ)) {
        head.info_connections = in.u8();
        head.info_groups = in.u8();
        for (int g = 1; g <= 50; ++g)
            head.info_groupAntal[size_t(g)] = in.u8();
        head.info_editable = in.u8();
        head.info_ioPunkter2 = in.u8();
        head.info_ioAnslutningar = in.u8();
        head.info_DIPswitchar = in.u8();
    } else if (head.typ == 142) {
        head.info_connections = in.u8();
        head.info_editable = in.u8();
        head.info_DIPswitchar = in.u8();
    } else if (head.typ == 145) {
        head.info_editable = in.u8();
    }
    return in.ok();
}

qint64 symbib_append_variant_block(
    int slot, qint32 id, int variant, const symbolBib_v200& header, const std::vector<symbolFil>& elements)
{
    if (!symbib_valid_slot(slot) || variant < 1 || variant > 8)
        return -1;
    // The block is built in its own buffer first, so an element that cannot be written leaves the
    // slot's stream untouched.
    ByteWriter out;
    symbib_write_block_head(out, id, variant, header);
    for (const symbolFil& element : elements)
        symbib_write_symbolFil(out, element);
    symbib_write_symbolFil_end(out);
    if (!out.ok())
        return -1;
    symbib_slot& s = symbibSlot(slot);
    // The size before the append is the offset of the block's first byte. Callers take a position
    // below 1 as no block, so the stream must already hold something.
    const qint64 position = s.stream.size();
    s.stream.append(out.data());
    s.position = s.stream.size();
    return position;
}

bool symbib_read_variant_elements(ByteReader& in, qint32 typ, std::vector<symbolFil>& elements, size_t limit)
{
    elements.clear();
    symbolFil e;
    // Every element takes at least six bytes, so a damaged list ends with the stream.
    const auto next = [&]() { return symbib_read_symbolFil(in, e); };
    // The element is added before the limit is tested, so even a limit of 0 keeps one. Stopping at
    // the limit counts as success but leaves the reader inside the block; variantBlockEnd
    // therefore reads without a limit.
    const auto keep = [&]() {
        elements.push_back(e);
        return elements.size() < limit;
    };
    // This leading element is taken whatever its type, so a type of 0 here does not end the list.
    if (typ == 200) {
        if (!next())
            return false;
        if (!keep())
            return true;
    }
    while (next()) {
        if (e.typ == 0)
            return true;
        if (!keep())
            return true;
        if (hasDimensions(typ) && (e.typ == 221 || e.typ == 224)) {
            // The arrow count is read from the file: a dimension has at most kDimensionArrows
            // arrows, so a damaged count never reads on into the blocks that follow.
            const qint32 parts = std::clamp<qint32>(e.textRot, 0, kDimensionArrows);
            // The count had to be taken before this call, which reads over the same element. With
            // a count of 2, three elements follow the dimension; with a negative one, only this
            // one does. None of them is tested for being the end element.
            if (!next())
                return false;
            if (!keep())
                return true;
            for (qint32 i = 0; i < parts; ++i) {
                if (!next())
                    return false;
                if (!keep())
                    return true;
            }
        }
    }
    // The stream ran out before an end element: the read fails, though the elements read so far
    // stay in the list.
    return false;
}

bool symbib_read_variant_head(int slot, qint32 id, int variant, ByteReader& in, symbibBlockHead& head)
{
    const symbib_slot& s = symbibSlot(slot);
    if (!symbib_valid_slot(slot) || id < 2 || !s.hasEntry(id) || variant < 1 || variant > 8)
        return false;
    const symbibIndexEntry& e = s.index[size_t(id)];
    const qint64 position = e.start_E1[size_t(variant)];
    if (position < 1 || !in.seek(position) || !symbib_read_block_head(in, head))
        return false;
    // The position comes from the index, so the head must confirm that it leads to this very
    // block. The head is filled in even when the comparison fails.
    return head.id == id && head.variant == variant && head.typ == e.typ;
}

bool symbib_read_variant(int slot, qint32 id, int variant, std::vector<symbolFil>& elements)
{
    elements.clear();
    const symbib_slot& s = symbibSlot(slot);
    // The kind's own number of variants is the bound here, which can be tighter than the general
    // 8.
    if (!s.hasEntry(id) || variant > symbib_count_variants(s.index[size_t(id)].typ))
        return false;
    ByteReader in(s.stream);
    symbibBlockHead head;
    return symbib_read_variant_head(slot, id, variant, in, head)
        && symbib_read_variant_elements(in, s.index[size_t(id)].typ, elements);
}

// The variant comes before the id here, unlike in the neighbouring functions; both are integers,
// so a swapped call still compiles.
qint64 symbib_get_block_size(int slot, int variant, qint32 id)
{
    const symbib_slot& s = symbibSlot(slot);
    if (!symbib_valid_slot(slot) || !s.hasEntry(id) || variant < 1 || variant > 8)
        return 0;
    const symbibIndexEntry& e = s.index[size_t(id)];
    const qint64 position = e.start_E1[size_t(variant)];
    const qint64 end = variantBlockEnd(slot, id, variant, e.typ, position);
    // A block from 100 to 180 gives 80; the -1 of a mismatch falls below any valid position and
    // gives 0.
    return end > position ? end - position : 0;
}

bool symbib_replace_variant(
    int slot, qint32 id, int variant, const std::vector<symbolFil>& elements, const QDateTime& now)
{
    symbibBlockHead head;
    {
        // The reader lives only in this scope, so it is gone before the stream is changed.
        ByteReader in(symbibSlot(slot).stream);
        if (!symbib_read_variant_head(slot, id, variant, in, head))
            return false;
    }
    symbib_slot& s = symbibSlot(slot);
    // The copy must precede the removal, which also shifts other objects' blocks; putting back the
    // whole slot undoes all of it.
    const symbib_slot before = s;
    symbolBib_v200 h = symbib_get_symbolBib(slot, id);
    // The block head keeps the type values this variant was written with.
    symbolBib_v200 blockHeader = h;
    blockHeader.info_connections = head.info_connections;
    blockHeader.info_groups = head.info_groups;
    blockHeader.info_groupAntal = head.info_groupAntal;
    blockHeader.info_editable = head.info_editable;
    blockHeader.info_ioPunkter2 = head.info_ioPunkter2;
    blockHeader.info_ioAnslutningar = head.info_ioAnslutningar;
    blockHeader.info_DIPswitchar = head.info_DIPswitchar;
    // The type is compared first, so on a mismatch nothing is removed.
    bool stored = h.typ == head.typ
        && symbib_delete_block(slot, id, variant, head.typ, s.index[size_t(id)].start_E1[size_t(variant)]);
    if (stored) {
        const qint64 position = symbib_append_variant_block(slot, id, variant, blockHeader, elements);
        // The index holds 32-bit positions; a block starting beyond that range counts as not
        // stored.
        stored = position > 0 && position <= std::numeric_limits<qint32>::max();
        if (stored) {
            // The new position goes into the index first, because the header then copies all its
            // positions from there. Its own were loaded before the removal: with 80 bytes removed
            // at 100, a block at 300 now starts at 220.
            s.index[size_t(id)].start_E1[size_t(variant)] = qint32(position);
            // The removal moved later blocks: the positions are the index's now.
            h.start_E1 = s.index[size_t(id)].start_E1;
            h.modified = symbib_dayCount(now);
            h.edit_changed = true;
            stored = store_symbib(slot, id, h, false);
        }
    }
    if (!stored) {
        s = before;
        return false;
    }
    // Only a successful change drops the cached graphics; after a failure the slot is as before
    // and they still match.
    symbolGraphicsCache_forget(bibID_make(slot, id));
    return true;
}

bool symbib_delete_block(int slot, qint32 id, int variant, qint32 typ, qint64 position)
{
    if (position < 1)
        return true;
    // The block is measured by reading it through, so one whose elements do not read to the end is
    // not removed either.
    const qint64 end = variantBlockEnd(slot, id, variant, typ, position);
    if (end <= position)
        return false;
    return delete_symbolData(slot, position, end - position);
}

bool symbib_append_variant_indexed(
    int slot, qint32 id, int variant, const symbolBib_v200& h, const std::vector<symbolFil>& elements)
{
    // The object's index entry must already exist. If the position is too large, the bytes are
    // already in the stream, and undoing that is left to the caller, for example through
    // symbib_all_or_nothing.
    const qint64 position = symbib_append_variant_block(slot, id, variant, h, elements);
    if (position < 1 || position > std::numeric_limits<qint32>::max())
        return false;
    symbibSlot(slot).index[size_t(id)].start_E1[size_t(variant)] = qint32(position);
    return true;
}
