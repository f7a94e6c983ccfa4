// Reading old two-file libraries object by object.
#include "formats/library/symbib_old_format.h"

#include "formats/library/symbib_items.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_slot.h"
#include "formats/library/symbib_type_caches.h"
#include "model/bib_id.h"
#include "model/e_global.h"
#include "model/project_document.h"
#include "model/time_stamps.h"
#include "platform/cp1252.h"

#include <algorithm>
#include <optional>

namespace
{

// Gives null both for a number that is no slot and for a library that is not open, so callers need
// one test before they index the array of 11 entries.
symbibOldFiles* openFiles(int n)
{
    if (!symbib_valid_slot(n))
        return nullptr;
    symbibOldFiles& files = symbibOldState().libraries[size_t(n)];
    return files.open ? &files : nullptr;
}

ByteReader& byteFile(int n)
{
    if (symbibOldFiles* files = openFiles(n))
        return files->bytes;
    // A library that is not open reads nothing: a failed reader.
    static ByteReader closed;
    // The closed reader is shared by later calls and handed out by reference, so it is made new
    // and failed each time; whatever a former caller did to it is gone.
    closed = ByteReader();
    closed.fail();
    return closed;
}

// A text of a record: a length byte and room for `capacity` characters; a length beyond the
// room is cut to it.
QString recordText(ByteReader& in, qint64 offset, int capacity)
{
    // The field takes capacity + 1 bytes, but the reader stops after the characters actually read.
    // A caller that goes on with fixed fields must seek first, as the record decoder does.
    in.seek(offset);
    const int length = std::min<int>(in.u8(), capacity);
    QByteArray bytes;
    in.readBytes(length, bytes);
    return cp1252ToUnicode(bytes);
}

// The library and record of a reference, with the files opened when the caller has not.
class OldLibraryAccess
{
public:
    OldLibraryAccess(qint32 bibID, bool open)
    {
        // The split works in place: the full id goes in through m_record, and the library number
        // and the record number come out.
        m_record = bibID;
        bibID_split(m_library, m_record);
        if (!open && symbib_valid_slot(m_library)) {
            // Opening closes and reloads the library, which loses its reading position. A caller
            // in the middle of reading must therefore pass `open` as true.
            m_opened = symbib_open_old_files(m_library);
            m_ok = m_opened;
        } else {
            m_ok = openFiles(m_library) != nullptr;
        }
    }
    ~OldLibraryAccess()
    {
        // Closes what the constructor opened and nothing else, so a caller that opened the files
        // itself keeps them and their position.
        if (m_opened)
            symbib_close_old_files(m_library);
    }
    // A copy would close the library a second time, possibly while the first object is still
    // reading from it.
    OldLibraryAccess(const OldLibraryAccess&) = delete;
    OldLibraryAccess& operator=(const OldLibraryAccess&) = delete;

