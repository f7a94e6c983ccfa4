// Tests of the connection ends and texts of placed symbols built from their library elements:
// a symbol's ends and connection names, a terminal's hidden point that still counts in the
// numbering, an offline symbol without ends and with its arrow, and the field texts.
#include "analysis/symbol_objects.h"
#include "analysis_page.h"
#include "formats/library/symbib_graphics_cache.h"
#include "support/circuit_rows.h"

#include <vector>

namespace
{

class SymbolObjectsTest : public AnalysisPageTest
{
protected:
    void TearDown() override
    {
        symbolGraphicsCache().slots[1] = symbolGraphicsCacheSlot();
        AnalysisPageTest::TearDown();
    }
    // Cache slot 1 as a symbol with a connection point up at (0, -50000) and one down at
    // (0, 50000), each with its name beside it, and a field text of the designation.
    static int cachedSymbol()
    {
        symbolGraphicsCacheSlot& slot = symbolGraphicsCache().slots[1];
        slot = symbolGraphicsCacheSlot();
        slot.bibID = 77;
        slot.variant = 1;
        slot.elements = { libraryElement(120, 0, -50000, 5000, -40000),
            libraryElement(122, 0, 50000, 5000, 40000), libraryElement(132, 30000, 0, 0, 0) };
        slot.elementCount = int(slot.elements.size());
        slot.header.info_connections = 2;
        return 1;
    }
    // A placed symbol of `kind` at (500000, 500000) with logic rows named "11" and "12".
    static int placed(int kind, bool offline = false, bool upShown = true)
    {
        pageSymbol_Memory s = symbolRecord(kPage, kind);
        const int row = add_pageSymbol_Memory(s);
        s.x1 = 500000;
        s.y1 = 500000;
        s.symbolID = QStringLiteral("K1");
        s.visaSymbolID = true;
        s.offline = offline;
        s.plint120 = upShown;
        s.plint122 = true;
        s.plintNr = QStringLiteral("7");
        s.connections = 2;
        s.logicStart = add_pageLogic(logicRecord(row, 120, 1, 0, QStringLiteral("11")));
        add_pageLogic(logicRecord(row, 122, 2, 0, QStringLiteral("12")));
        put_pageSymbol_Memory(row, s);
        return row;
    }
    // A coil whose symbol shows (or hides) its cross reference, its connection linked to the
    // symbol in row `contactRow` (0: linked to nothing), cached in slot 1 with the cross
    // reference's text at (20000, 30000).
    static int coilLinkedTo(int contactRow, bool shown)
    {
        pageSymbol_Memory coil = symbolRecord(kPage, 141);
        coil.visaKorsreferens = shown;
        const int coilRow = add_pageSymbol_Memory(coil);
        coil.logicStart = add_pageLogic(logicRecord(coilRow, 120, 1, contactRow));
        put_pageSymbol_Memory(coilRow, coil);
        symbolGraphicsCacheSlot& slot = symbolGraphicsCache().slots[1];
        slot.elements = { libraryElement(141, 0, 0, 20000, 30000) };
        slot.elementCount = 1;
        return coilRow;
    }
    static std::vector<QString> texts()
    {
        std::vector<QString> out;
        for (int t = 0; t < page().textNasta; ++t)
            out.push_back(page().e_txt[t].Text[0]);
        return out;
    }
};

TEST_F(SymbolObjectsTest, ConnectionPointsGiveEndsAndNames)
{
    struct Case {
        const char* name;
        int kind;
        bool offline;
        bool upShown;
        std::vector<std::pair<char16_t, int>> ends; // direction and y of each end
        std::vector<QString> texts;
    };
    const Case cases[] = {
        { "a contact", 140, false, true, { { u'x', 450000 }, { u'z', 550000 } },
            { QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("-K1") } },
        { "an offline contact keeps its names", 140, true, true, {},
            { QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("-K1") } },
        { "a terminal with its upper point hidden", 142, false, false, { { u'z', 550000 } },
            { QStringLiteral("7"), QStringLiteral("-K1") } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const int row = placed(c.kind, c.offline, c.upShown);
        const int slot = cachedSymbol();
        add_symbol_objects(row, get_pageSymbol_Memory(row), 0, slot, false);
        std::vector<std::pair<char16_t, int>> ends;
        for (int i = 1; i < page().connEndNasta; ++i) {
            ends.emplace_back(page().e_conn[i].direction, page().e_conn[i].y);
            EXPECT_EQ(page().e_conn[i].x, 500000);
        }
        EXPECT_EQ(ends, c.ends);
        // The hidden point still counts: the lower point's end is the symbol's second row.
        if (c.kind == 142) {
            EXPECT_EQ(page().e_conn[1].logicRef, get_pageSymbol_Memory(row).logicStart + 1);
        }
        EXPECT_EQ(texts(), c.texts);
        // An offline symbol shows an arrow pointing at it, owned by it.
        int arrows = 0;
        for (int i = 0; i < page().objektNasta; ++i) {
            const objektRecord& g = page().e_gfx[i];
            if (g.typ == 7 && g.filID == row && g.x1 == 505000 && g.y1 == 500000)
                ++arrows;
        }
        EXPECT_EQ(arrows, c.offline ? 1 : 0);
    }
}

TEST_F(SymbolObjectsTest, ALibraryTextShowsItsTranslationForTheLanguageInUse)
{
    // Project slot 1 holds language 46, which library 1 keeps in its slot 2.
    doc().projectSetting.useTranslation = 1;
    doc().projectSetting.translationLang[1] = 46;
    doc().libSlotMap[1][1] = 2;
    struct Case {
        const char* name;
        QString translation;
        int language;
        bool matches; // the shown text is the translation
    };
    const Case cases[] = {
        { "translated", QStringLiteral("Motor sv"), 46, true },
        { "another language only", QStringLiteral("Moteur"), 33, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page().textNasta = 0;
        symbolGraphicsCacheSlot& slot = symbolGraphicsCache().slots[1];
        symbolFil text = libraryElement(6, 0, 0, 0, 0);
        text.text = QStringLiteral("Motor");
        text.x3 = 1;
        symbolFil translation = libraryElement(-6, 0, 0, 0, 0);
        translation.y3 = c.language;
        translation.text = c.translation;
        slot.elements = { text, translation };
        slot.elementCount = 2;
        pageSymbol_Memory s = symbolRecord(kPage, 140);
        s.symbol_bibID = 5; // library 1
        const int row = add_pageSymbol_Memory(s);
        add_symbol_objects(row, s, 0, 1, false);
        ASSERT_EQ(texts().size(), 1u);
        EXPECT_EQ(texts()[0] == c.translation, c.matches);
        EXPECT_EQ(texts()[0] == QStringLiteral("Motor"), !c.matches);
    }
}

TEST_F(SymbolObjectsTest, AMissingTranslationIsLoggedOncePerLibrarySymbol)
{
    doc().projectSetting.useTranslation = 1;
    doc().projectSetting.translationLang[1] = 46;
    doc().libSlotMap[1][1] = 2;
    symbolGraphicsCacheSlot& slot = symbolGraphicsCache().slots[1];
    slot.header.symbolNamn = QStringLiteral("MOTOR");
    symbolFil text = libraryElement(6, 0, 0, 0, 0);
    text.text = QStringLiteral("Motor");
    text.x3 = 1;
    symbolFil empty = libraryElement(-6, 0, 0, 0, 0);
    empty.y3 = 46;
    slot.elements = { text, empty };
    slot.elementCount = 2;
    logg_clear();
    // Two placed symbols of the same library symbol, in the project check and when the user
    // opens the page.
    for (const bool log : { true, true, false }) {
        pageSymbol_Memory s = symbolRecord(kPage, 140);
        s.symbol_bibID = 5; // library 1
        add_symbol_objects(add_pageSymbol_Memory(s), s, 0, 1, log);
    }
    ASSERT_EQ(logg_findings().size(), 1u);
    EXPECT_EQ(logg_findings()[0].code, 2135);
    logg_clear();
}

TEST_F(SymbolObjectsTest, ADipSwitchDrawsTheGraphicsOfItsSetting)
{
    struct Case {
        bool on;
        int drawnWhen; // element textJust: 2 drawn when on, 1 when off
        bool drawn;
    };
    const Case cases[] = { { true, 2, true }, { false, 2, false }, { false, 1, true }, { true, 1, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.on << " " << c.drawnWhen);
        page().objektNasta = 0;
        symbolGraphicsCacheSlot& slot = symbolGraphicsCache().slots[1];
        symbolFil lever = libraryElement(2, 0, 0, 10000, 10000, 0, 3); // switch 3
        lever.textJust = c.drawnWhen;
        slot.elements = { lever };
        slot.elementCount = 1;
        pageSymbol_Memory s = symbolRecord(kPage, 140);
        s.DIP_setting[2] = c.on;
        add_symbol_objects(add_pageSymbol_Memory(s), s, 0, 1, false);
        EXPECT_EQ(page().objektNasta, c.drawn ? 1 : 0);
    }
}

TEST_F(SymbolObjectsTest, ACoilShowsWhereItsLinkedContactLies)
{
    pageSymbol_Memory contact = symbolRecord(kPage + 1, 143);
    contact.x1 = 700000;
    contact.y1 = 300000;
    const int contactRow = add_pageSymbol_Memory(contact);
    const int coilRow = coilLinkedTo(contactRow, true);
    add_symbol_objects(coilRow, get_pageSymbol_Memory(coilRow), 0, 1, false);
    ASSERT_EQ(page().textNasta, 1);
    const textRecord& t = page().e_txt[0];
    EXPECT_EQ(t.typ, 12);
    EXPECT_EQ(t.X1, 20000);
    EXPECT_EQ(t.Y1, 30000);
    EXPECT_EQ(t.refSida, kPage + 1);
    EXPECT_EQ(t.refX, 700000);
    EXPECT_EQ(t.refY, 300000);
}

// The check reports a coil or contact that shows a cross reference but is linked to nothing;
// one whose cross reference is hidden shows nothing to be wrong and is not reported.
TEST_F(SymbolObjectsTest, OnlyAShownCrossReferenceLinkedToNothingIsReported)
{
    struct Case {
        const char* name;
        bool shown;
        bool linked;
        std::vector<qint32> codes;
    };
    const Case cases[] = {
        { "shown, linked to nothing", true, false, { 2101 } },
        { "hidden, linked to nothing", false, false, {} },
        { "shown and linked", true, true, {} },
        { "hidden and linked", false, true, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logg_clear();
        const int contactRow = add_pageSymbol_Memory(symbolRecord(kPage, 143));
        const int coilRow = coilLinkedTo(c.linked ? contactRow : 0, c.shown);
        add_symbol_objects(coilRow, get_pageSymbol_Memory(coilRow), 0, 1, true);
        EXPECT_EQ(loggedCodes(), c.codes);
    }
    logg_clear();
}

TEST_F(SymbolObjectsTest, ASymbolStoredWithoutLogicRowsTouchesNoOtherRows)
{
    // Another object's rows come first in the table.
    const int other = add_pageLogic(logicRecord(99, 123, 1, 0, QStringLiteral("other")));
    add_pageLogic(logicRecord(99, 121, 2, 0, QStringLiteral("other")));
    pageSymbol_Memory s = symbolRecord(kPage, 140);
    s.connections = 2;
    const int row = add_pageSymbol_Memory(s);
    add_symbol_objects(row, s, 0, cachedSymbol(), false);
    EXPECT_EQ(page().connEndNasta, 1);
    EXPECT_EQ(get_pageLogic(other).typ, 123);
    EXPECT_EQ(get_pageLogic(other + 1).typ, 121);
}

} // namespace

TEST_F(SymbolObjectsTest, TheProjectCheckJudgesConnectionPointsByThePairing)
{
    struct Case {
        const char* name;
        int kind;
        bool offline;
        bool connected;
        bool nameless;
        std::vector<qint32> codes;
    };
    const Case cases[] = {
        { "a connected contact", 140, false, true, false, {} },
        { "an unconnected contact", 140, false, false, false, { 3103 } },
        { "an offline contact", 140, true, false, false, {} },
        { "a connected contact with a nameless point", 140, false, true, true, { 3104 } },
        { "an unconnected terminal", 142, false, false, false, { 2104 } },
        { "a connected terminal", 142, false, true, false, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logg_clear();
        const int slot = cachedSymbol();
        const int row = placed(c.kind, c.offline);
        const pageSymbol_Memory s = get_pageSymbol_Memory(row);
        if (c.nameless) {
            pageLogic l = get_pageLogic(s.logicStart);
            l.text.clear();
            put_pageLogic(s.logicStart, l);
        }
        add_symbol_objects(row, s, 0, slot, true);
        // What the pairing of this opening found.
        for (int r = s.logicStart; r <= s.logicStart + 1; ++r) {
            pageLogic l = get_pageLogic(r);
            l.connectionRef = c.connected ? 1 : 0;
            put_pageLogic(r, l);
        }
        report_symbol_connections();
        EXPECT_EQ(loggedCodes(), c.codes);
    }
    logg_clear();
}
