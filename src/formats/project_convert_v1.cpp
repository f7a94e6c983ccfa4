// Reading the typed files of a version 1.1.9 project into the store: the settings record, the
// project-wide tables with their header rows, and the per-page logic rows, connections and
// graphics, whose row references are moved from the page's own numbering into the store's.
#include "formats/old_length_units.h"
#include "formats/project_settings_block.h"
#include "formats/project_upgrade_v1.h"
#include "formats/v1_conversions.h"
#include "formats/v1_records.h"
#include "model/column_store.h"
#include "model/designation_links.h"
#include "model/progress_service.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/record_resets.h"
#include "platform/byte_stream.h"
#include "platform/cp1252.h"
#include "platform/pending_events.h"

#include <QHash>
#include <functional>
#include <limits>
#include <optional>

namespace
{

// Size in bytes that run() hands to check_v1_settings_size before it decodes the settings file.
// The highest offset settingsFromV1 reads is the flag at 4144, so a record of this length covers
// all its reads.
constexpr int kSettingsSize119 = 4216;

// The whole file; nothing when it cannot be read.
std::optional<QByteArray> readFile(const QString& path)
{
    const std::optional<ByteReader> file = ByteReader::fromFile(path);
    return file ? std::optional<QByteArray>(file->data()) : std::nullopt;
}

// Calls `each` with every whole record of the file from `first` on; a partial record at the
// end is not read. False when the file cannot be read.
template <class R, class Each> bool forEachRecord(const QString& path, int first, Each each)
{
    const std::optional<QByteArray> bytes = readFile(path);
    if (!bytes)
        return false;
    // Integer division leaves a cut last record out of the count: 100 bytes with records of 40
    // give 2 records and 20 bytes that are not decoded.
    const qsizetype records = bytes->size() / R::recordSize;
    note_v1_cut_record_file(path, bytes->size(), R::recordSize);
    // `k` is the record's place in the file even when `first` is 1 or a record before it failed to
    // decode. The page number and the row keys in m_logicRows rest on that.
    for (qsizetype k = first; k < records; ++k) {
        const std::optional<R> record = decode_v1_record<R>(bytes->mid(k * R::recordSize, R::recordSize));
        // A record that cannot be decoded is passed over without failing the file; only an
        // unreadable file gives false.
        if (record)
            each(*record, int(k));
    }
    return true;
}

// Reads a record that is the memory image of today's record (flags one byte, integers aligned
// to four), as the dimensions, ducts and rails are stored.
class MemoryImageFields
{
public:
    // The reader walks the record from its first byte and ignores the column names. Where a field
    // is read depends only on the fields visited before it, so one reader serves one record.
    explicit MemoryImageFields(const QByteArray& bytes)
        : m_decoder(bytes)
    {
    }
    void boolean(const char*, bool& value)
    {
        m_decoder.flag(m_offset, value);
        m_offset += 1;
    }
    void integer(const char*, qint32& value)
    {
        // Rounds up to the next multiple of four before reading: after a flag at 0 the offset 1
        // becomes 4, while an offset of 4 stays 4.
        m_offset = (m_offset + 3) & ~3;
        m_decoder.integer(m_offset, value);
        m_offset += 4;
    }
    template <std::size_t N> void booleans(const char* name, std::array<bool, N>& values)
    {
        // Flags lie side by side without padding, so N of them take N bytes; the next integer then
        // skips to its own boundary.
        for (bool& value : values)
            boolean(name, value);
    }
    template <std::size_t N> void integers(const char* name, std::array<qint32, N>& values)
    {
        for (qint32& value : values)
            integer(name, value);
    }

private:
    V1FieldDecoder m_decoder;
    int m_offset = 0;
};

// Today's record of a family whose file holds its memory image of `size` bytes.
template <class Record>
bool forEachImage(const QString& path, int size, const std::function<void(const Record&)>& each)
{
    const std::optional<QByteArray> bytes = readFile(path);
    if (!bytes)
        return false;
    // The step is the given record size, not the offset the reader reached, so padding at the end
    // of a record is skipped too. A partial record at the end is left out.
    for (qsizetype at = 0; at + size <= bytes->size(); at += size) {
        Record record;
        MemoryImageFields fields(bytes->mid(at, size));
        // The order in which visitColumns hands over the fields is taken as the file's layout. A
        // column added, removed or moved in one of these record types would shift the fields after
        // it and misread old files.
        visitColumns(record, fields);
        each(record);
    }
    return true;
}

// Decodes by fixed offsets, independent of the column order: a flag at 0, three bytes of padding,
// then nine integers from 4 to 36, which makes the 40 bytes that run() cuts out for each record.
pageGravyr layoutEngravingFromImage(const QByteArray& bytes)
{
    V1FieldDecoder d(bytes);
    pageGravyr r;
    d.flag(0, r.aktiv);
    d.integer(4, r.page_Ref);
    d.integer(8, r.typ);
    d.integer(12, r.x1);
    d.integer(16, r.y1);
    d.integer(20, r.symbol_Ref);
    d.integer(24, r.value1);
    d.integer(28, r.value2);
    d.integer(32, r.value3);
    d.integer(36, r.undoID);
    return r;
}

// ---- Settings ----

class SettingsFields
{
public:
    explicit SettingsFields(const QByteArray& record)
        : m_decoder(record)
    {
    }
    QString text(int offset, int capacity)
    {
        // `capacity` counts the characters without the length byte before them, so a text takes
        // capacity + 1 bytes: the one at 16 with capacity 20 ends where the next begins, at 37.
        ShortString value;
        m_decoder.shortString(offset, capacity, value);
        return cp1252ToUnicode(value);
    }
    qint32 integer(int offset)
    {
        qint32 value = 0;
        m_decoder.integer(offset, value);
        return value;
    }
    bool flag(int offset)
    {
        bool value = false;
        m_decoder.flag(offset, value);
        return value;
    }

private:
    V1FieldDecoder m_decoder;
};

// Fills the settings from fixed offsets in the record. Fields not assigned here keep what they
// held, which is why run() sets the defaults first.
void settingsFromV1(const QByteArray& record, projectSetting_Memory& s)
{
    SettingsFields f(record);
    s.projID = f.integer(12);
    s.nuProjekt = f.text(16, 20);
    s.nuBibliotek = f.text(37, 255);
    s.revisionNummer = f.text(293, 8);
    s.symbolDatabas_A1[1] = f.text(302, 255);
    s.symbolDatabas_B1[1] = f.text(558, 255);
    // Integers lie on multiples of four: the text before this one ends at 814, so two bytes are
    // skipped.
    s.symbolDatabas_ID1[1] = f.integer(816);
    // Slots count from 1 but the file's array from 0: slot 1 is at 820 and slot 79 at 1132, just
    // before the next array at 1136.
    for (int k = 1; k <= 79; ++k)
        s.pageHeaderFil[k] = f.integer(820 + 4 * (k - 1));
    for (int k = 0; k < 10; ++k) {
        // Lengths in the settings are converted one by one as they are read, unlike the rows, for
        // which run() calls scale_old_lengths_in_store at its end.
        s.pilStorlekX[k] = old_length_to_store(f.integer(1136 + 4 * k));
        s.pilStorlekY[k] = old_length_to_store(f.integer(1176 + 4 * k));
        s.pilNamn[k] = f.text(1216 + 15 * k, 14);
    }
    s.blackBox_forvaldSymbolBokstav = f.text(1366, 5);
    s.utskriftWirespec = f.flag(1374);
    s.wire_potential_markning = f.flag(1375);
    s.wireNameDef = f.integer(1376);
    s.symbolNameDef = f.integer(1380);
    s.kabelkanal_utseende = f.integer(1384);
    s.kabelkanal_text = f.integer(1388);
    // The order of the pointers is the order of the texts in the file, two bytes apart (length and
    // one character) from 1392 to 1406. Reordering them would swap the settings.
    QString* signs[] = { &s.sign_inst, &s.sign_loc, &s.sign_sID, &s.sign_term, &s.sign_func, &s.sign_page,
        &s.sign_col, &s.sign_row };
    for (int k = 0; k < 8; ++k)
        *signs[k] = f.text(1392 + 2 * k, 1);
    // Again in file order: seven integers from 1408 to 1432, followed directly by the user symbols
    // at 1436.
    qint32* symbols[] = { &s.wireName_symbol_bibID, &s.wireSpec_symbol_bibID, &s.cable_symbol_bibID,
        &s.terminal_symbol_bibID, &s.blackbox_symbol_bibID, &s.crossRef_symbol_bibID, &s.rev_symbol_bibID };
    for (int k = 0; k < 7; ++k)
        *symbols[k] = f.integer(1408 + 4 * k);
    for (int k = 1; k <= 6; ++k) {
        s.user_symbol_bibID[k] = f.integer(1436 + 4 * (k - 1));
        s.user_symbol_bibID_hint[k] = f.text(1460 + 41 * (k - 1), 40);
    }
    s.font = f.text(1706, 255);
    // The name table: the page names, then the names of the extra lists 70 to 79. Version 1
    // projects had one language: every other translation slot is empty.
    for (int k = 1; k <= 20; ++k)
        s.projektPageNameArray[k] = { f.text(1962 + 41 * (k - 1), 40) };
    // Entry 21 goes to list 70 and entry 30 to list 79. The offset still counts from the start of
    // the whole table, so entry 21 is read at 1962 + 41 * 20 = 2782.
    for (int k = 21; k <= 30; ++k)
        s.projektExtListNameArray[70 + k - 21] = { f.text(1962 + 41 * (k - 1), 40) };
    s.connection_Point_size = old_length_to_store(f.integer(3192));
    s.projektNamn = f.text(3196, 60);
    s.ritningsnummer = f.text(3257, 30);
    s.projektNummer = f.text(3288, 30);
    s.godsmarke = f.text(3319, 30);
    s.byggAr = f.text(3350, 10);
    s.kundNamn = f.text(3361, 50);
    s.fabrik = f.text(3412, 50);
    s.avdelning = f.text(3463, 50);
    s.produktionslinje = f.text(3514, 50);
    s.maskinnummer = f.text(3565, 50);
    for (int k = 1; k <= 5; ++k)
        s.projektData[k] = { f.text(3616 + 51 * (k - 1), 50) };
    s.foretag_lev_namn = f.text(3871, 40);
    s.foretag_lev_adress1 = f.text(3912, 40);
    s.foretag_lev_adress2 = f.text(3953, 40);
    s.foretag_lev_adress3 = f.text(3994, 40);
    s.finnsJordpart = f.text(4035, 4);
    s.finnsSkarmpart = f.text(4040, 4);
    s.finnsEjJordpart = f.text(4045, 4);
    s.finnsEjSkarmpart = f.text(4050, 4);
    s.crossID_prefix = f.text(4055, 3);
    s.crossID_suffix = f.text(4059, 3);
    s.plint_Potentialsamma = f.flag(4063);
    s.ritningsVersion = f.text(4064, 10);
    s.print_penSize = f.integer(4076);
    s.cable_continue_symbol_bibID = f.integer(4080);
    s.sdNameDef = f.integer(4084);
    s.blackbox_symbolID_format = f.integer(4088);
    s.printConnectionAsDot = f.integer(4092);
    s.screen_fast_linje = old_length_to_store(f.integer(4096));
    s.screen_arc_size = old_length_to_store(f.integer(4100));
    s.screen_streck_linje_size = old_length_to_store(f.integer(4104));
    s.screen_streck_pause_size = old_length_to_store(f.integer(4108));
    s.last_page_page_Ref = f.integer(4112);
    s.last_page_list = f.integer(4116);
    s.last_page_listID = f.integer(4120);
    // The bytes from 4124 to 4131, between the last integer and this text, are not read.
    s.sign_listPage1 = f.text(4132, 1);
    s.sign_listPage2 = f.text(4134, 1);
    s.refPrefix = f.text(4136, 6);
    s.useColRef = f.flag(4143);
    s.useRowRef = f.flag(4144);
    // From here on the values are fixed and not taken from the record: the settings now carry
    // version 1.2.0, the one this conversion leads to.
    s.prg_verA = 1;
    s.prg_verB = 2;
    s.prg_verC = 0;
    s.spare1 = false;
    s.undoRedoPerSida = false;
    s.save_option = 1;
    s.save_option_minutes = 5;
}

// ---- The conversion ----

class Conversion
{
public:
    // One object serves one run: m_logicRows is filled while the pages are read and is not emptied
    // by run().
    explicit Conversion(const V1ProjectFiles& files)
        : m_files(files)
    {
    }

