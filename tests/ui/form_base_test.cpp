// The dialog base: Enter runs the OK handler except in a multi-line field, Escape and closing
// run the cancel handler, and the OK handler decides whether the dialog closes. The main
// window's dialogs belong to the window that stands, and open over the window they are opened
// from.
#include "support/recorded_messages.h"
#include "support/standing_main_window.h"
#include "support/wait_for.h"
#include "ui/form_base.h"
#include "ui/main_window_widget.h"
#include "ui/message_layout.h"
#include "ui/modal_runner.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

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

namespace
{

// A form with a field of each kind the user changes: a text, a choice, a tick, a table cell.
class FieldsForm : public FormBase
{
public:
    FieldsForm()
    {
        auto* layout = new QVBoxLayout(this);
        choice->addItems({ QStringLiteral("a"), QStringLiteral("b") });
        table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("cell")));
        for (QWidget* w : std::initializer_list<QWidget*> { line, choice, tick, table })
            layout->addWidget(w);
        layout->addLayout(buttonRow());
    }
    QLineEdit* line = new QLineEdit(this);
    QComboBox* choice = new QComboBox(this);
    QCheckBox* tick = new QCheckBox(this);
    QTableWidget* table = new QTableWidget(1, 1, this);
};

} // namespace

// Cancel, Esc and closing the window ask question 10 (discard the changes?) when a field of the
// shown form was changed: No keeps the form open with the change, Yes closes it with 2. A form
// left as shown, or one whose Cancel loses no work, closes at once.
TEST(FormBase, CancelAsksBeforeDiscardingChangedFields)
{
    struct Case {
        const char* name;
        std::function<void(FieldsForm&)> change; // empty: nothing changed
        std::function<void(FieldsForm&)> cancel;
        bool asks;
    };
    const auto escape = [](FieldsForm& f) { press(f, Qt::Key_Escape); };
    const auto button = [](FieldsForm& f) { f.cancelButton()->click(); };
    const auto close = [](FieldsForm& f) { f.close(); };
    const Case cases[] = {
        { "nothing changed", {}, escape, false },
        { "a text", [](FieldsForm& f) { f.line->setText(QStringLiteral("x")); }, escape, true },
        { "a choice", [](FieldsForm& f) { f.choice->setCurrentIndex(1); }, button, true },
        { "a tick", [](FieldsForm& f) { f.tick->setChecked(true); }, close, true },
        { "a table cell", [](FieldsForm& f) { f.table->item(0, 0)->setText(QStringLiteral("y")); }, escape,
            true },
        { "changed and changed back",
            [](FieldsForm& f) {
                f.line->setText(QStringLiteral("x"));
                f.line->clear();
            },
            button, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedMessageWindows messages;
        FieldsForm form;
        form.show();
        QApplication::processEvents();
        form.setResult(0);
        if (c.change)
            c.change(form);
        messages.answer = 2;
        c.cancel(form);
        if (c.asks) {
            EXPECT_EQ(messages.questions, QList<int>({ 10 }));
            EXPECT_EQ(form.result(), 0);
            EXPECT_TRUE(form.isVisible());
            messages.answer = 1;
            c.cancel(form);
        }
        EXPECT_EQ(form.result(), 2);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(messages.questions.size(), c.asks ? 2 : 0);

        FieldsForm picker;
        picker.asksBeforeDiscarding = false;
        picker.show();
        QApplication::processEvents();
        if (c.change)
            c.change(picker);
        c.cancel(picker);
        EXPECT_FALSE(picker.isVisible()) << "a picker closes without a question";
        EXPECT_EQ(messages.questions.size(), c.asks ? 2 : 0);
    }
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

namespace
{

// A picker that sets its fields up as it is shown, and so changes its size then, as the
// program's symbol and cable dialogs do.
class GrowingPicker : public QDialog
{
public:
    using QDialog::QDialog;

protected:
    void showEvent(QShowEvent* event) override
    {
        resize(220 + 60 * (++shows % 2), 160);
        QDialog::showEvent(event);
    }

private:
    int shows = 0;
};

} // namespace

// A picker opens centred over the window it is opened from, at the same place each time, and
// stays over that window instead of over the main window.
TEST(ShowDialogCentred, OpensOverTheWindowItIsOpenedFromAtTheSamePlaceEachTime)
{
    StandingMainWindow main;
    {
        QDialog table(&main.window);
        table.resize(300, 200);
        GrowingPicker picker(&main.window); // the program's dialogs are children of the main window
        std::vector<QPoint> centres;
        QWindow* pickerOwner = nullptr;
        ScopedModalHandler handler([&](QDialog& dialog) {
            if (&dialog == &table) {
                // The user has moved the table window away from the main window's centre.
                table.setWindowModality(Qt::ApplicationModal);
                table.show();
                QApplication::processEvents();
                table.move(450, 350);
                QApplication::processEvents();
                for (int i = 0; i < 2; ++i)
                    show_dialog_centred(picker);
                table.hide();
                return 1;
            }
            dialog.show(); // as the event loop of a modal window shows it
            QApplication::processEvents();
            centres.push_back(dialog.frameGeometry().center());
            pickerOwner = dialog.windowHandle()->transientParent();
            dialog.hide();
            return 1;
        });
        show_dialog_centred(table);
        ASSERT_EQ(centres.size(), 2u);
        const QPoint tableCentre = QRect(QPoint(450, 350), table.frameGeometry().size()).center();
        for (const QPoint& centre : centres) {
            EXPECT_LE((centre - tableCentre).manhattanLength(), 2)
                << "picker centred at " << centre.x() << "," << centre.y() << ", table at " << tableCentre.x()
                << "," << tableCentre.y();
        }
        EXPECT_EQ(pickerOwner, table.windowHandle());
    }
}

// A dialog is kept wholly on the screen's free area: moved in from whichever edge it crosses,
// and one larger than the area keeps its title bar in it.
TEST(DialogPlacement, KeepsTheWholeFrameOnTheFreeArea)
{
    const QRect area(0, 30, 1600, 970); // a panel above, a 1000-pixel screen
    struct Case {
        const char* name;
        QRect frame;
        QPoint expected;
    };
    const Case cases[] = {
        { "inside", { 100, 100, 640, 685 }, { 100, 100 } },
        { "below the bottom", { 800, 519, 640, 685 }, { 800, 315 } },
        { "past the right", { 1200, 100, 640, 685 }, { 960, 100 } },
        { "above the top and left", { -50, 0, 640, 685 }, { 0, 30 } },
        { "past both far edges", { 1500, 900, 200, 200 }, { 1400, 800 } },
        { "taller than the area", { 300, 200, 640, 1200 }, { 300, 30 } },
        { "wider and taller", { 300, 200, 2000, 1200 }, { 0, 30 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(place_within(c.frame, area), c.expected) << c.name;
}

// A dialog about a point of the drawing stands beside the point, never over it while the screen
// has room: below right, else below left, else above; near a corner of the screen it takes the
// corner that fits, and on a screen too small for any corner it stands to the side with room.
TEST(DialogPlacement, StandsBesideAPointWithoutCoveringIt)
{
    const QRect area(0, 30, 1600, 970);
    const QSize size(300, 200);
    const int gap = kBesidePointGap;
    struct Case {
        const char* name;
        QPoint point;
        QRect within;
        QPoint expected;
    };
    const Case cases[] = {
        { "room everywhere", { 800, 500 }, area, { 800 + gap, 500 + gap } },
        { "near the right edge", { 1500, 500 }, area, { 1500 - gap - 300, 500 + gap } },
        { "near the bottom", { 800, 950 }, area, { 800 + gap, 950 - gap - 200 } },
        { "near the bottom right", { 1500, 950 }, area, { 1500 - gap - 300, 950 - gap - 200 } },
        { "screen lower than the dialog", { 100, 130 }, QRect(0, 30, 1600, 220), { 100 + gap, 30 } },
        { "more room on the left", { 1400, 130 }, QRect(0, 30, 1600, 220), { 1400 - gap - 300, 30 } },
    };
    for (const Case& c : cases) {
        const QPoint place = place_beside_point(size, c.point, c.within);
        EXPECT_EQ(place, c.expected) << c.name;
        EXPECT_FALSE(QRect(place, size).contains(c.point)) << c.name;
    }
}

// Shown beside a screen point, the dialog opens there on the screen and not over the point.
TEST(ShowDialogBeside, OpensBesideThePointOnTheScreen)
{
    StandingMainWindow main;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    CheckingForm form;
    form.resize(260, 180);
    QRect shownAt;
    ScopedModalHandler handler([&](QDialog& dialog) {
        dialog.show();
        QApplication::processEvents();
        shownAt = dialog.frameGeometry();
        dialog.hide();
        return 2;
    });
    for (const QPoint point : { screen.center(), screen.bottomRight() - QPoint(5, 5) }) {
        form.showBeside(point);
        EXPECT_TRUE(screen.contains(shownAt)) << point.x() << "," << point.y();
        EXPECT_FALSE(shownAt.contains(point)) << point.x() << "," << point.y();
        EXPECT_LE((shownAt.center() - point).manhattanLength(), shownAt.width() + shownAt.height())
            << point.x() << "," << point.y();
    }
}

// A window just made may report its frame as its client area, or as a stale 1 x 1 rectangle at
// the click point: it is placed by its client size then, and watched until a frame stands
// around it, so that it never opens half under the screen's edge.
TEST(DialogPlacement, CentresByAFrameOnlyOnceItStandsAroundTheWindow)
{
    const QRect client(300, 330, 400, 500);
    struct Case {
        const char* name;
        QRect frame;
        bool measured;
        QSize size;
    };
    const Case cases[] = {
        { "framed", { 295, 300, 410, 535 }, true, { 410, 535 } },
        { "frame equal to the client", client, false, { 400, 500 } },
        { "stale 1 x 1 frame", { 900, 950, 1, 1 }, false, { 400, 500 } },
        { "frame beside the client", { 0, 0, 410, 535 }, false, { 410, 535 } },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(frame_is_measured(c.frame, client), c.measured) << c.name;
        EXPECT_EQ(placing_size(c.frame, client), c.size) << c.name;
    }
}

// Centred over a window that stands low on the screen, a tall dialog would hide its buttons
// under the screen's edge: it opens wholly on the screen instead.
TEST(ShowDialogCentred, KeepsTheDialogOnTheScreenOverAWindowStandingLow)
{
    StandingMainWindow main;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QDialog table(&main.window);
    table.resize(300, 100);
    QDialog tall(&main.window);
    tall.resize(200, screen.height() * 3 / 4);
    QRect shownAt;
    ScopedModalHandler handler([&](QDialog& dialog) {
        if (&dialog == &table) {
            table.setWindowModality(Qt::ApplicationModal);
            table.show();
            QApplication::processEvents();
            table.move(screen.left() + 10, screen.bottom() - 120);
            QApplication::processEvents();
            show_dialog_centred(tall);
            table.hide();
            return 1;
        }
        dialog.show();
        QApplication::processEvents();
        shownAt = dialog.frameGeometry();
        dialog.hide();
        return 1;
    });
    show_dialog_centred(table);
    EXPECT_TRUE(screen.contains(shownAt))
        << shownAt.x() << "," << shownAt.y() << " " << shownAt.width() << "x" << shownAt.height();
}

namespace
{

// Counts the moves the windowing system reports for a window.
class SystemMoves : public QObject
{
public:
    explicit SystemMoves(QWidget& window) { window.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Move && event->spontaneous())
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// A window manager that applies its own placement after the dialog was centred does not leave
// it there: the dialog goes back to the centre. A user who drags it by its title bar keeps it
// where it was dragged.
TEST(ShowDialogCentred, TakesBackAWindowManagersMoveButNotTheUsers)
{
    StandingMainWindow main;
    QDialog dialog(&main.window);
    dialog.resize(300, 200);
    QPoint centred;
    QPoint afterSystemMove;
    QPoint dragged;
    QPoint afterUserMove;
    ScopedModalHandler handler([&](QDialog& shown) {
        shown.show(); // as the event loop of a modal window shows it
        QApplication::processEvents();
        centred = shown.pos();
        const SystemMoves moves(shown);
        // The windowing system puts the window's top left where its centre was meant to be.
        QCursor::setPos(main.window.frameGeometry().bottomRight() - QPoint(5, 5));
        shown.windowHandle()->setFramePosition(main.window.frameGeometry().center());
        waitFor([&] { return moves.count >= 1 && shown.pos() == centred; }, 10000);
        afterSystemMove = shown.pos();
        // The user drags it by its title bar, where the pointer stands.
        dragged = centred + QPoint(-150, 90);
        QCursor::setPos(QPoint(dragged.x() + shown.frameGeometry().width() / 2, dragged.y()));
        const int before = moves.count;
        shown.windowHandle()->setFramePosition(dragged);
        waitFor([&] { return moves.count > before; }, 10000);
        waitPast(50);
        afterUserMove = shown.pos();
        shown.hide();
        return 1;
    });
    show_dialog_centred(dialog);
    EXPECT_EQ(afterSystemMove, centred);
    EXPECT_EQ(afterUserMove, dragged);
}

namespace
{

// A form whose fields stand in one column far taller than any screen.
class TallForm : public FormBase
{
public:
    explicit TallForm(int fieldCount)
    {
        auto* layout = new QVBoxLayout(this);
        for (int i = 0; i < fieldCount; ++i) {
            fields.push_back(new QLineEdit(this));
            layout->addWidget(fields.back());
        }
        layout->addLayout(buttonRow());
    }
    std::vector<QLineEdit*> fields;
};

// Where a form stands while the program shows it: its frame and its OK and Cancel buttons.
struct DialogOnScreen {
    QRect frame;
    QRect ok;
    QRect cancel;

    // The frame and both buttons stand on the primary screen's free area.
    bool wholly() const
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        return area.contains(frame) && area.contains(ok) && area.contains(cancel);
    }
};

// Shows `form` as every dialog is shown, measures it, runs `whileShown` and answers Cancel.
DialogOnScreen show_and_measure(FormBase& form, const std::function<void()>& whileShown)
{
    DialogOnScreen shown;
    const auto onScreen = [](const QWidget& w) { return QRect(w.mapToGlobal(QPoint(0, 0)), w.size()); };
    const ScopedModalHandler handler([&](QDialog& dialog) {
        dialog.show();
        QApplication::processEvents();
        shown.frame = dialog.frameGeometry();
        shown.ok = onScreen(*form.okButton());
        shown.cancel = onScreen(*form.cancelButton());
        whileShown();
        dialog.hide();
        return 2;
    });
    show_dialog_centred(form);
    return shown;
}

} // namespace

// A form taller than the screen opens wholly on the screen's free area with OK and Cancel on
// it; what does not fit scrolls, down to the last field. A form that fits is laid out as built.
TEST(ShowDialogCentred, KeepsOkAndCancelOnTheScreenWhenTheFormIsTallerThanIt)
{
    StandingMainWindow main;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* name;
        int fields;
        bool scrolls;
    };
    const Case cases[] = {
        { "fits", 3, false },
        { "twice the screen's height", screen.height() / 10, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TallForm form(c.fields);
        form.setParent(&main.window, form.windowFlags());
        bool lastFieldReachable = false;
        const DialogOnScreen shown = show_and_measure(form, [&] {
            auto* area = form.findChild<QScrollArea*>();
            if (!area)
                return;
            QLineEdit* last = form.fields.back();
            area->ensureWidgetVisible(last);
            QApplication::processEvents();
            lastFieldReachable = area->viewport()->rect().contains(
                QRect(last->mapTo(area->viewport(), QPoint(0, 0)), last->size()));
        });
        EXPECT_TRUE(shown.wholly()) << shown.frame.x() << "," << shown.frame.y() << " " << shown.frame.width()
                                    << "x" << shown.frame.height();
        EXPECT_EQ(form.findChild<QScrollArea*>() != nullptr, c.scrolls);
        EXPECT_EQ(lastFieldReachable, c.scrolls);
    }
}
