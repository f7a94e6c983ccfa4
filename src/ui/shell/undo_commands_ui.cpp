// The undo and redo commands of the main window as the editor refreshes them.
#include "ui/shell/undo_commands_ui.h"

#include "ui/main_window_widget.h"
#include "ui/shell/main_window.h"

#include <QAction>

namespace
{

// Passes the undo and redo state on to the main window: each caption goes to its ribbon button and
// its menu item, then both enabled flags are set. An empty caption leaves the old text standing,
// while the flags are still applied.
void showCaption(TMain_form& form, const char* stem, Control menuItem, const QString& caption)
{
    if (caption.isEmpty())
        return;
    form.setRibbonCaption(QString::fromLatin1(stem), caption);
    if (auto* item = form.controlAs<QAction>(menuItem))
        item->setText(caption);
}

} // namespace

void UndoCommandsUi::showUndoCommands(const UndoCommandsState& state)
{
    // Looked up on each refresh, so a call made while there is no main window simply does nothing.
    auto* form = qobject_cast<TMain_form*>(mainWindowWidget());
    if (!form)
        return;
    showCaption(*form, "undo", Control::menuBar_undo, state.undoCaption);
    showCaption(*form, "redo", Control::menuBar_redo, state.redoCaption);
    form->setUndoRedoAvailable(state.canUndo, state.canRedo);
}

UndoCommandsUi& undoCommandsUi()
{
    static UndoCommandsUi view;
    return view;
}
