// The typed spreadsheet export format: an Office Open XML workbook (".xlsx") of one worksheet,
// made with libxlsxwriter. Cells are text, numbers with a number format, or dates, filled row by
// row; the finished workbook comes back as bytes, for the caller's own protected write.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>
#include <optional>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

class XlsxDocument
{
public:
    // Starts the workbook with its one worksheet named `sheetName` (cleaned as the HTML export
    // cleans it; a name the library still refuses leaves the library's default name).
    // `dateFormat` is the number format of date cells ("yyyy-mm-dd").
    XlsxDocument(const QString& sheetName, const QString& dateFormat);
    ~XlsxDocument();
    XlsxDocument(const XlsxDocument&) = delete;
    XlsxDocument& operator=(const XlsxDocument&) = delete;

    // The next cell of the current row as text: always a text cell, so "=A1" is no formula and
    // "0012" no number. A text longer than a cell holds is cut to the most it holds.
    void text(const QString& text);
    // The next cell as a number shown with `numberFormat` ("0.00", "0", "General").
    void number(double value, const QString& numberFormat);
    void date(const QDate& date);
    // The next cell left empty.
    void empty();
    // Ends the current row; the next cell goes to the first column of the next row.
    void nextRow();

    // Closes the workbook and gives its file's bytes; nothing when the library or the
    // workbook failed (a row beyond the most a sheet holds, no memory, no temporary file).
    std::optional<QByteArray> bytes();

private:
    lxw_format* formatOf(const QString& numberFormat);
    void noteResult(int result);

    int m_memory = -1; // the memory file the workbook is written to
    lxw_workbook* m_workbook = nullptr;
    lxw_worksheet* m_sheet = nullptr;
    QHash<QString, lxw_format*> m_formats;
    QString m_dateFormat;
    quint32 m_row = 0;
    quint16 m_column = 0;
    bool m_failed = false;
};
