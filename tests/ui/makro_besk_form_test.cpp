// The macro description dialog: Enter accepts with the description trimmed, Esc cancels.
#include "ui/dialogs/makro_besk_form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

// Each case builds a fresh dialog, sends one key press straight to it and compares the result code
// and the text left in the field, so no case depends on the one before.
TEST(MakroBeskForm, EnterAcceptsTrimmedAndEscCancels)
{
    const struct {
        Qt::Key key;
        int result;
        const char* description;
    } cases[] = {
        { Qt::Key_Return, 1, "Motor start" },
        { Qt::Key_Enter, 1, "Motor start" },
        { Qt::Key_Escape, 2, "  Motor start " },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.key));
        TmakroBesk form;
        form.makroBeskrivning->setText(QStringLiteral("  Motor start "));
        // Zero is neither expected code, so a key the dialog ignores fails the check below.
        form.setResult(0);
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
        QApplication::sendEvent(&form, &press);
        EXPECT_EQ(form.result(), c.result);
        EXPECT_EQ(form.makroBeskrivning->text(), QString::fromUtf8(c.description));
    }
}
