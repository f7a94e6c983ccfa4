// Copy and paste of the symbol dialog's IO grid as tab-separated text.
#include "editor/io_grid_clipboard.h"

#include "model/text_helpers.h"

#include <algorithm>

namespace
{

// Moves cell text between the grid and tab-separated clipboard text in both directions.
// ioGridPaste gives parseGridPasteText the room left below and to the right of the paste point,
// and the parser returns just the cells that fit, placed relative to that point. Cells holding a
// line break pass through unquoteMultiLine, while the others keep their quotes as read. Copying
// sends each cell through text_to_csv_field.
const QChar kMarker(0x00A4);

// A cell with a line break inside loses its quoting: a doubled quote becomes one, a single one
// is dropped, and every break but one at the very end becomes the marker.
QString unquoteMultiLine(const QString& cell)
{
    QString out;
    out.reserve(cell.size());
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const QChar c = cell[i];
        if (c == QLatin1Char('"')) {
            if (i + 1 < cell.size() && cell[i + 1] == QLatin1Char('"')) {
                out += c;
                ++i;
            }
            continue;
        }
        if (c == QLatin1Char('\n')) {
            const bool last = i + 1 == cell.size();
            // The CR of a CR LF pair is already in the output when its LF arrives, so it is taken
            // off again and the pair gives a single marker. A pair at the very end stays whole.
            const bool crlf = !out.isEmpty() && out.back() == QLatin1Char('\r');
            if (last) {
                out += c;
            } else {
                if (crlf)
                    out.chop(1);
                out += kMarker;
            }
            continue;
        }
        out += c;
    }
    return out;
}

} // namespace

std::vector<PastedCell> parseGridPasteText(const QString& text, int maxRows, int maxCols)
{
    std::vector<PastedCell> cells;
    int row = 0;
    int col = 0;
    QString cell;
    int quotes = 0;
    bool hasBreak = false;
    auto endCell = [&] {
        // A cell outside the limits is dropped, but its state is still cleared, so its quotes
        // cannot affect the next cell.
        if (row < maxRows && col < maxCols)
            cells.push_back({ row, col, hasBreak ? unquoteMultiLine(cell) : cell });
        cell.clear();
        quotes = 0;
        hasBreak = false;
    };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n && row < maxRows; ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\t')) {
            endCell();
            ++col;
        } else if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) {
            // An odd count means the quoted cell is still open; a doubled quote adds two and
            // leaves that unchanged.
            if (quotes % 2 == 1) {
                cell += QStringLiteral("\r\n");
                hasBreak = true;
            } else {
                endCell();
                ++row;
                col = 0;
            }
            ++i;
        } else if (c == QLatin1Char('\n')) {
            cell += c;
            hasBreak = true;
        } else {
            if (c == QLatin1Char('"'))
                ++quotes;
            cell += c;
        }
    }
    // The last cell, unless the text ended its row.
    if (row < maxRows && (col > 0 || !cell.isEmpty() || hasBreak))
        endCell();
    return cells;
}

QString ioGridCopyText(const TextGrid& grid, int top, int left, int bottom, int right)
{
    QString out;
    for (int r = top; r <= bottom; ++r) {
        for (int c = left; c <= right; ++c) {
            if (c > left)
                out += QLatin1Char('\t');
            out += text_to_csv_field(grid.cell(r, c));
        }
        out += QStringLiteral("\r\n");
    }
    return out;
}

int ioGridPaste(TextGrid& grid, int row, int col, const QString& text)
{
    constexpr int kFirstEditableColumn = 4;
    if (row < 1 || row >= grid.rowCount() || col >= grid.colCount())
        return 0;
    // Done before the room is measured: a paste at column 1 starts at column 4, with its first
    // cell there.
    col = std::max(col, kFirstEditableColumn);
    const std::vector<PastedCell> cells
        = parseGridPasteText(text, grid.rowCount() - row, grid.colCount() - col);
    for (const PastedCell& p : cells)
        grid.setCell(row + p.row, col + p.col, p.text);
    return int(cells.size());
}
