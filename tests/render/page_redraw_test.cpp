// Tests of the page redraw: golden pictures of a small page in its layers, the grid at its
// 7-pixel threshold, the selection marks, when a redraw happens at all, ritaObjekt per output
// and as a hit test, and rails with gaps under gap boxes on every output.
#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "render/drawing_surface.h"
#include "render/golden_image.h"
#include "render/hit_test.h"
#include "render/line_recorder.h"
#include "render/output_modes.h"
#include "render/page_entries.h"
#include "render/page_redraw.h"
#include "render/screen_output.h"
#include "render/transforms.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace
{

using Picture = std::vector<std::string>;

// The colours of the test, each shown as one character of the picture.
constexpr QRgb kBackground = 0xff000000; // '.'
constexpr QRgb kForeground = 0xffffffff; // '#'
constexpr QRgb kEmpty = 0xff404040; // ' '
constexpr QRgb kSelection = 0xffff0000; // 's'
constexpr QRgb kSelectionWindow = 0xff0000ff; // 'p'

Picture picture(const QImage& image)
{
    const std::map<QRgb, char> chars { { kBackground, '.' }, { kForeground, '#' }, { kEmpty, ' ' },
        { kSelection, 's' }, { kSelectionWindow, 'p' } };
    Picture rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            const auto it = chars.find(image.pixel(x, y));
            row += it == chars.end() ? '?' : it->second;
        }
        rows.push_back(row);
    }
    return rows;
}

// Counts what an output receives.
class CountingOutput : public DeviceOutput
{
public:
    void line(int, int, int, int) override { ++calls; }
    void pixel(int, int) override { ++calls; }
    void fillPixel(int, int) override { ++calls; }
    int calls = 0;
};

// One device pixel is 1000 world units (0.1 mm); the view starts at the page's corner.
class PageRedrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        doc().replaceWithFresh();
        doc().projectFolder = QStringLiteral("/tmp/project/");
        doc().pageSetting.ritningsHuvudX = 14000;
        doc().pageSetting.ritningsHuvudY = 10000;
        doc().projectSetting.connection_Point_size = 2000;
        computerSettingRecord_Memory& c = programSettings().computerSetting;
        saved = c;
        c.color32_background = kBackground;
        c.color32_foreground = kForeground;
        c.color32_empty = kEmpty;
        c.color32_selection = kSelection;
        c.color32_selection_window = kSelectionWindow;
        renderState() = {};
        RenderState& s = renderState();
        s.zoomFactor = 1000;
        s.viewSetUp = true;
        s.zoomReady = true;
        make_sincos_tables();
        editorState().dragPoint = { -1, -1 };
    }
    void TearDown() override
    {
        programSettings().computerSetting = saved;
        renderState() = {};
        doc().replaceWithFresh();
    }

    static void add(const objektRecord& e) { append_objektRecord(e); }

    static Picture redraw(int width, int height, bool withPlacementPreview = false)
    {
        QImage image(width, height, QImage::Format_RGB32);
        redraw_page_on_image(image, withPlacementPreview);
        return picture(image);
    }

    computerSettingRecord_Memory saved;
};

TEST_F(PageRedrawTest, DrawsPaperObjectsAndSelectionMarksInTheirLayers)
{
    add(graphicEntry(140, 3000, 3000)); // an anchor: never drawn itself
    add(graphicEntry(2, 2000, 2000, 8000, 2000)); // a line
    add(graphicEntry(1, 10000, 5000, 13000, 8000, 1)); // a filled rectangle: only its inside
    add(graphicEntry(5, 4000, 6000, 6000, 6000)); // a circle of radius 2 pixels
    add(graphicEntry(32, 10000, 2000)); // a corner mark of half size 2
    objektRecord selected = graphicEntry(2, 2000, 9000, 6000, 9000);
    selected.selekt = true;
    add(selected);

    // The page (14 x 10 pixels) on the empty surface; the selected line's grip squares are drawn
    // over the line and over the page's edge.
    const Picture expected {
        "###############  ",
        "#.............#  ",
        "#.#######.###.#  ",
        "#.........#...#  ",
        "#...#.....#...#  ",
        "sssssssssss...#  ",
        "#.s...s...s##.#  ",
        "#.s#.#s...s##.#  ",
        "#.s.#.s...s...#  ",
        "#.s###s...s...#  ",
        "##s###s###s####  ",
        "  s   s   s      ",
    };
    EXPECT_EQ(redraw(17, 12), expected);
}