    bool ok() const { return m_ok; }
    int library() const { return m_library; }
    qint32 record() const { return m_record; }

private:
    int m_library = 0;
    qint32 m_record = 0;
    bool m_opened = false;
    bool m_ok = false;
};

// The record of another object of the same library when it is of type `typ`.
std::optional<symbolBib_v200> recordOfType(int n, qint32 r, qint32 typ)
{
    // Decodes straight from the record bytes instead of through symbib_read_record_old, so
    // following a reference leaves lastRecord alone. Record 0 is the library header, so a
    // reference of 0 or below counts as none.
    symbolBib_v200 h;
    const symbibOldFiles* files = openFiles(n);
    if (r <= 0 || !files || !symbib_decode_record_old(files->records, r, h) || h.typ != typ)
        return std::nullopt;
    return h;
}

QString recordName(int n, qint32 r, qint32 typ)
{
    const std::optional<symbolBib_v200> h = recordOfType(n, r, typ);
    return h ? h->symbolNamn : QString();
}

void currencyTexts(int n, qint32 r, QString& name, QString& text)
{
    // Without a currency record both arguments stay as they were, so the caller empties them
    // first. A name "SEK" with the description "Krona" gives the text "SEK, Krona".
    if (const std::optional<symbolBib_v200> h = recordOfType(n, r, symbibTyp_currency)) {
        name = h->symbolNamn;
        text = h->symbolNamn + QStringLiteral(", ") + h->beskrivning[0];
    }
}

// The library's default currency: reference 1 of record 0.
qint32 defaultCurrencyRecord(int n)
{
    // Record 0 is decoded directly because recordOfType refuses it. The fallback 0 is in turn a
    // reference that recordOfType takes as none.
    symbolBib_v200 h0;
    const symbibOldFiles* files = openFiles(n);
    return files && symbib_decode_record_old(files->records, 0, h0) ? h0.info_editable : 0;
}

// Positions the byte file at an object's data and steps over its type byte and element.
bool seekObjectData(int n, const symbolBib_v200& h)
{
    // A position below 1 means that the object has no data in the byte file.
    if (h.start_E1[1] < 1 || !symbib_seek_old(n, h.start_E1[1]))
        return false;
    symbib_read_byte_old(n);
    // The element must carry the record's own type, which refuses a position that leads into some
    // other object. This overwrites the shared element; on success the reader stands at the first
    // item of the object's own data.
    return symbib_read_symbolFil_old(n) && symbibOldState().element.typ == h.typ;
}

// Serves the cable and the wire cache slot, which share these field names. Each field is emptied
// before its lookup, because a reference that finds nothing writes nothing and the values of the
// former object would remain. Rows and conductors are left to the callers.
template <class Slot> void fillTypeCacheSlot(Slot& slot, int n, const symbolBib_v200& h)
{
    slot.header = h;
    slot.tillverkare = {};
    slot.leverantor = {};
    if (const auto maker = recordOfType(n, h.info_symID, symbibTyp_company))
        slot.tillverkare[0] = maker->beskrivning[0];
    if (const auto supplier = recordOfType(n, h.info_connections, symbibTyp_company))
        slot.leverantor[0] = supplier->beskrivning[0];
    slot.valutaNamn.clear();
    slot.valutaText.clear();
    currencyTexts(n, h.info_editable, slot.valutaNamn, slot.valutaText);
    slot.defaultValutaNamn.clear();
    slot.defaultValutaText.clear();
    slot.defaultValutaBibID = 0;
    const qint32 currency = defaultCurrencyRecord(n);
    currencyTexts(n, currency, slot.defaultValutaNamn, slot.defaultValutaText);
    // The id is set when the currency was really found with a name; a reference to a missing
    // record or to another type leaves it 0.
    if (!slot.defaultValutaNamn.isEmpty())
        slot.defaultValutaBibID = bibID_make(n, currency);
}

QString dateText(const symbibDateFields& d)
{
    return date_time_text_of_fields(d.year, d.month, d.day, d.hour, d.minute, d.second);
}

symbibDateFields readDateFields(int n)
{
    // A date item is nine bytes, a 32-bit year and five single bytes. Each read moves the reader,
    // so the order of these statements is the file's layout.
    symbibDateFields d;
    d.year = symbib_read_int_old(n);
    d.month = symbib_read_byte_old(n);
    d.day = symbib_read_byte_old(n);
    d.hour = symbib_read_byte_old(n);
    d.minute = symbib_read_byte_old(n);
    d.second = symbib_read_byte_old(n);
    return d;
}

} // namespace

SymbibOldState& symbibOldState()
{
    static SymbibOldState state;
    return state;
}

bool symbib_open_old_files(int n)
{
    if (!symbib_valid_slot(n))
        return false;
    // Closing first means that a failed open leaves the library closed instead of still showing
    // the files opened before.
    symbib_close_old_files(n);
    std::optional<ByteReader> bytes = ByteReader::fromFile(doc().projectSetting.symbolDatabas_B1[size_t(n)]);
    if (!bytes)
        return false;
    std::optional<ByteReader> records
        = ByteReader::fromFile(doc().projectSetting.symbolDatabas_A1[size_t(n)]);
    if (!records)
        return false;
    // The slot is filled after both files have been read, so it is not marked open with one of
    // them lacking.
    symbibOldFiles& files = symbibOldState().libraries[size_t(n)];
    files.records = records->data();
    files.bytes = std::move(*bytes);
    files.open = true;
    return true;
}

