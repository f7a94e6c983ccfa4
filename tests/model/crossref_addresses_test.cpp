// Tests of grid labels, the drawing-header grid cache and cross-reference addresses.
#include "model/bib_id.h"
#include "model/column_store.h"
#include "model/crossref_addresses.h"
#include "model/e_global.h"
#include "model/library_slot_access.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"

#include <gtest/gtest.h>

namespace
{

// A drawing header on an A3 page format (42000 x 29700): 8 numbered columns of 5000 and 6
// lettered rows of 4616.67 inside borders of 1000.
symbolBib_v200 drawingHeader(qint32 pageFormat)
{
    // The header holds no cell size. It follows from the linked page format less the borders:
    // (42000 - 2000) / 8 = 5000 for a column and (29700 - 2000) / 6 = 4616.67 for a row.
    symbolBib_v200 h;
    h.typ = 198;
    h.origoX = 8;
    h.origoY = 6;
    h.info_connections = 1000; // left
    h.info_groups = 1000; // top
    h.info_groupAntal[5] = 0; // column labels: numbers
    h.info_groupAntal[6] = 2; // row labels: upper-case letters
    h.info_groupAntal[7] = 1000; // right
    h.info_groupAntal[8] = 1000; // bottom
    h.info_ioPunkter2 = pageFormat;
    return h;
}

// Sets up one page format, one drawing header that refers to it, and a few named designations. The
// document and the grid cache outlive a test, so both are reset before and after it.
class CrossRefAddressesTest : public ::testing::Test
{
protected:
    ScopedLibrarySlots libraries;
    MemoryLibrarySlots& slots = libraries.slots;
    qint32 format = 0;
    qint32 header = 0;

    void SetUp() override
    {
        clear_project_lists();
        // The header rows take row 0 of the lists, so the designations added below count from 1:
        // installations 1 and 2 are A1 and A2, location 1 is L1 and function 1 is F1.
        add_project_header_rows(20123456);
        clear_ritHuvud_grid_cache();
        doc().projectSetting = {};
        // These signs stand before the column and the row label, which gives the ".2.B" at the end
        // of the expected addresses.
        doc().projectSetting.sign_col = ".";
        doc().projectSetting.sign_row = ".";
        doc().pageSetting = {};
        symbolBib_v200 a3;
        a3.typ = 189;
        a3.edit_XSize = 42000;
        a3.edit_ySize = 29700;
        // The page format must be added first, because the header stores its id.
        format = slots.addObject(1, a3);
        header = slots.addObject(1, drawingHeader(format));
        add_instSummary({ true, "A1", {}, {} });
        add_instSummary({ true, "A2", {}, {} });
        add_locSummary({ true, "L1", {}, {} });
        add_funcSummary({ true, "F1", {}, {} });
    }
    void TearDown() override
    {
        clear_project_lists();
        clear_ritHuvud_grid_cache();
        doc().projectSetting = {};
        doc().pageSetting = {};
    }

    int addPage(qint32 inst, qint32 loc, qint32 func, qint32 headerId, qint32 typ = 4)
    {
        pageSummary p;
        p.aktiv = true;
        p.inst_Ref = inst;
        p.loc_Ref = loc;
        p.func_Ref = func;
        p.sidnummer = 12;
        p.typ = typ;
        p.header_bibID = headerId;
        return add_pageSummary(p);
    }
};

} // namespace

TEST(GridLabels, Modes)
{
    // The first argument selects the label style, the second is a zero-based index. Style 3 yields
    // an empty label.
    EXPECT_EQ(grid_label(0, 0), "0");
    EXPECT_EQ(grid_label(0, 11), "11");
    EXPECT_EQ(grid_label(1, 0), "a");
    EXPECT_EQ(grid_label(2, 2), "C");
    EXPECT_EQ(grid_label(3, 2), "");
}

