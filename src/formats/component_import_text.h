// The ";"-separated text files of the component import: Windows-1252 text, or UTF-8 as a
// spreadsheet's "CSV UTF-8" writes it (with or without its byte-order mark); one grid row per
// line, cut at every ";", with quoted fields as such files write them (a field that begins with
// a quote may hold ";", line breaks and doubled quotes).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The fields of one line, each without its leading and trailing blanks and control characters.
// A quoted field's line breaks split nothing here.
QStringList component_import_split_line(const QString& line);

// The rows of a file's bytes (lines ended by CR LF, LF or CR outside quotes) split into fields.
QList<QStringList> component_import_text_rows(const QByteArray& bytes);

// Reads the file at `path` into rows; false when it cannot be opened or read.
bool component_import_read_text_file(const QString& path, QList<QStringList>& rows);
