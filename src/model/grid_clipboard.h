// Table cells as clipboard text: rows of TAB-separated fields ended by CR LF, the form the
// page list, IO list and other grid editors exchange with spreadsheets and text editors.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Each row's cells passed through text_to_csv_field and joined by TAB; every row, the last
// included, ends with CR LF.
QString grid_clipboard_text(const QList<QStringList>& rows);

// The rows of fields of a clipboard text. Fields end at TAB; rows end at a CR LF outside double
// quotes. A field that held a line break loses its quoting (doubled quotes become one, other
// quotes are dropped) and its inner line breaks become "¤"; a one-line field wrapped in quotes
// loses them and its doubled quotes become one. Text after the last line break is a row too.
QList<QStringList> grid_clipboard_rows(const QString& text);
