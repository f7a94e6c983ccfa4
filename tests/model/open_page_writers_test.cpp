// Tests of writing the open page's graphic elements and texts back into the store.
#include "model/column_store.h"
#include "model/e_global.h"
#include "model/open_page.h"
#include "model/open_page_writers.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"

#include <gtest/gtest.h>

namespace
{

// Every test starts from emptied project lists holding only the header rows, so row 0 is taken in
// each table used here and the first appended row is 1.
class OpenPageWritersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clear_project_lists();
        add_project_header_rows(20123456);
        doc().projectSetting = {};
        doc().pageSetting = {};
        // The writers stamp this page reference on the rows they store: both the graphic element
        // and the text are expected back with 3.
        doc().pageSetting.ref_nuSida = 3;
        doc().openPage = {};
    }
    void TearDown() override
    {
        clear_project_lists();
        doc().projectSetting = {};
        doc().pageSetting = {};
        doc().openPage = {};
    }

    static pageText storedText(bool active, qint32 undoID)
    {
        pageText text;
        text.aktiv = active;
        text.typ = 1;
        text.textUndoID = undoID;
        return text;
    }
    // Row 0 of the text table carries the identity counter in textUndoID. The row is read, changed
    // and put back whole because its other fields matter too, such as typ, which holds the project
    // identity.
    static void setTextCounter(qint32 value)
    {
        pageText header = get_pageText(0);
        header.textUndoID = value;
        put_pageText(0, header);
    }
};

TEST_F(OpenPageWritersTest, GraphicElementIsAppendedThenUpdatedInPlace)
{
    // Each coordinate gets its own value, so two fields swapped on the way to the store would show
    // in the comparison.
    objektRecord element;
    element.typ = 12;
    element.x1 = 1;
    element.y1 = 2;
    element.x2 = 3;
    element.y2 = 4;
    element.x3 = 5;
    element.y3 = 6;
    element.lineType = 90;
    ASSERT_EQ(append_objektRecord(element), 0);
    // Row 0 as the second argument means the element is not stored yet: it is appended, and its
    // new row is written back to filID.
    EXPECT_TRUE(store_objektRecord(0, 0));
    const int row = doc().openPage.e_gfx[0].filID;
    EXPECT_EQ(row, 1);
    EXPECT_EQ(get_pageGrafik(row), (pageGrafik { true, 3, 12, 1, 2, 3, 4, 5, 6, 90, 0 }));

    doc().openPage.e_gfx[0].x1 = 100;
    EXPECT_TRUE(store_objektRecord(0, row));
    // Two rows are the header and the one element, so the second store updated row 1 instead of
    // appending.
    EXPECT_EQ(doc().store.table(StoreFamily::pageGrafik).rowCount(), 2);
    EXPECT_EQ(get_pageGrafik(row).x1, 100);

    // A stale row past the end appends rather than losing the element.
    EXPECT_TRUE(store_objektRecord(0, 40));
    EXPECT_EQ(doc().openPage.e_gfx[0].filID, 2);
    // The open page holds one entry, so index 1 lies past its counter and the store is refused.
    EXPECT_FALSE(store_objektRecord(1, 0));

    clear_pageGrafik_row(row);
    // Clearing a graphic row only turns aktiv off and keeps the coordinates, whereas a cleared
    // text row goes back to its default values.
    const pageGrafik cleared = get_pageGrafik(row);
    EXPECT_FALSE(cleared.aktiv);
    EXPECT_EQ(cleared.x1, 100);
}