TEST_F(CrossRefAddressesTest, ColumnsAndRowsOfAHeader)
{
    const int slot = ritHuvud_grid_cache_load(header);
    ASSERT_EQ(slot, 1);
    // The column index is (x - 1000) / 5000, held within the grid. 11100 gives 2.02 and so "2";
    // 11000 gives exactly 2 and still belongs to the column before the line; 50000 gives 9.8 and
    // stops at the last index, 7.
    const struct {
        double x;
        const char* column;
    } cases[] = {
        { 11100, "2" }, { 11000, "1" }, // on the line between columns 1 and 2
        { 0, "0" }, // left of the grid
        { 1000, "0" }, { 50000, "7" }, // right of the grid
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(get_cached_column_label(c.x, slot), QString(c.column));
    }
    // (5700 - 1000) / 4616.67 = 1.02, so index 1 and letter B; a position below the grid stops at
    // the sixth row, F.
    EXPECT_EQ(get_cached_row_label(5700, slot), "B");
    EXPECT_EQ(get_cached_row_label(99999, slot), "F");
    // Slot 0 stands for no grid: it gives empty labels, and it is what a failed load or find
    // returns.
    EXPECT_EQ(get_cached_column_label(11100, 0), "");
    EXPECT_EQ(ritHuvud_grid_cache_load(format), 0); // a page format is no drawing header
    EXPECT_EQ(ritHuvud_grid_cache_find(0), 0);
}

