// Tests of the open page's arrays: checked appends and their emptying.
#include "model/open_page.h"
#include "model/project_document.h"
#include "support/recorded_messages.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{

class OpenPageTest : public ::testing::Test
{
protected:
    void SetUp() override { doc().openPage = {}; }
    void TearDown() override { doc().openPage = {}; }
};

// One array of the open page: its counter, its capacity, an append of an entry marked with a
// value and a reading of that mark from an index.
struct ArrayCase {
    const char* name;
    qint32 OpenPageState::*counter;
    int capacity;
    std::function<int(int mark)> append;
    std::function<int(int index)> markAt;
};

TEST_F(OpenPageTest, AppendPastCapacityFailsWritesNothingAndReportsOnce)
{
    OpenPageState& page = doc().openPage;
    // Readings go through the const arrays: they never write, not even past the end.
    const OpenPageState& shown = page;
    const ArrayCase cases[] = {
        { "e_gfx", &OpenPageState::objektNasta, 200001,
            [](int mark) { return append_objektRecord({ .x1 = mark }); },
            [&shown](int i) { return shown.e_gfx[i].x1; } },
        { "e_txt", &OpenPageState::textNasta, 50001,
            [](int mark) {
                textRecord text;
                text.X1 = mark;
                return append_textRecord(text);
            },
            [&shown](int i) { return shown.e_txt[i].X1; } },
        { "e_bmp", &OpenPageState::bmpNasta, 1001,
            [](int mark) {
                bmpRecord picture;
                picture.x1 = mark;
                return append_bmpRecord(picture);
            },
            [&shown](int i) { return shown.e_bmp[i].x1; } },
        { "e_conn", &OpenPageState::connEndNasta, 10001,
            [](int mark) { return append_connEndRecord({ .x = mark }); },
            [&shown](int i) { return shown.e_conn[i].x; } },
    };
    for (const ArrayCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedMessageWindows windows;
        clear_open_page_arrays();

        // The last free entry takes an append.
        page.*c.counter = c.capacity - 1;
        EXPECT_EQ(c.append(7), c.capacity - 1);
        EXPECT_EQ(page.*c.counter, c.capacity);
        EXPECT_EQ(c.markAt(c.capacity - 1), 7);

        // Past it, appends fail: the counter stays, the last entry keeps its value, nothing
        // lies past the end, and the page reports it once.
        EXPECT_EQ(c.append(9), -1);
        EXPECT_EQ(c.append(9), -1);
        EXPECT_EQ(page.*c.counter, c.capacity);
        EXPECT_EQ(c.markAt(c.capacity - 1), 7);
        EXPECT_EQ(c.markAt(c.capacity), 0);
        EXPECT_EQ(windows.errors, QList<int>({ kOpenPageFullError }));
        // The message names the four capacities.
        const TerrorMsg& msg = errorMsg();
        EXPECT_EQ(QStringList({ msg.text1, msg.text2, msg.text3, msg.text4 }),
            QStringList({ "200001", "50001", "1001", "10001" }));
    }
}

TEST_F(OpenPageTest, AppendsFollowTheCounterAndEmptyingStartsAgain)
{
    OpenPageState& page = doc().openPage;
    EXPECT_EQ(append_objektRecord({ .typ = 2 }), 0);
    EXPECT_EQ(append_objektRecord({ .typ = 1 }), 1);
    EXPECT_EQ(append_textRecord({}), 0);
    EXPECT_EQ(append_connEndRecord({}), 1); // connection ends start at 1
    page.objektStart = 1;
    page.capacityReported = true;

    clear_open_page_arrays();
    EXPECT_EQ(page.objektNasta, 0);
    EXPECT_EQ(page.objektStart, 0);
    EXPECT_EQ(page.textNasta, 0);
    EXPECT_EQ(page.connEndNasta, 1);
    EXPECT_FALSE(page.capacityReported);
    // The next page's first entry overwrites the old one.
    EXPECT_EQ(append_objektRecord({ .typ = 3 }), 0);
    EXPECT_EQ(page.e_gfx[0].typ, 3);
}

} // namespace
