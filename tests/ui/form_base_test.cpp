// The dialog base: Enter runs the OK handler except in a multi-line field, Escape and closing
// run the cancel handler, and the OK handler decides whether the dialog closes. The main
// window's dialogs belong to the window that stands.
#include "ui/form_base.h"
#include "ui/main_window_widget.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace
{

class CheckingForm : public FormBase
{
public:
    CheckingForm()
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(line);
        layout->addWidget(notes);
        layout->addLayout(buttonRow());
    }
    void okClick() override
    {
        ++okCalls;
        if (!line->text().isEmpty()) // refuses an empty field, as a dialog's check would
            done(1);
    }
    QLineEdit* line = new QLineEdit(this);
    QPlainTextEdit* notes = new QPlainTextEdit(this);
    int okCalls = 0;
};

void press(QWidget& target, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

} // namespace

TEST(FormBase, EnterRunsTheOkHandlerOutsideMultiLineFieldsAndEscapeCancels)
{
    CheckingForm form;
    form.setResult(0);
    press(form, Qt::Key_Return);
    EXPECT_EQ(form.okCalls, 1);
    EXPECT_EQ(form.result(), 0) << "the handler refused the empty field";

    form.notes->setFocus();
    form.show();
    QApplication::processEvents();
    form.notes->setFocus();
    ASSERT_EQ(form.focusWidget(), form.notes);
    press(form, Qt::Key_Return);
    EXPECT_EQ(form.okCalls, 1) << "Enter in a multi-line field is a new line";

    form.line->setText("x");
    form.okButton()->click();
    EXPECT_EQ(form.okCalls, 2);
    EXPECT_EQ(form.result(), 1);

    form.setResult(0);
    press(form, Qt::Key_Escape);
    EXPECT_EQ(form.result(), 2);
    form.setResult(0);
    form.reject();
    EXPECT_EQ(form.result(), 2);
    form.hide();
}

// A main window's dialog is its child and goes with it; one made before the window stood is
// replaced by the window's own, so a new main window starts with dialogs that remember nothing.
TEST(MainWindowDialog, BelongsToTheStandingMainWindow)
{
    QPointer<QDialog> slot;
    QPointer<QDialog> early = &mainWindowDialog(slot);
    EXPECT_EQ(early->parentWidget(), nullptr);
    EXPECT_EQ(&mainWindowDialog(slot), early.data());
    {
        QWidget window;
        setMainWindowWidget(&window);
        QDialog& own = mainWindowDialog(slot);
        EXPECT_TRUE(early.isNull());
        EXPECT_EQ(own.parentWidget(), &window);
        EXPECT_EQ(&mainWindowDialog(slot), &own);
    }
    EXPECT_TRUE(slot.isNull());
    EXPECT_EQ(mainWindowWidget(), nullptr);
}