void symbib_close_old_files(int n)
{
    if (symbib_valid_slot(n))
        symbibOldState().libraries[size_t(n)] = symbibOldFiles {};
}

void symbib_close_all_old_files()
{
    for (int n = 1; n <= symbib_slot_count; ++n) {
        // The record file's path decides whether a slot is closed here, so this has to run while
        // the paths of the open libraries are still set.
        if (!doc().projectSetting.symbolDatabas_A1[size_t(n)].isEmpty())
            symbib_close_old_files(n);
    }
}

bool symbib_decode_record_old(const QByteArray& records, qint32 r, symbolBib_v200& h)
{
    // Cleared before the range test, so a refused record leaves an empty header and not the values
    // of the one before.
    h = symbolBib_v200 {};
    // Computed in 64 bits because a damaged reference can be large: record 3,400,000 would begin
    // at 2,148,800,000, beyond a 32-bit integer. Record 3 begins at 1896.
    const qint64 start = qint64(r) * symbibOld_recordSize;
    // The record must lie wholly in the file. A file of 1300 bytes holds records 0 and 1, which
    // end at 1264; record 2 would need 1896 bytes and is refused.
    if (r < 0 || start + symbibOld_recordSize > records.size())
        return false;
    // The reader gets this one record, so the offsets below count from the record's start.
    ByteReader in(records.mid(start, symbibOld_recordSize));
    h.revision = in.i32();
    h.info_symID = in.i32();
    h.info_connections = in.i32();
    h.info_groups = in.i32();
    // The groups are numbered from 1, and entry 0 is not in the file. These 50 integers fill bytes
    // 16 to 215, and the type ends at 232, where the name begins.
    for (int g = 1; g <= 50; ++g)
        h.info_groupAntal[size_t(g)] = in.i32();
    h.info_editable = in.i32();
    h.info_ioPunkter2 = in.i32();
    h.info_ioAnslutningar = in.i32();
    h.typ = in.i32();
    // Each text has a fixed room after its length byte: 232 + 1 + 30 = 263 is the start of the
    // description, and 263 + 1 + 255 = 519 that of the symbol id.
    h.symbolNamn = recordText(in, 232, 30);
    h.beskrivning[0] = recordText(in, 263, 255);
    h.info_symbolID = recordText(in, 519, 2);
    // The id's room ends at 522 and the integers start at 524. The seek is needed because the
    // reader stands after the id's last character, wherever that is.
    in.seek(524);
    h.edit_XSize = in.i32();
    h.edit_ySize = in.i32();
    h.edit_gridSetting = in.i32();
    h.edit_gridOn = in.u8() != 0;
    // Three filler bytes after the flag bring the next integer to offset 540. The same step after
    // edit_changed brings the dates to 592.
    in.skip(3);
    h.origoX = in.i32();
    h.origoY = in.i32();
    for (int k = 1; k <= 8; ++k)
        h.start_E1[size_t(k)] = in.i32();
    h.status = in.i32();
    h.alternativ = in.i32();
    h.edit_changed = in.u8() != 0;
    in.skip(3);
    h.created = in.f64();
    h.modified = in.f64();
    h.extra_datum = in.f64();
    return in.ok();
}

bool symbib_read_record_old(int n, qint32 r, symbolBib_v200& h)
{
    const symbibOldFiles* files = openFiles(n);
    if (!files || !symbib_decode_record_old(files->records, r, h)) {
        // The kept record is emptied as well, so a later call that relies on lastRecord finds no
        // object instead of an earlier one.
        h = symbolBib_v200 {};
        symbibOldState().lastRecord = h;
        return false;
    }
    symbibOldState().lastRecord = h;
    return true;
}

bool symbib_seek_old(int n, qint64 position)
{
    return byteFile(n).seek(position);
}

bool symbib_old_ok(int n)
{
    return byteFile(n).ok();
}

qint32 symbib_read_int_old(int n)
{
    return byteFile(n).i32();
}

quint8 symbib_read_byte_old(int n)
{
    return byteFile(n).u8();
}

bool symbib_read_bool_old(int n)
{
    return byteFile(n).u8() != 0;
}

