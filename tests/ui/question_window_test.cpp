// The question window answered through the modal runner, as a user would answer it.
#include "model/batch_errors.h"
#include "model/question_tables.h"
#include "ui/question_window.h"
#include "platform/modal_runner.h"
#include "support/shipped_language.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>
#include <QTextEdit>

namespace
{

struct Outcome {
    int svar = -1;
    bool closed = false;
    int shown = 0; // how often the window was put up
};

using Action = std::function<void(TeMessage&)>;

void press(QWidget& w, int key, const QString& text = {})
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&w, &event);
}

Action typing(char c)
{
    return [c](TeMessage& m) { press(m, Qt::Key_A, QString(QChar(c))); };
}
Action key(int k)
{
    return [k](TeMessage& m) { press(m, k); };
}
Action clicking(int n)
{
    return [n](TeMessage& m) { (n == 1 ? m.mb1 : n == 2 ? m.mb2 : m.mb3)->click(); };
}

class QuestionWindowTest : public ShippedLanguage
{
protected:
    Outcome ask(int questionNr, const Action& act, const Action& inspect = {})
    {
        Outcome out;
        ScopedModalHandler handler([&](QDialog& d) {
            ++out.shown;
            auto& m = static_cast<TeMessage&>(d);
            if (inspect)
                inspect(m);
            m.setResult(0);
            act(m);
            out.closed = m.result() == QDialog::Accepted;
            return m.result();
        });
        TeMessage& m = eMessage();
        m.questionNr = questionNr;
        m.svar = -1;
        m.visashowmodal();
        out.svar = m.svar;
        return out;
    }
    static QStringList visibleCaptions(const TeMessage& m)
    {
        QStringList captions;
        for (QPushButton* b : { m.mb1, m.mb2, m.mb3 })
            captions << (b->isHidden() ? QStringLiteral("-") : b->text());
        return captions;
    }
};

