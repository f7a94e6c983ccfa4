// Tests of the wire objects built from paired ends: straight wires under each jump setting,
// the gaps and arcs where a horizontal wire jumps over vertical ones (and the other way round),
// wires towards connection lines and with the cable line type, and line types reset per page.
#include "analysis/wire_objects.h"
#include "analysis_page.h"

#include <vector>

namespace
{

class WireObjectsTest : public AnalysisPageTest
{
protected:
    void SetUp() override
    {
        AnalysisPageTest::SetUp();
        doc().projectSetting.jumpObjekt_size = 10000;
        doc().projectSetting.wire_line_type = 11;
        doc().projectSetting.cable_line_type = 3;
    }
    // A wire between two facing ends at (x1, y1) and (x2, y2).
    void wire(int x1, int y1, int x2, int y2, bool lineEnd = false, int lineType = 0)
    {
        const bool vertical = x1 == x2;
        const qint32 a = m_nextRow++;
        const qint32 b = m_nextRow++;
        append_connEndRecord(connEndRecord { .logicRef = a,
            .direction = vertical ? u'z' : u'y',
            .x = x1,
            .y = y1,
            .connectionLine = lineEnd,
            .partnerRow = b,
            .lineType = lineType });
        append_connEndRecord(connEndRecord {
            .logicRef = b, .direction = vertical ? u'x' : u'{', .x = x2, .y = y2, .partnerRow = a });
    }
    struct Seen {
        int typ, x1, y1, x2, y2;
        bool operator==(const Seen&) const = default;
    };
    static std::vector<Seen> objects()
    {
        std::vector<Seen> out;
        for (int i = 0; i < page().objektNasta; ++i) {
            const objektRecord& e = page().e_gfx[i];
            out.push_back({ e.typ, e.x1, e.y1, e.x2, e.y2 });
        }
        return out;
    }

private:
    qint32 m_nextRow = 10;
};

TEST_F(WireObjectsTest, WiresJumpWhereTheyCrossByTheJumpSetting)
{
    struct Case {
        const char* name;
        int use;
        std::vector<Seen> objects;
    };
    const Case cases[] = {
        { "no marks", 0,
            { { 31, 300000, 0, 300000, 1000000 }, { 31, 700000, 0, 700000, 1000000 },
                { 31, 0, 500000, 1000000, 500000 } } },
        { "horizontal jumps over vertical", 1,
            { { 31, 300000, 0, 300000, 1000000 }, { 31, 700000, 0, 700000, 1000000 },
                { 18, 290000, 500000, 310000, 500000 }, { 18, 690000, 500000, 710000, 500000 },
                { 31, 0, 500000, 290000, 500000 }, { 31, 310000, 500000, 690000, 500000 },
                { 31, 710000, 500000, 1000000, 500000 } } },
        { "vertical jumps over horizontal", 2,
            { { 31, 0, 500000, 1000000, 500000 }, { 18, 300000, 510000, 300000, 490000 },
                { 31, 300000, 0, 300000, 490000 }, { 31, 300000, 510000, 300000, 1000000 },
                { 18, 700000, 510000, 700000, 490000 }, { 31, 700000, 0, 700000, 490000 },
                { 31, 700000, 510000, 700000, 1000000 } } },
        { "unknown setting", 3, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        doc().projectSetting.jumpObjekt_use = c.use;
        wire(300000, 0, 300000, 1000000);
        wire(700000, 0, 700000, 1000000);
        wire(0, 500000, 1000000, 500000);
        add_jump_marks();
        EXPECT_EQ(objects(), c.objects);
    }
}

TEST_F(WireObjectsTest, AWireOnlyTouchingAnotherGetsNoMark)
{
    doc().projectSetting.jumpObjekt_use = 1;
    wire(300000, 0, 300000, 1000000);
    wire(300000, 500000, 900000, 500000); // starts on the vertical wire
    add_jump_marks();
    for (const Seen& s : objects())
        EXPECT_NE(s.typ, 18);
    EXPECT_EQ(objects().size(), 2u);
}

TEST_F(WireObjectsTest, AWireGetsItsKindFromLineEndsAndItsLineTypeFromTheCableMark)
{
    doc().projectSetting.jumpObjekt_use = 0;
    wire(0, 0, 0, 100000);
    wire(200000, 0, 200000, 100000, true);
    wire(400000, 0, 400000, 100000, false, 1);
    add_jump_marks();
    ASSERT_EQ(page().objektNasta, 3);
    EXPECT_EQ(page().e_gfx[0].typ, 31);
    EXPECT_EQ(page().e_gfx[0].lineType, 11);
    EXPECT_EQ(page().e_gfx[1].typ, 30);
    EXPECT_EQ(page().e_gfx[2].lineType, 3);
    EXPECT_TRUE(page().e_gfx[0].lock);
}

TEST_F(WireObjectsTest, LineTypesOfTheOpenPagesConnectionsAreReset)
{
    const int here = graphic(32, 1000, 1000);
    doc().pageSetting.ref_nuSida = kPage + 1;
    const int there = graphic(32, 1000, 1000);
    doc().pageSetting.ref_nuSida = kPage;
    for (int row : { endRow(here, 121), endRow(there, 121) }) {
        pageLogic l = get_pageLogic(row);
        l.line_type_connection = 1;
        put_pageLogic(row, l);
    }
    clear_page_line_types();
    EXPECT_EQ(get_pageLogic(endRow(here, 121)).line_type_connection, 0);
    EXPECT_EQ(get_pageLogic(endRow(there, 121)).line_type_connection, 1);
}

// A chain from a symbol's connection runs as a cable (line type 1 on every row of it, and on its
// connection ends) when it reaches a symbol of another installation or location, or starts at a
// symbol in an external location; a chain within one place stays a wire.
TEST_F(WireObjectsTest, ChainsLeavingTheirSymbolsPlaceAreMarkedAsCables)
{
    struct Case {
        const char* name;
        int farInst, farLoc;
        int externalLoc;
        int lineType;
    };
    const std::vector<Case> cases = {
        { "same place", 1, 2, 0, 0 },
        { "other installation", 5, 2, 0, 1 },
        { "other location", 1, 7, 0, 1 },
        { "external location", 1, 2, 2, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc().replaceWithFresh();
        AnalysisPageTest::SetUp();
        doc().projectSetting.external_locations[3] = c.externalLoc;
        const auto symbol = [](int inst, int loc, int direction) {
            pageSymbol_Memory s;
            s.aktiv = true;
            s.typ = 140;
            s.page_Ref = kPage;
            s.inst_Ref = inst;
            s.loc_Ref = loc;
            const int row = add_pageSymbol_Memory(s);
            s.logicStart = add_pageLogic(logicRecord(row, direction, 1));
            s.connections = 1;
            put_pageSymbol_Memory(row, s);
            return s.logicStart;
        };
        const int near = symbol(1, 2, 121);
        const int far = symbol(c.farInst, c.farLoc, 123);
        // The wire runs through a straight connection graphic between the two.
        const int g = add_pageConnection(connectionRecord(kPage, 32, 500, 500));
        const int in = add_pageLogic(logicRecord(g, 123, 99999));
        const int out = add_pageLogic(logicRecord(g, 121, 99999, in));
        pageLogic inRow = get_pageLogic(in);
        inRow.info_RefID = out;
        put_pageLogic(in, inRow);
        connectLogicRows(near, in);
        connectLogicRows(out, far);
        append_connEndRecord(connEndRecord { .logicRef = near });
        set_connection_line_types(false);
        for (const int row : { near, in, out, far })
            EXPECT_EQ(get_pageLogic(row).line_type_connection, c.lineType) << row;
        EXPECT_EQ(page().e_conn[1].lineType, c.lineType);
    }
}

} // namespace