TEST_F(PageRedrawTest, DrawsTheStagedEntriesOverThePageWhilePlacing)
{
    add(graphicEntry(2, 1000, 1000, 4000, 1000));
    // Staged after the page's entries: a line where it is stored and a connection mark
    // moved by the drag point.
    doc().openPage.e_gfx[1] = graphicEntry(2, 1000, 3000, 4000, 3000);
    doc().openPage.e_gfx[2] = graphicEntry(32, 0, 0);
    doc().openPage.objektInserted = 3;
    editorState().dragPoint = { 8000, 5000 };

    const Picture withPreview = redraw(15, 11, true);
    const Picture without = redraw(15, 11, false);
    const Picture expectedWithPreview {
        "###############",
        "#####.........#",
        "#.............#",
        "#pppp.........#",
        "#.............#",
        "#.......ppp...#",
        "#.......p.....#",
        "#.......p.....#",
        "#.............#",
        "#.............#",
        "###############",
    };
    EXPECT_EQ(withPreview, expectedWithPreview);
    Picture expectedWithout = expectedWithPreview;
    for (std::string& row : expectedWithout)
        std::replace(row.begin(), row.end(), 'p', '.');
    EXPECT_EQ(without, expectedWithout);
}

TEST_F(PageRedrawTest, TheGridShowsOnlyWhenItsDotsAreMoreThanSevenPixelsApart)
{
    // The page is larger than the view, and the view starts 1 pixel into it, so the page's
    // outline lies off the surface and only grid dots can show.
    doc().pageSetting.ritningsHuvudX = 1000000;
    doc().pageSetting.ritningsHuvudY = 1000000;
    struct Case {
        const char* name;
        bool gridOn;
        int gridSize;
        long double zoomFactor;
        int gridStep;
        int dots;
    };
    // On the 20 x 14 surface an 8-pixel grid shows its dots at pixels 7 and 15 across and 7
    // down; 8 pixels per world unit gives dots at 0, 8, 16 across and 0, 8 down.
    const Case cases[] = {
        { "a 7-pixel grid is hidden", true, 7000, 1000, 7000, 0 },
        { "an 8-pixel grid is shown", true, 8000, 1000, 8000, 2 * 1 },
        { "grid off: one world unit, far too close", false, 8000, 1000, 1, 0 },
        { "grid size 0 counts as off", true, 0, 1000, 1, 0 },
        { "grid off, zoomed in to 8 pixels per world unit", false, 8000, 0.125L, 1, 3 * 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderState& s = renderState();
        set_page_grid(c.gridOn, c.gridSize);
        s.zoomFactor = c.zoomFactor;
        // One world unit or one pixel into the page, whichever is more.
        s.viewLeftX = s.viewTopY = std::max(1, static_cast<int>(c.zoomFactor));
        const Picture p = redraw(20, 14);
        int dots = 0;
        for (const std::string& row : p)
            for (const char ch : row)
                dots += ch == '#' ? 1 : 0;
        EXPECT_EQ(dots, c.dots);
        EXPECT_EQ(s.gridStep, c.gridStep);
    }
}

TEST_F(PageRedrawTest, RedrawsTheScreenOnceOnlyWhenTheViewIsReady)
{
    add(graphicEntry(2, 1000, 1000, 5000, 1000));
    struct Case {
        const char* name;
        bool viewSetUp, zoomReady, printingActive;
        int mode;
        int repaints;
    };
    const Case cases[] = {
        { "ready", true, true, false, outputMode_screen, 1 },
        { "view not set up", false, true, false, outputMode_screen, 0 },
        { "no valid zoom", true, false, false, outputMode_screen, 0 },
        { "screen during a print run", true, true, true, outputMode_screen, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawingSurface& surface = drawingSurface();
        surface.resize(8, 4);
        surface.image().fill(kSelection);
        int repaints = 0;
        surface.setRepaintRequest([&repaints] { ++repaints; });
        RenderState& s = renderState();
        s.viewSetUp = c.viewSetUp;
        s.zoomReady = c.zoomReady;
        s.printingActive = c.printingActive;
        const int before = s.redrawCount;
        ritaOm(c.mode, false);
        EXPECT_EQ(repaints, c.repaints);
        EXPECT_EQ(s.redrawCount - before, c.repaints);
        const bool drawn = surface.image().pixel(2, 1) == kForeground;
        EXPECT_EQ(drawn, c.repaints == 1);
        if (c.repaints == 1) {
            EXPECT_TRUE(surface.backup() == surface.image());
        }
        surface.setRepaintRequest({});
    }
}

TEST_F(PageRedrawTest, ScreenOnlyShapesAreLeftOutOfOtherOutputs)
{
    struct Case {
        const char* name;
        objektRecord e;
        int mode;
        bool drawn;
    };
    const Case cases[] = {
        { "line of type 12 on the screen", graphicEntry(2, 0, 0, 5000, 0, 0, 0, 12), outputMode_screen,
            true },
        { "line of type 12 on the printer", graphicEntry(2, 0, 0, 5000, 0, 0, 0, 12), outputMode_printer,
            false },
        { "rectangle of type 12 in a PDF", graphicEntry(1, 0, 0, 5000, 5000, 0, 0, 12), outputMode_pdf,
            false },
        { "black box outline of type 12 on the canvas", graphicEntry(10, 0, 0, 5000, 5000, 0, 0, 12),
            outputMode_canvas, true },
        { "connection cross-hair on the screen", graphicEntry(52, 0, 0), outputMode_screen, true },
        { "connection cross-hair on the printer", graphicEntry(52, 0, 0), outputMode_printer, false },
        { "a placed symbol's anchor", graphicEntry(140, 0, 0, 5000, 5000), outputMode_screen, false },
        { "an unknown kind", graphicEntry(99, 0, 0, 5000, 5000), outputMode_screen, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderState().outputMode = c.mode;
        CountingOutput out;
        ritaObjekt(out, c.e);
        EXPECT_EQ(out.calls > 0, c.drawn);
    }
}

TEST_F(PageRedrawTest, HitTestsFindWhatIsDrawn)
{
    renderState().outputMode = outputMode_screen;
    renderState().surfaceWidth = 200;
    renderState().surfaceHeight = 200;
    struct Case {
        const char* name;
        objektRecord e;
        int clickX, clickY;
        bool hit;
    };
    const Case cases[] = {
        { "on a line", graphicEntry(2, 10000, 10000, 50000, 10000), 30, 12, true },
        { "beside a line", graphicEntry(2, 10000, 10000, 50000, 10000), 30, 20, false },
        { "on a circle's outline", graphicEntry(5, 50000, 50000, 70000, 50000), 70, 50, true },
        { "in a circle's middle", graphicEntry(5, 50000, 50000, 70000, 50000), 50, 50, false },
        { "on a placed symbol's anchor", graphicEntry(140, 10000, 10000, 50000, 10000), 10, 10, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start_hit_test(hitTestKind_near, c.clickX, c.clickY);
        EXPECT_EQ(hit_test_objekt(c.e), c.hit);
        end_hit_test();
    }
}

} // namespace

namespace
{

// Every pixel an object draws on the screen is a hit when clicked, also where the object
// reaches beyond its points: glyphs of a fixed pixel size, curves about a centre, the stub and
// caps of a connection line. Objects lie far from the page's corner, so kind-specific values
// (a direction, an unused second point at 0) must not hide them either.
TEST_F(PageRedrawTest, EveryDrawnPixelIsAHit)
{
    RenderState& s = renderState();
    s.outputMode = outputMode_screen;
    s.surfaceWidth = 160;
    s.surfaceHeight = 160;
    s.connMarkerSize = 6;
    s.obroundStub = 20;
    s.obroundRadius = 6;
    const objektRecord objects[] = {
        graphicEntry(2, 40000, 40000, 120000, 90000),
        graphicEntry(3, 80000, 80000, 110000, 100000),
        graphicEntry(5, 80000, 80000, 120000, 80000),
        graphicEntry(8, 50000, 80000, 110000, 80000),
        graphicEntry(9, 80000, 80000, 95000, 90000),
        graphicEntry(16, 80000, 80000),
        graphicEntry(18, 110000, 80000, 50000, 80000, 80000, 80000),
        graphicEntry(44, 80000, 80000),
        graphicEntry(52, 80000, 80000),
        graphicEntry(53, 40000, 80000, 130000, 80000),
        graphicEntry(92, 80000, 80000),
        graphicEntry(128, 80000, 80000, 2),
    };
    for (const objektRecord& e : objects) {
        SCOPED_TRACE(e.typ);
        QImage image = blankImage(s.surfaceWidth, s.surfaceHeight);
        ScreenOutput out(image, kGoldenInk);
        ritaObjekt(out, e);
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != kGoldenInk)
                    continue;
                ++drawn;
                start_hit_test(hitTestKind_near, x, y);
                EXPECT_TRUE(hit_test_objekt(e)) << x << ", " << y;
                end_hit_test();
            }
        }
        EXPECT_GT(drawn, 0);
    }
}

} // namespace

