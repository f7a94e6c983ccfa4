// The line ink file: the ink of text lines measured in one font at large cell heights, kept in
// the user's cache between runs, with the stamp of what the measuring depended on.
#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

// One measured line: its cell height in pixels, and its ink's width and first column.
struct LineInk {
    qint32 cellHeight = 0;
    qint32 width = 0;
    qint32 start = 0;
    QString text;
};

// The most lines a file holds, and the longest line.
inline constexpr qint32 kLineInkFileMaxLines = 1000000;
inline constexpr qint32 kLineInkFileMaxText = 10000;

// The file name of a font's lines, beside its metric table file.
QString lineInkFileName(const QString& fontName);

// Writes the lines with `stamp`; false when the file cannot be written. Lines beyond the
// bounds above are left out.
bool write_line_ink_file(const QString& path, const QString& stamp, const std::vector<LineInk>& lines);
// Reads the lines into `lines` only when the whole file is valid and was written with
// `stamp`: otherwise false and `lines` is left as it was.
bool read_line_ink_file(const QString& path, const QString& stamp, std::vector<LineInk>& lines);