TEST_F(OpenPageWritersTest, NewTextTakesTheFirstInactiveRowOrIsAppended)
{
    // Rows 1 to 6 are filled and only row 5 is inactive, so it is the one row free for reuse.
    for (int row = 1; row <= 6; ++row)
        add_pageText(storedText(row != 5, row));
    ASSERT_EQ(append_textRecord({}), 0);
    doc().openPage.e_txt[0].Text[0] = "New";
    EXPECT_EQ(store_textRecord(0, 0, 9, true), 5);
    EXPECT_EQ(doc().openPage.e_txt[0].FilID, 5);
    const pageText stored = get_pageText(5);
    EXPECT_TRUE(stored.aktiv);
    EXPECT_EQ(stored.page_Ref, 3);
    EXPECT_EQ(stored.text[0], "New");
    EXPECT_EQ(stored.textUndoID, 9);

    // Row 5 is active again after the first store, so the same call finds no free row and appends
    // after row 6.
    EXPECT_EQ(store_textRecord(0, 0, 9, true), 7);
}

TEST_F(OpenPageWritersTest, UndoIdentityComesFromTheStoredRowOrTheCounter)
{
    add_pageText(storedText(true, 7));
    setTextCounter(41);
    ASSERT_EQ(append_textRecord({}), 0);

    // An existing text keeps its identity whatever is passed; the counter stays.
    EXPECT_EQ(store_textRecord(0, 1, 0, true), 1);
    EXPECT_EQ(get_pageText(1).textUndoID, 7);
    EXPECT_EQ(get_pageText(0).textUndoID, 41);

    // A new text with no identity takes the counter plus 1, and the counter follows.
    const int row = store_textRecord(0, 0, 0, true);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(get_pageText(row).textUndoID, 42);
    EXPECT_EQ(get_pageText(0).textUndoID, 42);
    EXPECT_EQ(get_pageText(0).typ, 20123456); // the header row keeps the project identity
}

TEST_F(OpenPageWritersTest, StoredSlotsStayAndTheShownTextFollowsTheSlotInUse)
{
    doc().projectSetting.useTranslation = 2;
    doc().projectSetting.transMissing[2] = "<none>";
    pageText text = storedText(true, 7);
    text.text[0] = "Base";
    text.text[2] = "Zwei";
    add_pageText(text);
    // The second row differs from the first only in its empty slot 2, the slot in use, which
    // brings out the fallback.
    text.text[2].clear();
    add_pageText(text);

    ASSERT_EQ(append_textRecord({}), 0);
    textRecord& entry = doc().openPage.e_txt[0];
    entry.Text[0] = "edited";
    entry.Text[5] = "five";
    entry.Size = 350;

    // With false as the last argument the edited slots 0 and 5 are not written, but other fields
    // such as the size are. The entry's Text[0] is then replaced by slot 2 of the stored row, so
    // "edited" is gone.
    store_textRecord(0, 1, 0, false);
    EXPECT_EQ(get_pageText(1).text[0], "Base");
    EXPECT_EQ(get_pageText(1).text[5], "");
    EXPECT_EQ(get_pageText(1).textH, 350);
    EXPECT_EQ(entry.Text[0], "Zwei");

    store_textRecord(0, 2, 0, false);
    EXPECT_EQ(entry.Text[0], "<none>");
    doc().projectSetting.transUseDefault = true;
    // Row 2 has nothing in slot 2, so the shown text is the missing-translation mark until
    // transUseDefault selects the base slot instead.
    store_textRecord(0, 2, 0, false);
    EXPECT_EQ(entry.Text[0], "Base");
}

TEST_F(OpenPageWritersTest, ClearedTextRowIsEmptyAndTheHeaderIsNeverCleared)
{
    pageText text = storedText(true, 4);
    text.text[3] = "drei";
    text.guid = "{G}";
    add_pageText(text);
    clear_pageText_row(1);
    EXPECT_EQ(get_pageText(1), pageText {});

    // Row 0 holds the project identity and the counter, so both clear functions must leave it
    // alone.
    clear_pageText_row(0);
    clear_pageGrafik_row(0);
    EXPECT_EQ(get_pageText(0).typ, 20123456);
    EXPECT_EQ(doc().store.table(StoreFamily::pageText).rowCount(), 2);
}

} // namespace
