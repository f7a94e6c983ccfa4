// The connection-type picker: its 21 buttons close with their kind, the caller's kind gets the
// focus, Space on the focused button and Enter pick it, Esc and cancel close with 2.
#include "ui/dialogs/conn_form.h"
#include "ui/modal_runner.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace
{

// Sends the press and the release straight to the target, so both are handled before the function
// returns. Both halves are needed: a Qt button goes down on the Space press and clicks only on the
// release.
void press(QWidget& target, int key)
{
    QKeyEvent down(
        QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
    QApplication::sendEvent(&target, &down);
    QKeyEvent up(
        QEvent::KeyRelease, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
    QApplication::sendEvent(&target, &up);
}

} // namespace

TEST(ConnForm, EveryButtonClosesWithItsKind)
{
    // Both ends are included, so 32 to 52 gives 21 kinds.
    for (int kind = 32; kind <= 52; ++kind) {
        SCOPED_TRACE(kind);
        ScopedModalHandler handler([kind](QDialog& dialog) {
            auto& form = static_cast<TconnForm&>(dialog);
            form.button(kind)->click();
            return form.result();
        });
        EXPECT_EQ(show_connection_type_picker(0), kind);
    }
    // The numbers just outside the range, 31 and 53, have no button and give null.
    EXPECT_EQ(connForm().button(31), nullptr);
    EXPECT_EQ(connForm().button(53), nullptr);
}

TEST(ConnForm, TheCallersKindHasTheFocusAndSpaceOrEnterPicksIt)
{
    struct Case {
        const char* name;
        int current;
        int key;
        int expected;
    };
    const Case cases[] = {
        { "space on the focused kind", 47, Qt::Key_Space, 47 },
        { "enter on the focused kind", 33, Qt::Key_Return, 33 },
        { "escape", 47, Qt::Key_Escape, 2 },
        { "escape with no kind", 0, Qt::Key_Escape, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedModalHandler handler([&c](QDialog& dialog) {
            auto& form = static_cast<TconnForm&>(dialog);
            // Clears the result first, so that the value returned below comes from this case's key
            // and not from an earlier closing.
            dialog.setResult(0);
            dialog.show();
            QApplication::processEvents();
            if (c.current > 0) {
                EXPECT_EQ(dialog.focusWidget(), form.button(c.current));
                // A key the button leaves unhandled, such as Escape, is passed on by Qt to its
                // parent widgets and so can reach the dialog.
                press(*form.button(c.current), c.key);
            } else {
                press(dialog, c.key);
            }
            dialog.hide();
            return dialog.result();
        });
        EXPECT_EQ(show_connection_type_picker(c.current), c.expected);
    }
}

TEST(ConnForm, CancelClosesWithTwo)
{
    ScopedModalHandler handler([](QDialog& dialog) {
        auto& form = static_cast<TconnForm&>(dialog);
        form.cancelButton()->click();
        return form.result();
    });
    EXPECT_EQ(show_connection_type_picker(40), 2);
    // After cancelling, conn_innan still holds the 40 passed in, while the returned 2 lies outside
    // the kinds 32 to 52.
    EXPECT_EQ(connForm().conn_innan, 40);
}
