// Cable and wire type rows and the conductor colour list.
#include "formats/library/symbib_type_rows.h"

// The fields are stored without names or tags, so this order is the format. It must match
// `symbib_read_cable_row` exactly; a field added or moved on one side shifts everything read after
// it.
void symbib_write_cable_row(ByteWriter& out, const cableRowRecord& r)
{
    out.writeI32(r.c0_rowId);
    out.writeString16(r.c1_text);
    out.writeString16(r.c2_text);
    out.writeI32(r.c3_x100);
    out.writeI32(r.c4_unit);
    out.writeU8(r.c5_value);
    out.writeBool(r.c6_flag);
    out.writeBool(r.c7_flag);
    out.writeI32(r.c8_value);
    out.writeI32(r.c9_unit);
    out.writeI32(r.c10_x100);
    out.writeI32(r.c11_x100);
    symbib_write_date_fields(out, r.c13_date);
    out.writeI32(r.c14_x100);
    out.writeI32(r.c15_unit);
}

// Mirrors `symbib_write_cable_row`. Success is tested once at the end, so on false the record may
// be partly filled and must not be used.
bool symbib_read_cable_row(ByteReader& in, cableRowRecord& r)
{
    r.c0_rowId = in.i32();
    r.c1_text = in.string16();
    r.c2_text = in.string16();
    r.c3_x100 = in.i32();
    r.c4_unit = in.i32();
    r.c5_value = in.u8();
    symbib_read_bool(in, r.c6_flag);
    symbib_read_bool(in, r.c7_flag);
    r.c8_value = in.i32();
    r.c9_unit = in.i32();
    r.c10_x100 = in.i32();
    r.c11_x100 = in.i32();
    symbib_read_date(in, r.c13_date);
    r.c14_x100 = in.i32();
    r.c15_unit = in.i32();
    return in.ok();
}

// The order differs from the cable row: the size and its unit come before the texts, there are
// three texts, and there is no byte or flag field. `symbib_read_wire_row` must keep the same
// order.
void symbib_write_wire_row(ByteWriter& out, const wireRowRecord& r)
{
    out.writeI32(r.c0_rowId);
    out.writeI32(r.c1_x100);
    out.writeI32(r.c2_unit);
    out.writeString16(r.c3_text);
    out.writeString16(r.c4_text);
    out.writeString16(r.c5_text);
    out.writeI32(r.c6_value);
    out.writeI32(r.c7_unit);
    out.writeI32(r.c8_x100);
    out.writeI32(r.c9_x100);
    symbib_write_date_fields(out, r.c11_date);
    out.writeI32(r.c12_x100);
    out.writeI32(r.c13_unit);
}

// As for the cable row, the fields are taken in stored order and a false result leaves a partly
// filled record.
bool symbib_read_wire_row(ByteReader& in, wireRowRecord& r)
{
    r.c0_rowId = in.i32();
    r.c1_x100 = in.i32();
    r.c2_unit = in.i32();
    r.c3_text = in.string16();
    r.c4_text = in.string16();
    r.c5_text = in.string16();
    r.c6_value = in.i32();
    r.c7_unit = in.i32();
    r.c8_x100 = in.i32();
    r.c9_x100 = in.i32();
    symbib_read_date(in, r.c11_date);
    r.c12_x100 = in.i32();
    r.c13_unit = in.i32();
    return in.ok();
}

// Stores the count, both flags, then the names. The count covers only `kabelFarger`: three colours
// and an earth core give count 3, flags true and false, three names and then the earth name.
void symbib_write_colour_list(ByteWriter& out, const cableColourList& list)
{
    out.writeI32(qint32(list.kabelFarger.size()));
    out.writeBool(list.kabelFarger_jordFinns);
    out.writeBool(list.kabelFarger_skarmFinns);
    for (const QString& colour : list.kabelFarger)
        out.writeString16(colour);
    // The flag decides, not the text: an earth or screen name whose flag is off is not stored.
    if (list.kabelFarger_jordFinns)
        out.writeString16(list.kabelFarger_jord);
    if (list.kabelFarger_skarmFinns)
        out.writeString16(list.kabelFarger_skarm);
}

bool symbib_read_colour_list(ByteReader& in, cableColourList& list)
{
    // Emptied first, so nothing of an earlier list remains, even when the read fails.
    list = cableColourList {};
    const qint32 count = in.i32();
    symbib_read_bool(in, list.kabelFarger_jordFinns);
    symbib_read_bool(in, list.kabelFarger_skarmFinns);
    // Each colour takes at least its two count bytes: a count beyond what is left is damage.
    if (count < 0 || qint64(count) * 2 > in.remaining()) {
        // With 8 bytes left, a count of 5 needs at least 10 and is refused before any name is
        // read. The product is formed in 64 bits, because a large damaged count times 2 would
        // overflow 32. Failing the reader lets the caller's `ok()` test see the damage too.
        in.fail();
        return false;
    }
    for (qint32 i = 0; i < count && in.ok(); ++i)
        list.kabelFarger.push_back(in.string16());
    // The name is present only when its flag was set, and earth comes before screen, as written.
    if (list.kabelFarger_jordFinns)
        list.kabelFarger_jord = in.string16();
    if (list.kabelFarger_skarmFinns)
        list.kabelFarger_skarm = in.string16();
    return in.ok();
}
