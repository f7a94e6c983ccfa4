// Tests of the page border zones: marks, labels and the inner frame per header geometry, with
// and without margins and at a layout scale, appended as locked entries or drawn.
#include "model/open_page.h"
#include "model/project_document.h"
#include "render/border_zones.h"
#include "render/device_output.h"
#include "render/output_modes.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{

// The pieces as short strings: "M x1,y1-x2,y2", "L x,y text", "F x1,y1-x2,y2".
std::vector<std::string> describe(const std::vector<PageZoneItem>& items)
{
    // The order of the items is kept, so comparing the result checks the sequence of the pieces as
    // well as their places. A label is written with x1,y1 and its text only; its x2,y2 are not
    // compared.
    std::vector<std::string> out;
    for (const PageZoneItem& it : items) {
        switch (it.kind) {
        case PageZoneItem::Kind::Mark:
            out.push_back("M " + std::to_string(it.x1) + "," + std::to_string(it.y1) + "-"
                + std::to_string(it.x2) + "," + std::to_string(it.y2));
            break;
        case PageZoneItem::Kind::Label:
            out.push_back(
                "L " + std::to_string(it.x1) + "," + std::to_string(it.y1) + " " + it.label.toStdString());
            break;
        case PageZoneItem::Kind::Frame:
            out.push_back("F " + std::to_string(it.x1) + "," + std::to_string(it.y1) + "-"
                + std::to_string(it.x2) + "," + std::to_string(it.y2));
            break;
        }
    }
    return out;
}

// Puts a known sheet into the shared document and render state before each test and resets them
// afterwards, because both are reached through global accessors and would otherwise carry one
// test's values into the next.
class BorderZonesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        doc().pageSetting = {};
        clear_open_page_arrays();
        renderState() = {};
        // A sheet of 1000 x 800 with borders of 100 left and right and 50 top and bottom.
        pageSetting_Memory& p = doc().pageSetting;
        // With these values the inner frame runs from 100,50 to 900,750: 1000 - 100 across and 800
        // - 50 down. Column and row counts are left at their defaults, which give no zones, so a
        // test has to set the ones it needs.
        p.headerX = 1000;
        p.headerY = 800;
        p.ritningsHuvudX_start = 100;
        p.ritningsHuvudX_stopp = 100;
        p.ritningsHuvudY_start = 50;
        p.ritningsHuvudY_stopp = 50;
        p.header_FontSize = 25;
    }
    void TearDown() override
    {
        doc().pageSetting = {};
        clear_open_page_arrays();
        renderState() = {};
    }
};

