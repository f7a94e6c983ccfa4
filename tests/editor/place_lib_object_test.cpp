// The placing click of a library object: a symbol placed through the symbol dialog at the click
// with its undo step, the terminal default, continued placing, and a cancelled dialog.
#include "editor/editor_commands.h"
#include "editor/object_dialog_view.h"
#include "editor/place_lib_object.h"
#include "model/copy_buffer_a.h"
#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/undo_list.h"
#include "symbol_dialog_fixture.h"

#include <gtest/gtest.h>

namespace
{

class PlaceLibObjectTest : public SymbolDialogTest
{
protected:
    void SetUp() override
    {
        SymbolDialogTest::SetUp();
        reset_undoList();
        m_before = installObjectDialogView(&dialogs);
        editorState() = {};
        doc().pageSetting.nuInstallation = QStringLiteral("=P1");
        doc().pageSetting.nuLocation = QStringLiteral("+B");
        doc().pageSetting.undoFile = QStringLiteral("undo");
    }
    void TearDown() override
    {
        installObjectDialogView(m_before);
        editorState() = {};
        programSettings().computerSetting.editContinueNewSymbol = false;
        undoList().clear();
        SymbolDialogTest::TearDown();
    }

    // Arms the template of a library object of the kind and clicks at (x, y).
    static void clickWith(qint32 kind, qint32 bibID, int x, int y)
    {
        OpenPageState& open = doc().openPage;
        objektRecord header;
        header.aktiv = true;
        header.typ = kind;
        open.e_gfx[open.objektNasta] = header;
        objektRecord line;
        line.aktiv = true;
        line.typ = 1;
        line.x2 = 1000;
        open.e_gfx[open.objektNasta + 1] = line;
        open.objektInserted = open.objektNasta + 2;
        editorState().placingBibID = bibID;
        editorState().dragPoint = QPoint(x, y);
        place_libObject_at_click();
    }

    HeadlessDialogs dialogs;

private:
    ObjectDialogView* m_before = nullptr;
};

} // namespace

TEST_F(PlaceLibObjectTest, PlacesASymbolAtTheClickAsOneUndoStep)
{
    const qint32 bib = addLibrarySymbol(140, standardElements());
    const int undoRows = undoRecordCount();
    clickWith(140, bib, 120000, 80000);
    ASSERT_EQ(dialogs.shown, 1);
    EXPECT_FALSE(dialogs.caption.isEmpty());
    const qint32 row = editSymbol().EDS_filID;
    ASSERT_GT(row, 0);
    const pageSymbol_Memory s = get_pageSymbol_Memory(row);
    EXPECT_EQ(s.symbolID, QStringLiteral("K")); // the library symbol's letters
    EXPECT_EQ(s.typ, 140);
    EXPECT_EQ(s.x1, 120000);
    EXPECT_EQ(s.y1, 80000);
    EXPECT_EQ(s.symbol_bibID, bib);
    EXPECT_EQ(s.page_Ref, kTestPageRow);
    EXPECT_EQ(get_locSummary(s.loc_Ref).location, QStringLiteral("+B"));
    EXPECT_TRUE(doc().pageModified);
    // The template's graphics were moved to the click for the preview.
    EXPECT_EQ(doc().openPage.e_gfx[doc().openPage.objektNasta + 1].x2, 121000);
    // The new symbol is recorded as created.
    ASSERT_GT(undoRecordCount(), undoRows);
    copyRecord_Memory entry;
    ASSERT_TRUE(get_undoRecord(undoRows, entry));
    EXPECT_EQ(entry.undoTyp, 1000);
    EXPECT_TRUE(entry.aktiv);
    // Other kinds leave the defaults alone.
    EXPECT_EQ(doc().projectSetting.terminal_symbol_bibID, 0);
}

TEST_F(PlaceLibObjectTest, FirstTerminalBecomesTheDefaultAndContinuedPlacingKeepsTheId)
{
    const qint32 first = addLibrarySymbol(142, { libElement(120, QString()) });
    const qint32 second = addLibrarySymbol(142, { libElement(120, QString()) });
    programSettings().computerSetting.editContinueNewSymbol = true;
    editSymbol().plintNummer = QStringLiteral("1");
    clickWith(142, first, 10000, 10000);
    ASSERT_GT(editSymbol().EDS_filID, 0);
    EXPECT_EQ(doc().projectSetting.terminal_symbol_bibID, first);
    EXPECT_TRUE(editSymbol().keepSymbolID);
    const QString firstId = editSymbol().forra_symbolID;

    // The next placement starts from the last designation; its terminal number must differ.
    dialogs.confirm = true;
    clickWith(142, second, 20000, 10000);
    EXPECT_EQ(editSymbol().symbolID, firstId);
    EXPECT_EQ(doc().projectSetting.terminal_symbol_bibID, first);
}

TEST_F(PlaceLibObjectTest, CancelledDialogStoresNothing)
{
    const qint32 bib = addLibrarySymbol(140, standardElements());
    programSettings().computerSetting.editContinueNewSymbol = true;
    dialogs.confirm = false;
    const int undoRows = undoRecordCount();
    clickWith(140, bib, 120000, 80000);
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_EQ(familyRowCount<pageSymbol_Memory>(), 1);
    EXPECT_EQ(undoRecordCount(), undoRows);
    EXPECT_FALSE(editSymbol().keepSymbolID);
    EXPECT_FALSE(doc().pageModified);
}

TEST_F(PlaceLibObjectTest, EndingTheToolForgetsTheKeptDesignation)
{
    editSymbol().keepSymbolID = true;
    cancel_tool();
    EXPECT_FALSE(editSymbol().keepSymbolID);
}
