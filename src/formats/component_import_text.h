// The ";"-separated text files of the component import: Windows-1252 text, or UTF-8 as a
// spreadsheet's "CSV UTF-8" writes it (with or without its byte-order mark); one grid row per
// line, cut at every ";", with quoted fields as such files write them (a field that begins with
// a quote may hold ";", line breaks and doubled quotes).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The most a component list may hold: far more than any supplier's list, and little enough that
// the import's grid of such a list is made in a moment. A row may have `columns` fields; the
// rows, each counted as wide as the widest, may hold `cells` fields in all; a field may take
// `characters` characters of the file, as many as a text of a library object holds.
struct ComponentImportLimits {
    qint64 columns = 1000;
    qint64 cells = 1'000'000;
    qint64 characters = 65535;
};

// The rows of a file's bytes (lines ended by CR LF, LF or CR outside quotes) split into fields,
// each without its leading and trailing blanks and control characters. A quote that nothing
// closes opens no quoted field: that field runs to the end of its line. Nothing when a field or
// the rows go beyond `limits` (the reading stops there, before any text is decoded).
std::optional<QList<QStringList>> component_import_text_rows(
    const QByteArray& bytes, const ComponentImportLimits& limits = {});

enum class ComponentImportRead {
    Read,
    NotRead, // the file cannot be opened or read
    TooLarge, // the file or its rows go beyond the limits
};

// Reads the file at `path` into rows. The file is read from its start in growing pieces, and
// one beyond the limits (a field too long included, such as a quote that nothing closes in a
// file without line breaks) is refused as soon as the bytes read show it, unread and undecoded
// past them.
ComponentImportRead component_import_read_text_file(
    const QString& path, QList<QStringList>& rows, const ComponentImportLimits& limits = {});
