// A text drawn rotated by any angle on several lines into a rectangle: line splitting, word or
// character wrapping, indents, line spacing, nine-way placement and automatic sizing. One
// routine lays out, measures and draws; it works on any painter and can also only measure.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

class QPainter;

// Flags of draw_rotated_text.
inline constexpr int rotatedText_autoWidth = 1;
inline constexpr int rotatedText_autoHeight = 2;
inline constexpr int rotatedText_measureOnly = 4;
inline constexpr int rotatedText_symbolWrap = 8;
inline constexpr int rotatedText_keepBackground = 16;
inline constexpr int rotatedText_noClip = 32;

// An angle in degrees as drawn: 0 to 359.
int normalise_text_angle(int angle);

// The lines of `text`: split at line feeds (carriage returns dropped, a text ending in a line
// break gets an empty last line, an empty line becomes one blank), then, with `wordWrap`, each
// line wider than `width` less the indent budget broken: with `symbolWrap` at any character,
// else at the last run of blanks that leaves a head that fits and is longer than one character
// (a line with no such break stays wide). Every break moves at least one character to the next
// line, so the wrap ends even in a rectangle narrower than one character.
std::vector<QString> wrap_rotated_text_lines(const QString& text, int width, int indentBudget, bool wordWrap,
    bool symbolWrap, const std::function<int(const QString&)>& widthOf);

// Lays out and (unless rotatedText_measureOnly) draws `text` in `rect` with the font rotated by
// `angle` degrees counter-clockwise. alignH 0 left, 1 centre, 2 right, 3 justified (drawn
// left-aligned); alignV 0 top, 1 centre, 2 bottom. Auto width and height move the rectangle's
// right or bottom edge out to the text's needed size. False without a painter.
bool draw_rotated_text(QPainter* painter, const QString& text, const QFont& font, const QColor& colour,
    int alignH, int alignV, bool wordWrap, QRect& rect, int indentH, int indentV, int flags, int lineSpacing,
    int angle);