// Columns divide the inner width, 900 - 100 = 800. Two columns put marks at 100, 500 and 900 and
// labels halfway between, at 300 and 700. Labels sit in the middle of the border: y is 50 / 2 = 25
// at the top and (750 + 800) / 2 = 775 at the bottom. A border of size 0 gets neither marks nor
// labels, and the frame then reaches the sheet edge on that side.
TEST_F(BorderZonesTest, MarksLabelsAndFramePerHeader)
{
    struct Case {
        const char* name;
        std::function<void(pageSetting_Memory&)> set;
        std::vector<std::string> items;
    };
    // Expected pieces go division by division, top before bottom or left before right, with the
    // frame last. With margins the frame starts at 30 + 100 = 130 and ends at 1000 - 40 - 100 =
    // 860, so the label is centred at 495. Three columns are 266.67 wide: the second mark, 366.67,
    // becomes 367 and the third, 633.33, becomes 633.
    const Case cases[] = {
        { "two columns lettered",
            [](pageSetting_Memory& p) {
                p.antalKolumnerX = 2;
                p.kolumnXtext = 1;
            },
            { "M 100,0-100,50", "L 300,25 a", "M 100,750-100,800", "L 300,775 a", "M 500,0-500,50",
                "L 700,25 b", "M 500,750-500,800", "L 700,775 b", "M 900,0-900,50", "M 900,750-900,800",
                "F 100,50-900,750" } },
        { "no top border: the bottom one still gets marks and labels",
            [](pageSetting_Memory& p) {
                p.antalKolumnerX = 1;
                p.ritningsHuvudY_start = 0;
            },
            { "M 100,750-100,800", "L 500,775 0", "M 900,750-900,800", "F 100,0-900,750" } },
        { "no zones: only the inner frame", [](pageSetting_Memory&) {}, { "F 100,50-900,750" } },
        { "margins: marks start at the margin",
            [](pageSetting_Memory& p) {
                p.antalKolumnerX = 1;
                p.marginUse = true;
                p.marginTop = 10;
                p.marginBottom = 20;
                p.marginLef = 30;
                p.marginRight = 40;
            },
            { "M 130,10-130,60", "L 495,35 0", "M 130,730-130,780", "L 495,755 0", "M 860,10-860,60",
                "M 860,730-860,780", "F 130,60-860,730" } },
        { "margins set but not used",
            [](pageSetting_Memory& p) {
                p.antalKolumnerX = 1;
                p.marginTop = 10;
                p.marginLef = 30;
            },
            { "M 100,0-100,50", "L 500,25 0", "M 100,750-100,800", "L 500,775 0", "M 900,0-900,50",
                "M 900,750-900,800", "F 100,50-900,750" } },
        { "two rows in capitals: left marks run in, right marks from the edge",
            [](pageSetting_Memory& p) {
                p.antalKolumnerY = 2;
                p.kolumnYtext = 2;
            },
            { "M 0,50-100,50", "L 50,225 A", "M 1000,50-900,50", "L 950,225 A", "M 0,400-100,400",
                "L 50,575 B", "M 1000,400-900,400", "L 950,575 B", "M 0,750-100,750", "M 1000,750-900,750",
                "F 100,50-900,750" } },
        { "three columns: divisions round to the nearest",
            [](pageSetting_Memory& p) {
                p.antalKolumnerX = 3;
                p.ritningsHuvudY_stopp = 0;
            },
            { "M 100,0-100,50", "L 233,25 0", "M 367,0-367,50", "L 500,25 1", "M 633,0-633,50", "L 767,25 2",
                "M 900,0-900,50", "F 100,50-900,800" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is set up again for every case, since each setter changes only a few fields;
        // without this the column count or margins of one case would still apply in the next.
        SetUp();
        c.set(doc().pageSetting);
        EXPECT_EQ(describe(page_zone_items()), c.items);
    }
}

TEST_F(BorderZonesTest, LayoutScaleDoublesCoordinatesAndLabelHeight)
{
    doc().pageSetting.antalKolumnerX = 1;
    doc().pageSetting.ritningsHuvudY_stopp = 0;
    renderState().layoutScale = 2;
    // Every position is doubled after the usual layout: the label at (100 + 900) / 2 = 500 moves
    // to 1000, and the frame's bottom, at the sheet edge because there is no bottom border, goes
    // from 800 to 1600.
    EXPECT_EQ(describe(page_zone_items()),
        (std::vector<std::string> {
            "M 200,0-200,100", "L 1000,50 0", "M 1800,0-1800,100", "F 200,100-1800,1600" }));
    draw_page_zones(true);
    // One column with only a top border has a single label. Its height follows the scale too:
    // header font size 25 times 2 is 50.
    EXPECT_EQ(doc().openPage.textNasta, 1);
    EXPECT_EQ(doc().openPage.e_txt[0].Size, 50);
}

TEST_F(BorderZonesTest, AppendedAsLockedLinesRectangleAndCentredTexts)
{
    doc().pageSetting.antalKolumnerX = 2;
    draw_page_zones(true);
    const OpenPageState& page = doc().openPage;
    ASSERT_EQ(page.objektNasta, 7); // three marks on each border and the frame
    ASSERT_EQ(page.textNasta, 4);
    for (int i = 0; i < page.objektNasta; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(page.e_gfx[i].aktiv);
        EXPECT_TRUE(page.e_gfx[i].lock);
        // The frame is appended last, at index 6, as a rectangle of type 1; the six marks before
        // it are lines of type 2.
        EXPECT_EQ(page.e_gfx[i].typ, i == 6 ? 1 : 2);
        EXPECT_EQ(page.e_gfx[i].lineType, 0);
    }
    EXPECT_EQ(page.e_gfx[6].x1, 100);
    EXPECT_EQ(page.e_gfx[6].y2, 750);
    for (int i = 0; i < page.textNasta; ++i) {
        SCOPED_TRACE(i);
        const textRecord& t = page.e_txt[i];
        EXPECT_TRUE(t.Aktiv && t.Lock);
        EXPECT_EQ(t.typ, 1);
        EXPECT_EQ(t.Size, 25);
        EXPECT_EQ(t.Just, 5);
        EXPECT_EQ(t.Rot, 0);
        // The labels of one column are appended together, top then bottom, so the first two texts
        // read 0 and the next two 1. The lettering style is left at its default, which numbers
        // columns from 0.
        EXPECT_EQ(t.Text[0], i < 2 ? QStringLiteral("0") : QStringLiteral("1"));
    }
}

// Counts the lines it receives.
class LineCounter : public DeviceOutput
{
public:
    void line(int, int, int, int) override { ++lines; }
    void pixel(int, int) override { }
    void fillPixel(int, int) override { }
    int lines = 0;
};

TEST_F(BorderZonesTest, DrawModeDrawsWithoutTouchingThePage)
{
    doc().pageSetting.antalKolumnerX = 2;
    renderState().outputMode = outputMode_screen;
    LineCounter out;
    // Passing false sends the pieces to the given output instead of appending them, so both
    // counters of the page must stay at 0. The expected ten lines leave no line() calls for the
    // four labels.
    draw_page_zones(false, &out);
    EXPECT_EQ(out.lines, 6 + 4); // six marks and the frame's four sides
    EXPECT_EQ(doc().openPage.objektNasta, 0);
    EXPECT_EQ(doc().openPage.textNasta, 0);
}

} // namespace
