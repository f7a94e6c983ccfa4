// Text object geometry: the block placement shared by drawing and the hit tests.
#include "render/text_drawing.h"

#include "model/project_document.h"
#include "render/device_output.h"
#include "render/font_metrics.h"
#include "render/hit_test.h"
#include "render/line_primitives.h"
#include "render/list_page_extras.h"
#include "render/output_modes.h"
#include "render/page_view_services.h"
#include "render/text_fields.h"
#include "render/transforms.h"

#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <limits>

namespace
{

// Places the lines of a text block from its insertion point, height, rotation and justification,
// and uses that one placement for drawing, boxes and hit tests. placeLines hands each placed line
// to a visitor, which turns it into device coordinates with lineBox or cellCorner. The page
// functions look up a text record by index and pass its values on; what is drawn may first be cut
// to a list cell. View offsets, output mode and hit test coordinates come from renderState(), so
// the click or window must be stored there before a hit test is called.
int roundHalf(int v)
{
    return round_half_even(v / 2.0L);
}

// One non-empty line placed: `along` is the insertion point along the line (device), `across`
// the world position of its capitals' tops, `width` and `start` its ink.
struct PlacedLine {
    QString text;
    int along;
    int across;
    int width;
    int start;
};

// Values shared by all lines of a block. placeLines fills them in before its first visit, so
// visitors may read the block they hold by reference, but callers cannot use it earlier.
struct TextBlock {
    int rotation = -1; // 0, 90, 180, 270; -1 invalid
    int column = 0; // 0 left, 1 centre, 2 right ends aligned
    int height = 0;
    int blockHeight = 0;
    int firstAcross = 0;
    int fontHeight = 1;
    int topOffset = 0;
};

// Places the block and calls `visit` for each non-empty line in order until it returns false.
// False when the text is invalid.
template <typename Visit>
bool placeLines(int x, int y, int height, int rotation, const QString& text, int justification,
    TextBlock& block, Visit&& visit)
{
    block.rotation = textObjekt_rotation(rotation);
    // Justification counts 1 to 9 row by row through a three by three grid of anchor points: 6 is
    // column 2 and row 1, that is right-aligned and vertically centred.
    if (block.rotation < 0 || justification < 1 || justification > 9)
        return false;
    const RenderState& s = renderState();
    const int pitch = round_half_even(1.5L * height);
    block.height = height;
    // The last line adds its height without a gap below it: height 1000 has a pitch of 1500, so a
    // text with two line breaks is 4000 high.
    block.blockHeight = height + pitch * int(text.count(QChar(kTextLineBreak)));
    block.column = (justification - 1) % 3;
    const int row = (justification - 1) / 3;
    // Distance from the first line's capital tops to the insertion point: none for the top row,
    // half the block for the middle row, the whole block for the bottom row.
    const int shift = row == 0 ? 0 : (row == 1 ? roundHalf(block.blockHeight) : block.blockHeight);
    const bool alongX = block.rotation == 0 || block.rotation == 180;
    // At 0 and 90 degrees following lines lie at growing world values across the text, at 180 and
    // 270 at falling ones, so the shift and the pitch change sign together.
    const bool forwards = block.rotation == 0 || block.rotation == 90;
    const int origin = alongX ? y : x;
    int across = forwards ? origin - shift : origin + shift;
    block.firstAcross = across;
    // The position along the line is converted to device units once, as the lines share it;
    // `across` stays in world units so that the pitch can be added without device rounding.
    const int along = alongX ? world_to_device_x(x - s.viewLeftX) : world_to_device_y(y - s.viewTopY);
    textout_lookup_font(height, block.fontHeight, block.topOffset);
    for (const QString& line : text.split(QChar(kTextLineBreak))) {
        if (line.isEmpty())
            continue;
        PlacedLine placed { line, along, across, 0, 0 };
        textout_getFont_width(block.fontHeight, line, placed.width, placed.start);
        // A visitor that stops early does not make the text invalid: the result is still true.
        if (!visit(placed))
            break;
        across += forwards ? pitch : -pitch;
    }
    return true;
}

// The device box of a placed line: the capitals' ink.
QRect lineBox(const TextBlock& block, const PlacedLine& line)
{
    const RenderState& s = renderState();
    const int a = line.along;
    const int w = line.width;
    const int half = roundHalf(w);
    // Left-aligned lines run towards growing device values at 0 and 270 degrees.
    const bool growing = block.rotation == 0 || block.rotation == 270;
    // The centred case is the default, and its half width is rounded to even: a width of 5 gives 2
    // to each side, a width of 7 gives 4.
    int from = a - half;
    int to = a + half;
    if (block.column == 0) {
        from = growing ? a : a - w;
        to = growing ? a + w : a;
    } else if (block.column == 2) {
        from = growing ? a - w : a;
        to = growing ? a : a + w;
    }
    const int t = line.across;
    const int h = block.height;
    // `across` marks the capitals' tops, and the feet lie one height further on at 0 and 90
    // degrees, one height back at 180 and 270. Each case puts the smaller world value first.
    switch (block.rotation) {
    case 0:
        return QRect(QPoint(from, world_to_device_y(t - s.viewTopY)),
            QPoint(to, world_to_device_y(t + h - s.viewTopY)));
    case 90:
        return QRect(QPoint(world_to_device_x(t - s.viewLeftX), from),
            QPoint(world_to_device_x(t + h - s.viewLeftX), to));
    case 180:
        return QRect(QPoint(from, world_to_device_y(t - h - s.viewTopY)),
            QPoint(to, world_to_device_y(t - s.viewTopY)));
    default:
        return QRect(QPoint(world_to_device_x(t - h - s.viewLeftX), from),
            QPoint(world_to_device_x(t - s.viewLeftX), to));
    }
}

// Where the line's text cell is drawn so that its ink lands on the line box.
QPoint cellCorner(const TextBlock& block, const PlacedLine& line)
{
    const RenderState& s = renderState();
    // Distance from the start of the ink to the insertion point, by the same column rule as in
    // lineBox; the two must change together or drawing and hit tests drift apart.
    const int shift = block.column == 0 ? 0 : (block.column == 1 ? roundHalf(line.width) : line.width);
    const int a = line.along;
    switch (block.rotation) {
    case 0:
        // Subtracting line.start puts the ink, not the cell, at the line's start. A centred line
        // at 100 with width 40 and start 2 has its cell at 78 and its ink from 80, which is the
        // left side of its line box.
        return { a - line.start - shift, world_to_device_y(line.across - s.viewTopY) - block.topOffset };
    case 90:
        return { world_to_device_x(line.across - s.viewLeftX) - block.topOffset, a + line.start + shift };
    case 180:
        return { a + line.start + shift, world_to_device_y(line.across - s.viewTopY) + block.topOffset };
    default:
        return { world_to_device_x(line.across - s.viewLeftX) + block.topOffset, a - line.start - shift };
    }
}

// Looks only at the vertical extent and assumes rows running down the page, so it suits unturned
// text alone. Half a text height is added above and below the block.
bool screenShowsBlock(const TextBlock& block)
{
    const RenderState& s = renderState();
    const int halfHeight = block.height / 2;
    const int top = block.firstAcross - halfHeight;
    const int bottom = block.firstAcross + block.blockHeight + halfHeight;
    auto between = [&](int v) { return v > s.viewTopY && v < s.viewBottomY; };
    // The last test catches a block taller than the view, whose top and bottom both lie outside
    // it.
    return between(top) || between(bottom) || (top <= s.viewTopY && bottom >= s.viewBottomY);
}

bool isPrinter(int mode)
{
    return mode == outputMode_printer || mode == outputMode_printerFit;
}

// Runs `test` on every line box; `all` asks that every line passes, else that one does.
template <typename Test>
bool testLines(
    int x, int y, int height, int rotation, const QString& text, int justification, bool all, Test&& test)
{
    TextBlock block;
    // Starts as the answer for no contradiction; the first line that differs from `all` decides
    // and ends the walk. A valid text without any non-empty line therefore passes when `all` is
    // set and fails when it is not.
    bool result = all;
    const bool valid
        = placeLines(x, y, height, rotation, text, justification, block, [&](const PlacedLine& line) {
              const bool passes = test(lineBox(block, line));
              if (passes != all) {
                  result = passes;
                  return false;
              }
              return true;
          });
    return valid && result;
}

bool within(int v, int from, int to)
{
    return v >= from && v <= to;
}

} // namespace

