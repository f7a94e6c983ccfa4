// Tests of the shapes: golden pictures of circles, discs, arcs, the arrowhead, fills, hatches
// and connection glyphs on the screen bitmap, and the chord counts of the curves.
#include "render/golden_image.h"
#include "render/hit_test.h"
#include "render/output_modes.h"
#include "render/screen_output.h"
#include "render/shape_primitives.h"
#include "render/transforms.h"

#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// Counts the lines a primitive sends.
class LineCounter : public DeviceOutput
{
public:
    // Only line calls count. A shape that reaches the output through pixel or fillPixel leaves the
    // count at 0.
    void line(int, int, int, int) override { ++lines; }
    void pixel(int, int) override { }
    void fillPixel(int, int) override { }
    int lines = 0;
};

using Picture = std::vector<std::string>;

class ShapePrimitivesTest : public ::testing::Test
{
protected:
    // The sine and cosine tables are built before each test, ahead of the first curve.
    void SetUp() override { make_sincos_tables(); }

    // Returns the picture of one shape on its own blank image, so no case sees the ink of another.
    // The callable receives the bitmap output and may be any lambda or std::function that takes a
    // DeviceOutput.
    template <typename Draw> Picture draw(int w, int h, Draw drawShape)
    {
        QImage image = blankImage(w, h);
        ScreenOutput out(image, kGoldenInk);
        drawShape(out);
        return pictureOf(image);
    }
};

