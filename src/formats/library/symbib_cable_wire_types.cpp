// Load, store, copy and paste of cable types and wire types with their rows.
#include "formats/library/symbib_cable_wire_types.h"

#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_object_family.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_object_writer.h"
#include "model/copy_buffer_a.h"
#include "model/number_helpers.h"
#include "model/program_settings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

// Copy records of the descriptions: their kind, and the mark in `x1` of the first one.
constexpr qint32 cableDescriptionRecord = 1951;
constexpr qint32 wireDescriptionRecord = 1971;
// Paste recognises a block of descriptions by this mark and does not look at the record kind.
constexpr qint32 descriptionMark = 230;

bool isTypeKind(qint32 typ)
{
    return typ == symbibTyp_cableType || typ == symbibTyp_wireType;
}

symbibDateFields dateFieldsOf(const QDateTime& t)
{
    symbibDateFields d;
    d.year = t.date().year();
    d.month = quint8(t.date().month());
    d.day = quint8(t.date().day());
    d.hour = quint8(t.time().hour());
    d.minute = quint8(t.time().minute());
    d.second = quint8(t.time().second());
    return d;
}

// Counts only rows with an id above 0. The copy skips the same rows, so the count in its head
// record matches the rows that follow.
qint32 rowsOf(const symbibTypeObject& o)
{
    qint32 rows = 0;
    if (o.typ == symbibTyp_cableType) {
        for (const cableRowRecord& r : o.cableRows)
            rows += r.c0_rowId > 0 ? 1 : 0;
    } else {
        for (const wireRowRecord& r : o.wireRows)
            rows += r.c0_rowId > 0 ? 1 : 0;
    }
    return rows;
}

// A company or currency reference kept in a paste: the number when the pasting library holds an
// object of that kind (a currency: one with a name) under it, else 0.
qint32 keptReference(int slot, qint32 id, qint32 typ)
{
    // Tested before any read, since the number may come from another library where it named
    // something else.
    if (id < 2 || !symbibSlot(slot).hasEntry(id))
        return 0;
    if (typ == symbibTyp_currency) {
        QString name;
        QString text;
        return symbib_currency_texts(slot, id, name, text) && !name.isEmpty() ? id : 0;
    }
    return symbib_get_symbolBib(slot, id).typ == typ ? id : 0;
}

// Reads the next record of copy buffer A; false once the buffer has ended.
bool nextRecord(int& index, copyRecord_Memory& r)
{
    // The index moves on with each call, even a failing one, so a reader has to stop at the first
    // false.
    return get_copyRecord_A(index++, r);
}

} // namespace

bool symbib_type_object_load(int slot, qint32 typ, qint32 id, symbibTypeObject& o)
{
    if (!isTypeKind(typ) || !symbib_valid_slot(slot) || id < 2 || !symbibSlot(slot).hasEntry(id))
        return false;
    const symbolBib_v200 h = symbib_get_symbolBib(slot, id);
    if (h.typ != typ)
        return false;
    // Replaced only now: a false before this point leaves the caller's object as it was, while a
    // later one leaves it partly filled.
    o = symbibTypeObject {};
    o.typ = typ;
    o.id = id;
    o.name = h.symbolNamn;
    o.descriptions = h.beskrivning;
    o.maker = h.info_symID;
    o.supplier = h.info_connections;
    o.currency = h.info_editable;
    o.status = h.status;
    o.alternative = h.alternativ;
    // Wire types have no numbering, so their stored flag is ignored.
    o.numbered = typ == symbibTyp_cableType && h.edit_gridOn;
    // For these two kinds the origin fields hold row numbers; the store writes them back to the
    // same places.
    o.highestRow = h.origoX;
    o.watermark = h.origoY;
    o.created = h.created;
    o.modified = h.modified;

    // The conductor list and the rows follow the block's first end mark, where the reader stopped.
    ByteReader in(symbibSlot(slot).stream);
    if (!in.seek(symbibSlot(slot).position))
        return false;
    // A numbered cable type has no colour list in the stream; trying to read one would consume the
    // bytes of its rows.
    if (typ == symbibTyp_cableType && !o.numbered && !symbib_read_colour_list(in, o.conductors))
        return false;
    for (qint32 i = 0; i < h.info_groups; ++i) {
        if (typ == symbibTyp_cableType) {
            cableRowRecord row;
            if (!symbib_read_cable_row(in, row))
                return false;
            o.cableRows.push_back(row);
        } else {
            wireRowRecord row;
            if (!symbib_read_wire_row(in, row))
                return false;
            o.wireRows.push_back(row);
        }
    }
    // The end marker must follow directly after the last row. If the row count and the stored rows
    // disagree, other bytes stand here and the load fails.
    quint8 a = 0;
    quint8 b = 0;
    return in.readU8(a) && in.readU8(b) && a == library_object_end_marker[0]
        && b == library_object_end_marker[1];
}

