// The layout symbol dialog and the placing of a layout symbol through it: the grid of a library
// layout symbol's texts, the outline grid, the refused OK of an outline without a size, and the
// click that stores the layout symbol following the cursor.
#include "editor/undo_engine.h"
#include "layout/layout_page_fixture.h"
#include "model/e_global.h"
#include "model/editor_state.h"
#include "support/shipped_language.h"
#include "ui/layout/layout_service_ui.h"
#include "ui/layout/select_layout.h"
#include "ui/modal_runner.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace
{

class SelectLayoutTest : public LayoutPageTest
{
protected:
    void SetUp() override
    {
        LayoutPageTest::SetUp();
        languageFilePath = shippedLanguageFile();
        programSettings().languageIndex = 2;
        ASSERT_TRUE(lang_test_file(languageFilePath));
        destroySelectLayout();
    }
    void TearDown() override
    {
        destroySelectLayout();
        editorState().toolMode = 0;
        languageFilePath.clear();
        LayoutPageTest::TearDown();
    }

    static QString cell(int row, int column)
    {
        const QTableWidgetItem* item = selectLayout().textGrid()->item(row, column);
        return item ? item->text() : QString();
    }
};

} // namespace

TEST_F(SelectLayoutTest, ALibraryLayoutSymbolFillsTheGridWithItsAutomaticTexts)
{
    ScopedModalHandler handler([](QDialog& dialog) {
        auto& form = static_cast<TselectLayout&>(dialog);
        EXPECT_EQ(form.textGrid()->rowCount(), 1);
        EXPECT_EQ(cell(0, TselectLayout::ColNumber), QStringLiteral("4"));
        EXPECT_EQ(cell(0, TselectLayout::ColShown), QStringLiteral("Yes"));
        EXPECT_EQ(cell(0, TselectLayout::ColPlacement), QStringLiteral("Automatic"));
        EXPECT_EQ(cell(0, TselectLayout::ColX), QStringLiteral("5"));
        form.rotationCombo()->setCurrentIndex(2);
        form.okClick();
        return dialog.result();
    });
    ASSERT_EQ(selectLayout().runNew(symbolA), 1);
    const LayoutSymbolInput in = selectLayout().input();
    EXPECT_EQ(in.bibID, symbolA);
    EXPECT_EQ(in.bibID_ID, 1);
    EXPECT_EQ(in.rotation, 180);
    ASSERT_EQ(in.texts.size(), 1u);
    EXPECT_FALSE(in.texts[0].manual);
}

TEST_F(SelectLayoutTest, AnOutlineStartsWithHiddenManualTextsAndNeedsASize)
{
    ScopedModalHandler handler([](QDialog& dialog) {
        auto& form = static_cast<TselectLayout&>(dialog);
        EXPECT_EQ(form.textGrid()->rowCount(), kMacroTexts);
        for (int r = 0; r < form.textGrid()->rowCount(); ++r) {
            EXPECT_EQ(cell(r, TselectLayout::ColShown), QStringLiteral("No"));
            EXPECT_EQ(cell(r, TselectLayout::ColPlacement), QStringLiteral("Manual"));
            EXPECT_EQ(cell(r, TselectLayout::ColX), QStringLiteral("10"));
            EXPECT_EQ(cell(r, TselectLayout::ColHeight), QStringLiteral("2"));
        }
        // Without a width the form stays open.
        form.sizeYEdit()->setValue(20);
        form.okClick();
        EXPECT_NE(dialog.result(), 1);
        form.sizeXEdit()->setValue(40);
        form.okClick();
        return dialog.result();
    });
    ASSERT_EQ(selectLayout().runNew(0), 1);
    EXPECT_EQ(selectLayout().man_sizeX, 400000);
    EXPECT_EQ(selectLayout().man_sizeY, 200000);
}

TEST_F(SelectLayoutTest, TheClickStoresTheLayoutSymbolFollowingTheCursorAsOneUndoStep)
{
    ScopedModalHandler handler([](QDialog& dialog) {
        static_cast<TselectLayout&>(dialog).okClick();
        return dialog.result();
    });
    LayoutServiceUi& service = layoutServiceUi();
    service.insertLayoutObject(0, symbolA);
    ASSERT_EQ(editorState().toolMode, 200);
    const OpenPageState& p = doc().openPage;
    // The floating group lies beyond the page's objects and shows no texts.
    EXPECT_GT(p.objektInserted, p.objektNasta + 3);
    EXPECT_EQ(p.e_gfx[p.objektNasta].typ, 200);
    EXPECT_FALSE(p.e_gfx[p.objektNasta].aktiv);
    const int rowsBefore = doc().store.table(StoreFamily::pageMacroLayoutTyp).rowCount();
    service.placeLayoutSymbol({ 2000000, 1000000 });
    const int row = rowsBefore;
    ASSERT_EQ(doc().store.table(StoreFamily::pageMacroLayoutTyp).rowCount(), rowsBefore + 1);
    const pageMacroLayoutTyp m = get_pageMacroLayoutTyp(row);
    EXPECT_TRUE(m.aktiv);
    EXPECT_EQ(m.bibID, symbolA);
    EXPECT_EQ(m.x1, 2000000);
    EXPECT_EQ(m.page_Ref, kLayoutPage);
    undo_lastStep();
    EXPECT_FALSE(get_pageMacroLayoutTyp(row).aktiv);
}
