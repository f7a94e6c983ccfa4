// The font metric tables of the project font (which font cell height draws a capital of a
// given ink height, and where its ink starts below the cell top), their cache file, and the
// measuring of one line of text. Texts are measured with the same font settings the outputs
// draw with (textFont), so measured and drawn ink agree.
#pragma once

#include <QFont>
#include <QString>
#include <QtGlobal>
#include <array>
#include <utility>

class QPainter;

inline constexpr int kFontTableSize = 10001; // ink heights 0..10000 pixels

// Entry k: the cell height (pixels) for a capital ink height of k pixels, and the rows between
// that cell's top and the ink's top. Entries from `filled` on were never measured.
struct FontTables {
    std::array<qint32, kFontTableSize> height {};
    std::array<qint32, kFontTableSize> top {};
    int filled = 0;
};
// The tables of the measured font.
const FontTables& fontTables();

// Creates the measuring state with no font measured, so the first request loads or builds.
void textout_initiate_FontBitmap();
// Frees it: no font is measured and the tables are empty, as before the first request.
void textout_free_FontBitmap();
// Makes the tables valid for the project font: nothing when they already are, else read from
// its file or measured (advancing progress bar 1 when showProgress) and written to the file.
// Always true: a file that cannot be read or written only costs measuring again.
bool textout_create_font_table(bool showProgress);
// Forgets the measured lines, their fonts and their layouts, keeping the tables: a print fills
// them with the lines of every page at the printer's resolution, tens of megabytes. The lines
// of a printer's cell heights measured since the font's line ink file was read are written to
// it first, for the next print (of this run or a later one) to read instead of measuring them.
void textout_forget_measured_lines();
// The most lines the run keeps measured at once, past which the cache is emptied; the lines of
// a printer's cell heights are kept apart from it, up to as many.
inline constexpr qsizetype kMeasuredLinesBound = 200000;
// The font whose metrics the tables hold; empty before the first table request.
QString measuredFontName();

// The folder of the font metric table files (the per-user cache folder unless set) and the
// file of the project font.
QString fontMetricFolder();
void setFontMetricFolder(const QString& folder);
QString fontMetricTableFile();
bool textout_read_font_table_file();
bool textout_write_font_table_file();

// The font for a world text height on the current output; a device ink height of 0 or less,
// or above 10000 pixels, gives cell height 1 and offset 0; one above the measured range gives
// the last measured entry.
void textout_lookup_font(int height, int& fontHeight, int& topOffset);
// Ink width and ink start, device pixels, of one unturned line at a cell height (cached; at a
// printer's cell heights the first one not measured yet reads the font's line ink file).
void textout_getFont_width(int fontHeight, const QString& text, int& width, int& start);
// World width of one line at a world text height on the current output.
int textout_get_textWidth(int height, const QString& text);
// The same measured at `worldPerPixel` world units per pixel, whatever the current output.
int textout_get_textWidth_at(int worldPerPixel, int height, const QString& text);

// The font every output draws text with: the measured font's installed family (a default
// family the system lacks is drawn with its stand-in), cell height in pixels, no smoothing, so
// each pixel is ink or not.
QFont textFont(int cellHeight);
// Draws a line with its text cell's top left corner at (x, y), turned by `rotation` degrees
// counter-clockwise about that corner, with the painter's font and pen.
void draw_text_cell(QPainter& painter, int x, int y, int rotation, const QString& text);
