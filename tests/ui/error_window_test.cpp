// The error window shown through the modal runner.
#include "support/shipped_language.h"
#include "ui/error_window.h"
#include "ui/message_windows.h"
#include "ui/modal_runner.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTextEdit>

namespace
{

// These tests raise messages by number and check what the error window shows and how it closes. A
// scoped handler stands in for the modal loop: visa calls it with the dialog, and it reads the
// window or sends it a key while the message is up. The fixture's show packs that into one call
// and hands back a Shown, so most tests only compare fields. The last test installs its own
// handler, because it raises a second message from inside the first.
struct Shown {
    int count = 0;
    QString title, body;
    bool information = false, error = false;
    int result = -1;
};

class ErrorWindowTest : public ShippedLanguage
{
protected:
    void SetUp() override
    {
        ShippedLanguage::SetUp();
        installMessageWindows();
    }
    Shown show(qint32 nr, qint32 pageRef = 0, int key = Qt::Key_Return)
    {
        Shown s;
        ScopedModalHandler handler([&](QDialog& d) {
            // The cast is unchecked, so no dialog but the error window may come up while this
            // handler is installed.
            auto& w = static_cast<ErrorWindow&>(d);
            ++s.count;
            s.title = w.windowTitle();
            s.body = w.errorText->toPlainText();
            // isHidden gives the picture's own state; isVisible would also be false whenever the
            // window itself is not on screen.
            s.information = !w.fraga2->isHidden();
            s.error = !w.fraga1->isHidden();
            // Clears the result an earlier message may have left, so a key that closes nothing
            // reads back as 0.
            w.setResult(0);
            QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(&w, &event);
            return w.result();
        });
        errorMsg().visa(nr, pageRef);
        s.result = errorWindow().result();
        return s;
    }
};

TEST_F(ErrorWindowTest, ChoosesPictureAndTitleByNumber)
{
    struct Case {
        qint32 nr;
        bool information;
        QString title;
    };
    // The numbers sit next to each other on purpose: 204 is information between the errors 203 and
    // 205.
    const Case cases[] = {
        { 76, true, QStringLiteral("Information 76") },
        { 75, false, QStringLiteral("Error 75") },
        { 204, true, QStringLiteral("Information 204") },
        { 203, false, QStringLiteral("Error 203") },
        { 205, false, QStringLiteral("Error 205") },
        { 113, true, QStringLiteral("Information 113") },
        { 114, false, QStringLiteral("Error 114") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nr);
        const Shown s = show(c.nr);
        EXPECT_EQ(s.count, 1);
        EXPECT_EQ(s.information, c.information);
        EXPECT_EQ(s.error, !c.information);
        EXPECT_EQ(s.title, c.title);
        EXPECT_FALSE(s.body.startsWith(u'?')) << s.body.toStdString();
    }
}

// Errors 200 and 205 say that nothing could be inserted, both for a paste from the copy buffer
// and for an insert from a file: their texts must not speak of a file, in any language.
TEST_F(ErrorWindowTest, NothingToInsertSpeaksOfNoFile)
{
    for (int language : { 1, 2 }) {
        programSettings().languageIndex = language;
        for (qint32 nr : { 200, 205 }) {
            SCOPED_TRACE(QStringLiteral("language %1, error %2").arg(language).arg(nr).toStdString());
            const Shown s = show(nr);
            EXPECT_FALSE(s.body.isEmpty());
            EXPECT_FALSE(s.body.startsWith(u'?')) << s.body.toStdString();
            // The three letters match "file" as well as "fil", in either case.
            EXPECT_FALSE(s.body.contains(QStringLiteral("fil"), Qt::CaseInsensitive)) << s.body.toStdString();
        }
    }
}

TEST_F(ErrorWindowTest, ShowsTheBodyWithTheInserts)
{
    TerrorMsg& e = errorMsg();
    // Inserts are set before show, since the body is read while visa runs.
    e.text1 = QStringLiteral("/p/A.qlp");
    const Shown s = show(34);
    // Message 34 takes its body from text 8034.
    EXPECT_EQ(s.body, lang_get_text_params(8034, 2, e.text1, e.text2, e.text3, e.text4));
    EXPECT_TRUE(s.body.contains(QStringLiteral("/p/A.qlp")));
}

TEST_F(ErrorWindowTest, OnlyEnterCloses)
{
    EXPECT_EQ(show(75, 0, Qt::Key_Return).result, 2);
    EXPECT_EQ(show(75, 0, Qt::Key_Enter).result, 2);
    EXPECT_EQ(show(75, 0, Qt::Key_Escape).result, 0);
    EXPECT_EQ(show(75, 0, Qt::Key_Space).result, 0);
}

TEST_F(ErrorWindowTest, AMessageRaisedWhileOneIsUpTakesOverItsTexts)
{
    int count = 0;
    QString titleAfterSecond;
    bool showing = false;
    ScopedModalHandler handler([&](QDialog& d) {
        ++count;
        showing = errorMsg().isShowing();
        errorMsg().visa(76);
        titleAfterSecond = d.windowTitle();
        return 2;
    });
    errorMsg().visa(75);
    // One handler call for two visa calls: the nested one reuses the open window.
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(showing);
    EXPECT_EQ(titleAfterSecond, QStringLiteral("Information 76"));
    EXPECT_EQ(errorMsg().shownNr, 76);
    EXPECT_FALSE(errorMsg().isShowing());
}

} // namespace