// Corrects by one turn at most: -90 becomes 270 and 450 becomes 90, while 45 or 720 gives -1.
int textObjekt_rotation(int rotation)
{
    if (rotation < 0)
        rotation += 360;
    else if (rotation >= 360)
        rotation -= 360;
    return rotation == 0 || rotation == 90 || rotation == 180 || rotation == 270 ? rotation : -1;
}

void textObjekt(
    DeviceOutput& out, int x, int y, int height, int rotation, const QString& text, int justification)
{
    const RenderState& s = renderState();
    TextBlock block;
    QFont font;
    bool first = true;
    placeLines(x, y, height, rotation, text, justification, block, [&](const PlacedLine& line) {
        // These checks sit in the visitor because the block's rotation, extent and font height are
        // known only once placeLines has filled them in. Returning false at the first line draws
        // nothing at all.
        if (first) {
            first = false;
            if (block.rotation == 0 && s.outputMode == outputMode_screen && !screenShowsBlock(block))
                return false;
            if (block.fontHeight < 2)
                return false;
            font = textFont(block.fontHeight);
        }
        QPoint corner = cellCorner(block, line);
        int turn = block.rotation;
        // On the printer outputs the corner is turned with the page, and the page's rotation is
        // added to the text's own; both are needed for the text to keep its place and direction.
        if (isPrinter(s.outputMode)) {
            turn += s.printRotation;
            int px = corner.x();
            int py = corner.y();
            rotate_printer_points(px, py, px, py);
            corner = { px, py };
        }
        out.text(corner.x(), corner.y(), turn, line.text, font);
        return true;
    });
}