namespace
{

// With margins in use only the area inside them is paper; the strip between the margins and
// the page's outline, and the surface beyond the page, show the empty colour. A view inside
// the paper shows paper only.
TEST_F(PageRedrawTest, PaperFillsTheAreaInsideTheMargins)
{
    pageSetting_Memory& ps = doc().pageSetting;
    ps.marginUse = true;
    ps.marginLef = ps.marginTop = 3000;
    ps.marginRight = ps.marginBottom = 2000;
    const Picture expected {
        "###############",
        "#             #",
        "#             #",
        "#  .......... #",
        "#  .......... #",
        "#  .......... #",
        "#  .......... #",
        "#  .......... #",
        "#  .......... #",
        "#             #",
        "###############",
        "               ",
    };
    EXPECT_EQ(redraw(15, 12), expected);

    ps.ritningsHuvudX = ps.ritningsHuvudY = 1000000;
    renderState().viewLeftX = renderState().viewTopY = 50000;
    EXPECT_EQ(redraw(4, 3), (Picture { "....", "....", "...." }));
}

} // namespace

TEST_F(PageRedrawTest, DrawsADuctWithTheLookOfItsDataEntries)
{
    struct Case {
        const char* name;
        int appearance; // duct appearance in the entry after the body
        QRgb inside; // a pixel inside the duct
    };
    const Case cases[] = {
        { "filled", 2, kForeground },
        { "outline only", 0, kBackground },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc().openPage.objektNasta = 0;
        add(graphicEntry(217, 2000, 2000, 12000, 8000)); // the body
        objektRecord look = graphicEntry(0, c.appearance, 0, 40000, 0); // no label
        look.aktiv = false;
        add(look);
        objektRecord size = graphicEntry(0, 0, 60000, 100000, 0);
        size.aktiv = false;
        add(size);
        QImage image(17, 12, QImage::Format_RGB32);
        redraw_page_on_image(image, false);
        EXPECT_EQ(image.pixel(2, 2), kForeground); // the outline's corner
        EXPECT_EQ(image.pixel(7, 5), c.inside);
    }
}