qint32 symbib_type_object_store(
    int slot, qint32 id, const symbibTypeObject& o, bool useNow, const QDateTime& now)
{
    if (!isTypeKind(o.typ) || !symbib_valid_slot(slot))
        return 0;
    const double t = symbib_dayCount(now);
    symbolBib_v200 h;
    tom_cacheSymbolBib(h);
    // The load serves as a test that `id` exists and is of the same kind. The header is then taken
    // from the library, so that fields `symbibTypeObject` does not carry keep their stored values.
    if (id != 0) {
        symbibTypeObject stored;
        if (!symbib_type_object_load(slot, o.typ, id, stored))
            return 0;
        h = symbib_get_symbolBib(slot, id);
        // A replaced object is dated now whatever `useNow` says, and its creation date stays.
        h.modified = t;
    } else {
        h.typ = o.typ;
        h.revision = -1;
        // With `useNow` false, a new object takes over both dates from `o`.
        h.created = useNow ? t : o.created;
        h.modified = useNow ? t : o.modified;
    }
    h.symbolNamn = o.name;
    h.beskrivning = o.descriptions;
    h.edit_changed = true;
    h.status = o.status;
    h.alternativ = o.alternative;
    h.info_symID = o.maker;
    h.info_connections = o.supplier;
    h.info_editable = o.currency;
    h.info_groups = rowsOf(o);
    // A wire type has no numbering; what it stores there is what it was created with.
    if (o.typ == symbibTyp_cableType)
        h.edit_gridOn = o.numbered;
    else if (id == 0)
        h.edit_gridOn = false;
    h.origoX = o.highestRow;
    h.origoY = o.watermark;
    h.start_E1.fill(0);

    symbibObjectExtras extras;
    extras.colours = o.conductors;
    const symbibDateFields priced = dateFieldsOf(now);
    // The rows are copied by value, so setting the date leaves the caller's object unchanged. Only
    // rows listed in `pricedNow` get the new date; the others keep theirs.
    for (cableRowRecord row : o.cableRows) {
        if (o.pricedNow.count(row.c0_rowId) > 0)
            row.c13_date = priced;
        extras.cableRows.push_back(row);
    }
    for (wireRowRecord row : o.wireRows) {
        if (o.pricedNow.count(row.c0_rowId) > 0)
            row.c11_date = priced;
        extras.wireRows.push_back(row);
    }
    // Both paths give the object number on success; a failed replacement gives 0.
    if (id != 0)
        return symbib_replace_object(slot, id, h, extras) ? id : 0;
    return symbib_add_new_object(slot, h, extras);
}