TEST_F(CrossRefAddressesTest, Addresses)
{
    const int page = addPage(1, 1, 1, header);
    const int samePlace = addPage(1, 1, 1, header);
    const int otherInst = addPage(2, 1, 1, header);
    const int otherFunc = addPage(1, 1, 0, header);
    const int noHeader = addPage(0, 0, 0, 0);
    struct Case {
        const char* name;
        int reference;
        qint32 x;
        qint32 offset;
        const char* prefix;
        const char* address;
    };
    // The reference page decides how much is written. The same place needs only page and position,
    // another function adds the function, and another installation or no reference page brings the
    // full designation. A prefix replaces the leading slash only when the address begins with a
    // page number followed by a position; x = -1 leaves the position out. The offset is added to
    // the page number: 12 + 100 = 112.
    const Case cases[] = {
        { "same place", samePlace, 11100, 0, "", "/12.2.B" },
        { "prefix", samePlace, 11100, 0, "R", "R 12.2.B" },
        { "page only", samePlace, -1, 0, "R", "R /12" },
        { "offset", samePlace, 11100, 100, "", "/112.2.B" },
        { "other installation", otherInst, 11100, 0, "", "=A1+L1/F1/12.2.B" },
        { "other function", otherFunc, 11100, 0, "R", "R /F1/12.2.B" },
        { "no reference page", 0, 11100, 0, "", "=A1+L1/F1/12.2.B" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc().projectSetting.refPrefix = c.prefix;
        EXPECT_EQ(get_crossRef_address(0, page, c.reference, c.x, 5700, c.offset), QString(c.address));
    }
    doc().projectSetting.refPrefix.clear();
    EXPECT_EQ(get_crossRef_address(0, noHeader, 0, 11100, 5700, 0), "/12");
    // Page row 0 and a row past the end of the list both give an empty address.
    EXPECT_EQ(get_crossRef_address(0, 0, 0, 11100, 5700, 0), "");
    EXPECT_EQ(get_crossRef_address(0, 99, 0, 11100, 5700, 0), "");

    pageSymbol_Memory symbol;
    symbol.aktiv = true;
    symbol.page_Ref = page;
    symbol.x1 = 11100;
    symbol.y1 = 5700;
    const int symbolRow = add_pageSymbol_Memory(symbol);
    // With a symbol row given, page and position come from the symbol, so the zeros passed for
    // them have no effect.
    EXPECT_EQ(get_crossRef_address(symbolRow, 0, samePlace, 0, 0, 0), "/12.2.B");

    doc().projectSetting.useColRef = false;
    EXPECT_EQ(get_crossRef_address(0, page, samePlace, 11100, 5700, 0), "/12.B");
}

TEST_F(CrossRefAddressesTest, MarginsOfAMarkedHeader)
{
    symbolBib_v200 h = drawingHeader(format);
    h.info_groupAntal[21] = ritHuvud_margin_marker;
    h.info_groupAntal[25] = 4000; // left margin: origin 5000, pitch (42000 - 2000 - 4000) / 8
    h.info_groupAntal[26] = 1;
    const int slot = ritHuvud_grid_cache_load(slots.addObject(1, h));
    // From origin 5000 with pitch 4500, the first column line lies at 9500, between the two
    // positions.
    EXPECT_EQ(get_cached_column_label(9400, slot), "0");
    EXPECT_EQ(get_cached_column_label(9600, slot), "1");
    h.info_groupAntal[21] = 0; // without the marker the margins are not read
    // The changed header is added as a new object with its own id, so the grid cached for the
    // marked one cannot answer. Origin 1000 and pitch 5000 put the line at 6000.
    const int unmarked = ritHuvud_grid_cache_load(slots.addObject(1, h));
    EXPECT_EQ(get_cached_column_label(9600, unmarked), "1");
    EXPECT_EQ(get_cached_column_label(5900, unmarked), "0");
}

TEST_F(CrossRefAddressesTest, LayoutPagesAreScaledToTheHeader)
{
    doc().projectSetting.pageHeaderFil[2] = header;
    // This page sets no header id of its own; the header comes from the project setting filled
    // above.
    pageSummary layout;
    layout.aktiv = true;
    layout.typ = 2;
    layout.sidnummer = 3;
    layout.layoutX = 84000;
    layout.layoutY = 59400;
    const int page = add_pageSummary(layout);
    doc().pageSetting.headerX = 42000;
    doc().pageSetting.headerY = 29700;
    // The layout is twice the header size (84000 / 42000 and 59400 / 29700), so 22200 and 11400
    // are halved to 11100 and 5700, which is column 2, row B.
    EXPECT_EQ(get_crossRef_address(0, page, 0, 22200, 11400, 0), "/3.2.B");
    // A header size of 0 cannot scale: the position is taken as it is.
    doc().pageSetting.headerX = 0;
    EXPECT_EQ(get_crossRef_address(0, page, 0, 11100, 5700, 0), "/3.2.B");
}

TEST_F(CrossRefAddressesTest, CacheGivesTheSameAddressesClearedOrWarm)
{
    std::vector<int> pages;
    // Eleven headers are one more than the cache holds. Each has a different column count, so a
    // grid taken from the wrong slot would show up as a wrong column label.
    for (int k = 0; k < 11; ++k) {
        symbolBib_v200 h = drawingHeader(format);
        h.origoX = 2 + k;
        pages.push_back(addPage(0, 0, 0, bibID_make(1, slots.addObject(1, h))));
    }
    pages.push_back(addPage(0, 0, 0, 0));
    const auto addresses = [&] {
        QStringList list;
        for (int page : pages)
            list << get_crossRef_address(0, page, 0, 30000, 5700, 0);
        return list;
    };
    const QStringList cold = addresses();
    // The first header has 2 columns of 20000, and (30000 - 1000) / 20000 = 1.45 gives label 1.
    EXPECT_EQ(cold.first(), "/12.1.B");
    EXPECT_EQ(cold.last(), "/12");
    // The eleventh header took slot 1 from the first.
    EXPECT_EQ(ritHuvud_grid_cache_find(get_pageSummary(pages[10]).header_bibID), 1);
    EXPECT_EQ(ritHuvud_grid_cache_find(get_pageSummary(pages[0]).header_bibID), 0);
    EXPECT_EQ(ritHuvud_grid_cache_find(get_pageSummary(pages[1]).header_bibID), 2);
    // The first header is no longer cached here, so this pass also covers loading a displaced grid
    // again.
    EXPECT_EQ(addresses(), cold); // warm
    clear_ritHuvud_grid_cache();
    EXPECT_EQ(ritHuvud_grid_cache_find(get_pageSummary(pages[10]).header_bibID), 0);
    EXPECT_EQ(addresses(), cold);
}
