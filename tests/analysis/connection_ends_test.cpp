// Tests of the page logic build: the ends each connection kind gives with their points, dots
// and origins, the display objects, the blocker's ends, pages without connections, black-box
// connections inside and outside a box, and a page with more ends than the list holds.
#include "analysis/connection_ends.h"
#include "analysis_page.h"
#include "model/open_page.h"
#include "support/circuit_rows.h"
#include "support/recorded_messages.h"

#include <vector>

namespace
{

class ConnectionEndsTest : public AnalysisPageTest
{
};

struct EndSeen {
    char16_t direction;
    int x;
    int y;
    int dotX;
    int dotY;
    bool operator==(const EndSeen&) const = default;
};

std::vector<EndSeen> endsSeen()
{
    std::vector<EndSeen> out;
    for (int i = 1; i < doc().openPage.connEndNasta; ++i) {
        const connEndRecord& e = doc().openPage.e_conn[i];
        out.push_back({ e.direction, e.x, e.y, e.dotX, e.dotY });
    }
    return out;
}

TEST_F(ConnectionEndsTest, EachKindGivesItsEndsOneUnitOffTheGraphicWithTheDotBeyond)
{
    const int dot = doc().projectSetting.connection_Point_size - 1;
    struct Case {
        const char* name;
        int kind;
        std::vector<EndSeen> ends;
    };
    const Case cases[] = {
        { "corner down-right", 32, { { u'z', 1000, 1001, 0, dot }, { u'y', 1001, 1000, dot, 0 } } },
        { "junction up-right-down", 36,
            { { u'x', 1000, 999, 0, -dot }, { u'y', 1001, 1000, dot, 0 }, { u'z', 1000, 1001, 0, dot } } },
        { "junction right-down-left", 43,
            { { u'y', 1001, 1000, dot, 0 }, { u'z', 1000, 1001, 0, dot }, { u'{', 999, 1000, -dot, 0 } } },
        { "blocker", 52,
            { { u'|', 1000, 1000, 0, 0 }, { u'}', 1000, 1000, 0, 0 }, { u'~', 1000, 1000, 0, 0 },
                { char16_t(127), 1000, 1000, 0, 0 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const int row = graphic(c.kind, 1000, 1000);
        build_page_logic(false);
        EXPECT_EQ(endsSeen(), c.ends);
        for (int i = 1; i < page().connEndNasta; ++i) {
            EXPECT_EQ(page().e_conn[i].originX, 1000);
            EXPECT_EQ(page().e_conn[i].originY, 1000);
            EXPECT_EQ(page().e_conn[i].logicRef > 0, c.kind != 52);
        }
        // One display object per graphic: kind, point, owned by its first logic row.
        ASSERT_EQ(page().objektNasta, 1);
        const objektRecord& g = page().e_gfx[0];
        EXPECT_EQ(g.typ, c.kind);
        EXPECT_EQ(g.x1, 1000);
        EXPECT_EQ(g.filID, row);
        EXPECT_EQ(g.refID, get_pageConnection(row).logicStart);
    }
}

TEST_F(ConnectionEndsTest, AConnectionLineGivesTwoLineEndsAtItsFirstPoint)
{
    const int row = line(5000, 7000, 9000, 7100);
    build_page_logic(false);
    EXPECT_EQ(endsSeen(), (std::vector<EndSeen> { { u'x', 5000, 7000, 0, 0 }, { u'z', 5000, 7000, 0, 0 } }));
    EXPECT_TRUE(page().e_conn[1].connectionLine);
    EXPECT_TRUE(page().e_conn[2].connectionLine);
    ASSERT_EQ(page().objektNasta, 1);
    EXPECT_EQ(page().e_gfx[0].typ, 53);
    EXPECT_EQ(page().e_gfx[0].x2, 9000); // the second point, snapped horizontal
    EXPECT_EQ(page().e_gfx[0].y2, 7000);
    EXPECT_EQ(page().e_gfx[0].filID, row);
}

TEST_F(ConnectionEndsTest, OnlyTheOpenPagesConnectionsCount)
{
    build_page_logic(false);
    EXPECT_EQ(page().connEndNasta, 1);
    EXPECT_EQ(page().objektNasta, 0);

    doc().pageSetting.ref_nuSida = kPage + 1;
    graphic(32, 1000, 1000);
    doc().pageSetting.ref_nuSida = kPage;
    build_page_logic(false);
    EXPECT_EQ(page().connEndNasta, 1);
    EXPECT_EQ(page().objektNasta, 0);
}

TEST_F(ConnectionEndsTest, APageWithMoreEndsThanTheListHoldsStopsAtTheListsEndAndSaysSo)
{
    ScopedMessageWindows windows;
    // 3,400 junctions of three ends each: 10,200 ends for a list of 10,000.
    for (int i = 0; i < 3400; ++i)
        graphic(36, 100000 + (i % 60) * 100000, 100000 + (i / 60) * 100000);
    build_page_logic(false);
    EXPECT_EQ(page().connEndNasta, decltype(page().e_conn)::capacity);
    EXPECT_EQ(windows.errors, QList<int> { kOpenPageFullError });
    // The last end written is a real one, not a stray write beyond the list.
    EXPECT_GT(page().e_conn[page().connEndNasta - 1].logicRef, 0);
}

TEST_F(ConnectionEndsTest, ABlackBoxConnectionHasAnEndOnlyInsideABlackBox)
{
    ScopedMessageWindows windows;
    // A black box's outline as the symbol step lays it, store row 7.
    objektRecord box;
    box.aktiv = true;
    box.typ = 10;
    box.x1 = 100000;
    box.y1 = 100000;
    box.x2 = 300000;
    box.y2 = 200000;
    box.filID = 7;
    append_objektRecord(box);
    page().objektStart = 0;
    const int logicRow
        = add_pageLogic(logicRecord(0, 121, pageLogic_group_blackBoxConnection, 0, QStringLiteral("X1:1")));
    pageConnection c = connectionRecord(kPage, 81, 300000, 150000, logicRow);
    const int inside = add_pageConnection(c);
    pageLogic outsideLogic = get_pageLogic(logicRow);
    const int outsideRow = add_pageLogic(outsideLogic);
    c.x1 = 400000;
    c.logicStart = outsideRow;
    add_pageConnection(c);

    build_page_logic(false);
    EXPECT_EQ(get_pageLogic(logicRow).info_RefID, 7); // the box on the box's edge, bounds included
    EXPECT_EQ(get_pageLogic(outsideRow).info_RefID, 0);
    ASSERT_EQ(page().connEndNasta, 2);
    EXPECT_EQ(page().e_conn[1].logicRef, logicRow);
    EXPECT_EQ(page().e_conn[1].direction, u'y');
    // Without its library symbol each connection shows error 600 and a placeholder named after it.
    EXPECT_EQ(windows.errors, (QList<int> { 600, 600 }));
    bool named = false;
    for (int t = 0; t < page().textNasta; ++t)
        named
            = named || (page().e_txt[t].Text[0] == QStringLiteral("X1:1") && page().e_txt[t].FilID == inside);
    EXPECT_TRUE(named);
}

} // namespace
