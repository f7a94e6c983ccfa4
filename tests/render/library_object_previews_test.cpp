// The symbol editor's previews: the repeated test rows of a component symbol and the label
// cells of the table of pages and the engraving list, each bounded when the stored values are
// damaged.
#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "render/device_output.h"
#include "render/library_object_previews.h"
#include "render/output_modes.h"
#include "render/transforms.h"

#include <QLine>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace
{

// Records the lines it receives.
class LineOutput : public DeviceOutput
{
public:
    void line(int x1, int y1, int x2, int y2) override { lines.emplace_back(x1, y1, x2, y2); }
    void pixel(int, int) override { }
    void fillPixel(int, int) override { }
    std::vector<QLine> lines;
};

// One device pixel is one world unit; the view starts at the origin.
class LibraryObjectPreviews : public ::testing::Test
{
protected:
    void SetUp() override
    {
        reset();
        RenderState& s = renderState();
        s.outputMode = outputMode_screen;
        s.zoomFactor = 1;
        make_sincos_tables();
        openSymbibPath = QStringLiteral("/tmp/editing.qld");
        doc().pageSetting.nuSidaTyp = 64;
    }
    void TearDown() override { reset(); }
    static void reset()
    {
        doc().replaceWithFresh();
        renderState() = {};
        editorState().headerListTyp = 0;
        editorState().headerValues = {};
        openSymbibPath.clear();
        openSymbibObjectType = 0;
    }
    static objektRecord entry(int kind, int x1, int y1, int x2, int y2, int refID = 0)
    {
        objektRecord e;
        e.aktiv = true;
        e.typ = kind;
        e.x1 = x1;
        e.y1 = y1;
        e.x2 = x2;
        e.y2 = y2;
        e.refID = refID;
        return e;
    }
    // The header values of label cells: area, cell, gap, rows and columns, frames drawn.
    static void cells(int maxX, int maxY, int width, int height, int gapX, int gapY, int rows, int columns)
    {
        std::array<qint32, 21>& v = editorState().headerValues;
        v = {};
        v[10] = maxX;
        v[11] = maxY;
        v[14] = width;
        v[15] = height;
        v[16] = gapX;
        v[17] = gapY;
        v[18] = rows;
        v[19] = columns;
    }
};

} // namespace

TEST_F(LibraryObjectPreviews, TheTestRowsRepeatTheFirstRowInTheirDirection)
{
    struct Case {
        const char* name;
        int direction;
        int rows;
        std::vector<QLine> repeated; // besides the drawing itself, which the redraw draws
    };
    const Case cases[] = {
        { "down", 0, 3, { QLine(100, 1500, 200, 1500), QLine(100, 2500, 200, 2500) } },
        { "right", 1, 2, { QLine(1100, 500, 1200, 500) } },
        { "up", 2, 2, { QLine(100, -500, 200, -500) } },
        { "left", 3, 3, { QLine(-900, 500, -800, 500), QLine(-1900, 500, -1800, 500) } },
        { "one row", 0, 1, {} },
        { "no such direction", 4, 3, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear_open_page_arrays();
        objektRecord area = entry(128, 0, 0, c.direction, 1000);
        area.filID = c.rows;
        append_objektRecord(area);
        append_objektRecord(entry(2, 100, 500, 200, 500, 1)); // a line of the first row
        append_objektRecord(entry(2, 0, 900, 50, 900)); // a line of the symbol itself
        LineOutput out;
        draw_library_object_previews(out);
        EXPECT_EQ(out.lines, c.repeated);
    }
}

TEST_F(LibraryObjectPreviews, ADamagedRowCountDrawsNoMoreRowsThanTheDialogAllows)
{
    objektRecord area = entry(128, 0, 0, 0, 1);
    area.filID = 2000000000;
    append_objektRecord(area);
    append_objektRecord(entry(2, 0, 0, 10, 0, 1));
    LineOutput out;
    draw_kompSymbol_testRows(out, 0);
    EXPECT_EQ(out.lines.size(), size_t(kTestRowLimit - 1));
}

TEST_F(LibraryObjectPreviews, TheTableOfPagesShowsItsCellsInRowsAndColumns)
{
    openSymbibObjectType = 198;
    editorState().headerListTyp = 73;
    cells(100, 50, 20, 10, 5, 5, 3, 4);
    LineOutput grid;
    draw_ritHuvud_cellGrid(grid);
    // The area and 3 x 4 cells, four sides each.
    EXPECT_EQ(grid.lines.size(), size_t(4 * (1 + 12)));
    EXPECT_NE(std::find(grid.lines.begin(), grid.lines.end(), QLine(75, 30, 95, 30)), grid.lines.end())
        << "the top of the last cell";
    editorState().headerValues[20] = 1; // cells without frames
    LineOutput bare;
    draw_ritHuvud_cellGrid(bare);
    EXPECT_EQ(bare.lines.size(), size_t(4));
    // Damaged counts draw a bounded number of cells.
    editorState().headerValues[20] = 0;
    cells(100, 50, 0, 0, 0, 0, 2000000000, 2000000000);
    LineOutput damaged;
    draw_ritHuvud_cellGrid(damaged);
    EXPECT_LE(damaged.lines.size(), size_t(4 * (1 + kPreviewCellLimit)));
}

TEST_F(LibraryObjectPreviews, TheEngravingListFlowsItsCellsDownAndAcross)
{
    openSymbibObjectType = 198;
    editorState().headerListTyp = 15;
    // Room for two cells down and two across: 20 + 5 < 60 twice, 10 + 5 < 35 twice.
    cells(60, 35, 20, 10, 5, 5, 0, 0);
    LineOutput flow;
    draw_ritHuvud_cellFlow(flow);
    int cellSides = 0;
    for (const QLine& l : flow.lines)
        if ((std::abs(l.dx()) == 20 && l.dy() == 0) || (l.dx() == 0 && std::abs(l.dy()) == 10))
            ++cellSides;
    EXPECT_EQ(cellSides, 4 * 4);
    // Without a gap only the area is drawn.
    cells(60, 35, 20, 10, 0, 5, 0, 0);
    LineOutput noGap;
    draw_ritHuvud_cellFlow(noGap);
    EXPECT_EQ(noGap.lines.size(), size_t(4));
    // Tiny cells in a large area stop at the limit.
    cells(2000000000, 2000000000, 1, 1, 1, 1, 0, 0);
    LineOutput many;
    draw_ritHuvud_cellFlow(many);
    EXPECT_LE(many.lines.size(), size_t(4 + 6 * kPreviewCellLimit));
}
