// The test rows of a component symbol: the first row's elements and field texts drawn again
// for each further row, along the area's direction and spacing; other elements never.
#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "render/component_symbol_rows.h"
#include "render/device_output.h"
#include "render/output_modes.h"
#include "render/page_entries.h"
#include "render/transforms.h"

#include <gtest/gtest.h>
#include <set>
#include <tuple>

namespace
{

// Keeps the lines an output receives.
class LineOutput : public DeviceOutput
{
public:
    void line(int x1, int y1, int x2, int y2) override { lines.insert({ x1, y1, x2, y2 }); }
    void pixel(int, int) override { }
    void fillPixel(int, int) override { }
    std::set<std::tuple<int, int, int, int>> lines;
};

// One device pixel is 1000 world units; the view starts at world (-500000, -500000).
class ComponentSymbolRowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        doc().replaceWithFresh();
        doc().pageSetting.nuSidaTyp = 64;
        renderState() = {};
        RenderState& s = renderState();
        s.outputMode = outputMode_screen;
        s.zoomFactor = 1000;
        s.viewLeftX = -500000;
        s.viewTopY = -500000;
        make_sincos_tables();
    }
    void TearDown() override
    {
        renderState() = {};
        doc().replaceWithFresh();
    }
    // A line of the first row (owner 1) or of the symbol itself, from (0, y) to (100000, y).
    static void line(qint32 y, qint32 owner)
    {
        objektRecord e = graphicEntry(2, 0, y, 100000, y);
        e.refID = owner;
        append_objektRecord(e);
    }
    static void area(qint32 direction, qint32 spacing, qint32 rows)
    {
        objektRecord e = graphicEntry(128, 0, 0);
        e.x2 = direction;
        e.y2 = spacing;
        e.filID = rows;
        append_objektRecord(e);
    }
};

TEST_F(ComponentSymbolRowsTest, EachFurtherRowRepeatsTheFirstRowAlongTheDirection)
{
    struct Case {
        const char* name;
        qint32 direction;
        qint32 rows;
        std::set<std::tuple<int, int, int, int>> lines;
    };
    // The first row's line lies from device (500, 500) to (600, 500); rows are 10 mm apart.
    const Case cases[] = {
        { "one row draws nothing more", 0, 1, {} },
        { "three rows downwards", 0, 3, { { 500, 600, 600, 600 }, { 500, 700, 600, 700 } } },
        { "three rows upwards", 2, 3, { { 500, 400, 600, 400 }, { 500, 300, 600, 300 } } },
        { "two rows to the right", 1, 2, { { 600, 500, 700, 500 } } },
        { "two rows to the left", 3, 2, { { 400, 500, 500, 500 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear_open_page_arrays();
        line(0, 1);
        line(300000, 0); // the symbol's own line: not part of a row
        area(c.direction, 100000, c.rows);
        LineOutput out;
        draw_open_kompSymbol_testRows(out);
        EXPECT_EQ(out.lines, c.lines);
    }
}

TEST_F(ComponentSymbolRowsTest, NothingIsDrawnOutsideTheSymbolEditorOrWithoutAnArea)
{
    line(0, 1);
    LineOutput out;
    draw_open_kompSymbol_testRows(out);
    EXPECT_TRUE(out.lines.empty());
    area(0, 100000, 3);
    doc().pageSetting.nuSidaTyp = 1;
    draw_open_kompSymbol_testRows(out);
    EXPECT_TRUE(out.lines.empty());
}

} // namespace