QString symbib_read_text_old(int n)
{
    ByteReader& in = byteFile(n);
    QByteArray bytes;
    in.readBytes(in.u8(), bytes);
    return cp1252ToUnicode(bytes);
}

QString symbib_read_long_text_old(int n)
{
    ByteReader& in = byteFile(n);
    const qint32 length = in.i32();
    // The length is checked against what the file holds before anything is allocated.
    if (length < 0 || length > in.remaining()) {
        // Failing the reader makes symbib_old_ok false from here on, so the object reader notices
        // a length that is negative or beyond the file although it only gets an empty text.
        in.fail();
        return {};
    }
    QByteArray bytes;
    in.readBytes(length, bytes);
    return cp1252ToUnicode(bytes);
}

QString symbib_read_date_old(int n, qint32 kind)
{
    // The nine bytes are read whatever the kind, so the reader moves on equally; the kind only
    // chooses which cache row also gets the fields.
    const symbibDateFields d = readDateFields(n);
    if (kind == symbibTyp_cableType)
        kabelDBCache().currentSlot().currentRow.c13_date = d;
    else if (kind == symbibTyp_wireType)
        wireDBCache().currentSlot().currentRow.c11_date = d;
    return dateText(d);
}

bool symbib_read_symbolFil_old(int n)
{
    symbolFil& e = symbibOldState().element;
    // Fields whose flag is not set are not in the file, so the element starts empty and takes
    // nothing over from the one before.
    e = symbolFil {};
    const quint8 flags = symbib_read_byte_old(n);
    // A flag byte of 0 ends a list, but reading past the end gives 0 too. The reader's state tells
    // them apart: true with type 0 is a real end, false is a file cut short.
    if (flags == 0)
        return symbib_old_ok(n);
    e.typ = symbib_read_int_old(n);
    // The flags say which groups follow; the groups present come in the order of these tests,
    // which must therefore stay as it is.
    if (flags & kElementFirstPoint) {
        e.x1 = symbib_read_int_old(n);
        e.y1 = symbib_read_int_old(n);
    }
    if (flags & kElementSecondPoint) {
        e.x2 = symbib_read_int_old(n);
        e.y2 = symbib_read_int_old(n);
    }
    if (flags & kElementTextSize) {
        e.textH = symbib_read_int_old(n);
        e.textJust = symbib_read_byte_old(n);
    }
    if (flags & kElementRotation)
        e.textRot = symbib_read_int_old(n);
    if (flags & kElementReference)
        e.ref_ID = symbib_read_int_old(n);
    if (flags & kElementText)
        e.text = symbib_read_text_old(n);
    if (flags & kElementDescription)
        e.beskrivning = symbib_read_text_old(n);
    if (!symbib_old_ok(n)) {
        // A half-read element gets type 0, so code that looks at the element alone does not take
        // it for a real one.
        e.typ = 0;
        return false;
    }
    return true;
}

symbolFil symbib_get_symbolFil_old()
{
    // Works on a copy, so the shared element is not changed. The old item stores no third point.
    symbolFil e = symbibOldState().element;
    e.x3 = 0;
    e.y3 = 0;
    return e;
}

quint8 symbib_read_block_head_old(int n)
{
    // The head has no length of its own and must be stepped through. It takes 11 bytes plus the
    // counted ones, or 13 plus those when b is 200: with a count of 4, that is 15 or 17 bytes.
    symbib_read_byte_old(n);
    symbib_read_int_old(n);
    const quint8 b = symbib_read_byte_old(n);
    if (b == 200)
        symbib_read_byte_old(n);
    symbib_read_byte_old(n);
    const quint8 count = symbib_read_byte_old(n);
    byteFile(n).skip(count);
    symbib_read_byte_old(n);
    symbib_read_byte_old(n);
    quint8 last = symbib_read_byte_old(n);
    if (b == 200)
        last = symbib_read_byte_old(n);
    return last;
}