int symbib_type_object_copy(int slot, qint32 typ, qint32 id)
{
    symbibTypeObject o;
    // Loaded before the buffer is cleared, so an object that cannot be read leaves the earlier
    // copy in place.
    if (!symbib_type_object_load(slot, typ, id, o))
        return 921;
    set_currentCopyTarget(programSettings().copyBufferAFileName);
    if (!clear_copyTarget())
        return 921;
    const bool cable = typ == symbibTyp_cableType;
    // The record's general fields are reused for the values of the type, and
    // `symbib_type_object_paste_read` has to take them from the same fields. A change to one
    // function needs the same change in the other.
    copyRecord_Memory head;
    head.typ = typ;
    head.x1 = o.status;
    head.y1 = o.alternative;
    head.x2 = o.maker;
    head.y2 = o.supplier;
    head.objektNr = o.currency;
    head.specialInfo = rowsOf(o);
    head.textH = o.numbered ? 1 : 0;
    head.textJust = o.highestRow;
    head.textRot = o.watermark;
    head.text = o.name;
    put_copyRecord_A(-1, head);

    const auto& languages = symbibSlot(slot).symbib_translationLang;
    std::vector<int> slots = symbib_language_slots(slot);
    // Slot 0 goes first, because paste uses the first description for its own slot 0 whatever the
    // language.
    slots.insert(slots.begin(), 0);
    for (int k : slots) {
        copyRecord_Memory d;
        d.typ = cable ? cableDescriptionRecord : wireDescriptionRecord;
        d.x1 = descriptionMark;
        // The number of descriptions after this one: with three slots it is 2, and paste then
        // reads two more records.
        d.y1 = qint32(slots.size()) - 1;
        d.x2 = languages[size_t(k)];
        d.text = o.descriptions[size_t(k)];
        put_copyRecord_A(-1, d);
    }

    if (cable && !o.numbered) {
        const cableColourList& c = o.conductors;
        copyRecord_Memory r;
        // The first record carries the count and both flags besides the first name. It is written
        // even for an empty list, because paste expects it for each cable type that is not
        // numbered.
        r.x1 = qint32(c.kabelFarger.size());
        r.x2 = c.kabelFarger_jordFinns ? 1 : 0;
        r.y2 = c.kabelFarger_skarmFinns ? 1 : 0;
        r.text = c.kabelFarger.empty() ? QString() : c.kabelFarger[0];
        put_copyRecord_A(-1, r);
        // The record is reused, so the later ones repeat the count and flags, but paste takes only
        // their text. Three names and a `kabelFarger_jord` give four records in all.
        for (size_t n = 1; n < c.kabelFarger.size(); ++n) {
            r.text = c.kabelFarger[n];
            put_copyRecord_A(-1, r);
        }
        if (c.kabelFarger_jordFinns) {
            r.text = c.kabelFarger_jord;
            put_copyRecord_A(-1, r);
        }
        if (c.kabelFarger_skarmFinns) {
            r.text = c.kabelFarger_skarm;
            put_copyRecord_A(-1, r);
        }
    }

    for (const cableRowRecord& row : o.cableRows) {
        if (row.c0_rowId <= 0)
            continue;
        copyRecord_Memory r;
        r.typ = row.c0_rowId;
        r.text = row.c1_text;
        r.x1 = row.c5_value;
        r.y1 = row.c6_flag ? 1 : 0;
        r.x2 = row.c7_flag ? 1 : 0;
        r.y2 = row.c9_unit;
        r.objektNr = row.c8_value;
        r.specialInfo = row.c10_x100;
        r.textH = row.c11_x100;
        put_copyRecord_A(-1, r);
        // The second record of the row. Fields not set again still hold values of the first, and
        // paste does not read them from here.
        r.x1 = row.c3_x100;
        r.y1 = row.c4_unit;
        r.x2 = row.c14_x100;
        r.y2 = row.c15_unit;
        r.text = row.c2_text;
        put_copyRecord_A(-1, r);
    }
    for (const wireRowRecord& row : o.wireRows) {
        if (row.c0_rowId <= 0)
            continue;
        copyRecord_Memory r;
        r.typ = row.c0_rowId;
        r.text = row.c3_text;
        r.x1 = row.c1_x100;
        r.y1 = row.c2_unit;
        r.y2 = row.c7_unit;
        r.objektNr = row.c6_value;
        r.specialInfo = row.c8_x100;
        r.textH = row.c9_x100;
        put_copyRecord_A(-1, r);
        r.x1 = row.c12_x100;
        r.y1 = row.c13_unit;
        r.text = row.c4_text;
        put_copyRecord_A(-1, r);
        // A wire row takes three records, one for each of its texts; this last one differs from
        // the second in its text alone.
        r.text = row.c5_text;
        put_copyRecord_A(-1, r);
    }
    return 0;
}

