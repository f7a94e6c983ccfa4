// Tests of black boxes on a circuit page: the rectangle with a connection point on its edge
// wired to the page, the text placement modes with their offsets written back (an unknown mode
// placing as mode 0), the texts at stored offsets, and the check of the box's engravings.
#include "analysis/black_boxes.h"
#include "analysis/circuit_page_analysis.h"
#include "analysis_page.h"
#include "model/bib_id.h"
#include "model/symbib_types.h"
#include "support/circuit_rows.h"
#include "support/recorded_messages.h"

namespace
{

// A box on `page` from (100000, 100000) to (300000, 200000) showing its ID "A1" (size 20000,
// gap 5000).
int box(int page, int mode, bool fixed = false)
{
    pageSymbol_Memory s;
    s.aktiv = true;
    s.typ = 10;
    s.page_Ref = page;
    s.x1 = 100000;
    s.y1 = 100000;
    s.visaSymbolID = true;
    s.symbolID = QStringLiteral("A1");
    s.groupAntal[0] = 300000;
    s.groupAntal[1] = 200000;
    s.groupAntal[2] = fixed ? 1 : 0;
    s.groupAntal[3] = 5000;
    s.groupAntal[14] = 20000; // ID size
    s.groupAntal[17] = 7000; // ID dx
    s.groupAntal[18] = 9000; // ID dy
    s.groupAntal[19] = mode;
    return add_pageSymbol_Memory(s);
}

class BlackBoxesTest : public AnalysisPageTest
{
protected:
    static const textRecord* textOf(const QString& text)
    {
        for (int t = 0; t < page().textNasta; ++t)
            if (page().e_txt[t].Text[0] == text)
                return &page().e_txt[t];
        return nullptr;
    }
};

TEST_F(BlackBoxesTest, AConnectionPointOnTheBoxEdgeIsWiredToThePage)
{
    ScopedMessageWindows windows; // the point's library symbol is missing: error 600
    const int b = box(kPage, 0);
    const int logicRow = add_pageLogic(logicRecord(0, 121, 99995, 0, QStringLiteral("1")));
    add_pageConnection(connectionRecord(kPage, 81, 300000, 150000, logicRow));
    pageLogic l = get_pageLogic(logicRow);
    l.symbol_Ref = doc().store.table(StoreFamily::pageConnection).rowCount() - 1;
    put_pageLogic(logicRow, l);
    const int corner = graphic(33, 400000, 150000);

    ASSERT_TRUE(analyse_circuit_logic(false, true, true));
    EXPECT_EQ(page().e_gfx[0].typ, 10);
    EXPECT_EQ(page().e_gfx[0].filID, b);
    EXPECT_EQ(get_pageLogic(logicRow).info_RefID, b);
    EXPECT_EQ(get_pageLogic(logicRow).connectionRef, endRow(corner, 123));
    EXPECT_EQ(get_pageLogic(endRow(corner, 123)).connectionRef, logicRow);
    bool wired = false;
    for (int i = 0; i < page().objektNasta; ++i) {
        const objektRecord& e = page().e_gfx[i];
        wired = wired || (e.typ == 31 && e.x1 == 300000 && e.y1 == 150000 && e.y2 == 150000);
    }
    EXPECT_TRUE(wired);
    EXPECT_EQ(windows.errors, QList<int> { 600 });
}

TEST_F(BlackBoxesTest, TextsArePlacedByModeAndTheOffsetsWrittenBack)
{
    struct Case {
        int mode;
        bool fixed;
        int x, y, just;
    };
    const Case cases[] = {
        { 0, false, 95000, 100000, 3 }, { 5, false, 105000, 105000, 1 },
        { 11, false, 200000, 140000, 2 }, // centred: the middle minus half the block
        { 21, false, 305000, 180000, 1 }, { 99, false, 95000, 100000, 3 }, // unknown: as mode 0
        { 99, true, 107000, 109000, 0 }, // stored offsets
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        SetUp();
        const int row = box(kPage, c.mode, c.fixed);
        ASSERT_GE(add_blackBox_objects(row, false), 0);
        const textRecord* id = textOf(QStringLiteral("-A1"));
        ASSERT_NE(id, nullptr);
        EXPECT_EQ(id->X1, c.x);
        EXPECT_EQ(id->Y1, c.y);
        EXPECT_EQ(id->Just, c.just);
        const pageSymbol_Memory s = get_pageSymbol_Memory(row);
        EXPECT_EQ(s.groupAntal[17], c.x - 100000);
        EXPECT_EQ(s.groupAntal[18], c.y - 100000);
        // The companion keeps where the ID text went.
        EXPECT_EQ(page().e_txt[page().e_gfx[1].x2].Text[0], QStringLiteral("-A1"));
    }
}

// A box's engraving is checked against the library when the page opens: one whose library
// object is withdrawn or being withdrawn moves to the alternative it names, whether the page is
// opened for the user or by the project check; other faults show an error to the user and are
// logged by the check.
class BlackBoxEngravingsTest : public AnalysisLibraryLogTest
{
};

TEST_F(BlackBoxEngravingsTest, AreCheckedAgainstTheLibraryAndMovedToTheirAlternatives)
{
    auto engraving = [](qint32 typ, qint32 status, qint32 alternative) {
        symbolBib_v200 h = newHeader(typ, QStringLiteral("G%1-%2").arg(typ).arg(status));
        h.status = status;
        h.alternativ = alternative;
        return addObject(1, h);
    };
    const qint32 alternative = engraving(symbibTyp_engraving, 0, 0);
    struct Case {
        const char* name;
        qint32 typ, status;
        bool withAlternative;
        QList<int> errors; // opened for the user
        std::vector<qint32> logged; // opened by the project check
        bool moved;
    };
    const Case cases[] = {
        { "an engraving in use", symbibTyp_engraving, 0, false, {}, {}, false },
        { "not an engraving", 140, 0, false, { 628 }, { 1132 }, false },
        { "withdrawn, with an alternative", symbibTyp_engraving, 2, true, {}, {}, true },
        { "being withdrawn, with an alternative", symbibTyp_engraving, 1, true, {}, {}, true },
        { "withdrawn", symbibTyp_engraving, 2, false, { 629 }, { 1133 }, false },
        { "being withdrawn", symbibTyp_engraving, 1, false, {}, { 2122 }, false },
    };
    for (const Case& c : cases) {
        const qint32 record = engraving(c.typ, c.status, c.withAlternative ? alternative : 0);
        const qint32 placed = bibID_make(1, record);
        const qint32 expected = c.moved ? bibID_make(1, alternative) : placed;
        for (const bool log : { false, true }) {
            SCOPED_TRACE(testing::Message() << c.name << (log ? ", project check" : ", opened"));
            symbolGravyrTyp_v2 g;
            g.aktiv = true;
            g.gravyrID = placed;
            const int row = box(kPage, 0);
            pageSymbol_Memory s = get_pageSymbol_Memory(row);
            s.gravyrID[1] = add_symbolGravyrTyp_v2(g); // the box's second engraving
            put_pageSymbol_Memory(row, s);
            logg_clear();
            ScopedMessageWindows shown;
            ASSERT_GE(add_blackBox_objects(row, log), 0);
            EXPECT_EQ(shown.errors, log ? QList<int>() : c.errors);
            EXPECT_EQ(loggedCodes(), log ? c.logged : std::vector<qint32>());
            for (const CheckFinding& f : logg_findings())
                EXPECT_EQ(std::vector<qint32>({ f.page, f.x, f.y }),
                    std::vector<qint32>({ kPage, 100000, 100000 }));
            EXPECT_EQ(get_symbolGravyrTyp_v2(s.gravyrID[1]).gravyrID, expected);
        }
    }
}

} // namespace