TEST_F(QuestionWindowTest, AnswersByButtonKeyEscapeAndEnter)
{
    struct Case {
        const char* name;
        int question;
        Action act;
        int svar;
        bool closed;
    };
    const Case cases[] = {
        { "left button", 5, clicking(1), 1, true },
        { "right button", 5, clicking(3), 3, true },
        { "key in lower case", 5, typing('n'), 2, true },
        { "key of the right button", 5, typing('C'), 3, true },
        { "other character", 5, typing('x'), -1, false },
        { "Escape answers 3 by default", 5, key(Qt::Key_Escape), 3, true },
        { "Escape answers 1", 53, key(Qt::Key_Escape), 1, true },
        { "Escape answers 1 on the point questions", 22, key(Qt::Key_Escape), 1, true },
        { "Escape cannot leave question 56", 56, key(Qt::Key_Escape), 0, false },
        { "Escape cannot leave question 39", 39, key(Qt::Key_Escape), 0, false },
        { "Escape answers 2 on question 78", 78, key(Qt::Key_Escape), 2, true },
        { "Enter presses the focused left button", 1, key(Qt::Key_Return), 1, true },
        { "Enter presses the focused right button", 2, key(Qt::Key_Return), 3, true },
        { "Enter presses the focused middle button", 78, key(Qt::Key_Enter), 2, true },
        { "key of a hidden button", 78, typing('y'), -1, false },
        { "Delete key of question 22", 22, typing('d'), 3, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome out = ask(c.question, c.act);
        EXPECT_EQ(out.shown, 1);
        EXPECT_EQ(out.svar, c.svar);
        EXPECT_EQ(out.closed, c.closed);
    }
}

TEST_F(QuestionWindowTest, ShowsTitleButtonsAndFocusOfEachQuestion)
{
    eMessage().str3 = QStringLiteral("Keep 2.5 mm²");
    eMessage().str4 = QStringLiteral("Keep 1.5 mm²");
    struct Case {
        const char* name;
        int question;
        QString title;
        QStringList captions;
        int focus;
    };
    const Case cases[] = {
        { "yes, no, cancel", 5, QStringLiteral("Question"), { "Yes", "No", "Cancel" }, 3 },
        { "only the middle button", 78, QStringLiteral("Question"), { "-", "OK", "-" }, 2 },
        { "captions from str3 and str4", 39, QStringLiteral("Conflicting wire specifications"),
            { "Keep 2.5 mm²", "-", "Keep 1.5 mm²" }, 1 },
        { "question 40", 40, QStringLiteral("Conflicting wire names"),
            { "Keep 2.5 mm²", "-", "Keep 1.5 mm²" }, 1 },
        { "unlink or delete", 22, QStringLiteral("Question"), { "Unlink", "-", "Delete" }, 1 },
        { "regenerate, delete, cancel", 41, QStringLiteral("Question"), { "Regenerate", "Delete", "Cancel" },
            1 },
        // Asked after question 78 put a caption on the middle button: none is left over.
        { "question 64 has no middle button", 64, QStringLiteral("Question"), { "Yes", "-", "Cancel" }, 3 },
        { "a number without a layout shows no buttons", 58, QStringLiteral("Question"), { "-", "-", "-" },
            0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ask(78, clicking(2));
        QStringList captions;
        QString title;
        int focus = 0;
        ask(c.question, key(Qt::Key_Escape), [&](TeMessage& m) {
            captions = visibleCaptions(m);
            title = m.windowTitle();
            focus = m.mb1->isDefault() ? 1 : m.mb2->isDefault() ? 2 : m.mb3->isDefault() ? 3 : 0;
        });
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(captions, c.captions);
        EXPECT_EQ(focus, c.focus);
    }
}

TEST_F(QuestionWindowTest, FormatsThePointOfTheLayoutQuestions)
{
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
        eMessage().tal1 = 12345;
        eMessage().tal2 = -5000;
        ask(22, clicking(1));
        EXPECT_EQ(eMessage().str4, c.expected);
    }
    QLocale::setDefault(QLocale::c());
    eMessage().tal1 = 7;
    ask(6, clicking(1));
    EXPECT_EQ(eMessage().str1, QStringLiteral("7"));
}

TEST_F(QuestionWindowTest, GrowsWithTheLinesOfTheText)
{
    int shortTop = 0, longTop = 0;
    eMessage().str1 = QStringLiteral("x");
    ask(66, clicking(1), [&](TeMessage& m) { shortTop = m.mb1->y(); });
    eMessage().str1 = QString(400, u'x').replace(u'x', QStringLiteral("word "));
    ask(66, clicking(1), [&](TeMessage& m) { longTop = m.mb1->y(); });
    EXPECT_GT(longTop, shortTop + 30);
}

TEST_F(QuestionWindowTest, RecordsTheOpenPageInBatchMode)
{
    setOpenPageReferenceSource([] { return PageReference { 17, 12, 3 }; });
    printBatchMode = true;
    batchError = false;
    const Outcome out = ask(5, clicking(1));
    printBatchMode = false;
    setOpenPageReferenceSource(nullptr);
    EXPECT_EQ(out.shown, 0);
    EXPECT_EQ(out.svar, 0);
    EXPECT_TRUE(batchError);
    EXPECT_EQ(batchErrorPage, (PageReference { 17, 12, 3 }));
}

TEST(QuestionTables, EveryQuestionCanBeLeftAndHasItsTexts)
{
    for (int q = 0; q <= kQuestionCount + 1; ++q) {
        SCOPED_TRACE(q);
        const QuestionLayout& layout = questionLayout(q);
        EXPECT_GT(layout.title, 0);
        bool anyButton = false;
        for (const QuestionButton& b : layout.buttons)
            anyButton = anyButton || b.caption != kButtonHidden;
        // A window with no way out would hang the program.
        EXPECT_TRUE(anyButton || layout.escape > 0);
        if (layout.focus > 0) {
            EXPECT_NE(layout.buttons[layout.focus - 1].caption, kButtonHidden);
        }
    }
}

} // namespace
