// The spreadsheet reader through FreeXL, which parses the compound file and its BIFF records
// itself and reports a damaged file as an error code.
#include "platform/spreadsheet_reader.h"

#include <QFile>
#include <algorithm>
#include <freexl.h>

namespace
{

// Larger sheets than this are no component list; refusing them keeps a crafted dimension record
// from asking for billions of cells.
constexpr unsigned kMaxRows = 200000;
constexpr unsigned kMaxCells = 4000000;

class Workbook
{
public:
    explicit Workbook(const QString& path)
    {
        m_status = freexl_open(QFile::encodeName(path).constData(), &m_handle);
    }
    ~Workbook()
    {
        // FreeXL wants the handle closed even after a failed open.
        if (m_handle)
            freexl_close(m_handle);
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    int status() const { return m_status; }
    const void* handle() const { return m_handle; }

private:
    const void* m_handle = nullptr;
    int m_status = FREEXL_OK;
};

QString cellText(const FreeXL_CellValue& cell)
{
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return QString::number(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return QString::number(cell.value.double_value, 'g', 15);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return cell.value.text_value ? QString::fromUtf8(cell.value.text_value) : QString();
    default:
        return {};
    }
}

SpreadsheetCells failed(const QString& what, int code)
{
    SpreadsheetCells result;
    result.error = QStringLiteral("%1 (%2)").arg(what).arg(code);
    return result;
}

} // namespace

SpreadsheetCells read_spreadsheet_cells(const QString& path)
{
    Workbook book(path);
    if (book.status() != FREEXL_OK)
        return failed(QStringLiteral("not a readable spreadsheet file"), book.status());
    unsigned sheets = 0;
    int status = freexl_get_info(book.handle(), FREEXL_BIFF_SHEET_COUNT, &sheets);
    if (status != FREEXL_OK || sheets == 0)
        return failed(QStringLiteral("the file has no worksheet"), status);
    status = freexl_select_active_worksheet(book.handle(), 0);
    if (status != FREEXL_OK)
        return failed(QStringLiteral("the first worksheet cannot be read"), status);
    unsigned rows = 0;
    unsigned short columns = 0;
    status = freexl_worksheet_dimensions(book.handle(), &rows, &columns);
    if (status != FREEXL_OK)
        return failed(QStringLiteral("the first worksheet cannot be read"), status);
    if (rows > kMaxRows || quint64(rows) * columns > kMaxCells)
        return failed(QStringLiteral("the worksheet is too large"), int(rows));
    SpreadsheetCells result;
    // The used range ends at the last row and column that hold a value.
    int lastRow = -1;
    int lastColumn = -1;
    QList<QStringList> cells;
    cells.reserve(int(rows));
    for (unsigned r = 0; r < rows; ++r) {
        QStringList row;
        row.reserve(columns);
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue cell {};
            if (freexl_get_cell_value(book.handle(), r, c, &cell) != FREEXL_OK)
                cell.type = FREEXL_CELL_NULL;
            row << cellText(cell);
            if (!row.back().isEmpty()) {
                lastRow = int(r);
                lastColumn = std::max(lastColumn, int(c));
            }
        }
        cells << row;
    }
    for (int r = 0; r <= lastRow; ++r)
        result.rows << cells[r].mid(0, lastColumn + 1);
    result.ok = true;
    return result;
}
