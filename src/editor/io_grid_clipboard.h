// Copy and paste of the symbol dialog's IO grid as tab-separated text: cells joined by tabs,
// rows ended by CR LF, quoted cells for texts with line breaks or quotes.
#pragma once

#include "editor/edit_symbol_model.h"

#include <QString>
#include <vector>

// One cell read from pasted text, at its place relative to the paste point.
struct PastedCell {
    int row = 0;
    int col = 0;
    QString text;
};

// Reads tab-separated text into cells: a tab ends a cell, CR LF ends the cell and the row unless
// the cell holds an odd number of quotes (then it is a line break inside the cell), a lone LF is
// a line break inside the cell. A cell with a line break inside is unquoted and its breaks
// become the marker; other cells are taken as read. Cells at or past maxRows rows or maxCols
// columns are not returned, so the result is bounded whatever the text holds.
std::vector<PastedCell> parseGridPasteText(const QString& text, int maxRows, int maxCols);

// The cells of the rectangle as text for the clipboard.
QString ioGridCopyText(const TextGrid& grid, int top, int left, int bottom, int right);
// Pastes at (row, col); cells that fall outside the grid or into its fixed columns (0 to 3) are
// dropped. Gives the number of cells written.
int ioGridPaste(TextGrid& grid, int row, int col, const QString& text);
