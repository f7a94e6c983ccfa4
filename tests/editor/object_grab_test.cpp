// Tests of grabbing placed objects with the select tool: the anchor point moves the selection,
// ends and corners start the stretch tool of their kind, and Escape puts back what was hidden.
#include "editor/editor_commands.h"
#include "editor/object_grab.h"
#include "editor_page.h"
#include "model/program_settings.h"
#include "render/drawing_surface.h"

#include <functional>

namespace
{

// Builds small pages of graphic entries and texts, calls grab_object_at_click with a device pixel,
// and checks the returned index together with the tool mode and drag start left in editorState().
// Coordinates are set up in world units and divided by 1000 for the click. Objects are marked
// selected before the grab, except where the keyboard path is tested. The Escape tests grab first,
// check what became inactive, then call cancel_tool and expect it active again.
class ObjectGrabTest : public EditorPageTest
{
protected:
    void SetUp() override
    {
        EditorPageTest::SetUp();
        add(graphicEntry(2, 0, 0)); // the page frame
        page().objektStart = 1;
    }
    static int selected(objektRecord e)
    {
        e.selekt = true;
        return add(e);
    }
    // The device pixel of world point (x, y) at 1000 world units per pixel.
    static int px(int world) { return world / 1000; }
};

TEST_F(ObjectGrabTest, EachKindIsGrabbedWhereItCanBe)
{
    struct Case {
        const char* name;
        // Deferred so that the entries are added after the loop has called SetUp, not while the
        // table is being built.
        std::function<int()> build; // returns the index expected to be grabbed
        QPoint click; // world units
        int tool;
        QPoint dragStart;
    };
    const Case cases[] = {
        { "symbol at its anchor point: the selection moves from its origin",
            [] { return selected(graphicEntry(140, 200000, 200000)); }, { 200000, 200000 }, 23,
            { 200000, 200000 } },
        { "connection line at its far end: stretched from its first end",
            [] { return selected(graphicEntry(53, 100000, 100000, 400000, 100000)); }, { 400000, 100000 }, 53,
            { 100000, 100000 } },
        { "rail at its far end: the start end stays",
            [] {
                // The two y values span the rail's width, so the click at 120000 is halfway
                // between 100000 and 140000, and the drag starts at that same height on the
                // opposite end.
                const int rail = selected(graphicEntry(211, 100000, 100000, 500000, 140000));
                add(graphicEntry(0, 0, 0, 0)); // turn 0
                return rail;
            },
            { 500000, 120000 }, 214, { 100000, 120000 } },
        { "layout outline at a corner: the rectangle entry is stretched",
            [] {
                selected(graphicEntry(205, 900000, 900000));
                add(graphicEntry(0, 0, 0));
                add(graphicEntry(0, 0, 0));
                // Only the 205 anchor is selected, yet the grab must return this fourth entry,
                // which holds the corners. The drag starts at the corner opposite the click.
                return add(graphicEntry(0, 100000, 100000, 300000, 200000));
            },
            { 300000, 200000 }, 205, { 100000, 100000 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest runs SetUp once per test, so each case calls it again to start from its own
        // page.
        SetUp();
        const int expected = c.build();
        EXPECT_EQ(grab_object_at_click(px(c.click.x()), px(c.click.y()), false), expected);
        EXPECT_EQ(editorState().toolMode, c.tool);
        EXPECT_EQ(editorState().dragStart, c.dragStart);
    }
}

TEST_F(ObjectGrabTest, AStretchedLineEndShowsItsRubberBandAtOnce)
{
    doc().pageSetting.ritningsHuvudX = 600000;
    doc().pageSetting.ritningsHuvudY = 300000;
    RenderState& r = renderState();
    // 600000 world units over 600 pixels, and 300000 over 300, give the 1000 units per pixel that
    // the click and the pixel scan rely on.
    r.viewRightX = r.visibleRightX = 600000;
    r.viewBottomY = r.visibleBottomY = 300000;
    r.viewSetUp = r.zoomReady = true;
    drawingSurface().resize(600, 300);
    programSettings().computerSetting.color32_draw_edit_object = 0x00FF00;
    const int line = selected(graphicEntry(53, 100000, 100000, 400000, 100000));
    // The pointer already stands on the grabbed end: no mouse move will draw the band.
    editorState().lastShownPoint = QPoint(400000, 100000);

    ASSERT_EQ(grab_object_at_click(400, 100, false), line);
    const QImage& shown = drawingSurface().image();
    const QImage& page = drawingSurface().backup();
    ASSERT_FALSE(page.isNull());
    // The band's colour between the two ends, left of the cross-hair at the grabbed end.
    int band = 0;
    // Columns 150 to 350 lie well inside the ends at 100 and 400. A pixel counts only if it
    // differs from the backup and is green with alpha masked off. A one-pixel band fills at most
    // 201 columns, so the limit of 100 tolerates gaps.
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 150; x <= 350; ++x)
            band += shown.pixel(x, y) != page.pixel(x, y) && (shown.pixel(x, y) & 0xFFFFFF) == 0x00FF00;
    EXPECT_GT(band, 100);
    drawingSurface().resize(1, 1);
    programSettings().computerSetting.color32_draw_edit_object = 0;
}

TEST_F(ObjectGrabTest, AnUnselectedSymbolIsGrabbedOnlyFromTheKeyboard)
{
    const int symbol = add(graphicEntry(140, 200000, 200000));
    // Same pixel both times: only the last argument decides whether an unselected symbol can be
    // grabbed.
    EXPECT_EQ(grab_object_at_click(200, 200, false), -1);
    EXPECT_EQ(grab_object_at_click(200, 200, true), symbol);
    EXPECT_EQ(editorState().toolMode, 23);
}

TEST_F(ObjectGrabTest, EscapeAfterGrabbingALayoutTextPutsItBack)
{
    addText(1, 0, 0, "frame");
    const int text = addText(5, 300000, 300000, "K1");
    const int symbol = selected(graphicEntry(200, 100000, 100000));
    // The entry after the anchor links the text by carrying its index in the first coordinate.
    add(graphicEntry(0, text, 0, 0, 0));
    add(graphicEntry(0, 0, 0, 0, 0));

    // Here the result indexes e_txt, not e_gfx; tool 206 goes with a grabbed layout text.
    ASSERT_EQ(grab_object_at_click(300, 300, false), text);
    EXPECT_EQ(editorState().toolMode, 206);
    EXPECT_FALSE(page().e_txt[text].Aktiv);

    cancel_tool();
    EXPECT_TRUE(page().e_txt[text].Aktiv);
    EXPECT_EQ(QPoint(page().e_txt[text].X1, page().e_txt[text].Y1), QPoint(300000, 300000));
    EXPECT_TRUE(page().e_gfx[symbol].aktiv);
}

TEST_F(ObjectGrabTest, EscapeAfterStretchingAnOutlineShowsTheSymbolAndItsTexts)
{
    addText(1, 0, 0, "frame");
    const int text = addText(5, 700000, 700000, "K1");
    const int outline = selected(graphicEntry(205, 900000, 900000));
    add(graphicEntry(0, text, 0, 0, 0));
    add(graphicEntry(0, 0, 0, 0, 0));
    const int rect = add(graphicEntry(0, 100000, 100000, 300000, 200000));

    // Pixel (300, 100) is the corner that combines the rectangle's second x with its first y, so
    // neither stored point is hit directly.
    ASSERT_EQ(grab_object_at_click(300, 100, false), rect);
    EXPECT_FALSE(page().e_gfx[outline].aktiv);
    EXPECT_FALSE(page().e_txt[text].Aktiv);

    cancel_tool();
    EXPECT_TRUE(page().e_gfx[outline].aktiv);
    EXPECT_TRUE(page().e_gfx[rect].aktiv);
    EXPECT_TRUE(page().e_txt[text].Aktiv);
    EXPECT_EQ(editorState().toolMode, 0);
}

} // namespace
