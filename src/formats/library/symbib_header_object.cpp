// Reading, writing and converting the library header object.
#include "formats/library/symbib_header_object.h"

namespace
{

// Encodes and decodes the library header at the start of a slot's stream, and swaps it for one of
// another length. Reading and writing mirror each other field by field; a flag picks the layout
// with or without translation languages, and for a slot the version in index entry 0 decides that
// flag. A change builds the new bytes first, and only when the writer succeeded are the old bytes
// replaced and later positions moved, so a refused change leaves the slot as it was.
constexpr qint64 kHeaderPosition = 1;

// Replaces the bytes [kHeaderPosition, kHeaderPosition + oldLength) of slot n's stream by
// `header` and moves the positions of every later block by the difference.
void replaceHeaderBytes(int n, qint64 oldLength, const QByteArray& header)
{
    symbib_slot& slot = symbibSlot(n);
    symbib_stream_delete(slot.stream, kHeaderPosition, oldLength);
    symbib_stream_insert(slot.stream, kHeaderPosition, header);
    const qint64 growth = header.size() - oldLength;
    // A header of unchanged length leaves the later blocks where they were, so no position needs
    // moving.
    if (growth != 0)
        symbib_shift_positions(n, kHeaderPosition, -growth);
}

} // namespace

bool symbib_header_has_translations(qint32 major, qint32 minor)
{
    // Exactly 2.3 is meant: 2.2, 2.4 and 3.3 all give false and so select the shorter layout.
    return major == 2 && minor == 3;
}

void symbib_write_header_object(ByteWriter& out, const symbibHeaderObject& h, bool withTranslations)
{
    out.writeString16(h.description);
    out.writeString16(h.fontName);
    // Array entry 0 is unused. The count of ten is not stored, so this loop and the reader's must
    // stay alike.
    for (int i = 1; i <= 10; ++i) {
        const symbibLineType& t = h.lineTypes[size_t(i)];
        out.writeString16(t.name);
        out.writeI32(t.line_type_1);
        out.writeI32(t.line_type_break);
        out.writeI32(t.line_type_2);
    }
    if (withTranslations) {
        out.writeI32(h.trans_counter);
        for (qint32 lang : h.translationLang)
            out.writeI32(lang);
    }
    out.writeI32(symbib_header);
}

bool symbib_read_header_object(ByteReader& in, bool withTranslations, symbibHeaderObject& h)
{
    // Clearing first means that without a translation part the counter and languages are zero,
    // whatever the caller passed in.
    h = symbibHeaderObject {};
    h.description = in.string16();
    h.fontName = in.string16();
    for (int i = 1; i <= 10; ++i) {
        symbibLineType& t = h.lineTypes[size_t(i)];
        t.name = in.string16();
        t.line_type_1 = in.i32();
        t.line_type_break = in.i32();
        t.line_type_2 = in.i32();
    }
    if (withTranslations) {
        h.trans_counter = in.i32();
        for (qint32& lang : h.translationLang)
            lang = in.i32();
    }
    // One test at the end covers all the reads above: a short stream fails ok(), and a layout that
    // does not match misses the closing code.
    return in.i32() == symbib_header && in.ok();
}

std::array<symbibLineType, 11> symbib_standard_line_types()
{
    // The lengths follow the names at 10000 per millimetre: 4-1mm gives 40000 and 10000, and the
    // 0.2 of a dot is stored negative, as -2000. Entries 5 to 10 stay empty.
    std::array<symbibLineType, 11> types;
    types[1] = { QStringLiteral("Dashed line 4-1mm"), 40000, 10000, 0 };
    types[2] = { QStringLiteral("Dashed dot line 4-1-0.2-1"), 40000, 10000, -2000 };
    types[3] = { QStringLiteral("Dots 0.2-2mm"), -2000, 20000, 0 };
    types[4] = { QStringLiteral("Dotted line 0.2-5mm"), -2000, 0, 50000 };
    return types;
}

bool symbib_convert_old_header(int n)
{
    if (!symbib_valid_slot(n))
        return false;
    symbib_slot& slot = symbibSlot(n);
    ByteReader in(slot.stream);
    in.seek(kHeaderPosition);
    symbibHeaderObject header;
    header.description = in.string16();
    header.fontName = in.string16();
    // In the old layout the closing code follows directly after the two texts; anything else there
    // means this is not an old header, and nothing is changed.
    if (in.i32() != symbib_header || !in.ok())
        return false;
    const qint64 oldLength = in.pos() - kHeaderPosition;

    header.lineTypes = symbib_standard_line_types();
    ByteWriter out;
    symbib_write_header_object(out, header, false);
    if (!out.ok())
        return false;
    replaceHeaderBytes(n, oldLength, out.data());
    return true;
}

bool symbib_header_ensure_translations(int n)
{
    if (!symbib_valid_slot(n))
        return false;
    symbib_slot& slot = symbibSlot(n);
    if (slot.index.empty())
        return false;
    const symbibIndexEntry& entry0 = slot.index[0];
    // Entry 0 holds the library version: `alternativ` is the major number and `streamPosition` the
    // minor one.
    if (symbib_header_has_translations(entry0.alternativ, entry0.streamPosition))
        return true;
    symbibHeaderObject header;
    ByteReader in(slot.stream);
    in.seek(kHeaderPosition);
    if (!symbib_read_header_object(in, false, header))
        return false;
    const qint64 oldLength = in.pos() - kHeaderPosition;
    ByteWriter out;
    // The counter and languages are still zero from the read, so this adds an empty part. The
    // version in entry 0 is not set here; until the caller does so, readers expect the shorter
    // layout.
    symbib_write_header_object(out, header, true);
    if (!out.ok())
        return false;
    replaceHeaderBytes(n, oldLength, out.data());
    return true;
}

namespace
{

// The header of slot n read at its place; `withTranslations` tells its layout and `length` gets
// its length in bytes.
bool readSlotHeader(int n, symbibHeaderObject& header, bool& withTranslations, qint64& length)
{
    if (!symbib_valid_slot(n))
        return false;
    const symbib_slot& slot = symbibSlot(n);
    if (slot.index.empty())
        return false;
    const symbibIndexEntry& entry0 = slot.index[0];
    withTranslations = symbib_header_has_translations(entry0.alternativ, entry0.streamPosition);
    ByteReader in(slot.stream);
    if (!in.seek(kHeaderPosition) || !symbib_read_header_object(in, withTranslations, header))
        return false;
    // Taken from where the reader stopped, since the texts make the length vary.
    length = in.pos() - kHeaderPosition;
    return true;
}

} // namespace

bool symbib_read_slot_header(int n, symbibHeaderObject& header)
{
    bool withTranslations = false;
    qint64 length = 0;
    return readSlotHeader(n, header, withTranslations, length);
}

bool symbib_replace_slot_header(int n, const symbibHeaderObject& header)
{
    symbibHeaderObject old;
    bool withTranslations = false;
    qint64 oldLength = 0;
    if (!readSlotHeader(n, old, withTranslations, oldLength))
        return false;
    ByteWriter out;
    // Written in the layout of the old header, so the languages in `header` are dropped when the
    // slot's version has no place for them.
    symbib_write_header_object(out, header, withTranslations);
    if (!out.ok())
        return false;
    replaceHeaderBytes(n, oldLength, out.data());
    return true;
}
