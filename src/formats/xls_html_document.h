// The spreadsheet export format: an HTML table with spreadsheet markup, saved with the extension
// ".xls", which spreadsheet programs open as one sheet. Written as UTF-8 with a byte-order mark
// and CR LF line ends; the head declares that charset.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// How each cell's line begins: every cell is text, as the list shows it, so that a designation
// beginning with "=" or "+" is no formula and "0012" no number. Spreadsheet programs read the
// text format from different attributes (sdnum, mso-number-format); the cell carries both.
inline constexpr char kXlsTextCellStart[] = "   <td sdnum=\"1033;0;@\" style=\"mso-number-format:'\\@'\">";

// A cell's text as HTML: "&" first (so the entities made next stay intact), then "<" and ">".
// The line-break marker "¤" stays as it is.
QString xls_html_text(const QString& text);
// `name` as a worksheet may be named: without : \ / ? * [ ], cut to the 31 characters
// spreadsheet programs take.
QString xls_sheet_name(const QString& name);

class XlsHtmlDocument
{
public:
    // Starts the document with its head, naming its worksheet `sheetName` (without the
    // characters a worksheet name may not hold, at most 31 characters), and the first table
    // row opened.
    explicit XlsHtmlDocument(const QString& sheetName);

    // One cell of the current row.
    void cell(const QString& text);
    // Ends the current row and opens the next; every row is followed by one, so the table
    // ends with an empty row.
    void nextRow();
    // The whole document with its tail closed.
    QByteArray bytes() const;

private:
    QStringList m_lines;
};
