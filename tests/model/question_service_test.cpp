// The question service without the ui: what the window would show, the inserts it formats
// itself, batch mode, and the Escape answer given while no window is installed.
#include "model/batch_errors.h"
#include "model/project_document.h"
#include "model/question_service.h"
#include "model/question_tables.h"
#include "support/recorded_messages.h"
#include "support/shipped_language.h"

#include <QLocale>

namespace
{

using QuestionServiceTest = ShippedLanguage;

// No window is installed here, so visashowmodal must settle each question at once and leave in
// svar what Escape would have given: 3 for question 5, but 0 for question 56.
TEST_F(QuestionServiceTest, WithoutAWindowAnswersAsEscapeDoes)
{
    ASSERT_FALSE(eMessage().isInstalled());
    struct Case {
        int question;
        int svar;
    };
    const Case cases[] = { { 5, 3 }, { 53, 1 }, { 78, 2 }, { 56, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        eMessage().questionNr = c.question;
        // The preset -1 is none of the expected answers, so a call that left svar untouched would
        // fail the check below.
        eMessage().svar = -1;
        eMessage().visashowmodal();
        EXPECT_EQ(eMessage().svar, c.svar);
    }
    EXPECT_FALSE(eMessage().isShowing());
}

TEST_F(QuestionServiceTest, GivesTheWindowTitleButtonsKeysAndFocus)
{
    TeMessage& m = eMessage();
    m.str3 = QStringLiteral("Keep 2.5 mm²");
    m.str4 = QStringLiteral("Keep 1.5 mm²");
    m.questionNr = 39;
    const QuestionWindowContent q39 = m.FormShow();
    EXPECT_EQ(q39.title, QStringLiteral("Conflicting wire specifications"));
    // The outer captions are the caller's own str3 and str4, while the middle one stays empty.
    // Focus counts buttons from 1, so the 1 below means the first button.
    EXPECT_EQ(q39.captions, (std::array<QString, 3> { "Keep 2.5 mm²", "", "Keep 1.5 mm²" }));
    EXPECT_EQ(q39.focus, 1);
    EXPECT_EQ(q39.escape, 0);

    m.questionNr = 5;
    const QuestionWindowContent q5 = m.FormShow();
    EXPECT_EQ(q5.questionNr, 5);
    EXPECT_EQ(q5.captions, (std::array<QString, 3> { "Yes", "No", "Cancel" }));
    EXPECT_EQ(q5.keys, (std::array<QChar, 3> { u'Y', u'N', u'C' }));
    // The text number is 10000 plus the question number here. str3 and str4 still hold the wire
    // names set for question 39, so the expected text is built from the same leftover strings.
    EXPECT_EQ(q5.text, lang_get_text_params(10005, 2, m.str1, m.str2, m.str3, m.str4));
}

TEST_F(QuestionServiceTest, FormatsThePointOfTheLayoutQuestions)
{
    ScopedMessageWindows windows;
    windows.answer = 1;
    struct Case {
        QLocale locale;
        QString expected;
    };
    const Case cases[] = {
        { QLocale::c(), QStringLiteral("1.2345, -0.5") },
        { QLocale(QLocale::German), QStringLiteral("1,2345, -0,5") },
    };
    for (const Case& c : cases) {
        QLocale::setDefault(c.locale);
        // The coordinates are in ten-thousandths: 12345 becomes 1.2345 and -5000 becomes -0.5,
        // with trailing zeros dropped and the decimal sign of the default locale.
        eMessage().tal1 = 12345;
        eMessage().tal2 = -5000;
        eMessage().questionNr = 22;
        eMessage().visashowmodal();
        EXPECT_EQ(eMessage().str4, c.expected);
        EXPECT_EQ(eMessage().svar, 1);
    }
    // The default locale belongs to the whole process, so it is put back before other tests format
    // numbers.
    QLocale::setDefault(QLocale::c());
    eMessage().tal1 = 7;
    eMessage().questionNr = 6;
    eMessage().visashowmodal();
    EXPECT_EQ(eMessage().str1, QStringLiteral("7"));
    EXPECT_EQ(windows.questions, (QList<int> { 22, 22, 6 }));
}

TEST_F(QuestionServiceTest, RecordsTheOpenPageInBatchMode)
{
    ScopedMessageWindows windows;
    windows.answer = 1;
    doc().pageSetting.ref_nuSida = 17;
    doc().pageSetting.ref_NuLista = 12;
    doc().pageSetting.ref_NuListaID = 3;
    // Batch mode is a global switch. It is on for this one call, which must give svar 0 instead of
    // the window's answer 1 and must not reach the window.
    printBatchMode = true;
    batchError = false;
    eMessage().questionNr = 5;
    eMessage().svar = -1;
    eMessage().visashowmodal();
    printBatchMode = false;
    // Replacing the project before the checks shows that the page reference was copied when the
    // question was held back.
    doc().replaceWithFresh();
    EXPECT_TRUE(windows.questions.isEmpty());
    EXPECT_EQ(eMessage().svar, 0);
    EXPECT_TRUE(batchError);
    EXPECT_EQ(batchErrorPage, (PageReference { 17, 12, 3 }));
    // The question held back is kept with its title and text, as it would have been asked.
    eMessage().questionNr = 5;
    const QuestionWindowContent asked = eMessage().FormShow();
    EXPECT_EQ(batchErrorMessage, asked.title + QStringLiteral(": ") + asked.text);
}

TEST(QuestionTables, EveryQuestionCanBeLeftAndHasItsTexts)
{
    // The loop goes one past the last question, so questionLayout must also return a usable layout
    // for 0 and for kQuestionCount + 1.
    for (int q = 0; q <= kQuestionCount + 1; ++q) {
        SCOPED_TRACE(q);
        const QuestionLayout& layout = questionLayout(q);
        EXPECT_GT(layout.title, 0);
        bool anyButton = false;
        for (const QuestionButton& b : layout.buttons)
            anyButton = anyButton || b.caption != kButtonHidden;
        // A window with no way out would hang the program.
        EXPECT_TRUE(anyButton || layout.escape > 0);
        // Focus is a button number from 1, and 0 means no button, hence the guard before indexing
        // with focus - 1. A hidden button must not have the focus.
        if (layout.focus > 0) {
            EXPECT_NE(layout.buttons[layout.focus - 1].caption, kButtonHidden);
        }
    }
}

} // namespace