// One box per non-empty line in text order, in device units; an invalid rotation or justification
// gives an empty list.
std::vector<QRect> textObjekt_line_boxes(
    int x, int y, int height, int rotation, const QString& text, int justification)
{
    std::vector<QRect> boxes;
    TextBlock block;
    placeLines(x, y, height, rotation, text, justification, block, [&](const PlacedLine& line) {
        boxes.push_back(lineBox(block, line));
        return true;
    });
    return boxes;
}

QRect textObjekt_drawn_box(int x, int y, int height, int rotation, const QString& text, int justification)
{
    QRect box;
    TextBlock block;
    int depth = -1;
    placeLines(x, y, height, rotation, text, justification, block, [&](const PlacedLine& line) {
        QRect drawn = lineBox(block, line);
        // The text cell reaches the font's line height from the corner it is drawn at, across
        // the line: accents above the capitals and descenders below them lie within it.
        const QPoint corner = cellCorner(block, line);
        // Measured once, as all lines of a block share one font height.
        if (depth < 0)
            depth = QFontMetrics(textFont(block.fontHeight)).height();
        // The cell extends from its corner in the direction the lines follow one another: down at
        // 0 degrees, right at 90, up at 180 and left at 270.
        switch (block.rotation) {
        case 0:
            drawn |= QRect(QPoint(drawn.left(), corner.y()), QPoint(drawn.right(), corner.y() + depth));
            break;
        case 90:
            drawn |= QRect(QPoint(corner.x(), drawn.top()), QPoint(corner.x() + depth, drawn.bottom()));
            break;
        case 180:
            drawn |= QRect(QPoint(drawn.left(), corner.y() - depth), QPoint(drawn.right(), corner.y()));
            break;
        default:
            drawn |= QRect(QPoint(corner.x() - depth, drawn.top()), QPoint(corner.x(), drawn.bottom()));
            break;
        }
        // Turned glyphs may be rasterised a pixel off the line box.
        box |= drawn.adjusted(-1, -1, 1, 1);
        return true;
    });
    return box;
}

