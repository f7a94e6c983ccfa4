// A dialog model's text grid in a table widget: grid row 0 is the table's header row, data rows
// 1.. its rows 0...
#pragma once

#include <initializer_list>

class QTableWidget;
class QWidget;
class TextGrid;

// Cells left of `firstEditable` show but cannot be edited; `hidden` columns are hidden.
void gridToTable(
    const TextGrid& grid, QTableWidget* table, std::initializer_list<int> hidden, int firstEditable = 0);
void tableToGrid(const QTableWidget* table, TextGrid& grid);
// A table without row numbers whose last column stretches.
QTableWidget* newGrid(QWidget* parent);