bool symbib_read_variant_old(int n, qint32 r, int variant, std::vector<symbolFil>& elements)
{
    elements.clear();
    symbolBib_v200 h;
    // The record holds eight start positions, and one below 1 means that the variant does not
    // exist. This read also replaces lastRecord.
    if (variant < 1 || variant > 8 || !symbib_read_record_old(n, r, h) || h.start_E1[size_t(variant)] < 1
        || !symbib_seek_old(n, h.start_E1[size_t(variant)]))
        return false;
    symbib_read_block_head_old(n);
    // Every element but the end takes at least five bytes, so the list ends with the file.
    while (symbib_read_symbolFil_old(n)) {
        const symbolFil e = symbib_get_symbolFil_old();
        if (e.typ == 0)
            return true;
        elements.push_back(e);
    }
    // Reached when the file ends or fails before the end mark. The elements read so far are still
    // in the list, so the caller must go by the result.
    return false;
}

bool foretag_read_old(qint32 bibID, bool open)
{
    const OldLibraryAccess access(bibID, open);
    symbolBib_v200 h;
    if (!access.ok() || !symbib_read_record_old(access.library(), access.record(), h)
        || h.typ != symbibTyp_company)
        return false;
    symbibObjectTexts& t = symbibState().texts;
    // After the first entry, which comes from the record's name, the order of this table is the
    // order of the texts in the byte file. Moving an entry would put texts into the wrong fields.
    const std::array<symbibTexts16*, 10> tables = { &t.foretagText_telefon, &t.foretagText_fax,
        &t.foretagText_webAdress, &t.foretagText_kontakt, &t.foretagText_email, &t.foretagText_telefonPers,
        &t.foretagText_adress1, &t.foretagText_adress2, &t.foretagText_adress3, &t.foretagText_ovrigt };
    for (symbibTexts16* table : tables)
        *table = {};
    t.foretagText_telefon[0] = h.symbolNamn;
    // With another status, or without data, the company still counts as read: the first text is
    // filled and the other nine stay empty.
    if ((h.status == 0 || h.status == 1) && seekObjectData(access.library(), h)) {
        for (size_t i = 1; i < tables.size(); ++i)
            (*tables[i])[0] = symbib_read_text_old(access.library());
    }
    return true;
}

bool komponent_read_old(bool open, bool readRecord, qint32 bibID)
{
    const OldLibraryAccess access(bibID, open);
    const int n = access.library();
    // Starts from the record read last, which is what counts when `readRecord` is false; otherwise
    // the read below replaces it.
    symbolBib_v200 h = symbibOldState().lastRecord;
    if (!access.ok() || (readRecord && !symbib_read_record_old(n, access.record(), h))
        || h.typ != symbibTyp_component)
        return false;
    ComponentRefs& refs = componentRefs();
    // Cleared after the type test, so a refused call leaves the references of the former component
    // in place.
    refs = ComponentRefs {};
    refs.komponentRef_gruppNamn = recordName(n, h.info_ioPunkter2, symbibTyp_componentGroup);
    if (const auto maker = recordOfType(n, h.info_symID, symbibTyp_company))
        refs.komponentRef_tillverkare[0] = maker->beskrivning[0];
    if (const auto supplier = recordOfType(n, h.info_connections, symbibTyp_company))
        refs.komponentRef_leverantor[0] = supplier->beskrivning[0];
    symbolBib_v200 symbol;
    const symbibOldFiles* files = openFiles(n);
    // The symbol may be of several types, so its record is decoded directly; recordOfType would
    // demand a single one.
    if (h.info_groups > 0 && files && symbib_decode_record_old(files->records, h.info_groups, symbol))
        refs.komponentRef_symbolNamn = symbol.symbolNamn;
    refs.komponentRef_layoutSymbolNamn = recordName(n, h.info_groupAntal[7], symbibTyp_layoutSymbol);
    currencyTexts(n, h.info_editable, refs.komponentRef_valutaNamn, refs.komponentRef_valutaText);
    currencyTexts(n, defaultCurrencyRecord(n), refs.defaultValuta_namn, refs.defaultValuta_text);
    // The three texts of the component.
    symbibObjectTexts& t = symbibState().texts;
    t.komponentText_partNummer.clear();
    t.komponentText_tech1 = {};
    t.komponentText_tech2 = {};
    if ((h.status == 0 || h.status == 1) && seekObjectData(n, h)) {
        t.komponentText_partNummer = symbib_read_text_old(n);
        t.komponentText_tech1[0] = symbib_read_text_old(n);
        t.komponentText_tech2[0] = symbib_read_text_old(n);
    }
    symbibOldState().lastRecord = h;
    return true;
}

