// Rotated multi-line text: the wrap and the placement of each line.
#include "render/rotated_text.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <numbers>

namespace
{

// Splits a text into lines, wraps them to the rectangle's width and draws each line turned about
// its own top left corner. Wrapping sees widths only through a callback, so it needs no font or
// painter. The drawing routine wraps first, measures the unturned block as W by H, may then
// enlarge the caller's rectangle, and places the lines last. Lines therefore keep the breaks of
// the old width even when the rectangle grows.
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Breaks `line` at a character: the longest head that fits, at least one character.
int symbolBreak(
    const QString& line, int lineWidth, int room, const std::function<int(const QString&)>& widthOf)
{
    // The head's width is taken as the line's width less the tail's, while the tail grows from one
    // character. With 8 characters of 10 pixels and a room of 50, the tail stops at 3 and the
    // break is at 5.
    for (int tail = 1; tail < line.size(); ++tail) {
        if (lineWidth - widthOf(line.right(tail)) <= room)
            return int(line.size()) - tail;
    }
    return 1;
}

// Breaks `line` before its last run of blanks whose head fits and is longer than one character;
// -1 when there is none. `tailStart` gets where the tail's text begins.
int wordBreak(
    const QString& line, int room, const std::function<int(const QString&)>& widthOf, int& tailStart)
{
    int i = int(line.size()) - 1;
    while (i > 0) {
        if (!isBlank(line[i])) {
            --i;
            continue;
        }
        // For "ab  cd" the break is at 2 and the tail starts at 4, so the blanks between go to
        // neither line.
        const int runEnd = i + 1;
        while (i > 0 && isBlank(line[i - 1]))
            --i;
        const QString head = line.left(i);
        if (head.size() > 1 && widthOf(head) <= room) {
            tailStart = runEnd;
            return i;
        }
        --i;
    }
    return -1;
}

struct Trig {
    double s = 0;
    double c = 1;
};

int roundInt(double v)
{
    return int(std::lround(v));
}

} // namespace

int normalise_text_angle(int angle)
{
    if (angle % 360 == 0)
        return 0;
    // The remainder keeps the sign of the angle: -90 becomes 270, and 450 becomes 90.
    int a = angle % 360;
    return a < 0 ? a + 360 : a;
}

std::vector<QString> wrap_rotated_text_lines(const QString& text, int width, int indentBudget, bool wordWrap,
    bool symbolWrap, const std::function<int(const QString&)>& widthOf)
{
    QString all = text + QLatin1Char('\n');
    all.remove(QLatin1Char('\r'));
    QStringList split = all.split(QLatin1Char('\n'));
    split.removeLast(); // the piece after the appended line break
    std::vector<QString> lines;
    for (const QString& l : split)
        lines.push_back(l.isEmpty() ? QStringLiteral(" ") : l);
    if (!wordWrap)
        return lines;
    const int room = std::abs(width) - indentBudget;
    // The size is read anew on each pass: a tail inserted at n + 1 is looked at next and broken
    // again if still too wide.
    for (size_t n = 0; n < lines.size(); ++n) {
        const QString line = lines[n];
        const int lineWidth = widthOf(line);
        // Indents wider than the rectangle make the room negative; without the size test a
        // character wrap would then insert empty lines without end.
        if (lineWidth <= room || line.size() < 2)
            continue;
        if (symbolWrap) {
            const int at = symbolBreak(line, lineWidth, room, widthOf);
            lines[n] = line.left(at);
            lines.insert(lines.begin() + std::ptrdiff_t(n + 1), line.mid(at));
            continue;
        }
        int tailStart = 0;
        const int at = wordBreak(line, room, widthOf, tailStart);
        if (at < 0)
            continue;
        const QString tail = line.mid(tailStart).trimmed();
        lines[n] = line.left(at);
        if (!tail.isEmpty())
            lines.insert(lines.begin() + std::ptrdiff_t(n + 1), tail);
    }
    return lines;
}