// Every line box must lie wholly in the window. The ranges are compared as they stand, so the
// first corner has to hold the smaller x and y.
bool textObjekt_heltWindow(int x, int y, int height, int rotation, const QString& text, int justification)
{
    const RenderState& s = renderState();
    return testLines(x, y, height, rotation, text, justification, true, [&](const QRect& box) {
        return within(box.left(), s.hitTestX1, s.hitTestX2) && within(box.right(), s.hitTestX1, s.hitTestX2)
            && within(box.top(), s.hitTestY1, s.hitTestY2) && within(box.bottom(), s.hitTestY1, s.hitTestY2);
    });
}

bool textObjekt_partWindow(int x, int y, int height, int rotation, const QString& text, int justification)
{
    const RenderState& s = renderState();
    // The window is dragged from right to left: its x range runs from the second corner.
    const int wx1 = s.hitTestX2;
    const int wx2 = s.hitTestX1;
    const int wy1 = s.hitTestY1;
    const int wy2 = s.hitTestY2;
    return testLines(x, y, height, rotation, text, justification, false, [&](const QRect& box) {
        const int x1 = box.left();
        const int x2 = box.right();
        const int y1 = box.top();
        const int y2 = box.bottom();
        auto inWindow = [&](int px, int py) { return within(px, wx1, wx2) && within(py, wy1, wy2); };
        // One line is enough: a corner of its box in the window, the window's second corner in the
        // box, or the box crossing the window as a bar, upright in the third test and level in the
        // last.
        return inWindow(x1, y1) || inWindow(x1, y2) || inWindow(x2, y2) || inWindow(x2, y1)
            || (within(s.hitTestX2, x1, x2) && within(s.hitTestY2, y1, y2))
            || (within(x1, wx1, wx2) && within(x2, wx1, wx2) && within(wy1, y1, y2) && within(wy2, y1, y2))
            || (within(wx1, x1, x2) && within(wx2, x1, x2) && within(y1, wy1, wy2) && within(y2, wy1, wy2));
    });
}

bool textObjekt_klick(int x, int y, int height, int rotation, const QString& text, int justification)
{
    const RenderState& s = renderState();
    return testLines(x, y, height, rotation, text, justification, false, [&](const QRect& box) {
        // The box grows by the tolerance on all sides, so a click just beside the ink still
        // counts.
        const int reach = hit_tolerance();
        return within(s.hitTestX1, box.left() - reach, box.right() + reach)
            && within(s.hitTestY1, box.top() - reach, box.bottom() + reach);
    });
}

int textObjekt_height(int i)
{
    const textRecord& t = doc().openPage.e_txt[i];
    // Texts of this type follow the layout scale, so the drawing and hit tests of page texts take
    // their height from here and not from Size.
    return t.typ == 5 ? round_half_even(t.Size * renderState().layoutScale) : t.Size;
}

namespace
{

// World units per pixel at which the outputs without pixels (PDF, DXF) measure a line:
// 0.05 mm, finer than any printer draws, so that their lines are cut where the page's are.
constexpr int kWorldPerMeasuredPixel = 500;

} // namespace

int output_line_width(int height, const QString& line)
{
    const int mode = renderState().outputMode;
    if (mode == outputMode_pdf || mode == outputMode_pdfLayout || mode == outputMode_dxf)
        return textout_get_textWidth_at(kWorldPerMeasuredPixel, height, line);
    return textout_get_textWidth(height, line);
}

