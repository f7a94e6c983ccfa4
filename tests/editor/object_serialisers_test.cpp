// The object serialisers: each family's page object written as its run of copy records and read
// back field by field, through buffer A, macro files of both formats and the clipboard text; the records'
// common tail, language blocks and library references as macro files and buffers receive them.
#include "editor/object_serialisers.h"
#include "formats/clipboard_text.h"
#include "formats/copy_record_files.h"
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library_fixture.h"
#include "model/bib_id.h"
#include "model/copy_buffer_a.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_access.h"
#include "support/copy_tables_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace
{

// The offset is different on each axis and negative on one, so a swapped axis, a forgotten shift
// or a shift in the wrong direction changes the result. A rail at 800000, 810000 is written at
// 650000, 880000, and the reader adds the offset back.
constexpr qint32 kOx = 150000;
constexpr qint32 kOy = -70000;
// A library reference of library 3, record 42.
constexpr qint32 kLibrary = 3;
// A whole reference counts libraries from zero in steps of `bibID_library_step` and adds the
// record number, so library 3 contributes two steps. The same record read into slot 5 becomes four
// steps plus 42, as the library reference test expects.
constexpr qint32 kLibRef = 2 * bibID_library_step + 42;

// Extends the copy table fixture with a project in three languages, a log number and one library.
// The record counts expected throughout rest on it: a translated text takes three language records
// here, so adding a language to `SetUp` changes nearly all the counts in `families`.
class ObjectSerialisersTest : public CopyTablesFixture
{
protected:
    void SetUp() override
    {
        CopyTablesFixture::SetUp();
        // Languages 1 (base), 5 and 9 in slots 0, 3 and 7.
        doc().projectSetting.translationLang[0] = 1;
        // The slots are deliberately not adjacent and differ from the language numbers, so code
        // that confuses a slot with a language, or stops at the first unused slot, loses or
        // misplaces a text.
        doc().projectSetting.translationLang[3] = 5;
        doc().projectSetting.translationLang[7] = 9;
        doc().pageSetting.loggNr = 17;
        // Library 3 holds an engraving plate with two text lines.
        symbib_reset_state();
        // The library state is reset both before `makeLibrary` and in `TearDown`, so neither an
        // earlier test's entries nor this one's can shift the record numbers that `m_plate` and
        // the references depend on.
        symbib_reset_caches();
        makeLibrary(kLibrary);
        symbolBib_v200 plate = newHeader(194, QStringLiteral("PLATE"));
        // The variant block has to name its record before the record exists, so the number is
        // taken from the current entry count. Nothing may be added to library 3 between here and
        // `addObject`, or the block would belong to another record.
        m_plate = symbibSlot(kLibrary).entryCount();
        // Two of the three elements are of type 146 and carry a text; the one between them does
        // not. The engraving cases expect two lines from this plate, so a count of elements
        // instead of text lines would show up as three.
        plate.start_E1[1] = qint32(symbib_append_variant_block(kLibrary, m_plate, 1, plate,
            { element(146, 0, 0, QStringLiteral("A")), element(1, 0, 0),
                element(146, 0, 5, QStringLiteral("B")) }));
        addObject(kLibrary, plate);
    }
    void TearDown() override
    {
        symbib_reset_caches();
        symbib_reset_state();
        CopyTablesFixture::TearDown();
    }
    QTemporaryDir m_dir;
    qint32 m_plate = 0; // the plate's record in library 3
};

// Fills exactly the slots that the fixture gives a language, each with a different text, and
// leaves the others empty. `translated("text")` yields "text base", "text five" and "text nine",
// so a text that lands in the wrong slot is noticed.
translationArray15 translated(const QString& tag)
{
    translationArray15 t;
    t[0] = tag + QStringLiteral(" base");
    t[3] = tag + QStringLiteral(" five");
    t[7] = tag + QStringLiteral(" nine");
    return t;
}

// One family: how its object is copied, and how it is read back and compared with the stored
// object whose fields the run does not carry are given the reader's starting values.
struct FamilyCase {
    const char* name;
    size_t records; // in the run, with the languages of the fixture
    size_t bufferAOnly; // of those, written only into copy buffer A
    int row; // the object's store row
    std::function<void(const QString& target, qint32 ox, qint32 oy)> copy;
    // With `recordFormat` the run came through a file of the older record format.
    std::function<void(CopyRunSource& source, bool recordFormat)> readAndCompare;
};

// Declared ahead because `familyCase` calls it before its definition. Both signatures must stay
// alike; a change to only one would declare a second overload.
template <class R>
FamilyCase storedCase(const char* name, size_t records, int row,
    void (*copy)(const QString&, int, qint32, qint32, qint32), bool (*read)(CopyRunSource&, R&), R expected,
    R expectedFromRecordFormat);

// Stores the object, then derives the two expected results from it. Callers name `R` explicitly,
// because a lambda cannot be deduced as a `std::function` taking `R&`.
template <class R>
FamilyCase familyCase(
    const char* name, size_t records, R object, void (*copy)(const QString&, int, qint32, qint32, qint32),
    bool (*read)(CopyRunSource&, R&), std::function<void(R&)> notCarried,
    std::function<void(R&)> notInRecordFormat = [](R&) {})
{
    // The flag is set before both the store and the expected copy are made, so `notCarried` has to
    // clear it again for each family: a run does not bring `aktiv` back.
    object.aktiv = true;
    const int row = addRecord(object, false);
    R expected = object;
    notCarried(expected);
    // Copied after `notCarried` has run, so `notInRecordFormat` needs to name only what the older
    // format loses in addition.
    R expectedFromRecordFormat = expected;
    notInRecordFormat(expectedFromRecordFormat);
    return storedCase(name, records, row, copy, read, expected, expectedFromRecordFormat);
}

// The case of an object already in the store at `row`, whose run reads back as `expected`.
template <class R>
FamilyCase storedCase(const char* name, size_t records, int row,
    void (*copy)(const QString&, int, qint32, qint32, qint32), bool (*read)(CopyRunSource&, R&), R expected,
    R expectedFromRecordFormat)
{
    // The lambdas capture by value because the case outlives this call. The 1002 passed here is
    // the undo type that the family test later looks for in the main record. `bufferAOnly` starts
    // at 0 and is raised afterwards by the one family that needs it.
    return { name, records, 0, row,
        [=](const QString& target, qint32 ox, qint32 oy) { copy(target, row, ox, oy, 1002); },
        [=](CopyRunSource& source, bool recordFormat) {
            // Value initialisation gives the fields outside the run a known start, which the
            // expected objects repeat through `notCarried`.
            R back {};
            // A failed assertion leaves only this lambda, not the test that called it; the test
            // goes on to its own check of how far the source was read.
            ASSERT_TRUE(read(source, back));
            EXPECT_TRUE(back == (recordFormat ? expectedFromRecordFormat : expected));
        } };
}

// The records of a copy-record file from where its objects start.
std::vector<copyRecord_Memory> recordsOfFile(const QString& path)
{
    std::vector<copyRecord_Memory> records;
    QFile file(path);
    // A negative start means that no header could be read. That case, like a file that does not
    // open, returns no records, and the caller's size check then fails.
    const qint64 start = read_makro_header(path);
    if (start >= 0 && file.open(QIODevice::ReadOnly))
        read_copyRecord_file_all(file.readAll(), start, records);
    return records;
}

bool createStreamMacro(const QString& path)
{
    macroFileHeader header;
    header.description = QStringLiteral("new macro");
    header.created = QDateTime(QDate(2026, 12, 12), QTime(10, 0));
    return create_macro_file(path, header);
}

// A macro file of the older record format: its description record and nothing else.
bool createRecordFormatMacro(const QString& path)
{
    copyRecord_Memory description;
    description.text = QStringLiteral("old macro");
    QFile file(path);
    const QByteArray bytes = encode_copyRecord_fixed(description);
    // Opening with truncation removes the stream macro that the family test has just written under
    // the same path. The file closes when `file` goes out of scope, so the bytes are in place
    // before a copy function appends to them.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// An engraving of plate `plate` in library 3 with its two lines and comment in three languages.
symbolGravyrTyp_v2 plateEngraving(qint32 plate, const QString& tag)
{
    // With two lines and a comment in three languages, the texts of this engraving account for 3 *
    // (2 + 1) = 9 records of a run. The tag goes into all texts and the GUID, so two engravings in
    // the store cannot be mistaken for each other.
    symbolGravyrTyp_v2 engraving;
    engraving.aktiv = true;
    engraving.antal2 = 3;
    engraving.gravyrID = bibID_make(kLibrary, plate);
    engraving.textRad[0] = translated(tag + QStringLiteral(" line 1"));
    engraving.textRad[1] = translated(tag + QStringLiteral(" line 2"));
    engraving.gravyrKommentar = translated(tag + QStringLiteral(" comment"));
    engraving.guid = QStringLiteral("{guid-%1}").arg(tag);
    return engraving;
}

// An engraving of plate `plate` in library 3, shown by a placement tied to a symbol; the
// placement's row.
int addEngravingPlacement(qint32 plate, symbolGravyrTyp_v2& engraving)
{
    engraving = plateEngraving(plate, QStringLiteral("engraving"));
    addRecord(symbolGravyrTyp_v2 {}, false); // row 0 of a family is never an engraving
    pageSymbol_Memory symbol;
    symbol.aktiv = true;
    symbol.typ = 140;
    // Engraving and symbol refer to each other, so one has to be stored before the other's row is
    // known. The engraving goes first without its symbol and is written again below. Index 1
    // matches the engraving number 2 in the placement, since those numbers count from one.
    symbol.gravyrID[1] = addRecord(engraving, false);
    // The filler keeps the symbol off row 0. A placement with symbol row 0 counts as free, and its
    // engraving number would then be taken as an engraving row.
    addRecord(pageSymbol_Memory {}, false);
    const int symbolRow = addRecord(symbol, false);
    engraving.symbol_Ref = symbolRow;
    // Without this second write the stored engraving would lack its symbol row. The caller gets
    // the same object through `engraving`, and clears `aktiv` and `symbol_Ref` itself where it
    // builds an expected result.
    putRecord(symbol.gravyrID[1], engraving, false);
    return addRecord(pageGravyr { true, 4, 253, 1700000, 1710000, symbolRow, 2, 0, 0, 74 }, false);
}

// A placed IO symbol (148) with a location, DIP switches, logic rows of every shape the run
// carries, two components, an engraving of plate `plate` and two IO rows; what its run reads
// back as, with `sequence` its number within the copy.
struct PlacedSymbol {
    int row = 0;
    copiedSymbol expected;
    size_t records = 0;
};

// Builds the stored rows and the expected result side by side. The symbol is stored first to
// obtain its row, the dependent rows then refer to it, and their first rows are collected in the
// local `s` until the final `putRecord`.
PlacedSymbol addPlacedSymbol(qint32 plate, qint32 sequence)
{
    addRecord(locSummary {}, false); // row 0 of a family names nothing
    locSummary location;
    location.aktiv = true;
    location.location = QStringLiteral("+CAB1");
    pageSymbol_Memory s;
    s.aktiv = true;
    s.typ = 148;
    s.page_Ref = 4;
    s.x1 = 1800000;
    s.y1 = 1810000;
    s.symbol_bibID = kLibRef;
    s.symbol_bibID_ID = 9;
    s.visaSymbolID = true;
    s.bbChild = true;
    s.symbolID = QStringLiteral("-A1");
    s.loc_Ref = addRecord(location, false);
    s.info_DIP_switchar = 3;
    s.DIP_setting[0] = true;
    // Element 49 lies beyond the count of three set above, and the expected symbol keeps it. The
    // settings therefore have to travel as a whole rather than cut off at the count.
    s.DIP_setting[49] = true;
    s.ioPunkter2 = 1;
    s.ioAnslutningar = 1;
    s.connections = 1;
    // The three lists belong together by index: the first component has count 2 and spare count 1,
    // the second 1 and 0. Each of the two components makes one record of the run.
    s.kompLista = { kLibRef + 4, kLibRef + 5 };
    s.kompAntal = { 2, 1 };
    s.spareAntal = { 1, 0 };
    s.symbolUndoID = 75;
    s.guid = QStringLiteral("{guid-symbol}");
    addRecord(pageSymbol_Memory {}, false);
    // This copy is provisional: it has no logic, engraving or IO rows yet. Its row number is
    // needed by the rows that follow.
    const int row = addRecord(s, false);

    pageText connectionText;
    connectionText.aktiv = true;
    connectionText.text = translated(QStringLiteral("terminal"));
    const int textRow = addRecord(connectionText, false);
    // The symbol remembers only its first logic row, so the rows must be added one after another
    // in the order of these calls. Inserting another logic row between them would change what the
    // run contains.
    const auto logic = [&](qint32 typ, qint32 group, const QString& text, qint32 connectionRef = 0) {
        pageLogic l;
        l.aktiv = true;
        l.symbol_Ref = row;
        l.typ = typ;
        l.group = group;
        l.text = text;
        l.connectionRef = connectionRef;
        return addRecord(l, false);
    };
    // The filler keeps the first logic row off 0, the value that stands for no logic rows in the
    // symbols read back from a copy.
    addRecord(pageLogic {}, false);
    s.logicStart = logic(146, 3, {}, textRow);
    // The group is stored as 5 but expected back as 0: for a numbered connection the run carries
    // the number in the text, not the group.
    logic(120, 5, QStringLiteral("1"));
    logic(121, 6, QStringLiteral("2")); // beyond the symbol's one connection: not written
    logic(130, 7, QStringLiteral("X")); // a kind the run does not carry
    logic(112, 8, QStringLiteral("G"));
    logic(120, 99995, QStringLiteral("end")); // the connection ends' rows: past the symbol's own
    logic(120, 5, QStringLiteral("next")); // and not read on

    symbolGravyrTyp_v2 engraving = plateEngraving(plate, QStringLiteral("symbol plate"));
    engraving.symbol_Ref = row;
    addRecord(symbolGravyrTyp_v2 {}, false);
    s.gravyrID[0] = addRecord(engraving, false);

    addRecord(IOlistTyp {}, false);
    std::vector<copiedSymbolIO> io;
    for (qint32 j = 1; j <= 2; ++j) {
        IOlistTyp r;
        r.aktiv = true;
        r.ref_EDS = row; // not carried
        r.IOplint = QStringLiteral("X%1").arg(j);
        r.IOplc = QStringLiteral("I0.%1").arg(j);
        r.IOsymbol = QStringLiteral("S%1").arg(j);
        r.IObeskrivning = translated(QStringLiteral("io %1").arg(j));
        const int ioRow = addRecord(r, false);
        // Only the first IO row is recorded in the symbol; the second has to follow it directly in
        // the store.
        if (j == 1)
            s.IOStart = ioRow;
        // The row is already stored, so from here `r` serves as the expected value. Clearing these
        // fields before `addRecord` would store an inactive row without its symbol.
        r.aktiv = false;
        r.ref_EDS = 0;
        // The second value is the number of the row within the symbol and counts from one, as `j`
        // does.
        io.push_back({ r, j, sequence });
    }
    // Writes the symbol again, now with its first logic row, its engraving and its first IO row.
    // Without this the stored symbol would still be the provisional one and its run would lack
    // those parts.
    putRecord(row, s, false);

    PlacedSymbol placed;
    placed.row = row;
    copiedSymbol& e = placed.expected;
    e.symbol = s;
    // The fields cleared here belong to the place the symbol was copied from: its page and its
    // rows in the store. `connections` is cleared too, although the stored value decides which
    // numbered connections are written.
    e.symbol.aktiv = false;
    e.symbol.page_Ref = 0;
    e.symbol.logicStart = 0;
    e.symbol.IOStart = 0;
    e.symbol.connections = 0;
    e.symbol.gravyrID = {};
    e.sequence = sequence;
    // The location is expected back by its name, while `loc_Ref` also stays as it is in the
    // expected symbol.
    e.location = location.location;
    // Of the seven logic rows stored above, three come back: the one with a connection text, which
    // arrives as the translated text instead of a row number, connection 1, and the group row with
    // its group 8.
    e.logic = { { 146, 3, {}, connectionText.text, sequence }, { 120, 0, QStringLiteral("1"), {}, sequence },
        { 112, 8, QStringLiteral("G"), {}, sequence } };
    engraving.aktiv = false;
    engraving.symbol_Ref = 0;
    // An engraving that belongs to a symbol has no placement of its own, so that part stays empty.
    // The 2 is the number of text lines on the plate.
    e.engravings = { copiedGravyr { {}, engraving, 2 } };
    e.io = io;
    // Main, designation, switches, location; the connection text in three languages, the
    // numbered connection, the group row; two components; the engraving's header with its two
    // lines and comment in three languages; per IO row three texts and three descriptions.
    placed.records = 4 + (3 + 1 + 1) + 2 + (1 + 3 * 3) + 2 * (3 + 3);
    return placed;
}

// The case of the symbol at `row`, copied as the copy's symbol number `sequence`.
FamilyCase symbolCase(
    const char* name, size_t records, int row, qint32 sequence, const copiedSymbol& expected)
{
    return { name, records, 0, row,
        [=](const QString& target, qint32 ox, qint32 oy) {
            copy_pageSymbol(target, row, ox, oy, 1002, sequence);
        },
        [=](CopyRunSource& source, bool) {
            copiedSymbol back;
            ASSERT_TRUE(read_pageSymbol(source, back));
            // The parts are compared one by one so that a failure names the part that differs. The
            // comparison of the whole then covers the rest, such as the sequence number and the
            // names of location and installation.
            EXPECT_EQ(back.symbol, expected.symbol);
            EXPECT_EQ(back.logic, expected.logic);
            EXPECT_EQ(back.engravings, expected.engravings);
            EXPECT_EQ(back.io, expected.io);
            EXPECT_TRUE(back == expected);
        } };
}

// A symbol without logic rows, components, engravings or IO rows; `notCarried` gives the
// fields that its run leaves at the reader's starting values.
FamilyCase bareSymbolCase(const char* name, size_t records, pageSymbol_Memory s,
    const std::function<void(copiedSymbol&)>& notCarried)
{
    // The symbol is taken by value, so the caller's object stays inactive and the same one can
    // serve as the base of another case.
    s.aktiv = true;
    const int row = addRecord(s, false);
    copiedSymbol expected;
    expected.symbol = s;
    expected.symbol.aktiv = false;
    expected.symbol.page_Ref = 0;
    // This has to be the same number that is passed to `symbolCase` below, because the run carries
    // it and the comparison includes it. It differs from the 2 of the placed symbol.
    expected.sequence = 3;
    notCarried(expected);
    return symbolCase(name, records, row, 3, expected);
}

// A terminal with an installation, and black boxes with automatic and with placed labels.
std::vector<FamilyCase> terminalAndBlackBoxCases()
{
    addRecord(instSummary {}, false); // row 0 of a family names nothing
    instSummary plant;
    plant.aktiv = true;
    plant.installation = QStringLiteral("=PLANT");
    pageSymbol_Memory terminal;
    terminal.typ = 142;
    terminal.page_Ref = 4;
    terminal.x1 = 1900000;
    terminal.y1 = 1910000;
    terminal.symbol_bibID = kLibRef;
    terminal.inst_Ref = addRecord(plant, false);
    terminal.plint120 = true;
    terminal.plint122 = true;
    terminal.visaKorsreferens = true;
    terminal.plintNr = QStringLiteral("12");
    terminal.symbolID = QStringLiteral("-X1");
    terminal.symbolUndoID = 76;
    pageSymbol_Memory box;
    box.typ = 10;
    box.page_Ref = 4;
    box.x1 = 2000000;
    box.y1 = 2010000;
    box.symbolID = QStringLiteral("-U1");
    box.symbolUndoID = 77;
    // Each element gets its own value, so one that arrives at the wrong index is noticed: element
    // 9 holds 109 and element 10 holds 110. The first three are overwritten afterwards.
    for (int i = 0; i < 30; ++i)
        box.groupAntal[size_t(i)] = 100 + i;
    box.groupAntal[0] = 2400000; // the second corner
    box.groupAntal[1] = 2300000;
    box.groupAntal[2] = 0; // labels placed automatically
    // Copied only after the box is complete, so the two boxes differ in nothing but the flag in
    // element 2, which selects the kind of label record.
    pageSymbol_Memory placedLabels = box;
    placedLabels.groupAntal[2] = 1;
    // Only these elements of `groupAntal` travel with each kind of label record.
    const auto keepOnly = [](copiedSymbol& c, std::vector<int> carried) {
        // Elements 0 to 2 travel with both kinds and are added here. Each other element not listed
        // is expected as 0: element 5 comes back as 105 with placed labels but as 0 with automatic
        // ones, and elements 20, 21, 23 and 29 return with neither.
        carried.insert(carried.end(), { 0, 1, 2 });
        for (int i = 0; i < int(c.symbol.groupAntal.size()); ++i) {
            if (std::find(carried.begin(), carried.end(), i) == carried.end())
                c.symbol.groupAntal[size_t(i)] = 0;
        }
    };
    // The lambdas may refer to locals because `bareSymbolCase` runs `notCarried` before it returns
    // and does not keep it.
    return {
        bareSymbolCase(
            "terminal", 5, terminal, [&](copiedSymbol& c) { c.installation = plant.installation; }),
        bareSymbolCase("black box with automatic labels", 4, box,
            [&](copiedSymbol& c) {
                keepOnly(c, { 3, 4, 9, 14, 19, 22, 24 });
            }),
        bareSymbolCase("black box with placed labels", 3 + 4, placedLabels,
            [&](copiedSymbol& c) {
                keepOnly(c, { 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 22, 24, 25, 26, 27, 28 });
            }),
    };
}

// One number goes both into the expected logic and IO rows and into the copy call. If the two
// differed, the symbol would read back with another sequence than expected.
FamilyCase symbolCase(qint32 plate)
{
    constexpr qint32 kSequence = 2;
    const PlacedSymbol placed = addPlacedSymbol(plate, kSequence);
    return symbolCase("placed symbol", placed.records, placed.row, kSequence, placed.expected);
}

// Builds the objects, stores them and returns one case for each. A case keeps only a row number,
// so the stored rows have to stay untouched until the copies have been made, and each call adds a
// further set of rows to the store.
std::vector<FamilyCase> families(qint32 plate)
{
    // An arc: the one kind whose third point the stream format carries.
    pageGrafik grafik;
    // Here and in the other brace lists the values follow the order in which the struct declares
    // its fields. A field inserted in the middle would shift the later values, often without a
    // compile error, since most are plain integers.
    grafik = { true, 4, 18, 200000, 210000, 220000, -230000, 240000, 250000, 90, 7 };
    pageConnection line { true, 53, 300000, 310000, 8, 320000, 330000, 61, 4 };
    // The places that hold a second position in the line hold a library reference and a number
    // here. The kind of connection therefore decides how these two fields are written, above all
    // in macro files, where references are shortened to record numbers.
    pageConnection terminal { true, 32, 300000, 310000, 8, kLibRef, 2, 62, 4 };
    pageText text;
    text.typ = 1;
    text.page_Ref = 4;
    text.x1 = 400000;
    text.y1 = -410000;
    text.text = translated(QStringLiteral("text"));
    text.textH = 35000;
    text.textJust = 2;
    text.textRot = 270;
    text.symbol_Ref = 9;
    text.textUndoID = 63;
    text.guid = QStringLiteral("{guid-text}");
    // Only slot 0 is filled, because a picture's text is a file name and not something to
    // translate.
    pageText picture;
    picture.typ = 11;
    picture.x1 = 450000;
    picture.y1 = 460000;
    picture.text[0] = QStringLiteral("motor.jpg");
    picture.textH = 20000;
    picture.textJust = 30000;
    picture.textRot = 90;
    picture.textUndoID = 69;
    revRefSymbol revision;
    revision.typ = 164;
    revision.page_Ref = 4;
    revision.x1 = 1000000;
    revision.y1 = 1010000;
    revision.symbol_bibID = kLibRef;
    revision.datum = QStringLiteral("2026-12-12");
    revision.anvandare_initialer = QStringLiteral("AB");
    revision.anvandare_fullname = QStringLiteral("A B");
    revision.revision_nr = QStringLiteral("C");
    revision.short_revision_text = translated(QStringLiteral("short"));
    revision.long_revision_text = translated(QStringLiteral("long"));
    revision.symbolUndoID = 70;
    revision.guid = QStringLiteral("{guid-rev}");
    pageWire wire;
    wire.typ = 160;
    wire.page_Ref = 4;
    wire.wireNameDef = 1;
    wire.x1 = 500000;
    wire.y1 = 510000;
    wire.wireNumber = QStringLiteral("L1-23");
    wire.symbol_bibID = kLibRef;
    wire.symbolUndoID = 64;
    pageWireSpec spec;
    spec.typ = 162;
    spec.page_Ref = 4;
    spec.x1 = 600000;
    spec.y1 = 610000;
    spec.wire_bibID = kLibRef;
    spec.wire_bibID_ID = 3;
    spec.wireLength = 125;
    spec.wireKommentar = translated(QStringLiteral("spec"));
    spec.symbol_bibID = kLibRef + 1;
    spec.symbolUndoID = 65;
    spec.guid = QStringLiteral("{guid-spec}");
    crossRefSymbol crossRef;
    crossRef.typ = 152;
    crossRef.page_Ref = 4;
    crossRef.symbolID = QStringLiteral("-K1");
    // Despite their names, both fields take part in the run: they are not reset in the expected
    // object and have to come back as 2 and 3.
    crossRef.inst_Ref_not_used = 2;
    crossRef.loc_Ref_not_used = 3;
    crossRef.x1 = 700000;
    crossRef.y1 = 710000;
    crossRef.symbol_bibID = kLibRef;
    crossRef.symbol_bibID_ID = 5;
    crossRef.symbolUndoID = 66;
    pageSkena rail { true, 210, 4, kLibRef, 800000, 810000, 1200000, 90, 67 };
    pageKanal duct { true, 217, 4, kLibRef, 900000, 910000, 600000, 180, 2, 1, 68 };
    pageMattsattningTyp dimension;
    dimension.typ = 224;
    dimension.page_ref = 4;
    dimension.x1 = 1100000;
    dimension.y1 = 1110000;
    dimension.langd = 1500000;
    dimension.pilUtseende = 2;
    dimension.pilStorlekIndex = 3;
    dimension.mainTextPosition = true;
    dimension.mainTextAuto = true;
    dimension.mainTextRot = 90;
    dimension.mainTextX = 1120000;
    dimension.mainTextY = 1130000;
    dimension.mainTextHojd = 25000;
    dimension.mainTextJustering = 5;
    dimension.startEndlinje = 1;
    dimension.stoppEndlinje = 2;
    dimension.pilar = 3;
    // Index i of the four lists describes arrow i. Assigning a brace list sets the remaining
    // elements to zero, so the stray value in element 3 has to be set after this line.
    dimension.pil_Pos = { 1200000, 1300000, 1400000 };
    dimension.pil_Auto = { true, false, true };
    dimension.pil_manTextPosX = { 1210000, 1310000, 1410000 };
    dimension.pil_manTextPosY = { 1220000, 1320000, 1420000 };
    // Elements beyond the arrows in use are not carried.
    dimension.pil_Pos[3] = 99;
    dimension.mattsattningUndoID = 71;
    // A horizontal dimension whose arrows (appearance 7) keep their positions unchanged.
    pageMattsattningTyp fixedArrows = dimension;
    // Copied from the finished dimension, so the data of three arrows stays in the lists although
    // only one is in use here. The expected object clears elements 1 onwards, which shows that the
    // count and not the content decides what is written.
    fixedArrows.typ = 221;
    fixedArrows.pilUtseende = 7;
    fixedArrows.pilar = 1;
    pageMacroLayoutTyp layout;
    layout.typ = 205;
    layout.komp_till_lista = true;
    layout.skena_bryt = true;
    layout.komp_till_spare2 = true;
    layout.page_Ref = 4;
    layout.bibID = kLibRef;
    layout.bibID_ID = 6;
    layout.filID_EDS = 12;
    layout.komp_Ref = kLibRef + 2;
    layout.x1 = 1600000;
    layout.y1 = 1610000;
    layout.sizeX = 450000;
    layout.sizeY = 225000;
    layout.rotation = 270;
    for (int i = 0; i < kMacroTexts; ++i) {
        macroTextRecord& t = layout.texter[size_t(i)];
        // The two patterns give all four combinations of the flags within the first four texts:
        // both set at 0, neither at 1, only `visas` at 2 and only `man` at 3. The positions grow
        // with the index, so exchanged texts are noticed.
        t.visas = i % 2 == 0;
        t.man = i % 3 == 0;
        t.x = -1000 * i;
        t.y = 2000 * i;
        t.manText = translated(QStringLiteral("label %1").arg(i + 1));
        t.textH = 10000 + i;
        t.textJust = i + 1;
        t.textRot = i % 2 == 0 ? 0 : 90;
    }
    layout.makroUndoID = 72;
    layout.guid = QStringLiteral("{guid-layout}");

    // A cable part of cable -W1 with two texts of its own.
    daraCable cable;
    cable.aktiv = true;
    cable.kabellista = true;
    cable.symbolID = QStringLiteral("-W1");
    cable.length = 125;
    cable.kabel_bibID = kLibRef + 3;
    cable.kabel_bibID_ID = 2;
    cable.kommentar = translated(QStringLiteral("cable"));
    cable.info_parter = 7; // not carried
    addRecord(daraCable {}, false); // row 0 of a family is never a cable
    pageKabelPart part { true, true, 4, 1300000, 1310000, 0, 0, addRecord(cable, false), 2, 2, 0, kLibRef, 8,
        73 };
    // The two texts are stored one after the other and the part keeps only the first row. Their
    // order here is the order of the names in the expected cable part.
    for (const QString& core : { QStringLiteral("BN"), QStringLiteral("BK") }) {
        pageText text;
        text.aktiv = true;
        text.text[0] = core;
        const int textRow = addRecord(text, false);
        if (core == QStringLiteral("BN"))
            part.editableStart = textRow;
    }
    copiedKabelPart cablePart { part, {}, { QStringLiteral("BN"), QStringLiteral("BK") }, {} };
    // The expected part loses its page and its rows, which mean nothing in another place. The
    // cable and the texts come back as content in the other members of `copiedKabelPart` instead.
    cablePart.part.aktiv = false;
    cablePart.part.page_Ref = 0;
    cablePart.part.cable_Ref = 0;
    cablePart.part.editableStart = 0;
    // The cable is expected with just these fields, set one by one. `aktiv` and `info_parter` keep
    // their starting values, so a serialiser that began to carry either would fail the comparison.
    cablePart.cable.kabellista = cable.kabellista;
    cablePart.cable.symbolID = cable.symbolID;
    cablePart.cable.length = cable.length;
    cablePart.cable.kabel_bibID = cable.kabel_bibID;
    cablePart.cable.kabel_bibID_ID = cable.kabel_bibID_ID;
    cablePart.cable.kommentar = cable.kommentar;
    symbolGravyrTyp_v2 engraving;
    const int placementRow = addEngravingPlacement(plate, engraving);
    // The placement keeps its symbol row and its engraving number in the expected result, while
    // the engraving itself loses its reference to the symbol. The two objects are treated
    // differently on purpose in the lines below.
    copiedGravyr placed { getRecord<pageGravyr>(placementRow), engraving, 2 };
    placed.placement.aktiv = false;
    placed.placement.page_Ref = 0;
    placed.engraving.aktiv = false;
    placed.engraving.symbol_Ref = 0;
    FamilyCase pictureCase = familyCase<pageText>("picture", 2, picture, copy_pageText_bitmap,
        read_pageText_bitmap, [](pageText& r) { r.aktiv = false, r.typ = 0, r.page_Ref = 0; });
    // The picture makes two records in buffer A and one in a macro file. The family test subtracts
    // this number from the count it expects in files.
    pictureCase.bufferAOnly = 1; // the picture's full path
    // What is left out differs by family. Most runs drop the page, but the revision mark, the wire
    // specification and the layout symbol bring `page_Ref` back, so only `aktiv` is reset for
    // them. The counts are written as sums of their parts: the layout symbol has two records and
    // nine texts in three languages, 29 in all.
    std::vector<FamilyCase> cases {
        familyCase<pageGrafik>(
            "graphic element", 1, grafik, copy_pageGrafik, read_pageGrafik,
            [](pageGrafik& r) { r.aktiv = false, r.page_Ref = 0, r.extra = 0; },
            // The record format has no third point: it reads back as the origin.
            [](pageGrafik& r) { r.x3 = kOx, r.y3 = kOy; }),
        familyCase<pageConnection>("line connection", 1, line, copy_pageConnection, read_pageConnection,
            [](pageConnection& r) { r.aktiv = false, r.logicStart = 0, r.page_Ref = 0; }),
        familyCase<pageConnection>("connection", 1, terminal, copy_pageConnection, read_pageConnection,
            [](pageConnection& r) { r.aktiv = false, r.logicStart = 0, r.page_Ref = 0; }),
        familyCase<pageText>("text", 4, text, copy_pageText, read_pageText,
            [](pageText& r) { r.aktiv = false, r.typ = 0, r.page_Ref = 0, r.symbol_Ref = 0; }),
        pictureCase,
        familyCase<revRefSymbol>("revision mark", 1 + 3 + 32 + 1, revision, copy_revRefSymbol,
            read_revRefSymbol, [](revRefSymbol& r) { r.aktiv = false; }),
        familyCase<pageWire>("wire name", 3, wire, copy_pageWire, read_pageWire,
            [](pageWire& r) { r.aktiv = false, r.page_Ref = 0; }),
        familyCase<pageWireSpec>("wire specification", 4, spec, copy_pageWireSpec, read_pageWireSpec,
            [](pageWireSpec& r) { r.aktiv = false; }),
        familyCase<crossRefSymbol>("cross reference", 4, crossRef, copy_crossRefSymbol, read_crossRefSymbol,
            [](crossRefSymbol& r) { r.aktiv = false, r.page_Ref = 0; }),
        familyCase<pageSkena>("DIN rail", 1, rail, copy_pageSkena, read_pageSkena,
            [](pageSkena& r) { r.aktiv = false, r.page_Ref = 0; }),
        familyCase<pageKanal>("cable duct", 1, duct, copy_pageKanal, read_pageKanal,
            [](pageKanal& r) { r.aktiv = false, r.page_Ref = 0; }),
        familyCase<pageMattsattningTyp>("dimension", 2 + 3, dimension, copy_pageMattsattning,
            read_pageMattsattning,
            [](pageMattsattningTyp& r) { r.aktiv = false, r.page_ref = 0, r.pil_Pos[3] = 0; }),
        storedCase<copiedKabelPart>("cable part", 1 + 1 + 2 + 2 + 16, addRecord(part, false),
            copy_pageKabelPart, read_pageKabelPart, cablePart, cablePart),
        storedCase<copiedGravyr>(
            "engraving", 1 + 1 + 3 * (2 + 1), placementRow, copy_pageGravyr, read_pageGravyr, placed, placed),
        familyCase<pageMattsattningTyp>("dimension with fixed arrows", 2 + 1, fixedArrows,
            copy_pageMattsattning, read_pageMattsattning,
            [](pageMattsattningTyp& r) {
                r.aktiv = false, r.page_ref = 0;
                // With one arrow in use, only element 0 survives. Positions 1300000 and 1400000
                // and the stray 99 were stored but have to read back as 0.
                std::fill(r.pil_Pos.begin() + 1, r.pil_Pos.end(), 0);
                std::fill(r.pil_Auto.begin() + 1, r.pil_Auto.end(), false);
                std::fill(r.pil_manTextPosX.begin() + 1, r.pil_manTextPosX.end(), 0);
                std::fill(r.pil_manTextPosY.begin() + 1, r.pil_manTextPosY.end(), 0);
            }),
        familyCase<pageMacroLayoutTyp>("layout symbol", 2 + 9 * 3, layout, copy_pageMacroLayout,
            read_pageMacroLayout, [](pageMacroLayoutTyp& r) { r.aktiv = false; }),
        symbolCase(plate),
    };
    // The temporary vector lives until the loop ends, so its cases can be moved out of it.
    for (FamilyCase& c : terminalAndBlackBoxCases())
        cases.push_back(std::move(c));
    return cases;
}

} // namespace

TEST_F(ObjectSerialisersTest, EveryFamilyComesBackFieldByFieldThroughBufferAMacroFilesAndTheClipboardText)
{
    ASSERT_TRUE(m_dir.isValid());
    const QString bufferA = programSettings().copyBufferAFileName;
    // Library 3 as the macro's library, where its record numbers are read back into.
    constexpr qint32 kMacroLibrary = 3;
    for (const FamilyCase& c : families(m_plate)) {
        SCOPED_TRACE(c.name);
        // Emptied for each family, since the count below has to cover this run alone and the copy
        // functions append.
        copyBufferA().clear();
        // The previous family left its macro file as the current target, so buffer A has to be
        // selected again.
        set_currentCopyTarget(bufferA);
        c.copy(bufferA, kOx, kOy);
        // An assertion and not an expectation, because `front()` on the next line needs at least
        // one record.
        ASSERT_EQ(copyBufferA().size(), c.records);
        // The main record carries the common tail.
        const copyRecord_Memory& main = copyBufferA().front();
        EXPECT_TRUE(main.aktiv);
        EXPECT_EQ(main.loggNr, 17);
        EXPECT_EQ(main.undoTyp, 1002);
        EXPECT_EQ(main.undoFilID, c.row);

        // The values are the records, the index to start from, the origin to add to positions, and
        // the library slot. Slot 0 is for buffers, whose references are already whole.
        CopyRunSource source { copyBufferA(), 0, kOx, kOy, 0 };
        c.readAndCompare(source, false);
        // The reader advances the index, so this shows that it consumed the entire run. Stopping
        // short would leave a record that the next object's reader takes for its own.
        EXPECT_EQ(source.index, c.records);

        // The text is taken before the buffer is emptied. Without the clearing in between, the
        // comparison could pass on the records of the original copy.
        const QString text = copyBufferA_clipboardText();
        copyBufferA().clear();
        ASSERT_TRUE(read_copyBufferA_clipboardText(text));
        CopyRunSource fromClipboard { copyBufferA(), 0, kOx, kOy, 0 };
        c.readAndCompare(fromClipboard, false);

        struct FileCase {
            const char* name;
            bool recordFormat;
        };
        for (const FileCase& f :
            { FileCase { "stream macro file", false }, FileCase { "record macro file", true } }) {
            SCOPED_TRACE(f.name);
            const QString path = m_dir.filePath(QStringLiteral("family.qlm"));
            ASSERT_TRUE(f.recordFormat ? createRecordFormatMacro(path) : createStreamMacro(path));
            // The macro file has to be the current target before the copy: records for a file that
            // is not current go to the undo list, as the library reference test shows.
            set_currentCopyTarget(path);
            c.copy(path, kOx, kOy);
            std::vector<copyRecord_Memory> inFile = recordsOfFile(path);
            // The record format reads its description record as the first record.
            const size_t first = f.recordFormat ? 1 : 0;
            // For the picture this is one record in the stream file and two in the record file,
            // where the description comes first.
            ASSERT_EQ(inFile.size(), first + c.records - c.bufferAOnly);
            // The file holds only record number 42, and the slot given here turns it back into a
            // whole reference. Since the slot is the library the reference came from, the expected
            // objects for the buffers also fit the files.
            CopyRunSource fromFile { inFile, first, kOx, kOy, kMacroLibrary };
            c.readAndCompare(fromFile, f.recordFormat);
            // The index counts from the start of the file, not from the start of the run, so it
            // ends at the total size in both formats.
            EXPECT_EQ(fromFile.index, inFile.size());
        }
    }
}

TEST_F(ObjectSerialisersTest, PositionsAreRelativeToTheOriginAndUndoEntriesAbsolute)
{
    pageSkena rail { true, 210, 4, kLibRef, 800000, 810000, 1200000, 90, 67 };
    const int row = addRecord(rail, false);
    copy_pageSkena(programSettings().copyBufferAFileName, row, kOx, kOy, 0);
    // The same row goes to the undo list with origin 0, which leaves the position as stored:
    // 800000 instead of the 650000 in buffer A.
    copy_pageSkena(programSettings().undoFileName, row, 0, 0, 1003);
    ASSERT_EQ(copyBufferA().size(), 1u);
    EXPECT_EQ(copyBufferA()[0].x1, 800000 - kOx);
    EXPECT_EQ(copyBufferA()[0].y1, 810000 - kOy);
    EXPECT_EQ(copyBufferA()[0].undoTyp, 0);
    ASSERT_EQ(copyRecordTables().undoList.size(), 1u);
    EXPECT_EQ(copyRecordTables().undoList[0].x1, 800000);
    EXPECT_EQ(copyRecordTables().undoList[0].undoTyp, 1003);
    EXPECT_EQ(copyRecordTables().undoList[0].symbolUndoID, 67);
}

TEST_F(ObjectSerialisersTest, TextWritesOneRecordPerLanguageInUseAndItsGuid)
{
    pageText text;
    text.text = translated(QStringLiteral("t"));
    text.guid = QStringLiteral("{g}");
    const int row = addRecord(text, false);
    copy_pageText(programSettings().copyBufferAFileName, row, 0, 0, 0);
    const std::vector<copyRecord_Memory>& r = copyBufferA();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].typ, 6);
    EXPECT_EQ(r[0].objektNr, kLanguageBlockMarker);
    // The first record counts the language records that follow it, not itself: 2 for three
    // languages. `y2` holds the language number, 1, 5 and 9, and not the slot.
    EXPECT_EQ(r[0].specialInfo, 2);
    EXPECT_EQ(r[0].y2, 1);
    EXPECT_EQ(r[0].text, QStringLiteral("t base"));
    EXPECT_EQ(r[1].y2, 5);
    EXPECT_EQ(r[1].text, QStringLiteral("t five"));
    EXPECT_EQ(r[2].y2, 9);
    EXPECT_EQ(r[3].y2, 0);
    EXPECT_EQ(r[3].text, QStringLiteral("{g}"));
    EXPECT_TRUE(r[3].aktiv);

    // A project holding language 9 in slot 2 and lacking language 5 receives the texts by
    // language: the text of language 5 is dropped.
    doc().projectSetting.translationLang = {};
    // The languages change only after the copy, so the run still holds the texts of 1, 5 and 9.
    // Language 9 has to move from slot 7 to slot 2.
    doc().projectSetting.translationLang[0] = 1;
    doc().projectSetting.translationLang[2] = 9;
    pageText back;
    CopyRunSource source { copyBufferA(), 0, 0, 0, 0 };
    ASSERT_TRUE(read_pageText(source, back));
    EXPECT_EQ(back.text[0], QStringLiteral("t base"));
    EXPECT_EQ(back.text[2], QStringLiteral("t nine"));
    EXPECT_TRUE(back.text[3].isEmpty());
    // The GUID comes after the language records, so finding it shows that the record of the
    // dropped language was still read past.
    EXPECT_EQ(back.guid, QStringLiteral("{g}"));
}

