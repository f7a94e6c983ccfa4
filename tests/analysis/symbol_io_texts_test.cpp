// Tests of the IO texts of placed symbols: an IO module shows where its channels are linked,
// its IO logic texts and its IO list entries (translated, on one line when the library asks);
// an IO point shows the entry of the module it is linked to; and the project check reports
// channels and entries that are linked to no symbol.
#include "analysis/check_commands.h"
#include "analysis/circuit_page_analysis.h"
#include "analysis/symbol_objects.h"
#include "analysis_page.h"
#include "formats/library/symbib_graphics_cache.h"
#include "model/bib_id.h"
#include "model/column_store.h"
#include "render/page_open.h"
#include "render/page_store.h"
#include "support/circuit_rows.h"
#include "support/page_rows.h"

#include <ostream>
#include <vector>

namespace
{

// One shown text: its content (empty for a reference text), point and kind, and for a
// reference text the position it leads to.
struct ShownText {
    // Left empty for a reference text, because shown() drops the content of kind 12 and compares
    // the target position instead.
    QString text;
    int x = 0;
    int y = 0;
    int kind = 0;
    int refX = 0;
    int refY = 0;
    // Member-by-member equality is what lets EXPECT_EQ compare whole vectors, so a text that is
    // missing, extra or out of order fails the test.
    bool operator==(const ShownText&) const = default;
};

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of ShownText; otherwise a failure would print raw bytes instead of the text and its point.
void PrintTo(const ShownText& t, std::ostream* os)
{
    *os << '"' << t.text.toStdString() << "\" at " << t.x << ',' << t.y << " kind " << t.kind << " ref "
        << t.refX << ',' << t.refY;
}

ShownText plain(const char* text, int x, int y)
{
    return { QString::fromUtf8(text), x, y, 2, 0, 0 };
}

ShownText reference(int x, int y, int refX, int refY)
{
    return { QString(), x, y, 12, refX, refY };
}

// The texts of the open page after its frame, in the order they were laid.
std::vector<ShownText> shown()
{
    std::vector<ShownText> out;
    // textNasta is the index after the last text, so the range is half-open and empty when nothing
    // was laid after the frame.
    for (int i = doc().openPage.textStart; i < doc().openPage.textNasta; ++i) {
        const textRecord& t = doc().openPage.e_txt[i];
        // Kind 12 is compared by where it leads. Other kinds are compared by their first string,
        // with the target set to zero to match plain().
        if (t.typ == 12)
            out.push_back(reference(t.X1, t.Y1, t.refX, t.refY));
        else
            out.push_back({ t.Text[0], t.X1, t.Y1, t.typ, 0, 0 });
    }
    return out;
}

class SymbolIoTextsTest : public AnalysisPageTest
{
protected:
    // The base fixture has to be set up first, since the rest changes the document it prepares.
    // The blank IO row takes the front of the list, so the entries added later get row numbers
    // above 0, and 0 can stand for "not linked" in fields such as refIO_EDO.
    void SetUp() override
    {
        AnalysisPageTest::SetUp();
        add_IOlistTyp(IOlistTyp {});
        // The project shows its second language; a missing translation shows the first one.
        doc().projectSetting.useTranslation = 1;
        doc().projectSetting.transUseDefault = true;
        logg_clear();
    }
    // The log and the graphics cache outlive the test object, so both are emptied here; otherwise
    // a later test would start with this test's elements in slot 1.
    void TearDown() override
    {
        logg_clear();
        symbolGraphicsCache().slots[1] = symbolGraphicsCacheSlot();
        AnalysisPageTest::TearDown();
    }
    // Gives cache slot 1 exactly these library elements. The slot is reset first so that header
    // values from an earlier case do not carry over, which means callers must set the header
    // through the returned reference after this call, not before.
    static symbolGraphicsCacheSlot& cache(std::vector<symbolFil> elements)
    {
        symbolGraphicsCacheSlot& slot = symbolGraphicsCache().slots[1];
        slot = symbolGraphicsCacheSlot();
        slot.elements = std::move(elements);
        // Counted from the slot's own vector, because the parameter has already been moved from.
        slot.elementCount = int(slot.elements.size());
        return slot;
    }
    // Places a symbol that serves as the target of a link. Its row goes into a logic row or into
    // refIO_EDS, and its x1 and y1 are what a reference text is expected to lead to.
    static int other(int x, int y)
    {
        pageSymbol_Memory s = symbolRecord(kPage, 140);
        s.x1 = x;
        s.y1 = y;
        return add_pageSymbol_Memory(s);
    }
    // Builds an active IO entry with its description in the first language only, so the second
    // language is empty unless the test fills it. eds is the row of the linked symbol, or 0 for
    // none; refIO_EDO is left for the caller.
    static IOlistTyp ioRow(
        const char* plint, const char* plc, const char* symbol, const char* description, int eds)
    {
        IOlistTyp io;
        io.aktiv = true;
        io.IOplint = QString::fromUtf8(plint);
        io.IOplc = QString::fromUtf8(plc);
        io.IOsymbol = QString::fromUtf8(symbol);
        io.IObeskrivning[0] = QString::fromUtf8(description);
        io.refIO_EDS = eds;
        return io;
    }
};

// x2 carries a number here rather than a coordinate: the group for element 110, and the entry
// within group ref for element 112. For elements 114 to 118 ref picks the IO entry, counted from
// 1.
symbolFil element(int typ, int x, int y, int ref, int x2 = 0)
{
    symbolFil e = libraryElement(typ, x, y, x2, 0, ref);
    return e;
}

TEST_F(SymbolIoTextsTest, AnIoModuleShowsItsChannelsLogicTextsAndIoEntries)
{
    const int contact = other(100000, 200000);
    const int sensor = other(300000, 400000);
    symbolGraphicsCacheSlot& slot = cache({
        element(110, 1000, 0, 0, 2), // the channel of group 2: its first row
        element(112, 2000, 0, 1, 2), // group 1, entry 2
        element(114, 3000, 0, 1), element(115, 3000, 1000, 1), element(116, 3000, 2000, 1),
        element(117, 3000, 3000, 1), element(118, 3000, 4000, 1), element(114, 4000, 0, 2),
        element(117, 4000, 3000, 2), element(115, 9000, 0, 1), // apart from its entry: shows nothing
    });
    // These two counts tell how many logic rows to skip before the groups. With 1 and 1 skipped,
    // group 1 (two rows) starts at logicStart + 2 and group 2 at logicStart + 4. Element 110 for
    // group 2 therefore reads the DQ0 row, and element 112 for group 1, entry 2 reads logicStart +
    // 3, which is DI1.
    slot.header.info_connections = 1;
    slot.header.info_ioAnslutningar = 1;
    slot.header.IO_parent_suppress_info_text = true;

    pageSymbol_Memory module = symbolRecord(kPage, 148);
    module.x1 = 500000;
    module.y1 = 500000;
    module.groupAntal[0] = 2;
    module.groupAntal[1] = 1;
    // The module is added before it is complete because its logic rows need its row number. Once
    // logicStart and IOStart are known, the record is written back with put_pageSymbol_Memory.
    const int row = add_pageSymbol_Memory(module);
    // One connection row and one IO connection row come before the groups' rows.
    module.logicStart = add_pageLogic(logicRecord(row, 120, 0));
    add_pageLogic(logicRecord(row, 120, 0));
    add_pageLogic(logicRecord(row, 110, 1, 0, QStringLiteral("DI0")));
    add_pageLogic(logicRecord(row, 110, 1, 0, QStringLiteral("DI1")));
    add_pageLogic(logicRecord(row, 110, 2, contact, QStringLiteral("DQ0")));
    IOlistTyp second = ioRow("X1:2", "", "", "Stop", 0);
    second.IObeskrivning[1] = QStringLiteral("Stopp");
    // The module stores just its first entry, and entry 2 is found as the row after it, so nothing
    // may be added to the IO list between these two calls.
    module.IOStart = add_IOlistTyp(ioRow("X1:1", "I0.0", "S1", "Start\u00a4button", sensor));
    add_IOlistTyp(second);
    put_pageSymbol_Memory(row, module);

    add_symbol_objects(row, module, 0, 1, false);

    // Each point is the module's origin plus the element's offset, for example 500000 + 3000 =
    // 503000. The second entry has a translation and shows "Stopp", while its blank fields have no
    // elements here.
    const std::vector<ShownText> expected {
        reference(501000, 500000, 100000, 200000),
        plain("DI1", 502000, 500000),
        plain("X1:1", 503000, 500000),
        plain("I0.0", 503000, 501000),
        plain("S1", 503000, 502000),
        plain("Start button", 503000, 503000), // the first language, on one line
        reference(503000, 504000, 300000, 400000),
        plain("X1:2", 504000, 500000),
        plain("Stopp", 504000, 503000),
    };
    EXPECT_EQ(shown(), expected);
    // Connection ends are numbered from 1, so a next index of 1 means that none was laid: the
    // elements include no connection, whatever the header's count says.
    EXPECT_EQ(page().connEndNasta, 1);
}

TEST_F(SymbolIoTextsTest, AnIoPointShowsTheEntryItIsLinkedTo)
{
    struct Case {
        const char* name;
        int kind;
        // When true, refIO_EDO of the symbol's own IO row holds the row of the module's entry;
        // when false it is 0.
        bool linked; // its own IO row leads to the module's entry
        std::vector<ShownText> texts;
    };
    // Only the linked IO point takes its texts from the module's entry and shows a reference. The
    // other two show their own "Q1" and "own" with no reference, although their IO row also names
    // the module in refIO_EDS. The third case shows that the link alone is not enough: the kind
    // must be 149.
    const Case cases[] = {
        { "a linked IO point", 149, true,
            { plain("5", 505000, 495000), plain("I0.3", 510000, 500000),
                plain("Motor\u00a4on", 510000, 502000), reference(510000, 504000, 700000, 800000),
                plain("1", 505000, 555000) } },
        { "an unlinked IO point", 149, false,
            { plain("5", 505000, 495000), plain("Q1", 510000, 500000), plain("own", 510000, 502000),
                plain("1", 505000, 555000) } },
        { "an IO module's IO connection", 148, true,
            { plain("5", 505000, 495000), plain("Q1", 510000, 500000), plain("own", 510000, 502000),
                plain("1", 505000, 555000) } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest has already run SetUp once; it runs again so that each case starts from a
        // newly prepared page, since shown() must return this case's texts alone.
        SetUp();
        symbolGraphicsCacheSlot& slot = cache({
            libraryElement(120, 0, -10000, 5000, -5000, 1), // the IO connection
            element(115, 10000, 0, 1), element(117, 10000, 2000, 1), element(118, 10000, 4000, 1),
            libraryElement(122, 0, 50000, 5000, 55000), // an ordinary connection
        });
        slot.header.info_connections = 1;
        slot.header.IO_parent_suppress_info_text = true; // only for the module's own entries
        const int module = other(700000, 800000);
        const int moduleEntry = add_IOlistTyp(ioRow("X2:3", "I0.3", "", "Motor\u00a4on", 0));
        pageSymbol_Memory point = symbolRecord(kPage, c.kind);
        point.x1 = 500000;
        point.y1 = 500000;
        const int row = add_pageSymbol_Memory(point);
        // Ordinary connections come first in the logic rows and IO connections follow. With
        // info_connections at 1, IO connection 1 is the row at logicStart + 1, which holds "5".
        point.logicStart = add_pageLogic(logicRecord(row, 122, 0, 0, QStringLiteral("1")));
        add_pageLogic(logicRecord(row, 120, 1, 0, QStringLiteral("5")));
        // The own texts differ from those of the module's entry, so the expected list reveals
        // which of the two rows was read.
        IOlistTyp own = ioRow("", "Q1", "", "own", module);
        own.refIO_EDO = c.linked ? moduleEntry : 0;
        point.IOStart = add_IOlistTyp(own);
        put_pageSymbol_Memory(row, point);

        add_symbol_objects(row, point, 0, 1, false);

        EXPECT_EQ(shown(), c.texts);
        // The IO connection does not count: the ordinary one still takes the first row.
        ASSERT_EQ(page().connEndNasta, 3);
        EXPECT_EQ(page().e_conn[1].logicRef, point.logicStart + 1);
        EXPECT_EQ(page().e_conn[2].logicRef, point.logicStart);
    }
}

TEST_F(SymbolIoTextsTest, TheProjectCheckReportsUnlinkedChannelsAndEntries)
{
    struct Case {
        const char* name;
        int kind;
        bool channels[2]; // linked to a symbol
        bool entries[2]; // linked to an EDS symbol
        bool emptyText;
        std::vector<qint32> codes;
    };
    // The codes depend on how many links are missing. One of two unlinked channels gives 3100 and
    // none linked gives 2102; for entries the same pair is 3106 and 2105. A total miss replaces
    // the partial code rather than adding to it, and the last case also fixes the order of the
    // findings.
    const Case cases[] = {
        { "all linked", 148, { true, true }, { true, true }, false, {} },
        { "a channel unlinked", 148, { true, false }, { true, true }, false, { 3100 } },
        { "no channel linked", 148, { false, false }, { true, true }, false, { 2102 } },
        { "a contact with no channel linked", 140, { false, false }, { true, true }, false, { 2102 } },
        { "an IO point's channels are not judged", 149, { false, false }, { true, true }, false, {} },
        { "an empty IO text", 148, { true, true }, { true, true }, true, { 3105 } },
        { "an entry unlinked", 148, { true, true }, { false, true }, false, { 3106 } },
        { "no entry linked", 148, { true, true }, { false, false }, false, { 2105 } },
        { "nothing linked", 148, { false, false }, { false, false }, true, { 2102, 3105, 2105 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        symbolGraphicsCacheSlot& slot = cache({
            element(110, 0, 0, 0, 1),
            element(110, 0, 1000, 0, 2),
            element(112, 0, 2000, 1, 1),
            element(114, 0, 3000, 1),
            element(118, 0, 4000, 1),
            element(114, 0, 5000, 2),
            element(118, 0, 6000, 2),
        });
        // No connection rows precede the groups here, so the channel of group 1 is at logicStart
        // itself and that of group 2, after one row, at logicStart + 1.
        slot.header.info_connections = 0;
        const int target = other(100000, 100000);
        pageSymbol_Memory s = symbolRecord(kPage, c.kind);
        s.groupAntal[0] = 1;
        s.groupAntal[1] = 1;
        const int row = add_pageSymbol_Memory(s);
        // The text is emptied on the channel of group 1 because element 112 shows group 1, entry
        // 1.
        s.logicStart = add_pageLogic(logicRecord(
            row, 110, 1, c.channels[0] ? target : 0, c.emptyText ? QString() : QStringLiteral("DI0")));
        add_pageLogic(logicRecord(row, 110, 2, c.channels[1] ? target : 0));
        s.IOStart = add_IOlistTyp(ioRow("X1:1", "", "", "", c.entries[0] ? target : 0));
        add_IOlistTyp(ioRow("X1:2", "", "", "", c.entries[1] ? target : 0));
        put_pageSymbol_Memory(row, s);

        // The final true asks for logging, unlike the tests above. The report runs after the
        // symbol's objects are added, since telling "some" from "none" needs every channel and
        // entry.
        add_symbol_objects(row, s, 0, 1, true);
        report_symbol_connections();

        EXPECT_EQ(loggedCodes(), c.codes);
        logg_clear();
    }
}

} // namespace

// The program's own path: the project check opens the page with logging and reports the module
// whose second entry is linked to no sensor; the user's opening shows the entries.
TEST(SymbolIoTextsOnAPage, TheCheckReportsAndTheOpenedPageShowsAnIoModulesEntries)
{
    // This test has no fixture, so it prepares the document, project lists and library state
    // itself and clears them again at its end.
    doc().replaceWithFresh();
    clear_project_lists();
    add_project_header_rows(20123456);
    addCircuitHeaderRows();
    add_IOlistTyp(IOlistTyp {});
    symbib_reset_state();
    doc().projectSetting.pageHeaderFil[1] = makeCircuitFrameLibrary(1, {});
    doc().libraryLoaded = true;
    symbolBib_v200 h = newHeader(148, QStringLiteral("IO module"));
    // The record number is taken before the record exists because the variant block needs it. The
    // block is appended next so that its start can be stored in the header, and only then is the
    // header added to the library.
    const qint32 id = symbibSlot(1).entryCount();
    std::vector<symbolFil> elements { libraryElement(114, 0, 0, 0, 0, 1),
        libraryElement(115, 0, 5000, 0, 0, 1), libraryElement(118, 0, 10000, 0, 0, 1),
        libraryElement(114, 30000, 0, 0, 0, 2), libraryElement(118, 30000, 10000, 0, 0, 2) };
    h.start_E1[1] = qint32(symbib_append_variant_block(1, id, 1, h, elements));
    const qint32 bibID = bibID_make(1, addObject(1, h));
    const int page = addTestPage({ 0, 0, 0, 1, 1 });

    pageSymbol_Memory sensor = symbolRecord(page + 100, 140); // on a page of its own
    sensor.x1 = 700000;
    sensor.y1 = 300000;
    const int sensorRow = add_pageSymbol_Memory(sensor);
    pageSymbol_Memory module = symbolRecord(page, 148);
    module.x1 = 100000;
    module.y1 = 100000;
    module.symbol_bibID = bibID;
    module.symbol_bibID_ID = 1;
    module.symbolID = QStringLiteral("A1");
    IOlistTyp first;
    first.aktiv = true;
    first.IOplint = QStringLiteral("X1:1");
    first.IOplc = QStringLiteral("I0.0");
    first.refIO_EDS = sensorRow;
    module.IOStart = add_IOlistTyp(first);
    IOlistTyp second;
    second.aktiv = true;
    second.IOplint = QStringLiteral("X1:2");
    // Added directly after the first entry so that it is the module's entry 2. Its refIO_EDS stays
    // 0 while the first entry is linked, which makes the finding 3106 and not 2105.
    add_IOlistTyp(second);
    add_pageSymbol_Memory(module);

    logg_clear();
    // The earlier analysis is kept and put back after the page is opened, because the installation
    // is shared with other tests.
    CircuitAnalysis* before = installCircuitAnalysis(&circuitAnalysisService());
    kontrollera_projekt();
    std::vector<std::pair<qint32, qint32>> onPages;
    // Findings without a page concern the project as a whole and are left out, so that the bare
    // test project does not affect the result.
    for (const CheckFinding& f : logg_findings())
        if (f.page > 0)
            onPages.emplace_back(f.code, f.page);
    EXPECT_EQ(onPages, (std::vector<std::pair<qint32, qint32>> { { 3106, page } }));

    oppnaSida(0, 0, 1, 1, -1, page, 1);
    installCircuitAnalysis(before);
    // The second entry's element 118 yields no reference because it has no sensor, so four texts
    // are expected from five elements.
    const std::vector<ShownText> expected { plain("X1:1", 100000, 100000), plain("I0.0", 100000, 105000),
        reference(100000, 110000, 700000, 300000), plain("X1:2", 130000, 100000) };
    EXPECT_EQ(shown(), expected);

    logg_clear();
    symbib_reset_state();
    doc().replaceWithFresh();
}
