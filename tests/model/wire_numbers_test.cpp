// Tests of the proposed wire numbers by numbering mode.
#include "model/column_store.h"
#include "model/e_global.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "model/wire_numbers.h"

#include <gtest/gtest.h>

namespace
{

// Checks which number is proposed for a wire from the numbering mode, the position on the page and
// the numbers in use. The fixture rebuilds the shared document before each test, with page 12, a
// grid of 1000-unit cells and six wires. Tests add more through addWire, whose returned index can
// leave that wire out of the search.
class WireNumbersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clear_project_lists();
        add_project_header_rows(20123456);
        doc().pageSetting = {};
        doc().pageSetting.nuSida = 12;
        // Four columns A to D of 1000 and two rows 0 and 1 of 1000.
        doc().pageSetting.antalKolumnerX = 4;
        doc().pageSetting.ritningsHuvudX = 4000;
        doc().pageSetting.kolumnXtext = 2;
        doc().pageSetting.antalKolumnerY = 2;
        doc().pageSetting.ritningsHuvudY = 2000;
        doc().pageSetting.kolumnYtext = 0;
        for (const char* number : { "01", "02", "04", "121", "122", "12A" })
            addWire(number);
    }
    void TearDown() override
    {
        clear_project_lists();
        doc().pageSetting = {};
    }

    int addWire(const QString& number, qint32 typ = 160, bool aktiv = true, bool offline = false)
    {
        pageWire w;
        w.aktiv = aktiv;
        w.typ = typ;
        w.offline = offline;
        w.wireNumber = number;
        return add_pageWire(w);
    }
};

} // namespace

TEST_F(WireNumbersTest, Modes)
{
    // At 2500, 1500 the cell is column C (2500 / 1000 = 2) and row 1, so modes 4 and 5 begin with
    // 12C1. Mode 1 fills the gap at 03, mode 2 follows 04 and mode 3 follows 122.
    const struct {
        qint32 mode;
        const char* number;
    } cases[] = {
        { 0, "" },
        { 1, "03" },
        { 2, "05" },
        { 3, "123" },
        { 4, "12C1" },
        { 5, "12C11" },
        { -1, "?_1" },
        { 6, "" },
        { -2, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(make_wireNumber(c.mode, 2500, 1500, 0), QString(c.number));
    }
}

TEST_F(WireNumbersTest, OnlyCountingWireNamesBlockANumber)
{
    addWire("03", 160, true, true); // offline
    addWire("03", 160, false); // inactive
    addWire("03", 161); // another kind
    EXPECT_EQ(make_wireNumber(1, 0, 0, 0), "03");
    const int edited = addWire("03");
    // 03 is now taken and 04 already was, which leaves 05; excluding the edited wire's own row
    // frees 03 again.
    EXPECT_EQ(make_wireNumber(1, 0, 0, 0), "05");
    EXPECT_EQ(make_wireNumber(1, 0, 0, edited), "03");

    addWire("007");
    EXPECT_EQ(make_wireNumber(2, 0, 0, 0), "08"); // leading zeros are not kept

    const int placeholder = addWire("?_3");
    EXPECT_EQ(make_wireNumber(-1, 0, 0, placeholder), "?_4"); // mode -1 excludes no row
    EXPECT_EQ(next_wireNumber_lowest("?_", placeholder), "?_1");
}
