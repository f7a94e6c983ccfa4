// Copy, paste and Delete of the selected cells of a table view.
#include "ui/grid_table_view.h"

#include "model/grid_clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <algorithm>
#include <climits>

// Adds Ctrl+C, Ctrl+V and Delete on cells to a table view. The selection is kept to one contiguous
// block, so copy and paste can work from the rectangle that selectionBounds finds, while Delete
// walks the selected cells themselves. Paste and Delete write through the model's setData and emit
// their signal once, after the last cell.
GridTableView::GridTableView(QWidget* parent)
    : QTableView(parent)
{
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
}

bool GridTableView::selectionBounds(int& top, int& left, int& bottom, int& right) const
{
    const QModelIndexList cells = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    // With nothing selected the current cell counts as a block of one; the result is false only
    // when there is no current cell either.
    if (cells.isEmpty()) {
        const QModelIndex current = currentIndex();
        if (!current.isValid())
            return false;
        top = bottom = current.row();
        left = right = current.column();
        return true;
    }
    // Start values that the first cell replaces: cells (2,1) and (4,3) give top 2, left 1, bottom
    // 4, right 3.
    top = left = INT_MAX;
    bottom = right = -1;
    for (const QModelIndex& cell : cells) {
        top = std::min(top, cell.row());
        bottom = std::max(bottom, cell.row());
        left = std::min(left, cell.column());
        right = std::max(right, cell.column());
    }
    return true;
}

void GridTableView::copySelection()
{
    int top = 0, left = 0, bottom = 0, right = 0;
    if (!model() || !selectionBounds(top, left, bottom, right))
        return;
    QList<QStringList> rows;
    for (int r = top; r <= bottom; ++r) {
        QStringList cells;
        for (int c = left; c <= right; ++c)
            cells << model()->index(r, c).data(Qt::EditRole).toString();
        rows << cells;
    }
    QApplication::clipboard()->setText(grid_clipboard_text(rows));
}

void GridTableView::pasteClipboard()
{
    int top = 0, left = 0, bottom = 0, right = 0;
    if (!model() || !selectionBounds(top, left, bottom, right))
        return;
    const QList<QStringList> rows = grid_clipboard_rows(QApplication::clipboard()->text());
    // The clipboard, not the selection, sets the size of the pasted block, and what passes the
    // model's edge is dropped: three rows pasted at row 8 of 10 fill rows 8 and 9.
    for (int i = 0; i < rows.size() && top + i < model()->rowCount(); ++i) {
        for (int j = 0; j < rows[i].size() && left + j < model()->columnCount(); ++j)
            model()->setData(model()->index(top + i, left + j), rows[i][j], Qt::EditRole);
    }
    Q_EMIT cellsPasted(currentIndex().column());
}

void GridTableView::clearSelectedCells()
{
    if (!model() || !selectionModel())
        return;
    // No fallback to the current cell here: with nothing selected no cell is cleared, yet the
    // signal is still emitted.
    for (const QModelIndex& cell : selectionModel()->selectedIndexes())
        model()->setData(cell, QString(), Qt::EditRole);
    Q_EMIT cellsCleared(currentIndex().column());
}

void GridTableView::keyPressEvent(QKeyEvent* event)
{
    // While a cell editor is open these keys are left to the base class.
    if (state() != QAbstractItemView::EditingState) {
        // An exact match, so Ctrl+Shift+C does not copy.
        const bool ctrl = event->modifiers() == Qt::ControlModifier;
        if (ctrl && event->key() == Qt::Key_C) {
            copySelection();
            return;
        }
        if (ctrl && event->key() == Qt::Key_V) {
            pasteClipboard();
            return;
        }
        if (event->key() == Qt::Key_Delete) {
            clearSelectedCells();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}
