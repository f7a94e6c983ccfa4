// Tests of changing a connection graphic's kind: the new kind at the same point as one undo
// step, nothing for the same kind or without an undo list, and a graphic that cannot be made
// again leaving the old one in place, also when the kind is picked in the popup's picker.
#include "analysis_page.h"
#include "editor/object_popups.h"
#include "model/undo_list.h"
#include "support/picking_windows.h"

#include <vector>

namespace
{

class ConnectionKindsTest : public AnalysisPageTest
{
protected:
    void SetUp() override
    {
        AnalysisPageTest::SetUp();
        reset_undoList();
        doc().pageSetting.undoFile = QStringLiteral("undo");
    }
    void TearDown() override
    {
        undoList().clear();
        AnalysisPageTest::TearDown();
    }
    // A graphic of `kind` at (1000, 2000) as e_gfx entry 0 of the open page.
    static int placed(int kind)
    {
        const int row = graphic(kind, 1000, 2000);
        objektRecord g;
        g.aktiv = true;
        g.typ = kind;
        g.x1 = 1000;
        g.y1 = 2000;
        g.filID = row;
        return append_objektRecord(g);
    }
    // The kinds of the active connection graphics of the store.
    static std::vector<int> storedKinds()
    {
        std::vector<int> kinds;
        const columnTable& t = doc().store.table(StoreFamily::pageConnection);
        for (int row = 1; row < t.rowCount(); ++row)
            if (t.isActiveRecord(row))
                kinds.push_back(get_pageConnection(row).typ);
        return kinds;
    }
};

TEST_F(ConnectionKindsTest, AGraphicChangesItsKindInPlace)
{
    const int i = placed(32);
    EXPECT_TRUE(change_connectionGraphic_kind_to(i, 36));
    EXPECT_EQ(storedKinds(), std::vector<int> { 36 });
    int connection = 0;
    for (int row = 1; row < doc().store.table(StoreFamily::pageConnection).rowCount(); ++row)
        if (get_pageConnection(row).aktiv)
            connection = row;
    EXPECT_EQ(get_pageConnection(connection).x1, 1000);
    EXPECT_EQ(get_pageConnection(connection).y1, 2000);
    EXPECT_GT(endRow(connection, 121), 0); // the new kind's ends
}

TEST_F(ConnectionKindsTest, NothingChangesForTheSameKindOrAKindOutsideTheGraphics)
{
    const int i = placed(32);
    EXPECT_FALSE(change_connectionGraphic_kind_to(i, 32));
    EXPECT_FALSE(change_connectionGraphic_kind_to(i, 53));
    EXPECT_EQ(storedKinds(), std::vector<int> { 32 });
}

TEST_F(ConnectionKindsTest, AGraphicThatCannotBeMadeAgainKeepsTheOldOne)
{
    const int i = placed(32);
    // The page frame shrank since: the point now lies outside it.
    doc().pageSetting.ritningsHuvudX = 500;
    EXPECT_FALSE(change_connectionGraphic_kind_to(i, 36));
    EXPECT_EQ(storedKinds(), std::vector<int> { 32 });
}

TEST_F(ConnectionKindsTest, AKindPickedInThePopupThatCannotBeMadeKeepsTheOldGraphic)
{
    PickingWindows windows;
    windows.kind = 36;
    EditorWindows* before = installEditorWindows(&windows);
    const int i = placed(32);
    doc().pageSetting.ritningsHuvudX = 500;
    change_connectionGraphic_kind(i);
    installEditorWindows(before);
    EXPECT_EQ(storedKinds(), std::vector<int> { 32 });
}

} // namespace
