// The print form: its paper sizes shown as the program shows numbers, and its texts in the
// interface language after the user switches it.
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "support/shipped_language.h"
#include "ui/print/utskrifts_form.h"
#include "ui/shell/ui_language.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace
{

class UtskriftsFormTest : public ShippedLanguage
{
protected:
    void SetUp() override
    {
        ShippedLanguage::SetUp();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
    }
    void TearDown() override
    {
        QLocale::setDefault(m_desktop);
        programSettings().languageIndex = 2;
        apply_ui_language(2, false);
        ShippedLanguage::TearDown();
    }
    QPrinter printer { QPrinter::HighResolution };

private:
    QLocale m_desktop;
};

} // namespace

// The paper of the printer shows in whole millimetres where it has no tenths, with at most one
// decimal, and with the desktop's decimal separator: "297  ,  210 mm", never "297.0".
TEST_F(UtskriftsFormTest, ThePaperShowsAsTheProgramShowsNumbers)
{
    for (const QLocale& locale :
        { QLocale(QLocale::English), QLocale(QLocale::Swedish), QLocale(QLocale::German) }) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        TutskriftsForm form(printer);
        form.utskriftsTyp = 1;
        form.FormShow();
        const QString number
            = QStringLiteral("-?\\d+(%1\\d)?").arg(QRegularExpression::escape(locale.decimalPoint()));
        const QRegularExpression shown(QStringLiteral("^%1  ,  %1 mm$").arg(number));
        EXPECT_TRUE(shown.match(form.v1->text()).hasMatch()) << form.v1->text().toStdString();
        EXPECT_TRUE(shown.match(form.v2->text()).hasMatch()) << form.v2->text().toStdString();
        EXPECT_TRUE(form.v1->text().startsWith(QStringLiteral("297  ,  ")));
    }
}

// A print form made in English speaks Swedish after the interface is switched to it: its
// choices, options, groups, labels and buttons.
TEST_F(UtskriftsFormTest, TheFormFollowsALanguageChange)
{
    TutskriftsForm form(printer);
    form.utskriftsTyp = 1;
    form.FormShow();
    programSettings().languageIndex = 1;
    ASSERT_TRUE(apply_ui_language(1, false));
    form.FormShow();
    const auto swedish = [](int n) { return lang_get_text(n, 1); };
    EXPECT_EQ(form.rb3->text(), swedish(2503));
    EXPECT_EQ(form.printWiretyp->text(), swedish(2505));
    EXPECT_EQ(form.printGroup->title(), swedish(2518));
    EXPECT_EQ(form.pSetupButton->text(), swedish(2531));
    EXPECT_EQ(form.cancelButton()->text(), swedish(1101));
    EXPECT_EQ(form.helpButton()->text(), swedish(1102));
    const auto labels = form.printGroup->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(
        labels.cbegin(), labels.cend(), [&](const QLabel* l) { return l->text() == swedish(2519); }));
}

// The tree check says what it does for the output at hand: PDF bookmarks, or a DXF folder per
// designation; in either interface language.
TEST_F(UtskriftsFormTest, TheTreeCheckNamesWhatItDoesForTheOutput)
{
    struct Case {
        int jobType;
        int language;
        int caption;
    };
    const Case cases[] = { { 2, 2, 2506 }, { 3, 2, 2521 }, { 2, 1, 2506 }, { 3, 1, 2521 } };
    TutskriftsForm form(printer);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jobType * 10 + c.language);
        programSettings().languageIndex = c.language;
        ASSERT_TRUE(apply_ui_language(c.language, false));
        form.utskriftsTyp = c.jobType;
        form.FormShow();
        EXPECT_FALSE(form.check_Tree->isHidden());
        EXPECT_EQ(form.check_Tree->text(), lang_get_text(c.caption, c.language));
    }
    EXPECT_NE(lang_get_text(2506, 2), lang_get_text(2521, 2));
}