bool draw_rotated_text(QPainter* painter, const QString& text, const QFont& font, const QColor& colour,
    int alignH, int alignV, bool wordWrap, QRect& rect, int indentH, int indentV, int flags, int lineSpacing,
    int angle)
{
    if (!painter)
        return false;
    int a = normalise_text_angle(angle);
    if (!QFontDatabase::isSmoothlyScalable(QFontInfo(font).family(), QFontInfo(font).styleName()))
        a = 0;
    const double rad = a * std::numbers::pi / 180.0;
    const Trig t { a == 0 ? 0.0 : std::sin(rad), a == 0 ? 1.0 : std::cos(rad) };
    const QFontMetrics fm(font);
    const auto widthOf = [&fm](const QString& s) { return fm.horizontalAdvance(s); };
    const bool symbolWrap = (flags & rotatedText_symbolWrap) != 0;
    // Must come before the budget below: left-aligned text gives up one indent, justified text
    // two.
    if (alignH == 3 && symbolWrap)
        alignH = 0;
    const int rectW = std::abs(rect.width());
    const int rectH = std::abs(rect.height());
    const int budget = (alignH == 1 || alignH == 3) ? 2 * indentH : indentH;
    const std::vector<QString> lines
        = wrap_rotated_text_lines(text, rectW, budget, wordWrap, symbolWrap, widthOf);
    const int blank = widthOf(QStringLiteral(" "));
    const int h = fm.height();
    // Block size: the lines' heights and spacing, the widest line (justified lines by words).
    int W = 0;
    for (const QString& line : lines) {
        int w = widthOf(line);
        if (alignH == 3) {
            const QStringList words
                = line.split(QRegularExpression(QStringLiteral("[ \t]+")), Qt::SkipEmptyParts);
            w = 0;
            for (const QString& word : words)
                w += widthOf(word);
            w += std::max<int>(0, int(words.size()) - 1) * blank;
        }
        W = std::max(W, w);
    }
    const int H = int(lines.size()) * h + (int(lines.size()) - 1) * lineSpacing;
    // The box around the turned block: W 100 and H 20 at 90 degrees need a width of 20 and a
    // height of 100, plus one indent each.
    const int neededW = roundInt(W * std::abs(t.c) + H * std::abs(t.s)) + indentH;
    const int neededH = roundInt(W * std::abs(t.s) + H * std::abs(t.c)) + indentV;
    if ((flags & rotatedText_autoWidth) && rectW < neededW)
        rect.setRight(rect.right() + (neededW - rectW));
    if ((flags & rotatedText_autoHeight) && rectH < neededH)
        rect.setBottom(rect.bottom() + (neededH - rectH));
    if (flags & rotatedText_measureOnly)
        return true;

    const int top = rect.top();
    const int bottom = rect.top() + std::abs(rect.height());
    const int left = rect.left();
    const int right = rect.left() + std::abs(rect.width());
    const int height = std::abs(rect.height());
    const int width = std::abs(rect.width());
    // r is how far the block's lowest point lies below y0. A line runs along (c, -s) and the next
    // one lies towards (s, c), so the lowest corner changes with the quadrant.
    int r = 0;
    if (a <= 90)
        r = roundInt(H * t.c + W * t.s);
    else if (a < 180)
        r = roundInt(W * t.s);
    else if (a <= 270)
        r = 0;
    else
        r = roundInt(H * t.c);
    // The top case reduces to top + neededH - r, which puts the highest point indentV below the
    // top edge. W 100, H 20 and indentV 2 at 0 degrees give 22 - 20, so y0 is top + 2.
    int y0 = 0;
    if (alignV == 1)
        y0 = top + (height - roundInt(H * t.c + W * t.s)) / 2;
    else if (alignV == 2)
        y0 = bottom - r - indentV;
    else
        y0 = bottom + neededH - height - r;

    painter->save();
    if (!(flags & rotatedText_noClip))
        painter->setClipRect(rect);
    if (!(flags & rotatedText_keepBackground))
        painter->setBackgroundMode(Qt::TransparentMode);
    painter->setFont(font);
    painter->setPen(colour);
    int sx = 0;
    int sy = 0;
    for (const QString& line : lines) {
        const int w = widthOf(line);
        int x = 0;
        int y = 0;
        // Each line is centred by its own width: at 90 degrees with W 100 and w 60 it starts at y0
        // + 80 and runs up to y0 + 20.
        if (alignH == 1) {
            x = left + roundInt((width - H * t.s - w * t.c) / 2.0) + sx;
            y = y0 + roundInt(t.s * (w + W) / 2.0) + sy;
        } else if (alignH == 2) {
            // The lines share the edge where they end; the terms per quadrant keep the block's
            // rightmost point indentH inside the right edge.
            double v = indentH + w * t.c;
            if (a <= 90)
                v += H * t.s;
            else if (a <= 180)
                v += H * t.s - W * t.c;
            else if (a <= 270)
                v -= W * t.c;
            x = right - roundInt(v) + sx;
            y = y0 + roundInt(t.s * w) + sy;
        } else {
            // Left, and justified lines, which are drawn left-aligned.
            double v = 0;
            // v is negative here, the block's reach to the left of its first corner. At 180
            // degrees with W 100, x moves 100 to the right and the text runs back to the indent.
            if (a > 90 && a <= 180)
                v = W * t.c;
            else if (a > 180 && a <= 270)
                v = W * t.c + H * t.s;
            else if (a > 270)
                v = H * t.s;
            x = left + indentH - roundInt(v) + sx;
            y = y0 + roundInt(W * t.s) + sy;
        }
        painter->save();
        // Moving before turning makes the line's top left corner the pivot. The angle is negated
        // because QPainter turns clockwise for positive angles.
        painter->translate(x, y);
        painter->rotate(-a);
        painter->drawText(0, fm.ascent(), line);
        painter->restore();
        // The step is at right angles to the text: with h 15 and spacing 2, 17 down at 0 degrees
        // and 17 to the right at 90.
        sy += roundInt(t.c * (h + lineSpacing));
        sx += roundInt((h + lineSpacing) * t.s);
    }
    painter->restore();
    return true;
}
