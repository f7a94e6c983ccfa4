// The program's main window as the other windows see it: the parent of dialogs and the window
// that messages are placed over. The shell sets it at start-up; tests set their own form.
#pragma once

#include <QPointer>
#include <QWidget>

// Sets the main window; nullptr (or the window's deletion) leaves none.
void setMainWindowWidget(QWidget* window);
// The main window, or nullptr before the shell has one.
QWidget* mainWindowWidget();

// Makes `window`, a window without a parent widget, a transient of `owner` (the main window
// when nullptr): the window manager keeps it above its owner instead of behind it, whatever the
// stacking rules of the desktop. Nothing without an owner.
void stay_over_window(QWidget& window, QWidget* owner = nullptr);

// Marks a dialog made by mainWindowDialog: one made while no main window stood is owned by
// nobody, and whoever ends such a run (a test) deletes it through this mark.
inline constexpr char kMainWindowDialogProperty[] = "mainWindowDialog";

// The one instance of a dialog the main window owns, kept in `slot`: made on first use as the
// window's child, so that it goes with the window. A dialog made before the standing main
// window (or while none stood) is replaced by one of its own: a new main window starts with
// dialogs that remember nothing of an earlier one.
template <class Dialog> Dialog& mainWindowDialog(QPointer<Dialog>& slot)
{
    if (slot && slot->parentWidget() != mainWindowWidget())
        delete slot.data();
    if (!slot) {
        slot = new Dialog(mainWindowWidget());
        slot->setProperty(kMainWindowDialogProperty, true);
    }
    return *slot;
}