// Reads the records in exactly the order `symbib_type_object_copy` writes them. Most carry nothing
// that tells what they are, so a step left out or added here would shift everything after it.
bool symbib_type_object_paste_read(int slot, symbibTypeObject& o)
{
    int index = 0;
    copyRecord_Memory head;
    if (!symbib_valid_slot(slot) || !nextRecord(index, head) || !isTypeKind(head.typ))
        return false;
    const bool cable = head.typ == symbibTyp_cableType;
    // Status, alternative, watermark and dates are not taken from the buffer, so the pasted object
    // has the defaults for them.
    o = symbibTypeObject {};
    o.typ = head.typ;
    o.name = head.text;
    o.maker = keptReference(slot, head.x2, symbibTyp_company);
    o.supplier = keptReference(slot, head.y2, symbibTyp_company);
    o.currency = keptReference(slot, head.objektNr, symbibTyp_currency);
    o.highestRow = head.textJust;

    copyRecord_Memory r;
    if (!nextRecord(index, r))
        return false;
    // Without the mark the record is a single description, and the next one already belongs to the
    // colours or rows.
    if (r.x1 == descriptionMark) {
        const int more = r.y1;
        for (int n = 0; n <= more; ++n) {
            if (n > 0 && !nextRecord(index, r))
                return false;
            const int k = symbib_find_translation_slot(slot, r.x2);
            // A language the pasting library does not have is skipped.
            if (k >= 0)
                o.descriptions[size_t(k)] = r.text;
            // Gives slot 0 a text even when no language matches. A later record in the language of
            // slot 0 replaces it.
            if (n == 0)
                o.descriptions[0] = r.text;
        }
    } else {
        o.descriptions[0] = r.text;
    }

    o.numbered = cable && head.textH == 1;
    if (cable && !o.numbered) {
        if (!nextRecord(index, r))
            return false;
        cableColourList& c = o.conductors;
        // Never more names than the dialog can hold; the count comes from the buffer.
        const qint32 n = std::clamp(r.x1, 0, 100);
        c.kabelFarger_jordFinns = r.x2 == 1;
        c.kabelFarger_skarmFinns = r.y2 == 1;
        if (n > 0)
            c.kabelFarger.push_back(r.text);
        // Starts at 2 because the first name came with the count: for 3 names, two more records
        // are read.
        for (qint32 k = 2; k <= n; ++k) {
            if (!nextRecord(index, r))
                return false;
            c.kabelFarger.push_back(r.text);
        }
        // The two special names follow the ordinary ones, each present only when its flag was set.
        if (c.kabelFarger_jordFinns) {
            if (!nextRecord(index, r))
                return false;
            c.kabelFarger_jord = r.text;
        }
        if (c.kabelFarger_skarmFinns) {
            if (!nextRecord(index, r))
                return false;
            c.kabelFarger_skarm = r.text;
        }
    }

    // The head record gives the number of rows. A buffer that ends before the last one makes the
    // paste fail, and the rows read so far stay in `o`.
    for (qint32 n = 0; n < head.specialInfo; ++n) {
        copyRecord_Memory first;
        copyRecord_Memory second;
        if (!nextRecord(index, first) || !nextRecord(index, second))
            return false;
        if (cable) {
            cableRowRecord row;
            row.c0_rowId = first.typ;
            row.c1_text = first.text;
            // Limited before the conversion, which would otherwise wrap: 300 becomes 255 and not
            // 44.
            row.c5_value = quint8(std::clamp(first.x1, 0, 255));
            row.c6_flag = first.y1 == 1;
            row.c7_flag = first.x2 == 1;
            row.c8_value = first.objektNr;
            row.c9_unit = first.y2;
            row.c10_x100 = first.specialInfo;
            row.c11_x100 = first.textH;
            row.c2_text = second.text;
            row.c3_x100 = second.x1;
            row.c4_unit = second.y1;
            row.c14_x100 = second.x2;
            row.c15_unit = second.y2;
            o.cableRows.push_back(row);
        } else {
            copyRecord_Memory third;
            if (!nextRecord(index, third))
                return false;
            wireRowRecord row;
            row.c0_rowId = first.typ;
            row.c1_x100 = first.x1;
            row.c2_unit = first.y1;
            row.c3_text = first.text;
            row.c6_value = first.objektNr;
            row.c7_unit = first.y2;
            row.c8_x100 = first.specialInfo;
            row.c9_x100 = first.textH;
            row.c12_x100 = second.x1;
            row.c13_unit = second.y1;
            row.c4_text = second.text;
            row.c5_text = third.text;
            o.wireRows.push_back(row);
        }
        // The copy records hold no price date, so each pasted row is marked to be dated when the
        // object is stored.
        o.pricedNow.insert(first.typ);
    }
    return true;
}

int symbib_type_scale_text(const QString& text, double minimum, int decimals, qint32& scaled)
{
    const QString trimmed = text.trimmed();
    // Empty text is treated like unreadable text, so both give 887.
    const double value = trimmed.isEmpty() ? kInvalidDecimal : parse_decimal_text(trimmed);
    if (value == kInvalidDecimal || !std::isfinite(value))
        return 887;
    const double factor = decimals > 0 ? std::pow(10.0, decimals) : 1.0;
    // The typed decimals are exact: a product a hair off a half (2.345 is read as
    // 2.3450000000000002) is that half, which goes to its even neighbour.
    double product = value * factor;
    // With two decimals, 2.345 gives about 234.5; the difference from the half is within the
    // tolerance, so it is set to exactly 234.5 and rounds to 234. In the same way 2.355 gives 236.
    // The tolerance grows with the product, as the rounding error of a double does.
    const double half = std::floor(product) + 0.5;
    if (std::abs(product - half)
        <= 8 * std::numeric_limits<double>::epsilon() * std::max(1.0, std::abs(product)))
        product = half;
    // Rounds a half to the even neighbour in the default rounding mode; `std::round` would go away
    // from zero instead.
    const double stored = std::nearbyint(product);
    // The minimum applies to the value as typed, the upper limit to the scaled one: with two
    // decimals the largest is 21474836.47. This is tested while still a double, because converting
    // a number too large for `qint32` is undefined.
    if (value < minimum || stored > double(std::numeric_limits<qint32>::max()) || stored < 0)
        return 888;
    // Written only on success, so the caller's number survives an error.
    scaled = qint32(stored);
    return 0;
}
