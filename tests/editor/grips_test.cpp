// Tests of the grip points: what each kind collects, the grip point lists, the Ctrl snap and
// keyboard jump over them, and the grip tests that start a stretch or a move.
#include "editor/editor_commands.h"
#include "editor/grips.h"
#include "editor_page.h"
#include "model/open_page.h"
#include "render/output_modes.h"
#include "render/page_redraw.h"
#include "render/transforms.h"

#include <QPoint>
#include <QScopeGuard>
#include <vector>

namespace
{

using GripsTest = EditorPageTest;

TEST_F(GripsTest, EachKindCollectsItsGripPoints)
{
    struct Case {
        const char* name;
        std::vector<objektRecord> entries; // the first is the entry tested, the rest follow it
        std::vector<QPoint> grips;
    };
    objektRecord railTurn = graphicEntry(212, 0, 0, 90);
    objektRecord ductTurn = graphicEntry(212, 0, 0);
    ductTurn.filID = 180;
    const Case cases[] = {
        { "rectangle: two opposite corners", { graphicEntry(1, 10, 20, 30, 40) },
            { { 10, 20 }, { 30, 40 } } },
        { "ellipse: centre and radius point", { graphicEntry(3, 100, 100, 130, 120) },
            { { 100, 100 }, { 130, 120 } } },
        { "wedge wider than high: mirrored in y", { graphicEntry(7, 0, 0, 40, 10) },
            { { 0, 0 }, { 40, 10 }, { 40, -10 } } },
        { "wedge higher than wide: mirrored in x", { graphicEntry(7, 0, 0, 10, 40) },
            { { 0, 0 }, { 10, 40 }, { -10, 40 } } },
        { "arc: both ends and centre", { graphicEntry(18, 1, 2, 3, 4, 5, 6) },
            { { 1, 2 }, { 3, 4 }, { 5, 6 } } },
        { "black box: four corners", { graphicEntry(10, 0, 0, 50, 60) },
            { { 0, 0 }, { 50, 0 }, { 0, 60 }, { 50, 60 } } },
        { "connection graphic: its point", { graphicEntry(40, 7, 8, 99, 99) }, { { 7, 8 } } },
        { "connection line: both ends", { graphicEntry(53, 7, 8, 9, 10) }, { { 7, 8 }, { 9, 10 } } },
        { "placed symbol: its anchor", { graphicEntry(140, 5, 6, 70, 80) }, { { 5, 6 } } },
        { "rail turned 90: anchor, middle and far end", { graphicEntry(211, 100, 200, 140, 100), railTurn },
            { { 100, 200 }, { 120, 200 }, { 120, 100 } } },
        { "duct turned 180: turn from the next entry's filID",
            { graphicEntry(217, 100, 100, 40, 160), ductTurn }, { { 100, 100 }, { 100, 70 }, { 40, 70 } } },
        { "layout outline: the rectangle three entries on",
            { graphicEntry(205, 1, 1), graphicEntry(0, 0, 0), graphicEntry(0, 0, 0),
                graphicEntry(0, 10, 20, 30, 40) },
            { { 10, 20 }, { 30, 20 }, { 30, 40 }, { 10, 40 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc().replaceWithFresh();
        const int first = page().objektNasta;
        for (const objektRecord& e : c.entries)
            add(e);
        EXPECT_EQ(collected_object_grips(first), c.grips);
    }
}

TEST_F(GripsTest, ADimensionCollectsItsEndsAndEveryArrow)
{
    const int d = add(graphicEntry(221, 100, 50, 400));
    for (int k = 1; k <= 5; ++k)
        add(graphicEntry(220, 0, 0));
    add(graphicEntry(220, 1, 2)); // E+6: arrow look 1, two arrows
    add(graphicEntry(220, 150, 60));
    add(graphicEntry(220, 0, 0));
    add(graphicEntry(220, 250, 70));
    EXPECT_EQ(collected_object_grips(d),
        (std::vector<QPoint> { { 100, 50 }, { 400, 50 }, { 150, 60 }, { 250, 70 } }));
}

TEST_F(GripsTest, TheListHoldsFreeObjectsAndAnchorsButNotOwnedParts)
{
    add(graphicEntry(2, 0, 0)); // entry 0 is never collected
    add(graphicEntry(1, 10, 20, 30, 40));
    const int symbol = add(graphicEntry(140, 500, 600));
    page().e_gfx[symbol].lock = true;
    page().e_gfx[symbol].refID = symbol;
    addPart(symbol, graphicEntry(2, 1, 1, 9, 9));
    addText(1, 0, 0, "entry 0"); // text 0 is never collected
    addText(1, 70, 80, "free");
    addText(2, 90, 90, "owned", symbol);
    addPicture(11, 0, 0, 5, 5);
    addPicture(11, 1000, 2000, 100, 50);

    collect_gripPoints();

    EXPECT_EQ(editorState().gripX, (std::vector<int> { 10, 30, 500, 70, 1000, 1100 }));
    EXPECT_EQ(editorState().gripY, (std::vector<int> { 20, 40, 600, 80, 2000, 2050 }));
}

// A page opened or reloaded is drawn by ritaOm directly: the installed end of the screen redraw
// rebuilds the grip points then, so that page A's points never serve page B. A placement
// preview leaves the list alone.
TEST_F(GripsTest, EveryScreenRedrawWithoutAPreviewRebuildsTheGripPoints)
{
    installGripCollection();
    add(graphicEntry(2, 0, 0));
    add(graphicEntry(1, 10, 20, 30, 40)); // page A
    ritaOm(outputMode_screen, false);
    EXPECT_EQ(editorState().gripX, (std::vector<int> { 10, 30 }));

    clear_open_page_arrays(); // page B opens
    add(graphicEntry(2, 0, 0));
    add(graphicEntry(1, 50, 60, 70, 80));
    ritaOm(outputMode_screen, true);
    EXPECT_EQ(editorState().gripX, (std::vector<int> { 10, 30 })) << "a preview keeps the list";
    ritaOm(outputMode_screen, false);
    EXPECT_EQ(editorState().gripX, (std::vector<int> { 50, 70 }));
    EXPECT_EQ(editorState().gripY, (std::vector<int> { 60, 80 }));
    install_screen_redraw_end({});
}

TEST_F(GripsTest, CtrlSnapTakesTheNearestGripPerAxisElseTheGrid)
{
    set_page_grid(true, 5000);
    renderState().viewLeftX = 100000;
    renderState().viewTopY = 200000;
    // No grips: exactly the grid snap of the absolute point.
    EXPECT_EQ(nearest_grip_coordinates(1200, 3400), QPoint(snap_x_to_grid(101200), snap_y_to_grid(203400)));

    editorState().gripX = { 90000, 103000, 101000 };
    editorState().gripY = { 204000, 150000, 202000 };
    // x: 101000 is nearest to 101200; y: 204000 and 202000 are as near to 203000, the first wins.
    EXPECT_EQ(nearest_grip_coordinates(1200, 3000), QPoint(101000, 204000));
}

TEST_F(GripsTest, KeyboardJumpsToTheNearestGripCoordinateBeyondTheCursor)
{
    editorState().gripX = { 100, 300, 500 };
    editorState().gripY = { 50, 250, 400 };
    struct Case {
        int direction;
        int current;
        int expected;
    };
    const Case cases[] = {
        { 10, 260, 250 }, // up: largest y below
        { 12, 260, 400 }, // down: smallest y above
        { 13, 320, 300 }, // left
        { 11, 320, 500 }, // right
        { 11, 600, 600 }, // nothing beyond: the cursor stays
        { 10, 50, 50 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction * 10000 + c.current);
        EXPECT_EQ(next_gripPoint(c.direction, c.current), c.expected);
    }
}

TEST_F(GripsTest, GrabbingAGripStretchesOrMovesByKind)
{
    struct Case {
        const char* name;
        objektRecord e;
        QPoint click;
        int tool; // 23 = the selection move
        QPoint dragStart;
    };
    const Case cases[] = {
        { "rectangle top right corner: bottom left stays", graphicEntry(1, 100000, 100000, 300000, 200000),
            { 300000, 100000 }, 1, { 100000, 200000 } },
        { "line far end: first end stays", graphicEntry(2, 100000, 100000, 300000, 200000),
            { 300000, 200000 }, 2, { 100000, 100000 } },
        { "circle rim: centre stays", graphicEntry(5, 200000, 200000, 300000, 200000), { 300000, 200000 }, 5,
            { 200000, 200000 } },
        { "circle centre: the selection moves from its origin",
            graphicEntry(5, 200000, 200000, 300000, 200000), { 200000, 200000 }, 23, { 200000, 200000 } },
        { "arc end: centre stays", graphicEntry(18, 100000, 100000, 300000, 100000, 200000, 100000),
            { 300000, 100000 }, 18, { 200000, 100000 } },
        { "ellipse corner: centre stays", graphicEntry(3, 300000, 300000, 400000, 350000), { 200000, 250000 },
            3, { 300000, 300000 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc().replaceWithFresh();
        editorState() = {};
        add(graphicEntry(2, 0, 0)); // the page frame
        page().objektStart = 1;
        objektRecord e = c.e;
        e.selekt = true;
        const int i = add(e);

        EXPECT_EQ(grab_selection_grip(c.click.x() / 1000, c.click.y() / 1000), i);
        EXPECT_EQ(editorState().toolMode, c.tool);
        EXPECT_EQ(editorState().grabbedObject, i);
        EXPECT_EQ(editorState().dragStart, c.dragStart);
        // A stretch takes the entry out of the picture, and so does a move: the tool preview
        // draws it at the pointer until the drop.
        EXPECT_FALSE(page().e_gfx[i].aktiv);
        EXPECT_EQ(page().e_gfx[i].move, c.tool == 23);
    }
}

TEST_F(GripsTest, AnInactiveSelectedEntryLosesItsSelectionAndIsNotGrabbed)
{
    objektRecord e = graphicEntry(2, 100000, 100000, 200000, 100000);
    e.selekt = true;
    e.aktiv = false;
    const int i = add(e);
    EXPECT_EQ(grab_selection_grip(100, 100), -1);
    EXPECT_FALSE(page().e_gfx[i].selekt);
}

// Escape during a stretch shows the entry again, selected, in the redraw it makes: the screen
// redraw collects the grip points of the entries it shows, and they are all back.
TEST_F(GripsTest, EscapeAfterAStretchShowsTheEntryAgainSelected)
{
    installGripCollection();
    const auto noCollection = qScopeGuard([] { install_screen_redraw_end({}); });
    struct Case {
        const char* name;
        int pictures; // pictures before the one grabbed; -1: a graphic entry is grabbed
        objektRecord e;
        QPoint grip;
    };
    const Case cases[] = {
        { "line far end", -1, graphicEntry(2, 100000, 100000, 200000, 100000), { 200, 100 } },
        { "rectangle corner", -1, graphicEntry(1, 100000, 100000, 300000, 200000), { 300, 100 } },
        { "picture corner", 1, {}, { 200, 150 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc().replaceWithFresh();
        editorState() = {};
        add(graphicEntry(2, 0, 0)); // the page frame
        int i = 0;
        if (c.pictures < 0) {
            objektRecord e = c.e;
            e.selekt = true;
            i = add(e);
        } else {
            for (int k = 0; k < c.pictures; ++k)
                addPicture(11, 500000, 500000, 100000, 50000);
            i = addPicture(11, 100000, 100000, 100000, 50000);
            page().e_bmp[i].selekt = true;
        }
        ritaOm(outputMode_screen, false);
        const std::vector<int> gripX = editorState().gripX;
        const std::vector<int> gripY = editorState().gripY;
        ASSERT_EQ(grab_selection_grip(c.grip.x(), c.grip.y()), i);
        ritaOm(outputMode_screen, false);
        ASSERT_LT(editorState().gripX.size(), gripX.size()) << "the stretch takes the entry out";
        cancel_tool();
        if (c.pictures < 0) {
            EXPECT_TRUE(page().e_gfx[i].aktiv);
            EXPECT_TRUE(page().e_gfx[i].selekt);
        } else {
            EXPECT_TRUE(page().e_bmp[i].aktiv);
            EXPECT_TRUE(page().e_bmp[i].selekt);
        }
        EXPECT_EQ(editorState().gripX, gripX);
        EXPECT_EQ(editorState().gripY, gripY);
        EXPECT_EQ(editorState().toolMode, 0);
        EXPECT_EQ(editorState().dragStart, QPoint(-1, -1));
        EXPECT_EQ(editorState().grabbedObject, 0);
    }
}

TEST_F(GripsTest, EscapeAfterGrabbingPictureZeroShowsItAgainSelected)
{
    const int b = addPicture(11, 100000, 100000, 100000, 50000);
    ASSERT_EQ(b, 0);
    page().e_bmp[b].selekt = true;
    // The bottom right corner: the top left stays.
    ASSERT_EQ(grab_selection_grip(200, 150), 0);
    EXPECT_EQ(editorState().toolMode, 11);
    EXPECT_EQ(editorState().dragStart, QPoint(100000, 100000));
    EXPECT_FALSE(page().e_bmp[b].aktiv);
    cancel_tool();
    EXPECT_TRUE(page().e_bmp[b].aktiv);
    EXPECT_TRUE(page().e_bmp[b].selekt);
}

TEST_F(GripsTest, ABlackBoxIsStretchedByACornerButNotByItsInsertionPoint)
{
    objektRecord box = graphicEntry(10, 100000, 100000, 300000, 200000);
    box.selekt = true;
    add(graphicEntry(2, 0, 0));
    const int i = add(box);
    add(graphicEntry(0, 0, 0)); // no designation texts
    EXPECT_EQ(grab_blackBox_grip(100, 100), -1);
    EXPECT_EQ(grab_blackBox_grip(300, 100), i);
    EXPECT_EQ(editorState().toolMode, 10);
    EXPECT_EQ(editorState().dragStart, QPoint(100000, 200000));
}

} // namespace