// DIN rails leave gaps under the gap boxes of the page, so that a device mounted on a rail
// hides it; an ordinary line across a gap box is drawn whole.
TEST_F(PageRedrawTest, RailsLeaveGapsUnderGapBoxes)
{
    add(graphicEntry(201, 5000, 1000, 8000, 9000)); // a gap box across the rail's long sides
    add(graphicEntry(201, 11000, 4000, 13000, 6000)); // one across its right end
    add(graphicEntry(211, 2000, 2000, 12000, 8000)); // the rail's outline
    add(graphicEntry(212, 2000, 5000, 12000, 5000)); // a rail line along it
    add(graphicEntry(2, 3000, 3000, 10000, 3000)); // an ordinary line
    // Inside the first box (columns 6 and 7) the rail's sides and line are left out, the
    // ordinary line in row 3 is not; inside the second box the rail's end and line stop short.
    const Picture expected {
        "###############",
        "#....####.....#",
        "#.####..#####.#",
        "#.#########.#.#",
        "#.#..#..#..####",
        "#.####..####.##",
        "#.#..#..#..####",
        "#.#..#..#...#.#",
        "#.####..#####.#",
        "#....####.....#",
        "###############",
    };
    EXPECT_EQ(redraw(15, 11), expected);
}

// The page's outputs share the one drawing of a rail: each of them leaves the gap.
TEST_F(PageRedrawTest, EveryOutputLeavesTheGapUnderAGapBox)
{
    add(graphicEntry(201, 4000, 1000, 8000, 9000));
    const objektRecord rails[] = {
        graphicEntry(212, 12000, 3000, 1000, 3000), // drawn from its right end: the same stretches
        graphicEntry(212, 6000, 0, 6000, 12000), // along y, through the box's top and bottom
    };
    struct Case {
        const char* name;
        int mode;
        int divisor; // world units per device unit
    };
    const Case cases[] = {
        { "screen", outputMode_screen, 1000 },
        { "printer", outputMode_printer, 100 },
        { "PDF", outputMode_pdf, 1 },
        { "DXF", outputMode_dxf, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderState().outputMode = c.mode;
        renderState().printScale = 100;
        const int d = c.divisor;
        LineRecorder out;
        for (const objektRecord& e : rails)
            ritaObjekt(out, e);
        const std::vector<std::vector<int>> expected {
            { 1000 / d, 3000 / d, 4000 / d, 3000 / d },
            { 8000 / d, 3000 / d, 12000 / d, 3000 / d },
            { 6000 / d, 0, 6000 / d, 1000 / d },
            { 6000 / d, 9000 / d, 6000 / d, 12000 / d },
        };
        EXPECT_EQ(out.lines, expected);
    }
}
