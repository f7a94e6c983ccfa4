// Tests of lines interrupted by gap boxes: the stretches drawn for horizontal and vertical lines
// across none, one or several boxes, and the box queries' edge cases.
#include "model/open_page.h"
#include "model/project_document.h"
#include "render/interrupted_lines.h"
#include "render/line_recorder.h"
#include "render/output_modes.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace
{

// A box or a stretch along the line: `lo`..`hi` along it, `acrossLo`..`acrossHi` across.
struct Span {
    int lo, hi, acrossLo, acrossHi;
};

class InterruptedLinesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clear_open_page_arrays();
        renderState() = {};
        renderState().outputMode = outputMode_screen;
    }
    void TearDown() override { SetUp(); }

    void addBox(const Span& s, bool vertical, int typ = objektTyp_gapBox)
    {
        objektRecord o;
        o.typ = typ; // active or not, a gap box interrupts
        o.x1 = vertical ? s.acrossLo : s.lo;
        o.x2 = vertical ? s.acrossHi : s.hi;
        o.y1 = vertical ? s.lo : s.acrossLo;
        o.y2 = vertical ? s.hi : s.acrossHi;
        append_objektRecord(o);
    }
};

TEST_F(InterruptedLinesTest, LinesLeaveGapsUnderBoxesBothWays)
{
    struct Case {
        const char* name;
        std::vector<Span> boxes;
        int from, to, at; // the line: along from..to, across at
        std::vector<std::pair<int, int>> drawn; // stretches along the line
    };
    const Case cases[] = {
        { "no boxes: the whole line", {}, 0, 100, 50, { { 0, 100 } } },
        { "entirely under one box: nothing", { { 0, 200, 0, 100 } }, 10, 90, 50, {} },
        { "across two boxes: three stretches", { { 20, 30, 0, 100 }, { 60, 70, 0, 100 } }, 0, 100, 50,
            { { 0, 20 }, { 30, 60 }, { 70, 100 } } },
        { "drawn from the end to the start: the same stretches", { { 20, 30, 0, 100 } }, 100, 0, 50,
            { { 0, 20 }, { 30, 100 } } },
        { "starting inside a box: from its far edge", { { 0, 30, 0, 100 } }, 10, 100, 50, { { 30, 100 } } },
        { "overlapping boxes form one gap", { { 20, 40, 0, 100 }, { 35, 50, 0, 100 } }, 0, 100, 50,
            { { 0, 20 }, { 50, 100 } } },
        { "on a box's edge: not covered", { { 20, 30, 50, 100 } }, 0, 100, 50, { { 0, 100 } } },
        { "beside the box: not covered", { { 20, 30, 60, 100 } }, 0, 100, 50, { { 0, 100 } } },
        { "a box past the line's end", { { 120, 130, 0, 100 } }, 0, 100, 50, { { 0, 100 } } },
    };
    for (const bool vertical : { false, true }) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (vertical ? " (vertical)" : " (horizontal)"));
            clear_open_page_arrays();
            for (const Span& b : c.boxes)
                addBox(b, vertical);
            // Another kind never interrupts.
            addBox({ 0, 1000, 0, 1000 }, vertical, 1);
            LineRecorder out;
            if (vertical)
                draw_vline_around_boxes(out, c.at, c.from, c.to);
            else
                draw_hline_around_boxes(out, c.from, c.at, c.to);
            std::vector<std::vector<int>> expected;
            for (const auto& [lo, hi] : c.drawn)
                expected.push_back(vertical ? std::vector<int> { c.at, lo, c.at, hi }
                                            : std::vector<int> { lo, c.at, hi, c.at });
            EXPECT_EQ(out.lines, expected);
        }
    }
}

TEST_F(InterruptedLinesTest, BoxQueries)
{
    addBox({ 20, 40, 0, 100 }, false);
    addBox({ 40, 60, 0, 100 }, false);
    EXPECT_EQ(find_box_run_end_x(-1, 50), -1);
    EXPECT_EQ(find_box_run_end_x(25, 50), 60); // two touching boxes form one run
    EXPECT_EQ(find_box_run_end_x(10, 50), 10);
    EXPECT_EQ(find_next_box_x(100, 50, 10), 20);
    EXPECT_EQ(find_next_box_x(15, 50, 10), 15);
    EXPECT_EQ(find_box_run_end_y(50, 25), 100); // down to the bottom edge of the box at x 25
    EXPECT_EQ(find_box_run_end_y(50, 70), 50);
}

} // namespace
