// The question window answered through the modal runner, as a user would answer it.
#include "support/shipped_language.h"
#include "ui/message_windows.h"
#include "ui/modal_runner.h"
#include "ui/question_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>
#include <QTextEdit>

namespace
{

// Puts questions to the real window and checks which answer comes back, what the window shows and
// how its height follows the text. An Action stands for one user gesture; ask() stores the
// question number in the shared eMessage(), shows the window through visashowmodal(), and runs the
// gesture inside a modal handler. The answer then travels back through svar and is returned in an
// Outcome with the close state. The str texts in eMessage() are not reset by ask(), so a test sets
// them before asking.
struct Outcome {
    int svar = -1; // the answer; 0 when the window was left without one
    bool closed = false;
    int shown = 0; // how often the window was put up
};

using Action = std::function<void(QuestionWindow&)>;

// Delivered synchronously to the given widget, so the window's own key handling is tested
// whichever button has the focus. No release event follows.
void press(QWidget& w, int key, const QString& text = {})
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&w, &event);
}

Action typing(char c)
{
    // The key code stays Key_A for every character, so the letter travels only in the event's
    // text: typing('n') can answer 2 only if the window reads that text.
    return [c](QuestionWindow& m) { press(m, Qt::Key_A, QString(QChar(c))); };
}
Action key(int k)
{
    return [k](QuestionWindow& m) { press(m, k); };
}
Action clicking(int n)
{
    // Any number other than 1 or 2 clicks mb3.
    return [n](QuestionWindow& m) { (n == 1 ? m.mb1 : n == 2 ? m.mb2 : m.mb3)->click(); };
}

class QuestionWindowTest : public ShippedLanguage
{
protected:
    void SetUp() override
    {
        ShippedLanguage::SetUp();
        installMessageWindows();
    }
    Outcome ask(int questionNr, const Action& act, const Action& inspect = {})
    {
        Outcome out;
        // The handler treats every dialog it gets as a QuestionWindow, so nothing else may open
        // modally during ask(). Inspection comes before the gesture, while the window still shows
        // the question unanswered.
        ScopedModalHandler handler([&](QDialog& d) {
            ++out.shown;
            auto& m = static_cast<QuestionWindow&>(d);
            if (inspect)
                inspect(m);
            // Cleared so that an Accepted already held by the dialog is not taken for the effect
            // of this gesture.
            m.setResult(0);
            act(m);
            out.closed = m.result() == QDialog::Accepted;
            return m.result();
        });
        TeMessage& m = eMessage();
        m.questionNr = questionNr;
        // No expected answer is -1, so a 0 afterwards proves that the call wrote it. Typing 'x' at
        // question 5 leaves the result at 0, and svar goes from -1 to 0.
        m.svar = -1;
        m.visashowmodal();
        out.svar = m.svar;
        return out;
    }
    static QStringList visibleCaptions(const QuestionWindow& m)
    {
        QStringList captions;
        // isHidden() reads the button's own state; isVisible() would also be false whenever the
        // window itself is not on screen.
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
        { "other character", 5, typing('x'), 0, false },
        { "Escape answers 3 by default", 5, key(Qt::Key_Escape), 3, true },
        { "Escape answers 1", 53, key(Qt::Key_Escape), 1, true },
        { "Escape answers 1 on the point questions", 22, key(Qt::Key_Escape), 1, true },
        { "Escape cannot leave question 56", 56, key(Qt::Key_Escape), 0, false },
        { "Escape cannot leave question 39", 39, key(Qt::Key_Escape), 0, false },
        { "Escape answers 2 on question 78", 78, key(Qt::Key_Escape), 2, true },
        { "Enter presses the focused left button", 1, key(Qt::Key_Return), 1, true },
        { "Enter presses the focused right button", 2, key(Qt::Key_Return), 3, true },
        { "Enter presses the focused middle button", 78, key(Qt::Key_Enter), 2, true },
        { "key of a hidden button", 78, typing('y'), 0, false },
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
        // Number of the default button, 1 to 3 from mb1 to mb3, or 0 when none is default.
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
        // Gives every case the same predecessor, with "OK" on the middle button and the outer two
        // hidden, so leftovers would show up in the captions.
        ask(78, clicking(2));
        QStringList captions;
        QString title;
        int focus = 0;
        // Escape only ends the gesture here: question 39 refuses it, yet ask() still returns
        // because the handler does.
        ask(c.question, key(Qt::Key_Escape), [&](QuestionWindow& m) {
            captions = visibleCaptions(m);
            title = m.windowTitle();
            focus = m.mb1->isDefault() ? 1 : m.mb2->isDefault() ? 2 : m.mb3->isDefault() ? 3 : 0;
        });
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(captions, c.captions);
        EXPECT_EQ(focus, c.focus);
    }
}

TEST_F(QuestionWindowTest, GrowsWithTheLinesOfTheText)
{
    int shortTop = 0, longTop = 0;
    eMessage().str1 = QStringLiteral("x");
    ask(66, clicking(1), [&](QuestionWindow& m) { shortTop = m.mb1->y(); });
    // Becomes 400 words, 2000 characters, with spaces where the lines can wrap.
    eMessage().str1 = QString(400, u'x').replace(u'x', QStringLiteral("word "));
    ask(66, clicking(1), [&](QuestionWindow& m) { longTop = m.mb1->y(); });
    // The top of the left button serves as the measure of text height; it must move down by more
    // than 30 pixels, so a slight shift does not pass.
    EXPECT_GT(longTop, shortTop + 30);
}

} // namespace