// A text of an older record run has no language-block marker: its text is slot 0, and the record
// after it is the next object's, not the text's GUID.
TEST_F(ObjectSerialisersTest, AnOlderTextRunIsSlotZeroAndLeavesTheNextRecordToItsObject)
{
    copyRecord_Memory older;
    older.aktiv = true;
    older.typ = 6;
    older.x1 = 1000;
    older.y1 = 2000;
    older.textH = 3500;
    older.text = QStringLiteral("old text");
    copyRecord_Memory next;
    next.aktiv = true;
    next.typ = 2;
    const std::vector<copyRecord_Memory> records = { older, next };
    CopyRunSource source { records, 0, 100, 200, 0 };
    pageText back;
    ASSERT_TRUE(read_pageText(source, back));
    EXPECT_EQ(back.text[0], QStringLiteral("old text"));
    // The origin is added just as for a newer run: 1000 + 100 and 2000 + 200.
    EXPECT_EQ(back.x1, 1100);
    EXPECT_EQ(back.y1, 2200);
    EXPECT_EQ(back.textH, 3500);
    EXPECT_TRUE(back.guid.isEmpty());
    // Only the text's own record is consumed. Had the next one been taken as a GUID, the index
    // would be 2 and the following object would be lost.
    EXPECT_EQ(source.index, 1u);
}

