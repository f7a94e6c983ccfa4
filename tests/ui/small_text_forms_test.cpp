// The component symbol settings dialog and the multi-line text dialog.
#include "support/shipped_language.h"
#include "ui/dialogs/small_text_forms.h"
#include "ui/modal_runner.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace
{

// Sets the two dialogs' controls, calls their own OK and cancel handlers and reads the result
// fields they leave. The dialogs are destroyed after each test, before the language teardown, so
// no entry carries over.
class SmallTextFormsTest : public ShippedLanguage
{
protected:
    void TearDown() override
    {
        destroySmallTextForms();
        ShippedLanguage::TearDown();
    }
};

TEST_F(SmallTextFormsTest, ComponentSymbolSpacingIsStoredInWorldUnits)
{
    TkompSymbol& form = kompSymbolForm();
    EXPECT_EQ(form.kRiktning->count(), 4);
    form.avstand->setValue(2.5);
    form.kRiktning->setCurrentIndex(2);
    form.testRader->setValue(7);
    form.okClick();
    // The spacing is stored times 10000, so 2.5 becomes 25000; direction and row count are stored
    // unchanged.
    EXPECT_EQ(form.res_kompAvstand, 25000);
    EXPECT_EQ(form.res_kompRiktning, 2);
    EXPECT_EQ(form.res_antalTestRader, 7);
}

TEST_F(SmallTextFormsTest, AMarkedTextIsEditedOnItsLines)
{
    const QString marker(QChar(0x00a4));
    TformText& form = formText();
    form.innantext = QStringLiteral("A") + marker + QStringLiteral("B");
    form.restext = QStringLiteral("before");
    QString shown;
    {
        // The block ends this handler's life before the accepting one is installed.
        ScopedModalHandler cancel([&](QDialog&) {
            shown = form.mtext->toPlainText();
            form.cancelClick();
            return form.result();
        });
        EXPECT_EQ(form.edit(), 2);
    }
    EXPECT_EQ(shown, QStringLiteral("A\nB"));
    // Cancel must leave the earlier result alone.
    EXPECT_EQ(form.restext, QStringLiteral("before"));
    ScopedModalHandler accept([&](QDialog&) {
        // The added line break would become a closing marker if kept; the result below shows that
        // it is dropped.
        form.mtext->setPlainText(form.mtext->toPlainText() + QStringLiteral("\n"));
        form.okClick();
        return form.result();
    });
    EXPECT_EQ(form.edit(), 1);
    EXPECT_EQ(form.restext, QStringLiteral("A") + marker + QStringLiteral("B"));
}

} // namespace