    bool run();

private:
    // Reads one project-wide file; false (and nothing more is read) when it cannot be read.
    template <class R, class Each> bool projectWide(int number, Each each)
    {
        // Reading starts at record 0, so the header row is passed to `each` as well. The progress
        // moves on even when the file failed; it is the && chain in run() that stops the reading.
        const bool read = forEachRecord<R>(m_files.file(number), 0, each);
        advance();
        return read;
    }
    void advance()
    {
        utskriftProgress().prep1_new_stepIt(1);
        // Pending events are handled here between two files, at a time when the store is only
        // partly filled.
        processPendingEvents();
    }
    void addHeaderRows();
    void readPage(const pageSummary_v1& page, int n);
    void readCircuitPage(int n);
    int convertedLogicRow(qint32 page, qint32 row) const;

    V1ProjectFiles m_files;
    // The store's logic row of each per-page logic row: (page, row in the page's file).
    QHash<quint64, int> m_logicRows;
};

quint64 logicKey(qint32 page, qint32 row)
{
    // The page takes the upper 32 bits and the row the lower: page 3, row 5 gives 3 * 4294967296 +
    // 5 = 12884901893. The cast to quint32 keeps a negative row from spreading its sign bits over
    // the page's half.
    return (quint64(quint32(page)) << 32) | quint32(row);
}

int Conversion::convertedLogicRow(qint32 page, qint32 row) const
{
    // A row that was not stored gives 0, the number of the header row, so a dangling reference
    // ends there and not at some other page's row.
    return m_logicRows.value(logicKey(page, row), 0);
}

void Conversion::addHeaderRows()
{
    // Both header rows must exist before the first page is read: readCircuitPage takes its bases
    // as row count less one and numbers undo identifiers from the connection header. They carry
    // the project ID, so the settings must have been read too.
    pageLogic logic;
    reset_pageLogic(logic);
    logic.typ = doc().projectSetting.projID;
    m_logicRows.insert(logicKey(0, 0), add_pageLogic(logic));
    pageConnection connection;
    reset_pageConnection(connection);
    connection.typ = doc().projectSetting.projID;
    add_pageConnection(connection);
}

void Conversion::readCircuitPage(int n)
{
    // Both bases are taken before the page adds a row. With a header and 40 logic rows stored the
    // base is 40: the page's row 1 becomes row 41, and a reference to its row 3 becomes 43. This
    // counts on each record from 1 on adding one row, in file order.
    const int logicBase = doc().store.table(StoreFamily::pageLogic).rowCount() - 1;
    const int connectionBase = doc().store.table(StoreFamily::pageConnection).rowCount() - 1;
    // A reference beyond every row (a damaged file) stays beyond them.
    auto moved = [](qint32& reference, int base) {
        // Zero and negative values are no row references and stay as they are. The sum is made in
        // 64 bits, so a huge reference is capped and does not wrap to a negative one.
        if (reference > 0)
            reference = qint32(qMin<qint64>(qint64(reference) + base, std::numeric_limits<qint32>::max()));
    };
    // Record 0, the page's own header, is skipped because the store has one header for all pages.
    // The result is not checked: a page whose file cannot be read is converted without logic rows.
    forEachRecord<pageLogic_v1>(
        m_files.pageFile(n, QStringLiteral(".qlp10")), 1, [&](const pageLogic_v1& old, int j) {
            pageLogic row;
            row.aktiv = old.aktiv;
            row.analys = old.analys;
            row.symbol_Ref = old.symbol_Ref;
            row.typ = old.typ;
            row.text = cp1252ToUnicode(old.text);
            row.group = old.group;
            row.info_RefID = old.info_RefID;
            row.connectionRef = old.connectionRef;
            row.pageRef = n;
            // Chains (99999), cross references (99998), pairs (99996, 99997) and chain ends (99995)
            // point at further logic rows and at the page's connections; terminals (120 to 128) of
            // other groups at their next logic row.
            switch (row.group) {
            case 99999:
                moved(row.info_RefID, logicBase);
                moved(row.connectionRef, logicBase);
                // In this group symbol_Ref holds a connection row, hence the other base. The
                // page's connections are added only after its logic rows, so their numbers are
                // predicted here: with a base of 25, connection 2 will be row 27.
                moved(row.symbol_Ref, connectionBase);
                break;
            case 99998:
                moved(row.connectionRef, logicBase);
                break;
            case 99997:
            case 99996:
                moved(row.info_RefID, logicBase);
                moved(row.connectionRef, logicBase);
                break;
            case 99995:
                moved(row.connectionRef, logicBase);
                moved(row.symbol_Ref, connectionBase);
                break;
            default:
                // Other rows keep their references as the file holds them.
                if (row.group > 0 && row.typ >= 120 && row.typ <= 128)
                    moved(row.connectionRef, logicBase);
                break;
            }
            const int stored = add_pageLogic(row);
            // Connections, symbols, cross references and cable parts find their logic row through
            // this entry, so they can be converted only after the page's logic rows.
            m_logicRows.insert(logicKey(n, j), stored); // QHash keeps one entry; j is unique per page
        });
    forEachRecord<pageConnection_v1>(
        m_files.pageFile(n, QStringLiteral(".qlp11")), 1, [&](const pageConnection_v1& old, int) {
            pageConnection header = get_pageConnection(0);
            pageConnection row;
            row.aktiv = old.aktiv;
            row.typ = old.typ;
            row.x1 = old.x1;
            row.y1 = old.y1;
            // Looked up in m_logicRows, which is why the logic file is read before this one.
            row.logicStart = old.logicStart > 0 ? convertedLogicRow(n, old.logicStart) : 0;
            row.value1 = old.value1;
            row.value2 = old.value2;
            // The header row counts the undo identifiers handed out.
            row.undoID = ++header.undoID;
            row.page_Ref = n;
            put_pageConnection(0, header);
            add_pageConnection(row);
        });
}

// The header row of the page list has no dates: the project file does not keep them there.
void clearHeaderPageDates()
{
    columnTable& pages = doc().store.table(StoreFamily::pageSummary);
    // The date columns are found by their storage kind, not by name, so a date column added later
    // is cleared as well. Only row 0 is touched.
    for (int column = 0; column < pages.columnCount(); ++column) {
        if (pages.column(column).storage == ColumnStorage::DateTimeText)
            pages.texts(column).set(0, QString());
    }
}

void Conversion::readPage(const pageSummary_v1& page, int n)
{
    // `n`, the record's place in the page list, is also the number in the names of the page's
    // files and the page reference of its rows.
    add_pageSummary_from_v1(page);
    if (n == 0)
        clearHeaderPageDates();
    // Type 1 has logic and connection files, type 2 a graphics file; for other types no page file
    // is read.
    if (page.typ == 1) {
        readCircuitPage(n);
    } else if (page.typ == 2) {
        forEachRecord<pageGrafik_v1>(m_files.pageFile(n, QStringLiteral(".qlp05")), 1,
            [](const pageGrafik_v1& old, int) { add_pageGrafik_from_v1(old); });
    }
}

// Reads the settings, the tables that need no row references, the header rows, the pages with
// their own files, and then the tables that point at logic rows. The first failure among the
// project-wide files ends it with false, and what was stored until then stays in the document.
bool Conversion::run()
{
    clear_project_lists();
    const std::optional<QByteArray> settings = readFile(m_files.settings());
    advance();
    // The size is checked before decoding, because settingsFromV1 reads at fixed offsets.
    if (!settings || !check_v1_settings_size(m_files.settings(), settings->size(), kSettingsSize119))
        return false;
    projectSetting_Memory& ps = doc().projectSetting;
    set_default_project_settings(ps);
    settingsFromV1(*settings, ps);

    bool ok = projectWide<designation_v1>(0, [](const designation_v1& r, int) { add_instSummary_from_v1(r); })
        && projectWide<designation_v1>(1, [](const designation_v1& r, int) { add_locSummary_from_v1(r); })
        && projectWide<designation_v1>(2, [](const designation_v1& r, int) { add_funcSummary_from_v1(r); })
        && projectWide<pageGrafik_v1>(5, [](const pageGrafik_v1& r, int) { add_pageGrafik_from_v1(r); });
    if (!ok)
        return false;
    addHeaderRows();
    doc().pageFilePrefix = m_files.folder + QStringLiteral("Data/P");
    // The page list comes first in this chain: readPage fills m_logicRows, and files 4, 7 and 13
    // below look their references up there. Moved before it, they would have their references
    // turned into 0.
    ok = projectWide<pageSummary_v1>(3, [&](const pageSummary_v1& page, int n) { readPage(page, n); })
        && projectWide<pageSymbol_v1>(4,
            [&](const pageSymbol_v1& old, int) {
                pageSymbol_v1 r = old;
                if (r.logicStart > 0)
                    r.logicStart = convertedLogicRow(r.page_Ref, r.logicStart);
                add_pageSymbol_Memory(convert_pageSymbol_from_v1(r));
            })
        && projectWide<pageText_v1>(6, [](const pageText_v1& r, int) { add_pageText_from_v1(r); })
        && projectWide<crossRefSymbol_v1>(7,
            [&](const crossRefSymbol_v1& old, int) {
                crossRefSymbol_v1 r = old;
                // No test for a positive value here: 0 or an unknown row comes out as 0, whereas a
                // symbol above keeps a value that is not positive.
                r.logicStart = convertedLogicRow(r.page_Ref, r.logicStart);
                add_crossRefSymbol_from_v1(r);
            })
        && projectWide<pageWire_v1>(8, [](const pageWire_v1& r, int) { add_pageWire_from_v1(r); })
        && projectWide<pageWireSpec_v1>(9, [](const pageWireSpec_v1& r, int) { add_pageWireSpec_from_v1(r); })
        && projectWide<daraCable_v1>(12, [](const daraCable_v1& r, int) { add_daraCable_from_v1(r); })
        && projectWide<pageKabelPart_v1>(13,
            [&](const pageKabelPart_v1& old, int) {
                pageKabelPart_v1 r = old;
                if (r.aktiv) {
                    // The fourth and fifth integers are logic rows of the page held by the first.
                    r.values[3] = convertedLogicRow(r.values[0], r.values[3]);
                    r.values[4] = convertedLogicRow(r.values[0], r.values[4]);
                }
                add_pageKabelPart_from_v1(r);
            })
        && projectWide<symbolGravyrTyp_v1>(
            14, [](const symbolGravyrTyp_v1& r, int) { add_symbolGravyrTyp_v2_from_v1(r); })
        && projectWide<IOlistTyp_v1>(16, [](const IOlistTyp_v1& r, int) { add_IOlistTyp_from_v1(r); })
        && projectWide<pageMacroLayoutTyp_v1>(
            17, [](const pageMacroLayoutTyp_v1& r, int) { add_pageMacroLayoutTyp_from_v1(r); })
        && projectWide<revRefSymbol_v1>(
            24, [](const revRefSymbol_v1& r, int) { add_revRefSymbol_from_v1(r); });
    if (!ok)
        return false;
    // The numbers are the record sizes in the files; each must match the layout that the column
    // order of its record type gives. The three files together count as one progress step.
    ok = forEachImage<pageMattsattningTyp>(
             m_files.file(15), 1372, [](const pageMattsattningTyp& r) { add_pageMattsattningTyp(r, true); })
        && forEachImage<pageKanal>(m_files.file(18), 44, [](const pageKanal& r) { add_pageKanal(r); })
        && forEachImage<pageSkena>(m_files.file(19), 36, [](const pageSkena& r) { add_pageSkena(r); });
    advance();
    if (!ok)
        return false;
    const std::optional<QByteArray> engravings = readFile(m_files.file(23));
    advance();
    if (!engravings)
        return false;
    constexpr int kLayoutEngravingSize = 40;
    // Bytes left over after the last whole record are ignored: a file of 100 bytes gives two rows.
    for (qsizetype at = 0; at + kLayoutEngravingSize <= engravings->size(); at += kLayoutEngravingSize)
        add_pageGravyr(layoutEngravingFromImage(engravings->mid(at, kLayoutEngravingSize)));
    // Called once, after the last table has been filled, so that rows of all files are in the
    // store when their lengths are scaled.
    scale_old_lengths_in_store();
    // The old format kept no partner rows: pair every cross reference of the project again.
    link_crossRef_partners(0, 0, QString());
    return true;
}

} // namespace

// Works directly on the open document and clears its lists before reading anything. Nothing is
// rolled back on false, so the caller must not take the document for a converted project then.
bool convert_project_1_2_0(const V1ProjectFiles& files)
{
    return Conversion(files).run();
}
