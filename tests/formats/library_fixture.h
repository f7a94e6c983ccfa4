// Test helpers of the library tests: a new library in a slot, and objects stored into it.
#pragma once

#include "formats/library/symbib_container.h"
#include "formats/library/symbib_header_object.h"
#include "formats/library/symbib_items.h"
#include "formats/library/symbib_object_writer.h"
#include "formats/library/symbib_variant_blocks.h"
#include "support/deflated_zeros.h"

#include <QDateTime>
#include <algorithm>

inline QDateTime fixedNow()
{
    return QDateTime(QDate(2024, 3, 5), QTime(9, 5, 7), Qt::UTC);
}

// An empty library in slot n: the byte 250, the header object, record 0 and the reserved
// record 1; translation languages as given ({slot, language id} pairs).
inline void makeLibrary(int n, std::initializer_list<std::pair<int, int>> languages = {})
{
    symbibHeaderObject header;
    header.description = QStringLiteral("Test library");
    header.fontName = QStringLiteral("Tahoma");
    header.lineTypes = symbib_standard_line_types();
    for (auto [k, id] : languages) {
        header.translationLang[size_t(k)] = id;
        ++header.trans_counter;
    }
    symbib_new_library(n, header, fixedNow());
}

inline symbolBib_v200 newHeader(qint32 typ, const QString& name)
{
    symbolBib_v200 h;
    h.typ = typ;
    h.symbolNamn = name;
    h.beskrivning[0] = name + QStringLiteral(" description");
    h.revision = -1;
    h.created = symbib_dayCount(fixedNow());
    h.modified = h.created;
    return h;
}

// Adds an object the way the program does: an index entry, then its block.
inline qint32 addObject(int n, const symbolBib_v200& h, const symbibObjectExtras& extras = {})
{
    const int id = add_indexObjekt_v200_Memory(n, h, 0, 0);
    if (id < 2 || !store_symbib(n, id, h, true, extras))
        return -1;
    return id;
}

inline symbolFil element(qint32 typ, qint32 x1, qint32 y1, const QString& text = {})
{
    symbolFil e;
    e.typ = typ;
    e.x1 = x1;
    e.y1 = y1;
    e.text = text;
    return e;
}

// A symbol with variant graphics: its variant blocks first, then its object block.
inline qint32 addSymbol(int n, symbolBib_v200 h, int variants)
{
    const qint32 id = symbibSlot(n).entryCount();
    for (int v = 1; v <= variants; ++v)
        h.start_E1[size_t(v)] = qint32(symbib_append_variant_block(
            n, id, v, h, { element(1, 100 * v, 200), element(7, 0, 5, QStringLiteral("-K")) }));
    return addObject(n, h);
}

// The bytes of variant `variant`'s block of object `id` of library slot 1 after its head;
// empty when the object has no such block.
inline QByteArray variantBlockBody(qint32 id, int variant)
{
    const qint32 position = symbibSlot(1).index[size_t(id)].start_E1[size_t(variant)];
    const qint64 size = symbib_get_block_size(1, variant, id);
    if (position <= 0 || size <= 0)
        return {};
    const QByteArray block = symbibSlot(1).stream.mid(position, size);
    ByteReader in(block);
    symbibBlockHead head;
    symbib_read_block_head(in, head);
    return block.mid(in.pos());
}

// The container file `saved` of the library in slot n with `zeros` zero bytes put into its
// stream before the blocks of object `id` (its object block and its variant blocks, which come
// last), the index moved along: a file of little more than the library's size whose stream
// inflates to the zeros as well.
inline QByteArray containerWithZerosBefore(const QByteArray& saved, int n, qint32 id, qint64 zeros)
{
    const symbib_slot& slot = symbibSlot(n);
    const symbibIndexEntry& entry = slot.index[size_t(id)];
    const int variants = symbib_count_variants(entry.typ);
    qint32 first = entry.streamPosition;
    for (int k = 1; k <= variants; ++k)
        first = std::min(first, entry.start_E1[size_t(k)]);
    ByteReader in(saved);
    ByteWriter file;
    for (int i = 0; i < slot.entryCount(); ++i) {
        indexObjekt_record record;
        container_decode_record(in, record);
        if (i == id) {
            record.streamPosition += qint32(zeros);
            for (int k = 1; k <= variants; ++k)
                record.start_E1[size_t(k)] += qint32(zeros);
        }
        container_encode_record(file, record);
    }
    file.writeBytes(deflateWithZeros(slot.stream.left(first), zeros, slot.stream.mid(first)));
    return file.take();
}