bool kabelDB_read_conductors_old(int n, bool numbered)
{
    cableColourList& list = kabelDBCache().currentSlot().conductors;
    list = cableColourList {};
    // A cable with numbered cores stores no colours, so nothing is read and the reader already
    // stands at the first row.
    if (numbered)
        return true;
    const qint32 count = symbib_read_int_old(n);
    list.kabelFarger_jordFinns = symbib_read_bool_old(n);
    list.kabelFarger_skarmFinns = symbib_read_bool_old(n);
    // Each colour takes at least its length byte: a count beyond the file is damage.
    if (count < 0 || count > byteFile(n).remaining())
        return false;
    for (qint32 i = 0; i < count && symbib_old_ok(n); ++i) {
        const QString colour = symbib_read_text_old(n);
        // Colours beyond the capacity are read but dropped. Leaving the loop early would take the
        // next colour for the jord or skarm text and misplace the rows after them.
        if (i < kabelDBCache_colourCapacity)
            list.kabelFarger.push_back(colour);
    }
    if (list.kabelFarger_jordFinns)
        list.kabelFarger_jord = symbib_read_text_old(n);
    if (list.kabelFarger_skarmFinns)
        list.kabelFarger_skarm = symbib_read_text_old(n);
    return symbib_old_ok(n);
}

bool kabelDB_read_old(qint32 bibID, QString* memo)
{
    // The caller must have opened the library. The files stay open with the reader at the first
    // row, where kabelDB_read_row_old goes on.
    const OldLibraryAccess access(bibID, true);
    const int n = access.library();
    symbolBib_v200 h;
    if (!access.ok() || !symbib_read_record_old(n, access.record(), h) || h.typ != symbibTyp_cableType)
        return false;
    kabelDBCacheSlot& slot = kabelDBCache().currentSlot();
    fillTypeCacheSlot(slot, n, h);
    slot.conductors = cableColourList {};
    // A record without data is a valid cable type: the slot has its header and references, no
    // conductors, and `memo` keeps what the caller passed in.
    if (h.start_E1[1] < 1)
        return true;
    if (!seekObjectData(n, h))
        return false;
    // Read even when the caller wants no memo, because the conductors follow directly after it.
    const QString text = symbib_read_long_text_old(n);
    if (memo)
        *memo = text;
    return kabelDB_read_conductors_old(n, h.edit_gridOn);
}

bool wireDB_read_old(qint32 bibID, QString* memo)
{
    const OldLibraryAccess access(bibID, true);
    const int n = access.library();
    symbolBib_v200 h;
    if (!access.ok() || !symbib_read_record_old(n, access.record(), h) || h.typ != symbibTyp_wireType)
        return false;
    fillTypeCacheSlot(wireDBCache().currentSlot(), n, h);
    if (h.start_E1[1] < 1)
        return true;
    if (!seekObjectData(n, h))
        return false;
    // No conductor list follows here, so after this text the reader is at the first row for
    // wireDB_read_row_old.
    const QString text = symbib_read_long_text_old(n);
    if (memo)
        *memo = text;
    return symbib_old_ok(n);
}

bool kabelDB_read_row_old(int n)
{
    kabelDBCacheSlot& slot = kabelDBCache().currentSlot();
    // Each call overwrites the same row of the current slot, so the caller copies it before
    // reading the next. The statements follow the file's order, and a false result leaves a partly
    // filled row.
    cableRowRecord& r = slot.currentRow;
    r.c0_rowId = symbib_read_int_old(n);
    r.c1_text = symbib_read_text_old(n);
    r.c2_text = symbib_read_text_old(n);
    r.c3_x100 = symbib_read_int_old(n);
    r.c4_unit = symbib_read_int_old(n);
    r.c5_value = symbib_read_byte_old(n);
    r.c6_flag = symbib_read_bool_old(n);
    r.c7_flag = symbib_read_bool_old(n);
    r.c8_value = symbib_read_int_old(n);
    r.c9_unit = symbib_read_int_old(n);
    r.c10_x100 = symbib_read_int_old(n);
    r.c11_x100 = symbib_read_int_old(n);
    // This call also stores the fields in c13_date of the same row, so c13_date has no line of its
    // own here.
    slot.rowDateText = symbib_read_date_old(n, symbibTyp_cableType);
    r.c14_x100 = symbib_read_int_old(n);
    r.c15_unit = symbib_read_int_old(n);
    return symbib_old_ok(n);
}