TEST_F(ShapePrimitivesTest, CurvesOnTheScreen)
{
    struct Case {
        const char* name;
        std::function<void(DeviceOutput&)> drawShape;
        Picture picture;
    };
    // The arc's arguments are its start, its end and its centre, then the direction. As y grows
    // downwards, the start (2, 0) above the centre (2, 2) is at -90 degrees and the end (2, 4) at
    // 90. The flag picks which of the two halves is drawn; with equal ends the result is the whole
    // circle and not an empty arc.
    const Case cases[] = {
        { "circle of radius 2", [](DeviceOutput& o) { draw_circle(o, 2, 2, 2); },
            { "..#..", ".#.#.", "#...#", ".#.#.", "..#.." } },
        { "disc of radius 2", [](DeviceOutput& o) { draw_disc(o, 2, 2, 2); },
            { "..#..", ".###.", "#####", ".###.", "..#.." } },
        { "arc from -90 to 90 degrees forward: the right half",
            [](DeviceOutput& o) { draw_arc(o, 2, 0, 2, 4, 2, 2, false); },
            { "..#..", "...#.", "....#", "...#.", "..#.." } },
        { "the same arc the other way: the left half",
            [](DeviceOutput& o) { draw_arc(o, 2, 0, 2, 4, 2, 2, true); },
            { "..#..", ".#...", "#....", ".#...", "..#.." } },
        { "an arc whose ends coincide is a full circle",
            [](DeviceOutput& o) { draw_arc(o, 4, 2, 4, 2, 2, 2, false); },
            { "..#..", ".#.#.", "#...#", ".#.#.", "..#.." } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(draw(5, 5, c.drawShape), c.picture);
    }
}

TEST_F(ShapePrimitivesTest, ChordCountsFollowTheRadius)
{
    struct Case {
        const char* name;
        std::function<void(DeviceOutput&)> drawShape;
        int lines;
    };
    // For a full turn the count is 360 divided by the step: 20 chords are 18 degrees each and 24
    // are 15, so the step changes between radius 130 and 131. Radius 0 still sends two chords of
    // 180 degrees, and a negative radius falls to the finest step. The arc adds a last chord to
    // its exact end, 5 + 1 = 6.
    const Case cases[] = {
        { "circle of radius 0: two zero-length chords", [](DeviceOutput& o) { draw_circle(o, 50, 50, 0); },
            2 },
        { "circle of radius 130", [](DeviceOutput& o) { draw_circle(o, 50, 50, 130); }, 20 },
        { "circle of radius 131", [](DeviceOutput& o) { draw_circle(o, 50, 50, 131); }, 24 },
        { "circle of negative radius steps 1 degree", [](DeviceOutput& o) { draw_circle(o, 50, 50, -3); },
            360 },
        { "ellipse", [](DeviceOutput& o) { draw_ellipse(o, 50, 50, 30, 10); }, 24 },
        { "arc of radius 30, a quarter: 5 steps and the exact end",
            [](DeviceOutput& o) { draw_arc(o, 80, 50, 50, 80, 50, 50, false); }, 6 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineCounter counter;
        c.drawShape(counter);
        EXPECT_EQ(counter.lines, c.lines);
    }
}

TEST_F(ShapePrimitivesTest, FilledArrowhead)
{
    // The first point is the tip, the second one corner of the base; the other corner is its
    // mirror image. The half-height grows by 2 / 4 per column: 0, 0.5, 1, 1.5, 2 is drawn as 0, 0,
    // 1, 2, 2, so a half goes to the even number.
    EXPECT_EQ(draw(5, 5, [](DeviceOutput& o) { draw_filled_arrowhead(o, 0, 2, 4, 0); }),
        (Picture { "...##", "..###", "#####", "..###", "...##" }));
    // Taller than wide, so the arrowhead is built from rows instead of columns, with the same
    // half-widths 0, 0, 1, 2, 2.
    EXPECT_EQ(draw(5, 5, [](DeviceOutput& o) { draw_filled_arrowhead(o, 2, 0, 0, 4); }),
        (Picture { "..#..", "..#..", ".###.", "#####", "#####" }));
    // Tip and corner on one vertical line: nothing on the bitmap.
    EXPECT_EQ(draw(5, 5, [](DeviceOutput& o) { draw_filled_arrowhead(o, 2, 0, 2, 4); }),
        (Picture { ".....", ".....", ".....", ".....", "....." }));
    // Steps off the bitmap are left out, also their runs back onto it.
    EXPECT_EQ(draw(5, 5, [](DeviceOutput& o) { draw_filled_arrowhead(o, 0, 4, 4, 6); }),
        (Picture { ".....", ".....", ".....", ".....", "##..." }));
}

// The base is at x 120, so a click at x 127 is 7 pixels away and one at 130 is 10 away. An inside
// window must hold the whole shape, and one ending at x 110 cuts it. The touching window is given
// from right to left, 125 to 115, and overlaps the base's lower end.
TEST_F(ShapePrimitivesTest, ArrowheadHitTestsItsFilledPixels)
{
    struct Case {
        const char* name;
        int kind;
        int x1, y1, x2, y2;
        bool hit;
    };
    // The arrowhead fills x 100..120, y 90..110 about its tip (100, 100).
    const Case cases[] = {
        { "click within 8 pixels of a filled pixel", hitTestKind_near, 127, 100, 0, 0, true },
        { "click beyond 8 pixels", hitTestKind_near, 130, 100, 0, 0, false },
        { "window around it", hitTestKind_inside, 95, 85, 125, 115, true },
        { "window cutting it", hitTestKind_inside, 95, 85, 110, 115, false },
        { "touching window", hitTestKind_touching, 125, 105, 115, 115, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderState() = {};
        renderState().surfaceWidth = 300;
        renderState().surfaceHeight = 300;
        // The kind of test and its window are set first, then the object is begun, then it is
        // drawn. The hit is read from the shared render state before end_hit_test.
        start_hit_test(c.kind, c.x1, c.y1, c.x2, c.y2);
        start_hit_test_object();
        HitTestOutput out;
        draw_filled_arrowhead(out, 100, 100, 120, 90);
        EXPECT_EQ(renderState().hitTestHit, c.hit);
        end_hit_test();
    }
    renderState() = {};
}

// These are the points that leave the bitmap empty in the test above. On the canvas the outline is
// drawn even when it collapses, here to a line from (2, 0) to (2, 4).
TEST_F(ShapePrimitivesTest, ArrowheadOnTheCanvasIsItsOutline)
{
    QImage image = blankImage(5, 5);
    {
        QPainter painter(&image);
        painter.setPen(QPen(QColor::fromRgb(kGoldenInk), 0));
        CanvasOutput out(painter);
        draw_filled_arrowhead(out, 2, 0, 2, 4);
    }
    EXPECT_EQ(pictureOf(image), (Picture { "..#..", "..#..", "..#..", "..#..", "..#.." }));
}

TEST_F(ShapePrimitivesTest, FillsAndHatchesAroundAWindow)
{
    struct Case {
        const char* name;
        std::function<void(DeviceOutput&)> drawShape;
        Picture picture;
    };
    // The window from (2, 2) to (4, 4) leaves only x 3 open on rows 2 to 4: its side columns 2 and
    // 4 are filled, while its top and bottom rows are interrupted.
    const Picture filledAroundWindow { ".......", ".#####.", ".##.##.", ".##.##.", ".##.##.", ".#####.",
        "......." };
    // The rectangle's own border, 0 and 6, stays blank in each case, and the first case gives its
    // corners with y swapped. The last argument of a hatch is its spacing: with 3, the rising
    // lines take the pixels where x + y is a multiple of 3, the falling ones those where x - y is.
    // A window of four zeros cuts nothing out. In the windowed falling hatch only (3, 3) goes; (2,
    // 2) and (4, 4) lie on the window's edge and stay.
    const Case cases[] = {
        { "interior", [](DeviceOutput& o) { fill_rect_interior(o, 0, 6, 6, 0); },
            { ".......", ".#####.", ".#####.", ".#####.", ".#####.", ".#####.", "......." } },
        { "interior except a window", [](DeviceOutput& o) { fill_rect_except(o, 0, 0, 6, 6, 2, 2, 4, 4); },
            filledAroundWindow },
        { "horizontal hatch", [](DeviceOutput& o) { hatch_horizontal_except(o, 0, 0, 6, 6, 2, 2, 4, 2, 2); },
            { ".......", ".......", ".##.##.", ".......", ".#####.", ".......", "......." } },
        { "vertical hatch", [](DeviceOutput& o) { hatch_vertical_except(o, 0, 0, 6, 6, 4, 2, 4, 4, 2); },
            { ".......", "..#.#..", "..#.#..", "..#....", "..#.#..", "..#.#..", "......." } },
        { "rising hatch", [](DeviceOutput& o) { hatch_rising_except(o, 0, 0, 6, 6, 0, 0, 0, 0, 3); },
            { ".......", "..#..#.", ".#..#..", "...#...", "..#..#.", ".#..#..", "......." } },
        { "falling hatch", [](DeviceOutput& o) { hatch_falling_except(o, 0, 0, 6, 6, 0, 0, 0, 0, 3); },
            { ".......", ".#..#..", "..#..#.", "...#...", ".#..#..", "..#..#.", "......." } },
        { "falling hatch around a window",
            [](DeviceOutput& o) { hatch_falling_except(o, 0, 0, 6, 6, 2, 2, 4, 4, 3); },
            { ".......", ".#..#..", "..#..#.", ".......", ".#..#..", "..#..#.", "......." } },
        { "a hatch spacing of 0 fills around the window",
            [](DeviceOutput& o) { hatch_rising_except(o, 0, 0, 6, 6, 2, 2, 4, 4, 0); }, filledAroundWindow },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(draw(7, 7, c.drawShape), c.picture);
    }
}

TEST_F(ShapePrimitivesTest, ConnectionGlyphs)
{
    QPoint a, b, c, d;
    // The result is the number of points set, not of lines: 4 points make a chain of three lines.
    ASSERT_EQ(get_connection_marker_lines(44, 2, 2, 2, a, b, c, d), 4);
    const Picture tee = draw(5, 5, [&](DeviceOutput& o) {
        o.line(a.x(), a.y(), b.x(), b.y());
        o.line(b.x(), b.y(), c.x(), c.y());
        o.line(c.x(), c.y(), d.x(), d.y());
    });
    EXPECT_EQ(tee, (Picture { "..#..", "..#..", "..###", "...#.", "..#.." }));

    // With 3 points the chain ends at c, so d is not drawn.
    ASSERT_EQ(get_connection_marker_lines(35, 2, 2, 2, a, b, c, d), 3);
    const Picture corner = draw(5, 5, [&](DeviceOutput& o) {
        o.line(a.x(), a.y(), b.x(), b.y());
        o.line(b.x(), b.y(), c.x(), c.y());
    });
    EXPECT_EQ(corner, (Picture { "..#..", "..#..", "###..", ".....", "....." }));

    // The points start at (7, 7) so that a reset shows: a kind without a glyph returns 0 and still
    // sets them to (0, 0), leaving no stale point for the caller.
    a = b = c = d = QPoint(7, 7);
    EXPECT_EQ(get_connection_marker_lines(52, 2, 2, 2, a, b, c, d), 0);
    EXPECT_EQ(a, QPoint(0, 0));
    EXPECT_EQ(d, QPoint(0, 0));
}

} // namespace

// Drawn row by row, this rectangle would take 9999 lines. Both vector outputs say that they
// outline filled shapes; fillsTriangles then decides between two triangles without a line and four
// outline lines without a triangle.
TEST_F(ShapePrimitivesTest, FilledRectangleOnTheVectorOutputsIsOneShape)
{
    // A filled rectangle 1 mm high: 10,000 device units on the PDF and DXF outputs, whose scan
    // lines would be one per 1/10000 mm.
    class VectorCounter : public LineCounter
    {
    public:
        explicit VectorCounter(bool triangles)
            : m_triangles(triangles)
        {
        }
        bool worldUnits() const override { return true; }
        bool outlinesFilledShapes() const override { return true; }
        bool fillsTriangles() const override { return m_triangles; }
        void filledTriangle(int, int, int, int, int, int) override { ++triangles; }
        int triangles = 0;

    private:
        bool m_triangles;
    };
    struct Case {
        const char* name;
        bool fillsTriangles;
        int lines;
        int triangles;
    };
    const Case cases[] = {
        { "PDF: filled as two triangles", true, 0, 2 },
        { "DXF: the interior's outline", false, 4, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VectorCounter out(c.fillsTriangles);
        fill_rect_interior(out, 0, 0, 20000, 10000);
        EXPECT_EQ(out.lines, c.lines);
        EXPECT_EQ(out.triangles, c.triangles);
    }
    // The screen still fills pixel row by row.
    LineCounter screen;
    fill_rect_interior(screen, 0, 0, 20, 10);
    // A height of 10 has the inner rows 1 to 9, one line each, as the border rows 0 and 10 are not
    // part of the interior.
    EXPECT_EQ(screen.lines, 9);
}

// The radius of 15000 units is divided by 100 before the step is chosen, so it takes the step of
// radius 150.
TEST_F(ShapePrimitivesTest, CirclesOnTheVectorOutputsTakeTheirChordsFromTheSizeOnPaper)
{
    // A circle of 1.5 mm radius: the PDF and DXF outputs count a device unit as 1/10000 mm,
    // where a chord per degree would be hundreds of times finer than any print shows. Chords
    // are counted as on a 1/100 mm raster instead, which keeps them within 0.02 mm of the arc.
    class VectorCounter : public LineCounter
    {
    public:
        bool worldUnits() const override { return true; }
    };
    VectorCounter vector;
    draw_circle(vector, 0, 0, 15000);
    // The count is worked out from circle_step, so it follows a change of the step table. The
    // screen circle of radius 150 below then checks the same count without that function.
    EXPECT_EQ(vector.lines, 360 / circle_step(150));
    LineCounter screen;
    draw_circle(screen, 0, 0, 150);
    EXPECT_EQ(screen.lines, vector.lines);
}
