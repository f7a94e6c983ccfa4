// Tests of the pictures placed on a page: the pageText row a new or changed picture is stored
// in, its undo id and GUID, a row past the end, and storing a moved picture.
#include "editor/page_pictures.h"
#include "editor_page.h"
#include "model/column_store.h"
#include "model/record_families_pages.h"

namespace
{

// Row 0 of pageText holds the undo id counter of texts and pictures.
class PagePicturesTest : public EditorPageTest
{
protected:
    void SetUp() override
    {
        EditorPageTest::SetUp();
        if (doc().store.table(StoreFamily::pageText).rowCount() == 0)
            add_pageText(pageText {});
    }
};

int pageTextRows()
{
    return doc().store.table(StoreFamily::pageText).rowCount();
}

TEST_F(PagePicturesTest, ANewPictureGetsARowAndTheNextUndoId)
{
    doc().pageSetting.ref_nuSida = 4;
    pageText counter = get_pageText(0);
    counter.textUndoID = 41;
    put_pageText(0, counter);

    const int row = store_bitmapObject(0, 0, 1000, 9000, 5000, 2000, "logo.png");

    ASSERT_GT(row, 0);
    const pageText r = get_pageText(row);
    EXPECT_TRUE(r.aktiv);
    EXPECT_EQ(r.typ, 11);
    EXPECT_EQ(r.page_Ref, 4);
    EXPECT_EQ(r.x1, 1000);
    EXPECT_EQ(r.y1, 2000); // the top edge
    EXPECT_EQ(r.textH, 4000); // width
    EXPECT_EQ(r.textRot, 7000); // height
    EXPECT_EQ(r.text[0], "logo.png");
    EXPECT_EQ(r.textUndoID, 42);
    EXPECT_EQ(get_pageText(0).textUndoID, 42);
    // A GUID of its own, as every new record that carries one.
    EXPECT_EQ(r.guid.size(), 38);
    const int second = store_bitmapObject(0, 0, 1000, 9000, 5000, 2000, "logo.png");
    EXPECT_NE(get_pageText(second).guid, r.guid);
}

TEST_F(PagePicturesTest, AChangedPictureKeepsItsRowUndoIdAndGuid)
{
    const int row = store_bitmapObject(0, 7, 0, 100, 100, 0, "a.png");
    ASSERT_GT(row, 0);
    const QString guid = get_pageText(row).guid;
    EXPECT_EQ(store_bitmapObject(row, 99, 0, 100, 100, 0, "b.png"), row);
    EXPECT_EQ(get_pageText(row).textUndoID, 7);
    EXPECT_EQ(get_pageText(row).text[0], "b.png");
    EXPECT_EQ(get_pageText(row).guid, guid);
}

TEST_F(PagePicturesTest, ARowPastTheEndStoresNothingAndAnswersNoRow)
{
    const int rows = pageTextRows();
    EXPECT_EQ(store_bitmapObject(rows + 3, 0, 0, 100, 100, 0, "lost.png"), 0);
    EXPECT_EQ(pageTextRows(), rows);
}

TEST_F(PagePicturesTest, AMovedPictureStoresItsNewCorner)
{
    const int row = store_bitmapObject(0, 0, 0, 100, 100, 0, "a.png");
    const int b = addPicture(11, 5000, 6000, 100, 100);
    page().e_bmp[b].filID = row;
    store_moved_bitmapObject(b);
    EXPECT_EQ(get_pageText(row).x1, 5000);
    EXPECT_EQ(get_pageText(row).y1, 6000);
}

} // namespace
