// A table view whose selected cells copy to and paste from the clipboard as TAB-separated
// text, and whose Delete key empties the selected cells; the grid editors build on it.
#pragma once

#include <QTableView>

class GridTableView : public QTableView
{
    Q_OBJECT
public:
    explicit GridTableView(QWidget* parent = nullptr);

    // The selection's rectangle (top to bottom, left to right) as clipboard text.
    void copySelection();
    // The clipboard text into the cells from the selection's top-left cell on; fields beyond
    // the last row or column are dropped. Cells are written with setData(EditRole), also
    // cells that typing may not change.
    void pasteClipboard();
    // Empties every selected cell.
    void clearSelectedCells();

    // The selection's bounding rectangle; false when nothing is selected.
    bool selectionBounds(int& top, int& left, int& bottom, int& right) const;

Q_SIGNALS:
    // After a paste or a Delete changed cells; `column` is the current column.
    void cellsPasted(int column);
    void cellsCleared(int column);

protected:
    // Ctrl+C, Ctrl+V and Delete while no cell is being edited.
    void keyPressEvent(QKeyEvent* event) override;
};
