// The DIN rail and cable duct dialogs and the placing through them: a rail placed by its dialog
// and a click, the length offered again at the next insert, a number of another kind shown as
// missing, and OK refused without a definition.
#include "editor/layout_drops.h"
#include "editor/layout_object_stores.h"
#include "layout/layout_object_stores_impl.h"
#include "layout/layout_page_fixture.h"
#include "model/editor_state.h"
#include "model/store_rows.h"
#include "support/shipped_language.h"
#include "ui/layout/select_skena.h"
#include "ui/library/preview_form.h"
#include "ui/modal_runner.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <gtest/gtest.h>

namespace
{

class SelectSkenaTest : public LayoutPageTest
{
protected:
    void SetUp() override
    {
        LayoutPageTest::SetUp();
        languageFilePath = shippedLanguageFile();
        programSettings().languageIndex = 2;
        ASSERT_TRUE(lang_test_file(languageFilePath));
        destroySelectSkena();
        m_storesBefore = installLayoutObjectStores(&layoutObjectStoresImpl());
        symbolBib_v200 h = newHeader(symbibTyp_dinRail, QStringLiteral("TS35"));
        h.start_E1[1] = 2000000;
        h.start_E1[2] = 350000;
        h.start_E1[3] = 50000;
        rail = bibID_make(1, addObject(1, h));
    }
    void TearDown() override
    {
        installLayoutObjectStores(m_storesBefore);
        destroySelectSkena();
        editorState().toolMode = 0;
        languageFilePath.clear();
        LayoutPageTest::TearDown();
    }

    LayoutObjectStores* m_storesBefore = nullptr;
    qint32 rail = 0;
};

} // namespace

TEST_F(SelectSkenaTest, ARailPlacedThroughItsDialogIsStoredAndItsLengthOfferedAgain)
{
    ScopedModalHandler handler([this](QDialog& dialog) {
        auto& form = static_cast<TselectSkena&>(dialog);
        if (form.bibID == 0) {
            form.bibID = rail;
            form.showChoice();
            form.setLengthMm(350);
        }
        EXPECT_EQ(form.nameEdit()->text(), QStringLiteral("TS35"));
        EXPECT_DOUBLE_EQ(form.lengthMm(), 350);
        form.okClick();
        return dialog.result();
    });
    for (int placed = 1; placed <= 2; ++placed) {
        infoga_skena_dialog();
        ASSERT_EQ(editorState().toolMode, 210);
        click_layout_drop(QPoint(100000 * placed, 200000));
        ASSERT_EQ(familyRowCount<pageSkena>(), placed + 1);
        const pageSkena r = get_pageSkena(placed);
        EXPECT_TRUE(r.aktiv);
        EXPECT_EQ(r.value1, rail);
        EXPECT_EQ(r.value2, 3500000); // the length
        EXPECT_EQ(QPoint(r.x1, r.y1), QPoint(100000 * placed, 200000));
    }
}

TEST_F(SelectSkenaTest, AnotherKindShowsAsMissingAndOkNeedsADefinition)
{
    TselectSkena& form = selectSkena();
    form.bibID = symbolA; // a layout symbol
    form.showChoice();
    EXPECT_EQ(form.bibID, 0);
    EXPECT_EQ(form.nameEdit()->text(), form.str_missing);
    EXPECT_TRUE(form.descriptionEdit()->text().isEmpty());
    form.okClick();
    EXPECT_EQ(messages.errors, QList<int> { 291 });
    EXPECT_NE(form.result(), 1);

    TselectKKanal& duct = selectKKanal();
    duct.bibID = rail; // a rail is no duct
    duct.showChoice();
    duct.okClick();
    EXPECT_EQ(messages.errors, (QList<int> { 291, 289 }));
}

// The preview a modal placing dialog shows stands over that dialog, as its own window, not
// behind the main window.
TEST_F(SelectSkenaTest, ThePreviewStandsOverTheDialog)
{
    bool over = false;
    ScopedModalHandler handler([&](QDialog& dialog) {
        auto& form = static_cast<TselectSkena&>(dialog);
        form.bibID = rail;
        form.showChoice();
        form.setLengthMm(350);
        form.findChild<QPushButton*>(QStringLiteral("fg"))->click();
        const QWindow* shown = previewForm().isVisible() ? previewForm().windowHandle() : nullptr;
        over = shown && shown->transientParent() == form.windowHandle();
        return 2;
    });
    infoga_skena_dialog();
    EXPECT_TRUE(over);
    EXPECT_FALSE(previewForm().isVisible()); // it goes with the dialog
    destroyPreviewForm();
}

// The duct dialog's rotation buttons stand behind the caption "Rotation"; the list of duct looks
// and the list of label looks keep captions that name them.
TEST_F(SelectSkenaTest, TheDuctDialogsCaptionsNameTheirChoices)
{
    TselectKKanal& duct = selectKKanal();
    duct.adjustSize();
    duct.layout()->activate();
    const auto caption = [&](const char* name) {
        const QLabel* label = duct.findChild<QLabel*>(QLatin1String(name));
        return label ? label->text() : QString();
    };
    const auto lang = [](int n) { return lang_get_text(n, programSettings().languageIndex); };
    EXPECT_EQ(caption("n2"), lang(1609));
    EXPECT_EQ(caption("nKanal"), lang(2266));
    EXPECT_EQ(caption("n3"), lang(1610));
    // The caption shares the row of the four buttons, before the first.
    const QLabel* rotation = duct.findChild<QLabel*>(QStringLiteral("n2"));
    const QWidget* first = duct.findChild<QWidget*>(QStringLiteral("gr0"));
    ASSERT_TRUE(rotation && first);
    EXPECT_LT(rotation->geometry().right(), first->geometry().left());
    EXPECT_TRUE(rotation->geometry().intersects(QRect(0, first->geometry().top(), duct.width(), first->height())));
}
