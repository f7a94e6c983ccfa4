// The error window shown through the modal runner.
#include "model/batch_errors.h"
#include "ui/error_window.h"
#include "platform/modal_runner.h"
#include "support/shipped_language.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTextEdit>

namespace
{

struct Shown {
    int count = 0;
    QString title, body;
    bool information = false, error = false;
    int result = -1;
};

class ErrorWindowTest : public ShippedLanguage
{
protected:
    Shown show(qint32 nr, qint32 pageRef = 0, int key = Qt::Key_Return)
    {
        Shown s;
        ScopedModalHandler handler([&](QDialog& d) {
            auto& w = static_cast<TerrorMsg&>(d);
            ++s.count;
            s.title = w.windowTitle();
            s.body = w.errorText->toPlainText();
            s.information = !w.fraga2->isHidden();
            s.error = !w.fraga1->isHidden();
            w.setResult(0);
            QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(&w, &event);
            return w.result();
        });
        errorMsg().visa(nr, pageRef);
        s.result = errorMsg().result();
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

TEST_F(ErrorWindowTest, FillsItsOwnInserts)
{
    TerrorMsg& w = errorMsg();
    w.sources.pageUndoFile = [] { return QStringLiteral("/p/Data/undo7.tmp"); };
    w.sources.libraryObjectName = [](qint32 id, bool prefix) {
        return (prefix ? QStringLiteral("[2]") : QString()) + QStringLiteral("Motor%1").arg(id);
    };
    w.text1 = w.text3 = QStringLiteral("caller's");

    const Shown undo = show(35);
    EXPECT_EQ(undo.title, QStringLiteral("Error 35"));
    EXPECT_EQ(w.text1, QStringLiteral("/p/Data/undo7.tmp"));
    EXPECT_TRUE(undo.body.contains(QStringLiteral("/p/Data/undo7.tmp")));
    EXPECT_EQ(undo.body, lang_get_text_params(8034, 2, w.text1, w.text2, w.text3, w.text4));

    show(602, 17);
    EXPECT_EQ(w.text1, QStringLiteral("17"));
    show(600, 17);
    EXPECT_EQ(w.text3, QStringLiteral("#17 Motor17"));
    show(604, 17);
    EXPECT_EQ(w.text3, QStringLiteral("[2]Motor17"));
    w.sources = {};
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
    ScopedModalHandler handler([&](QDialog& d) {
        ++count;
        errorMsg().visa(76);
        titleAfterSecond = d.windowTitle();
        return 2;
    });
    errorMsg().visa(75);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(titleAfterSecond, QStringLiteral("Information 76"));
}

TEST_F(ErrorWindowTest, RecordsTheOpenPageInBatchMode)
{
    setOpenPageReferenceSource([] { return PageReference { 4, -1, -1 }; });
    printBatchMode = true;
    batchError = false;
    errorMsg().text1 = QStringLiteral("kept");
    const Shown s = show(602, 17);
    printBatchMode = false;
    setOpenPageReferenceSource(nullptr);
    EXPECT_EQ(s.count, 0);
    EXPECT_TRUE(batchError);
    EXPECT_EQ(batchErrorPage, (PageReference { 4, -1, -1 }));
    EXPECT_EQ(errorMsg().text1, QStringLiteral("kept"));
}

} // namespace
