// Tests of the grip squares: where the squares of a selected graphic object or picture lie by
// its kind and turn.
#include "model/open_page.h"
#include "model/project_document.h"
#include "render/device_output.h"
#include "render/output_modes.h"
#include "render/page_entries.h"
#include "render/selection_marks.h"

#include <QPoint>
#include <gtest/gtest.h>
#include <vector>

namespace
{

// Records the centre of every grip square: each square is four lines, the first of which
// starts at its top left corner.
class GripRecorder : public DeviceOutput
{
public:
    // Only the first of each four lines is recorded, and its start is moved by half a grip in x
    // and y to reach the centre. Centres are kept in drawing order, so the tests compare the order
    // of the grips as well as their places.
    void line(int x1, int y1, int, int) override
    {
        if (m_lines++ % 4 == 0)
            centres.emplace_back(x1 + kGripHalfSize, y1 + kGripHalfSize);
    }
    void pixel(int, int) override { }
    void fillPixel(int, int) override { }
    std::vector<QPoint> centres;

private:
    // Never reset, so every check takes a new recorder. A number of lines that is not a multiple
    // of four would shift every later centre.
    int m_lines = 0;
};

// One device pixel is 1000 world units.
class SelectionMarksTest : public ::testing::Test
{
protected:
    // The document and the render state outlive a test, so both are set up afresh here and put
    // back in TearDown. With a zoom factor of 1000, a world coordinate of 10000 is expected at
    // pixel 10.
    void SetUp() override
    {
        doc().replaceWithFresh();
        renderState() = {};
        renderState().outputMode = outputMode_screen;
        renderState().zoomFactor = 1000;
    }
    void TearDown() override
    {
        renderState() = {};
        doc().replaceWithFresh();
    }
};

TEST_F(SelectionMarksTest, GraphicObjectsShowTheirGripsByKind)
{
    struct Case {
        const char* name;
        objektRecord e;
        std::vector<QPoint> grips;
    };
    // The ellipse's second point gives its half axes measured from the centre: 60 - 50 = 10 and 70
    // - 50 = 20, hence the box from (40, 30) to (60, 70). A wedge is mirrored across its longer
    // extent: 30 wide and 10 high turns y 30 into 10 about y 20, while 10 wide and 30 high turns x
    // 20 into 0 about x 10.
    const Case cases[] = {
        { "rectangle: four corners", graphicEntry(1, 10000, 20000, 30000, 40000),
            { { 10, 20 }, { 30, 20 }, { 10, 40 }, { 30, 40 } } },
        { "line: both ends", graphicEntry(2, 10000, 20000, 30000, 40000), { { 10, 20 }, { 30, 40 } } },
        { "ellipse: its bounding box", graphicEntry(3, 50000, 50000, 60000, 70000),
            { { 40, 30 }, { 40, 70 }, { 60, 70 }, { 60, 30 } } },
        { "wide wedge: mirrored about the horizontal", graphicEntry(7, 10000, 20000, 40000, 30000),
            { { 10, 20 }, { 40, 30 }, { 40, 10 } } },
        { "tall wedge: mirrored about the vertical", graphicEntry(7, 10000, 20000, 20000, 50000),
            { { 10, 20 }, { 20, 50 }, { 0, 50 } } },
        { "arc: its three points", graphicEntry(18, 10000, 20000, 30000, 40000, 50000, 60000),
            { { 10, 20 }, { 30, 40 }, { 50, 60 } } },
        { "connection line: both ends", graphicEntry(53, 10000, 20000, 30000, 20000),
            { { 10, 20 }, { 30, 20 } } },
        { "connection mark: its point", graphicEntry(32, 10000, 20000), { { 10, 20 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc().openPage.e_gfx[1] = c.e;
        GripRecorder out;
        draw_object_grips(out, 1);
        EXPECT_EQ(out.centres, c.grips);
    }
}

TEST_F(SelectionMarksTest, ALayoutOutlineShowsItsOriginCornersAndShownTexts)
{
    OpenPageState& p = doc().openPage;
    // The anchor at (10, 20), its two reference entries naming texts 1 and 9, and its box.
    p.e_gfx[1] = graphicEntry(205, 10000, 20000);
    p.e_gfx[2].x1 = 1;
    p.e_gfx[3].refID = 2;
    p.e_gfx[4] = graphicEntry(1, 10000, 20000, 50000, 40000);
    p.e_txt[1].Aktiv = true;
    p.e_txt[1].Text[0] = QStringLiteral("-K1");
    p.e_txt[1].X1 = 15000;
    p.e_txt[1].Y1 = 25000;
    // A hidden text has no grip.
    p.e_txt[2].Text[0] = QStringLiteral("hidden");
    GripRecorder out;
    draw_object_grips(out, 1);
    // The point (10, 20) is expected twice, once for the anchor and once as the first corner of
    // the box. The corners then run along the top before the bottom, and the shown text comes
    // last.
    EXPECT_EQ(out.centres,
        (std::vector<QPoint> { { 10, 20 }, { 10, 20 }, { 50, 20 }, { 10, 40 }, { 50, 40 }, { 15, 25 } }));
}

// A text entry at (x, y) in world units.
textRecord shownText(qint32 x, qint32 y)
{
    textRecord t;
    t.Aktiv = true;
    t.Text[0] = QStringLiteral("t");
    t.X1 = x;
    t.Y1 = y;
    return t;
}

// The corners come first, then the texts. Text 3 is named by the second entry and has a place, but
// with Aktiv cleared it must add no grip, so the list ends at (60, 25).
TEST_F(SelectionMarksTest, ABlackBoxShowsItsCornersAndItsDesignationTexts)
{
    OpenPageState& p = doc().openPage;
    p.e_gfx[1] = graphicEntry(10, 10000, 20000, 50000, 40000);
    // The entry after it names designation texts 2 and 3; 0 names none, text 3 is hidden.
    p.e_gfx[2] = graphicEntry(0, 2, 0, 3, 0);
    p.e_txt[2] = shownText(60000, 25000);
    p.e_txt[3] = shownText(70000, 25000);
    p.e_txt[3].Aktiv = false;
    // Both counters stand one past the last entry filled in: objects 1 and 2, texts 1 to 3.
    p.objektNasta = 3;
    p.textNasta = 4;
    GripRecorder out;
    draw_object_grips(out, 1);
    EXPECT_EQ(
        out.centres, (std::vector<QPoint> { { 10, 20 }, { 50, 20 }, { 10, 40 }, { 50, 40 }, { 60, 25 } }));
}

// Three grips are expected: the start point and the middles of two opposite sides. The rail's x
// middle is 100 + 40 / 2 = 120, at y 200 and y 100. For the duct at 180 half of its height of 60
// is taken off the start's y, 100 - 30 = 70, at x 100 and x 40.
TEST_F(SelectionMarksTest, RailsAndDuctsShowTheirStartAndSideMiddlesByTheirTurn)
{
    struct Case {
        const char* name;
        objektRecord body;
        objektRecord turn;
        std::vector<QPoint> grips;
    };
    // The turn is kept in different places: a rail's in the third coordinate of its second entry,
    // a duct's in filID.
    objektRecord railTurn = graphicEntry(212, 0, 0, 90);
    objektRecord ductTurn = graphicEntry(218, 0, 0);
    ductTurn.filID = 180;
    const Case cases[] = {
        { "rail turned 90", graphicEntry(211, 100000, 200000, 140000, 100000), railTurn,
            { { 100, 200 }, { 120, 200 }, { 120, 100 } } },
        { "duct turned 180", graphicEntry(217, 100000, 100000, 40000, 160000), ductTurn,
            { { 100, 100 }, { 100, 70 }, { 40, 70 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenPageState& p = doc().openPage;
        p.e_gfx[1] = c.body;
        p.e_gfx[2] = c.turn;
        p.objektNasta = 3;
        GripRecorder out;
        draw_object_grips(out, 1);
        EXPECT_EQ(out.centres, c.grips);
    }
}

// The expected order is the start with both ends of its end line, the same for the far end, the
// main text if it has a grip, the arrows and then the other texts. The anchor's third coordinate
// is the far end along the dimension: x 90 for the horizontal one, giving (90, 50), and y 90 for
// the vertical one, giving (50, 90).
TEST_F(SelectionMarksTest, ADimensionShowsItsEndsEndLinesArrowsAndTexts)
{
    struct Case {
        const char* name;
        objektRecord anchor;
        objektRecord startLine, endLine;
        int look;
        std::vector<QPoint> grips;
    };
    // Two arrows at (30, 50) and (60, 50); texts 1 (main) to 4 at x 101 to 104.
    const Case cases[] = {
        { "horizontal", graphicEntry(221, 10000, 50000, 90000, 1),
            graphicEntry(2, 10000, 40000, 10000, 55000), graphicEntry(2, 90000, 40000, 90000, 55000), 1,
            { { 10, 50 }, { 10, 40 }, { 10, 55 }, { 90, 50 }, { 90, 40 }, { 90, 55 }, { 101, 0 }, { 30, 50 },
                { 60, 50 }, { 102, 0 }, { 103, 0 } } },
        { "vertical chain: no main text grip, one text per segment",
            graphicEntry(224, 50000, 10000, 90000, 1), graphicEntry(2, 40000, 10000, 55000, 10000),
            graphicEntry(2, 40000, 90000, 55000, 90000), 7,
            { { 50, 10 }, { 40, 10 }, { 55, 10 }, { 50, 90 }, { 40, 90 }, { 55, 90 }, { 30, 50 }, { 60, 50 },
                { 102, 0 }, { 103, 0 }, { 104, 0 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole test, not once for each case, so the page is renewed here
        // to keep one case's entries out of the next.
        doc().replaceWithFresh();
        OpenPageState& p = doc().openPage;
        p.e_gfx[1] = c.anchor;
        p.e_gfx[4] = c.startLine;
        p.e_gfx[5] = c.endLine;
        p.e_gfx[7] = graphicEntry(0, c.look, 2);
        p.e_gfx[8] = graphicEntry(7, 30000, 50000);
        p.e_gfx[10] = graphicEntry(7, 60000, 50000);
        p.objektNasta = 12;
        // Each text gets its own x, 100000 + 1000 * t, so a grip tells which text it belongs to:
        // text 3 shows up at pixel 103.
        for (int t = 1; t <= 4; ++t)
            p.e_txt[t] = shownText(100000 + 1000 * t, 0);
        p.textNasta = 5;
        GripRecorder out;
        draw_object_grips(out, 1);
        EXPECT_EQ(out.centres, c.grips);
    }
}

// The picture turns about its anchor (50, 50), which stays a corner at every quarter turn. At 90
// its width of 30 runs upwards, so the box spans x 50 to 60 and y 20 to 50; at 270 it runs
// downwards, to y 80. Kind 11 is given a turn of 90 to prove that the turn is ignored.
TEST_F(SelectionMarksTest, PicturesShowTheirCornersByTheirTurn)
{
    struct Case {
        const char* name;
        int typ;
        int rot;
        std::vector<QPoint> grips;
    };
    // A picture 30 x 10 pixels at (50, 50).
    const Case cases[] = {
        { "placed on the page: never turned", 11, 90, { { 50, 50 }, { 80, 50 }, { 50, 60 }, { 80, 60 } } },
        { "of a placed object, unturned", 12, 0, { { 50, 50 }, { 80, 50 }, { 50, 60 }, { 80, 60 } } },
        { "of a placed object, a quarter turn", 12, 90, { { 50, 20 }, { 60, 20 }, { 50, 50 }, { 60, 50 } } },
        { "of a placed object, a half turn", 12, 180, { { 50, 50 }, { 20, 50 }, { 50, 40 }, { 20, 40 } } },
        { "of a placed object, three quarters", 12, 270, { { 50, 50 }, { 40, 50 }, { 50, 80 }, { 40, 80 } } },
        { "any other turn has no grips", 12, 45, {} },
        { "any other kind has no grips", 13, 0, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same slot serves every case, so each field that varies is written again on each
        // pass.
        bmpRecord& b = doc().openPage.e_bmp[1];
        b.aktiv = true;
        b.typ = c.typ;
        b.rot = c.rot;
        b.x1 = 50000;
        b.y1 = 50000;
        b.xVerkligSize = 30000;
        b.yVerkligSize = 10000;
        GripRecorder out;
        draw_bitmap_grips(out, 1);
        EXPECT_EQ(out.centres, c.grips);
    }
}

} // namespace
