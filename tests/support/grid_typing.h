// Typing into a cell of a grid as a user does: the cell editor opens, the text replaces what the
// cell held, and a key ends the edit.
#pragma once

#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

// Types `text` into cell (r, c) of `grid` and presses `key` (Qt::Key_unknown leaves the edit
// open). False when the cell gave no line editor.
inline bool type_in_cell(QTableWidget* grid, int r, int c, const QString& text, Qt::Key key = Qt::Key_unknown)
{
    grid->setCurrentCell(r, c);
    grid->editItem(grid->item(r, c));
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->model()->index(r, c)));
    if (!editor)
        return false;
    editor->selectAll();
    QTest::keyClicks(editor, text);
    if (key != Qt::Key_unknown)
        QTest::keyClick(editor, key);
    return true;
}