namespace
{

// The room a line of text t has in `cell` (world units), from its insertion point to the edge of
// the cell it runs towards, or to the nearer edge and as far again for a centred text; 0 when the
// point lies outside the cell or the text is drawn at no turn.
int roomInCell(const textRecord& t, const QRect& cell)
{
    const int rotation = textObjekt_rotation(t.Rot);
    if (rotation < 0 || t.Just < 1 || t.Just > 9)
        return 0;
    const bool alongX = rotation == 0 || rotation == 180;
    // Held in 64 bits because doubling the distance for a centred text could overflow an int; the
    // result is clamped back to the int range.
    const qint64 at = alongX ? t.X1 : t.Y1;
    const qint64 low = alongX ? cell.x() : cell.y();
    // Computed from the width or height, because QRect's right() and bottom() lie one unit less
    // than that.
    const qint64 high = low + (alongX ? cell.width() : cell.height());
    if (at < low || at > high)
        return 0;
    // Left-aligned lines run towards growing world values at 0 and 270 degrees.
    const bool growing = rotation == 0 || rotation == 270;
    const int column = (t.Just - 1) % 3;
    // In a cell from 0 to 1000 with the point at 300 and no turn, a centred text has 600, a
    // left-aligned one 700 and a right-aligned one 300. At 90 and 180 degrees the last two change
    // places.
    const qint64 room = column == 1 ? 2 * std::min(at - low, high - at)
        : (column == 0) == growing  ? high - at
                                    : at - low;
    return int(std::clamp<qint64>(room, 0, std::numeric_limits<int>::max()));
}

// `text` with every line wider than `room` at `height` on the current output cut short after
// the most characters that fit with "…" behind them.
QString fitLines(const QString& text, int height, int room)
{
    static const QString mark = QStringLiteral("\u2026");
    QStringList lines = text.split(QChar(kTextLineBreak));
    for (QString& line : lines) {
        if (line.isEmpty() || output_line_width(height, line) <= room)
            continue;
        qsizetype fits = 0;
        // Binary search for the longest beginning that fits with the mark, taking width to grow
        // with length. Of 10 characters with room for 6 it tries 5, 7 and 6. If not even one fits,
        // the line becomes the mark alone.
        for (qsizetype low = 1, high = line.size() - 1; low <= high;) {
            const qsizetype mid = (low + high) / 2;
            if (output_line_width(height, line.left(mid) + mark) <= room) {
                fits = mid;
                low = mid + 1;
            } else {
                high = mid - 1;
            }
        }
        // Never half a surrogate pair, nor blanks before the mark.
        if (fits > 0 && line.at(fits - 1).isHighSurrogate())
            --fits;
        while (fits > 0 && line.at(fits - 1).isSpace())
            --fits;
        line = line.left(fits) + mark;
    }
    return lines.join(QChar(kTextLineBreak));
}

} // namespace

// Measures the stored text at its unscaled size and at a fixed resolution, so the answer does not
// depend on the current output mode. A text without room in the box, or outside it, counts as not
// running out.
bool text_runs_out_of_box(const textRecord& text, const QRect& box)
{
    const int room = roomInCell(text, box);
    if (room <= 0)
        return false;
    const QStringList lines = text.Text[0].split(QChar(kTextLineBreak));
    return std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
        return !line.isEmpty() && textout_get_textWidth_at(kWorldPerMeasuredPixel, text.Size, line) > room;
    });
}

QString page_textObjekt_shownText(int i)
{
    QString text = get_textObjekt_fieldText(i);
    const std::map<int, QRect>& cells = listPageExtras().textCells;
    // Only texts listed with a cell are cut, and a room of 0 means no limit here: such a text is
    // shown whole.
    if (const auto cell = cells.find(i); cell != cells.end() && !text.isEmpty()) {
        if (const int room = roomInCell(doc().openPage.e_txt[i], cell->second); room > 0)
            text = fitLines(text, textObjekt_height(i), room);
    }
    return text;
}

void draw_page_textObjekt(DeviceOutput& out, int i)
{
    const textRecord& t = doc().openPage.e_txt[i];
    if (!t.Aktiv)
        return;
    const QString text = page_textObjekt_shownText(i);
    if (!text.isEmpty())
        textObjekt(out, t.X1, t.Y1, textObjekt_height(i), t.Rot, text, t.Just);
}

std::vector<QRect> page_textObjekt_line_boxes(int i)
{
    const textRecord& t = doc().openPage.e_txt[i];
    // The text is taken without the cut to a list cell that page_textObjekt_shownText makes,
    // unlike in page_textObjekt_drawn_box.
    return textObjekt_line_boxes(t.X1, t.Y1, textObjekt_height(i), t.Rot, get_textObjekt_text(i), t.Just);
}