bool wireDB_read_row_old(int n)
{
    wireDBCacheSlot& slot = wireDBCache().currentSlot();
    wireRowRecord& r = slot.currentRow;
    r.c0_rowId = symbib_read_int_old(n);
    r.c1_x100 = symbib_read_int_old(n);
    r.c2_unit = symbib_read_int_old(n);
    r.c3_text = symbib_read_text_old(n);
    r.c4_text = symbib_read_text_old(n);
    r.c5_text = symbib_read_text_old(n);
    r.c6_value = symbib_read_int_old(n);
    r.c7_unit = symbib_read_int_old(n);
    r.c8_x100 = symbib_read_int_old(n);
    r.c9_x100 = symbib_read_int_old(n);
    // Fills c11_date of this row as well, through the wire kind given here.
    slot.rowDateText = symbib_read_date_old(n, symbibTyp_wireType);
    r.c12_x100 = symbib_read_int_old(n);
    r.c13_unit = symbib_read_int_old(n);
    return symbib_old_ok(n);
}

namespace
{

std::optional<symbolBib_v200> recordOfFile(const QString& path, qint32 r, qint32 typ)
{
    // Loads the record file anew for each call, so it needs no open library and leaves lastRecord
    // alone.
    const std::optional<ByteReader> file = path.isEmpty() ? std::nullopt : ByteReader::fromFile(path);
    symbolBib_v200 h;
    if (!file || !symbib_decode_record_old(file->data(), r, h) || h.typ != typ)
        return std::nullopt;
    return h;
}

} // namespace

double valuta_get_rate_old(const QString& path, qint32 r)
{
    const std::optional<symbolBib_v200> h = recordOfFile(path, r, symbibTyp_currency);
    // A missing currency or a divisor of 0 gives the neutral rate 1, so amounts multiplied by it
    // stay unchanged.
    if (!h || h->info_symID == 0)
        return 1;
    // Both are converted before dividing to keep the fraction: 1050 over 100 gives 10.5, where
    // integers would give 10.
    return double(h->info_connections) / double(h->info_symID);
}

QString enhet_get_text_old(bool withDescription, const QString& path, qint32 r)
{
    const std::optional<symbolBib_v200> h = recordOfFile(path, r, symbibTyp_unit);
    if (!h)
        return {};
    if (!withDescription)
        return h->symbolNamn;
    // A unit "m" described as "metre" gives "(m) metre".
    return QLatin1Char('(') + h->symbolNamn + QStringLiteral(") ") + h->beskrivning[0];
}

std::array<QString, 3> gravyr_get_old_texts()
{
    std::array<QString, 3> texts;
    // Works on the record read last, so the engraving must be read just before, with no other
    // record read in between.
    const symbolBib_v200& h = symbibOldState().lastRecord;
    if (h.typ != symbibTyp_engraving)
        return texts;
    // Text k: its length at info_groupAntal[16(k-1)+1], then one character per integer.
    for (int k = 0; k < 3; ++k) {
        // The lengths stand at 1, 17 and 33, and the last character at 33 + 15 = 48, within the 50
        // entries.
        const int first = 16 * k + 1;
        // Held to 15 so that a damaged length stays in its own group: a length of 20 for the first
        // text would run into entry 17, the length of the second.
        const qint32 length = std::clamp<qint32>(h.info_groupAntal[size_t(first)], 0, 15);
        QByteArray bytes;
        for (int i = 1; i <= length; ++i)
            bytes.append(char(quint8(h.info_groupAntal[size_t(first + i)])));
        texts[size_t(k)] = cp1252ToUnicode(bytes);
    }
    return texts;
}