TEST_F(ObjectSerialisersTest, MacroFilesGetLibraryRecordNumbersAndBuffersWholeReferences)
{
    pageWire wire;
    wire.typ = 160;
    wire.symbol_bibID = kLibRef;
    const int row = addRecord(wire, false);
    struct Case {
        const char* name;
        QString target;
        qint32 written;
        qint32 slot; // of the reader
        qint32 readBack;
    };
    const Case cases[] = {
        { "buffer A", programSettings().copyBufferAFileName, kLibRef, 0, kLibRef },
        { "buffer B", programSettings().duplicateFileName, kLibRef, 0, kLibRef },
        { "macro file", QStringLiteral("/work/m.qlm"), 42, 5, 4 * bibID_library_step + 42 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All the tables are emptied, because the records are collected from whichever table the
        // target led to. Leftovers of the previous case would spoil the count of three.
        copyRecordTables() = {};
        // The macro file is not the current target: its records go to the undo list here.
        copy_pageWire(c.target, row, 0, 0, 0);
        std::vector<copyRecord_Memory> written = copyRecordTables().bufferA;
        for (const auto* table : { &copyRecordTables().bufferB, &copyRecordTables().undoList })
            written.insert(written.end(), table->begin(), table->end());
        ASSERT_EQ(written.size(), 3u);
        // The library reference travels in `textJust` of the main record.
        EXPECT_EQ(written[0].textJust, c.written);
        pageWire back;
        // With slot 0 the value is taken as it stands; with slot 5 the number 42 is placed in that
        // library, four steps plus 42.
        CopyRunSource source { written, 0, 0, 0, c.slot };
        ASSERT_TRUE(read_pageWire(source, back));
        EXPECT_EQ(back.symbol_bibID, c.readBack);
    }
}

TEST_F(ObjectSerialisersTest, ARunCutShortOrWithADamagedLanguageCountIsRefused)
{
    pageWireSpec spec;
    spec.wireKommentar = translated(QStringLiteral("c"));
    const int row = addRecord(spec, false);
    copy_pageWireSpec(programSettings().copyBufferAFileName, row, 0, 0, 0);
    std::vector<copyRecord_Memory> records = copyBufferA();
    ASSERT_EQ(records.size(), 4u);
    pageWireSpec back;
    // Tries each length from no record up to one short of the whole run, so the end is met in the
    // main record's place as well as inside the language block.
    for (size_t keep = 0; keep < records.size(); ++keep) {
        SCOPED_TRACE(keep);
        std::vector<copyRecord_Memory> cut(records.begin(), records.begin() + qsizetype(keep));
        CopyRunSource source { cut, 0, 0, 0, 0 };
        EXPECT_FALSE(read_pageWireSpec(source, back));
    }
    // The stored count is 2. The values lie below zero, just above what is accepted, and at the
    // limit of the type, where adding to the count without a check would overflow.
    for (qint32 count : { -1, 16, std::numeric_limits<qint32>::max() }) {
        SCOPED_TRACE(count);
        std::vector<copyRecord_Memory> damaged = records;
        damaged[1].specialInfo = count;
        CopyRunSource source { damaged, 0, 0, 0, 0 };
        EXPECT_FALSE(read_pageWireSpec(source, back));
    }
}

TEST_F(ObjectSerialisersTest, ALayoutSymbolRunCutShortOrWithADamagedTextLanguageCountIsRefused)
{
    pageMacroLayoutTyp layout;
    layout.aktiv = true;
    layout.typ = 200;
    // Only the ninth and last text has content, so the final check shows that the reader got
    // through the eight empty ones before it.
    layout.texter[8].manText[0] = QStringLiteral("last");
    const int row = addRecord(layout, false);
    copy_pageMacroLayout(programSettings().copyBufferAFileName, row, 0, 0, 0);
    const std::vector<copyRecord_Memory> records = copyBufferA();
    // Two leading records and at least one for each of the nine texts make 11. This also
    // guarantees that the index `size() - 3` used below exists.
    ASSERT_GE(records.size(), 11u);
    pageMacroLayoutTyp back;
    for (size_t keep = 0; keep < records.size(); ++keep) {
        SCOPED_TRACE(keep);
        std::vector<copyRecord_Memory> cut(records.begin(), records.begin() + qsizetype(keep));
        CopyRunSource source { cut, 0, 0, 0, 0 };
        EXPECT_FALSE(read_pageMacroLayout(source, back));
    }
    // The language count of the last text, in the first of its three records.
    for (qint32 count : { -1, 16, std::numeric_limits<qint32>::max() }) {
        SCOPED_TRACE(count);
        std::vector<copyRecord_Memory> damaged = records;
        damaged[damaged.size() - 3].specialInfo = count;
        CopyRunSource source { damaged, 0, 0, 0, 0 };
        EXPECT_FALSE(read_pageMacroLayout(source, back));
    }
    // The untouched run is read as well, so the refusals above are known to come from the damage
    // and not from a reader that refuses each run.
    CopyRunSource whole { records, 0, 0, 0, 0 };
    ASSERT_TRUE(read_pageMacroLayout(whole, back));
    EXPECT_EQ(back.texter[8].manText[0], QStringLiteral("last"));
}

// Buffer A carries the picture's full path for a paste into another project; the undo list
// carries its GUID, which undo and redo give back; a copy file carries neither.
TEST_F(ObjectSerialisersTest, APictureCarriesItsFullPathOnlyIntoBufferAAndItsGuidOnlyIntoTheUndoList)
{
    // Buffer A's second record is expected to begin with this folder, so the path is put together
    // from the project setting and the file name when the picture is copied.
    doc().projectSetting.nuBibliotek = QStringLiteral("/projects/p1/");
    pageText picture;
    picture.typ = 11;
    picture.text[0] = QStringLiteral("motor.jpg");
    picture.guid = QStringLiteral("0f3c2a9e-5d1b-4e7a-9c44-2b8e61d0a7f3");
    const int row = addRecord(picture, false);
    struct Case {
        const char* name;
        QString target;
        const std::vector<copyRecord_Memory>* table;
        qint32 x2;
        qint32 y2;
        QString second; // the text of the second record; none when empty
        QString guidBack;
    };
    // Where a second record follows, the first one says so: `x2` is set when it holds the path,
    // `y2` when it holds the GUID. Buffer B has both at 0 and only the one record.
    const Case cases[] = {
        { "buffer A", programSettings().copyBufferAFileName, &copyRecordTables().bufferA, 12345, 0,
            QStringLiteral("/projects/p1/Bitmap\\motor.jpg"), QString() },
        { "buffer B", programSettings().duplicateFileName, &copyRecordTables().bufferB, 0, 0, QString(),
            QString() },
        { "undo list", programSettings().undoFileName, &copyRecordTables().undoList, 0, 12346, picture.guid,
            picture.guid },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        copyRecordTables() = {};
        copy_pageText_bitmap(c.target, row, 0, 0, 0);
        const size_t records = c.second.isEmpty() ? 1 : 2;
        ASSERT_EQ(c.table->size(), records);
        EXPECT_EQ(c.table->front().typ, 11);
        EXPECT_EQ(c.table->front().x2, c.x2);
        EXPECT_EQ(c.table->front().y2, c.y2);
        EXPECT_EQ(c.table->front().text, QStringLiteral("motor.jpg"));
        // With a single record, front and back are the same, so the file name is expected again.
        EXPECT_EQ(c.table->back().text, records == 2 ? c.second : QStringLiteral("motor.jpg"));
        pageText back;
        CopyRunSource source { *c.table, 0, 0, 0, 0 };
        ASSERT_TRUE(read_pageText_bitmap(source, back));
        // The second record is consumed in both cases that have one, although only the GUID ends
        // up in the object. A path left unread would be taken for the next object.
        EXPECT_EQ(source.index, records);
        EXPECT_EQ(back.text[0], QStringLiteral("motor.jpg"));
        EXPECT_EQ(back.guid, c.guidBack);
    }
}

TEST_F(ObjectSerialisersTest, AnEngravingIsWrittenOnlyWhenItsEngravingCanBeFound)
{
    symbolGravyrTyp_v2 engraving;
    const int tied = addEngravingPlacement(m_plate, engraving);
    const pageGravyr placement = getRecord<pageGravyr>(tied);
    // Index 1 is where `addEngravingPlacement` puts the engraving. The free placement refers to it
    // directly by this row.
    const int engravingRow = getRecord<pageSymbol_Memory>(placement.symbol_Ref).gravyrID[1];
    struct Case {
        const char* name;
        std::function<void(pageGravyr&)> change;
        size_t records;
    };
    // The order matters because the last two entries alter the shared store. The 11 records are
    // two leading ones and three languages of two lines and a comment.
    const Case cases[] = {
        { "tied to its symbol", [](pageGravyr&) {}, 11 },
        { "free, by its engraving row", [&](pageGravyr& p) { p.symbol_Ref = 0, p.value1 = engravingRow; },
            11 },
        { "engraving number beyond the symbol's four", [](pageGravyr& p) { p.value1 = 5; }, 0 },
        { "engraving the symbol does not hold", [](pageGravyr& p) { p.value1 = 1; }, 0 },
        { "free without a row", [](pageGravyr& p) { p.symbol_Ref = 0, p.value1 = 0; }, 0 },
        // The last two change the store for good.
        { "library object that is no engraving",
            [&](pageGravyr&) {
                symbolGravyrTyp_v2 e = getRecord<symbolGravyrTyp_v2>(engravingRow);
                e.gravyrID = kLibRef;
                putRecord(engravingRow, e, false);
            },
            0 },
        { "symbol deleted",
            [&](pageGravyr& p) {
                // Restores the plate reference that the previous case replaced, so the deleted
                // symbol is the only reason left for writing nothing.
                putRecord(engravingRow, engraving, false);
                pageSymbol_Memory symbol = getRecord<pageSymbol_Memory>(p.symbol_Ref);
                symbol.aktiv = false;
                putRecord(p.symbol_Ref, symbol, false);
            },
            0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the intact placement and is stored in a new row, so changes to the
        // placement do not carry over, unlike those to the store.
        pageGravyr changed = placement;
        c.change(changed);
        const int row = addRecord(changed, false);
        copyBufferA().clear();
        copy_pageGravyr(programSettings().copyBufferAFileName, row, 0, 0, 0);
        EXPECT_EQ(copyBufferA().size(), c.records);
    }
}

TEST_F(ObjectSerialisersTest, ADimensionRunsArrowsAlongItsAxisAndHoldsADamagedArrowCountInside)
{
    pageMattsattningTyp dimension;
    dimension.typ = 221;
    dimension.langd = 500000;
    dimension.pilar = 2;
    dimension.pil_Pos = { 300000, 400000 };
    const int row = addRecord(dimension, false);
    copy_pageMattsattning(programSettings().copyBufferAFileName, row, kOx, kOy, 0);
    const std::vector<copyRecord_Memory> records = copyBufferA();
    // Two records for the dimension itself and one for each arrow, so the arrows start at index 2.
    ASSERT_EQ(records.size(), 4u);
    // Horizontal: the length and the arrows are x positions.
    EXPECT_EQ(records[0].x2, 500000 - kOx);
    EXPECT_EQ(records[2].x1, 300000 - kOx);
    EXPECT_EQ(records[3].x1, 400000 - kOx);
    // A count below 0 reads no arrow; one above 100 reads 100 arrow records, which these
    // records do not hold, so the run is refused instead of followed past its end.
    struct Case {
        qint32 count;
        bool read;
        qint32 arrows;
    };
    for (const Case c : { Case { -1, true, 0 }, Case { 101, false, 100 },
             Case { std::numeric_limits<qint32>::max(), false, 100 } }) {
        SCOPED_TRACE(c.count);
        std::vector<copyRecord_Memory> damaged = records;
        // The arrow count travels in `y2` of the second record.
        damaged[1].y2 = c.count;
        pageMattsattningTyp back;
        CopyRunSource source { damaged, 0, kOx, kOy, 0 };
        EXPECT_EQ(read_pageMattsattning(source, back), c.read);
        // The count is held to its range as soon as it is read, so the object shows 100 even where
        // the run is refused for lack of arrow records.
        EXPECT_EQ(back.pilar, c.arrows);
    }
}

TEST_F(ObjectSerialisersTest, ADamagedSymbolRunIsRefusedInsteadOfFollowedPastItsArrays)
{
    const PlacedSymbol placed = addPlacedSymbol(m_plate, 1);
    copy_pageSymbol(programSettings().copyBufferAFileName, placed.row, 0, 0, 0, 1);
    const std::vector<copyRecord_Memory> intact = copyBufferA();
    ASSERT_EQ(intact.size(), placed.records);
    // Gives the index of the first matching record, or the size of the run when there is none;
    // `io` is checked against that size below. The search keeps the cases independent of the exact
    // layout of the run.
    const auto first = [&](bool (*which)(const copyRecord_Memory&)) {
        return size_t(std::find_if(intact.begin(), intact.end(), which) - intact.begin());
    };
    const size_t component = first([](const copyRecord_Memory& r) { return r.typ == 170; });
    const size_t engraving = first([](const copyRecord_Memory& r) { return r.typ == 171; });
    const size_t io = first([](const copyRecord_Memory& r) { return r.typ == 174; });
    ASSERT_LT(io, intact.size());

    struct Case {
        const char* name;
        std::function<void(std::vector<copyRecord_Memory>&)> damage;
    };
    const Case cases[] = {
        { "IO row count beyond any symbol",
            [](std::vector<copyRecord_Memory>& r) {
                // The second record holds the counts of IO rows in two fields. Both are set to the
                // maximum, so adding them without a check would overflow.
                r[1].y2 = r[1].textH = std::numeric_limits<qint32>::max();
            } },
        { "negative IO row count", [](std::vector<copyRecord_Memory>& r) { r[1].y2 = -5; } },
        { "more components than a symbol holds",
            [&](std::vector<copyRecord_Memory>& r) {
                // Repeats a valid component record 20 times, which makes 22 with the two already
                // there. The copy is taken from `intact`, not from the vector being changed.
                r.insert(r.begin() + std::ptrdiff_t(component), 20, intact[component]);
            } },
        { "engraving with more lines than the store keeps",
            [&](std::vector<copyRecord_Memory>& r) { r[engraving].textH = kEngravingLines + 1; } },
        { "engraving in more languages than a project has",
            [&](std::vector<copyRecord_Memory>& r) { r[engraving].textRot = 16; } },
        { "run ending inside its IO rows", [&](std::vector<copyRecord_Memory>& r) { r.resize(io + 2); } },
    };
    {
        // Shows first that the undamaged run is accepted, since otherwise the refusals below would
        // prove nothing.
        CopyRunSource source { intact, 0, 0, 0, 0 };
        copiedSymbol back;
        ASSERT_TRUE(read_pageSymbol(source, back)) << "the intact run reads";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<copyRecord_Memory> records = intact;
        c.damage(records);
        CopyRunSource source { records, 0, 0, 0, 0 };
        copiedSymbol back;
        EXPECT_FALSE(read_pageSymbol(source, back));
        // A refused run may stop anywhere inside the records, but the index must not have moved
        // past their end.
        EXPECT_LE(source.index, records.size());
    }
}

// Undo and redo give a symbol back the rows it had: its undo entries carry its first logic,
// editable-text and IO rows and its engraving records. A copy, which a paste gives new rows,
// carries none of them.
TEST_F(ObjectSerialisersTest, ASymbolsUndoEntryCarriesTheRowsItHadAndACopyNone)
{
    const PlacedSymbol placed = addPlacedSymbol(m_plate, 0);
    const pageSymbol_Memory s = getRecord<pageSymbol_Memory>(placed.row);
    // The connection text in a row after the first, so that its row tells from none.
    pageLogic first = getRecord<pageLogic>(s.logicStart);
    // The text is stored a second time and the logic row pointed at the new copy.
    // `addPlacedSymbol` adds no filler for texts, so the first copy may lie in row 0, where it
    // could not be told from no row at all.
    first.connectionRef = addRecord(getRecord<pageText>(first.connectionRef), false);
    putRecord(s.logicStart, first, false);
    const qint32 textRow = first.connectionRef;
    ASSERT_GT(textRow, 0);
    struct Case {
        const char* name;
        QString target;
        const std::vector<copyRecord_Memory>* table;
        bool rows;
    };
    const Case cases[] = {
        { "buffer A", programSettings().copyBufferAFileName, &copyRecordTables().bufferA, false },
        { "undo list", programSettings().undoFileName, &copyRecordTables().undoList, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        copyRecordTables() = {};
        // The target alone does not describe an undo entry: the undo list also gets an undo type,
        // 1003 here, while the copy into buffer A passes 0.
        copy_pageSymbol(c.target, placed.row, 0, 0, c.rows ? 1003 : 0, 0);
        copiedSymbol back;
        CopyRunSource source { *c.table, 0, 0, 0, 0 };
        ASSERT_TRUE(read_pageSymbol(source, back));
        EXPECT_EQ(back.symbol.logicStart, c.rows ? s.logicStart : 0);
        EXPECT_EQ(back.symbol.IOStart, c.rows ? s.IOStart : 0);
        // For the copy the expected value is an array of zeros, although the engraving itself
        // still travels in the run as content.
        EXPECT_EQ(back.symbol.gravyrID, c.rows ? s.gravyrID : decltype(s.gravyrID) {});
        EXPECT_EQ(back.textRow, c.rows ? textRow : 0);
    }
}
