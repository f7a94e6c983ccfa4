// The miniatures of a list page: drawn with the redraw's metrics shrunk by each miniature's
// scale, and the metrics put back afterwards so that the page's own objects keep their sizes.
#include "render/device_output.h"
#include "render/line_types.h"
#include "render/list_page_extras.h"
#include "render/output_modes.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

// Records the short dash and the connection marker size in force at every line drawn.
class MetricsOutput : public DeviceOutput
{
public:
    void line(int, int, int, int) override
    {
        dashes.push_back(lineTypeTables().dashedLineDash);
        markers.push_back(renderState().connMarkerSize);
    }
    void pixel(int, int) override { }
    void fillPixel(int, int) override { }
    std::vector<int> dashes;
    std::vector<int> markers;
};

} // namespace

TEST(ListPageExtrasTest, MiniaturesDrawShrunkAndLeaveTheMetricsAsTheyWere)
{
    const LineTypeTables tablesBefore = lineTypeTables();
    const RenderState renderBefore = renderState();
    lineTypeTables().dashedLineDash = 40;
    lineTypeTables().lineTypeDash1[1] = 30;
    renderState().connMarkerSize = 20;
    const LineTypeTables page = lineTypeTables();

    ListDrawObject line;
    line.kind = 2;
    line.x2 = 100000;
    listPageExtras().miniatures = { { 10, { line } }, { 4, { line } } };
    MetricsOutput out;
    draw_list_miniatures(out);
    EXPECT_EQ(out.dashes, (std::vector<int> { 4, 10 }));
    EXPECT_EQ(out.markers, (std::vector<int> { 2, 5 }));
    // The page's own metrics are back for what is drawn next.
    EXPECT_EQ(lineTypeTables().dashedLineDash, 40);
    EXPECT_EQ(lineTypeTables().lineTypeDash1, page.lineTypeDash1);
    EXPECT_EQ(renderState().connMarkerSize, 20);

    listPageExtras() = {};
    lineTypeTables() = tablesBefore;
    renderState() = renderBefore;
}
