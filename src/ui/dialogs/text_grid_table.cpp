// Showing a dialog model's text grid in a table widget and taking the edits back.
#include "ui/dialogs/text_grid_table.h"

#include "editor/edit_symbol_model.h"

#include <QHeaderView>
#include <QTableWidget>

// Copies a text grid into a table widget and, in tableToGrid, the table's texts back into the
// grid. Grid row r sits in table row r - 1, because the captions of grid row 0 become header
// labels; the way back adds the 1 again.
void gridToTable(
    const TextGrid& grid, QTableWidget* table, std::initializer_list<int> hidden, int firstEditable)
{
    table->clear();
    table->setColumnCount(grid.colCount());
    table->setRowCount(grid.rowCount() - 1);
    QStringList headers;
    for (int c = 0; c < grid.colCount(); ++c)
        headers << grid.cell(0, c);
    table->setHorizontalHeaderLabels(headers);
    for (int r = 1; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.colCount(); ++c) {
            auto* item = new QTableWidgetItem(grid.cell(r, c));
            if (c < firstEditable)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            table->setItem(r - 1, c, item);
        }
    // Clearing the table does not bring hidden columns back, so a table filled a second time first
    // shows them all.
    for (int c = 0; c < grid.colCount(); ++c)
        table->setColumnHidden(c, false);
    for (int c : hidden)
        table->setColumnHidden(c, true);
}

void tableToGrid(const QTableWidget* table, TextGrid& grid)
{
    // The captions in grid row 0 are not written. A cell without an item is skipped and leaves its
    // grid text unchanged.
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            if (const QTableWidgetItem* item = table->item(r, c))
                grid.setCell(r + 1, c, item->text());
}

QTableWidget* newGrid(QWidget* parent)
{
    auto* table = new QTableWidget(parent);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}
