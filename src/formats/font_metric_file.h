// The font metric table file: for every capital ink height 0..3000 pixels, the font cell height
// that draws it and the ink's offset below the cell top, cached per font in the user's cache.
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

inline constexpr int kFontMetricFileEntries = 3001; // ink heights 0..3000
inline constexpr int kFontMetricMaxCellHeight = 3000;
inline constexpr qint64 kFontMetricFileSize = 24028;
inline constexpr qint32 kFontMetricStartMagic = 29472403;
inline constexpr qint32 kFontMetricEndMagic = 83627232;

// Entries 0..filled - 1 hold measured values; the rest (ink heights the largest cell height
// does not reach) are written as 0.
struct FontMetricTable {
    std::array<qint32, kFontMetricFileEntries> cellHeight {};
    std::array<qint32, kFontMetricFileEntries> top {};
    int filled = 0;
};

// The file name of a font's table: the font name with every character other than letters,
// digits, blanks, "-" and "_" written as %XX of its UTF-8 bytes, so that a name read from a
// project or library never reaches outside the folder ("/", "\\" and ".." cannot occur).
QString fontMetricFileName(const QString& fontName);

// Writes the table; false when the file cannot be written.
bool write_font_metric_file(const QString& path, const FontMetricTable& table);
// Reads a table into `table` only when the whole file is valid: exactly 24028 bytes, both magic
// numbers and plausible values. Otherwise false and `table` is
// left as it was. Valid means: a filled run from entry 0 with cell heights 1..3000 that never
// fall and top offsets 0..cell height, and nothing but zeros after it.
bool read_font_metric_file(const QString& path, FontMetricTable& table);
