// The translation file: the translation editor's rows as UTF-16LE text with a byte-order mark,
// one TAB-separated line per row (key, kind code, one text per language) under a heading line of
// language numbers, so that translations can be made in a spreadsheet and read back.
#pragma once

#include "model/translation_rows.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// One field as the file holds it: markers become LF, and a text holding a marker, a double
// quote, a TAB or a CR is quoted with its quotes doubled; any other text is written as it is.
QString translation_file_field(const QString& text);
// The text of a field as read: undoes the quoting and turns LF back into markers.
QString unquote_import_field(const QString& field);

// The file bytes of the rows shown (`visibleRows` order): heading fields `keyHeading`,
// `kindHeading` and the language headings, then one line per row. No line break at the end.
QByteArray translation_file_bytes(const TranslationRows& rows, const QString& keyHeading,
    const QString& kindHeading, const QStringList& languageHeadings);

// The lines of a file cut into raw fields (quotes kept): the heading line first, then every
// non-empty line. A TAB or a CR LF inside a quoted field belongs to the field. Empty when the
// data does not begin with the byte-order mark and "GUID".
std::vector<QStringList> translation_file_lines(const QByteArray& data);

// The language columns of a heading line: entry f - 2 (f = 3..18, the file's language fields)
// is the editor's language column that receives that field, -1 when the editor does not show
// the field's language. `languages` lists the heading's language numbers, `imported` those that
// have a column.
struct TranslationFileHeading {
    std::vector<int> columnOfField;
    std::vector<int> languages;
    std::vector<int> imported;
};
TranslationFileHeading translation_file_heading(const TranslationRows& rows, const QStringList& heading);

// Applies the data lines to the rows: each line finds its row by kind code and key (project
// settings, kinds beginning with "p", by kind code alone); the k-th line of a (kind, key) goes
// to the k-th row of it. Differing texts replace the row's and mark it changed. Returns the
// number of lines that found a row.
int translation_file_apply(
    TranslationRows& rows, const TranslationFileHeading& heading, const std::vector<QStringList>& lines);
