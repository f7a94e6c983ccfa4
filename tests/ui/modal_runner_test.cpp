// The one runner of modal windows: what it leaves on the screen when a window closes.
#include "ui/modal_runner.h"

#include "ui/busy_cursor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

// A file dialog closed while its file name field shows its completions takes the list with it.
TEST(ModalRunner, AFileDialogClosedWithItsCompletionsOpenTakesThemAway)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFileDialog dialog(nullptr, QStringLiteral("Open"), dir.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QAbstractItemView* shownList = nullptr;
    bool listShown = false;
    ModalRunner::setHandler([&](QDialog& d) {
        // The dialog the user types into is the active window, whichever window an earlier
        // test left active.
        d.show();
        d.activateWindow();
        QApplication::processEvents();
        auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name)
            return 0;
        // The completions as the user typed "Ex" in a folder holding "Example1" and "Example2".
        name->setCompleter(new QCompleter({ QStringLiteral("Example1"), QStringLiteral("Example2") }, name));
        name->setFocus();
        name->completer()->setCompletionPrefix(QStringLiteral("Ex"));
        name->completer()->complete();
        QApplication::processEvents();
        shownList = name->completer()->popup();
        listShown = shownList->isVisible();
        return 1;
    });
    ModalRunner::exec(dialog);
    ModalRunner::clearHandler();
    ASSERT_NE(shownList, nullptr);
    EXPECT_TRUE(listShown);
    EXPECT_FALSE(shownList->isVisible());
}

// A window shown while a command works under the busy cursor (a question in the middle of an
// open) shows the ordinary pointer: it waits for the user. The busy cursor comes back after it.
TEST(ModalRunner, AWindowShownUnderTheBusyCursorShowsTheOrdinaryPointer)
{
    std::optional<Qt::CursorShape> inWindow;
    ScopedModalHandler answer([&](QDialog&) {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        inWindow = cursor ? cursor->shape() : Qt::BitmapCursor;
        return 1;
    });
    {
        const BusyCursor busy;
        QDialog question;
        ModalRunner::exec(question);
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(inWindow, Qt::ArrowCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
