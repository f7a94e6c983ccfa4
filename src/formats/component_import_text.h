// The ";"-separated text files of the component import: 8-bit Windows-1252 text, one grid row
// per line, cut at every ";" (a quote character is an ordinary character).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The fields of one line, each without its leading and trailing blanks and control characters.
QStringList component_import_split_line(const QString& line);

// The lines of a file's bytes (ended by CR LF, LF or CR) split into their fields.
QList<QStringList> component_import_text_rows(const QByteArray& bytes);

// Reads the file at `path` into rows; false when it cannot be opened or read.
bool component_import_read_text_file(const QString& path, QList<QStringList>& rows);