QRect page_textObjekt_drawn_box(int i)
{
    const textRecord& t = doc().openPage.e_txt[i];
    if (!t.Aktiv)
        return {};
    // Uses the same text as draw_page_textObjekt, so the box covers what is drawn, including a cut
    // line's mark.
    const QString text = page_textObjekt_shownText(i);
    return text.isEmpty() ? QRect()
                          : textObjekt_drawn_box(t.X1, t.Y1, textObjekt_height(i), t.Rot, text, t.Just);
}

bool page_textObjekt_klick(int i)
{
    const textRecord& t = doc().openPage.e_txt[i];
    return textObjekt_klick(t.X1, t.Y1, textObjekt_height(i), t.Rot, get_textObjekt_text(i), t.Just);
}

void draw_textObjekt_marker(DeviceOutput& out, int i)
{
    const textRecord& t = doc().openPage.e_txt[i];
    const QPoint p = world_to_device_point(t.X1, t.Y1);
    // A square reaching 4 device units to each side of the insertion point, the same size at any
    // zoom.
    draw_rect(out, p.x() - 4, p.y() - 4, p.x() + 4, p.y() + 4, 0);
}

int find_textObjekt_grip(int px, int py)
{
    OpenPageState& page = doc().openPage;
    for (int i = page.textStart; i < page.textNasta; ++i) {
        textRecord& t = page.e_txt[i];
        if (!t.Selekt)
            continue;
        // An inactive text loses its selection here, so the search also tidies the records it
        // passes before the hit.
        if (!t.Aktiv) {
            t.Selekt = false;
            continue;
        }
        if (hit_test_point(px, py, t.X1, t.Y1))
            return i;
    }
    return -1;
}

int select_textObjekt_at_click()
{
    RenderState& s = renderState();
    OpenPageState& page = doc().openPage;
    // The hit test state is switched on for the search and off again before either return; the
    // click itself must already be in hitTestX1 and hitTestY1.
    s.hitTestOn = true;
    s.hitTestKind = hitTestKind_near;
    s.hitTestHit = false;
    int found = -1;
    for (int i = page.textStart; i < page.textNasta && found < 0; ++i) {
        const textRecord& t = page.e_txt[i];
        // Inactive and locked texts cannot be picked; among overlapping texts the lowest index
        // wins.
        if (!t.Aktiv || t.Lock)
            continue;
        s.hitTestHit = page_textObjekt_klick(i);
        if (s.hitTestHit)
            found = i;
    }
    s.hitTestOn = false;
    if (found < 0)
        return -1;
    textRecord& hit = page.e_txt[found];
    // Adds to the selection: other selected texts stay selected.
    hit.Selekt = true;
    // The name of a symbol editor's connection point selects its point too.
    if ((hit.typ >= 90 && hit.typ <= 93) || (hit.typ >= 120 && hit.typ <= 123))
        if (page.e_gfx.inRange(hit.FilID))
            page.e_gfx[hit.FilID].selekt = true;
    // Redraws only after a hit, when the selection flags are already set.
    ritaOm(outputMode_screen, 0);
    return found;
}

int find_fieldText_at_click()
{
    RenderState& s = renderState();
    const OpenPageState& page = doc().openPage;
    s.hitTestOn = true;
    s.hitTestKind = hitTestKind_near;
    s.hitTestHit = false;
    int found = -1;
    // Starts at 0 and not at textStart, so texts before the page's own range are found too. Unlike
    // select_textObjekt_at_click this neither selects nor redraws, and locked texts count.
    for (int i = 0; i < page.textNasta && found < 0; ++i) {
        const textRecord& t = page.e_txt[i];
        const bool fieldText = t.typ == 12 || t.typ == 15 || (t.typ >= 920 && t.typ <= 923);
        if (!t.Aktiv || !fieldText)
            continue;
        // Tests the stored text at its plain size, not the filled-in field text or a scaled
        // height.
        s.hitTestHit = textObjekt_klick(t.X1, t.Y1, t.Size, t.Rot, t.Text[0], t.Just);
        if (s.hitTestHit)
            found = i;
    }
    s.hitTestOn = false;
    return found;
}
