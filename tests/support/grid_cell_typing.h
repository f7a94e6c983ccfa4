// Types into a grid's cell editor as the user does: opens the editor of a cell, types, and ends
// the edit with Enter; for the grids whose cells take the line-break marker by Ctrl+Enter.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

// Opens the editor of `cell`, types `first`, presses Ctrl+Enter, types `second` and presses Enter.
// Returns the editor's text just before Enter; empty when no editor opened.
inline QString typeTwoLinesIntoCell(
    QAbstractItemView& grid, const QModelIndex& cell, const QString& first, const QString& second)
{
    grid.setCurrentIndex(cell);
    grid.edit(cell);
    auto* editor = grid.viewport()->findChild<QLineEdit*>();
    if (!editor)
        return QString();
    editor->setText(first);
    QKeyEvent ctrlEnter(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
    QApplication::sendEvent(editor, &ctrlEnter);
    editor->insert(second);
    const QString typed = editor->text();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    // The delegate commits the edit through a queued call.
    QApplication::processEvents();
    return typed;
}
