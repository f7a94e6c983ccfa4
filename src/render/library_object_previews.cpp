// The symbol editor's previews of drawing headers and component symbols.
#include "render/library_object_previews.h"

#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "render/border_zones.h"
#include "render/page_redraw.h"
#include "render/screen_output.h"
#include "render/text_drawing.h"
#include "render/text_fields.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace
{

// Adds to the editor's page the repeats of what is designed once: further list rows and label
// cells of a drawing header, and further test rows of a component symbol.
// draw_library_object_previews picks the routine from the editor state, the page settings and the
// open page, and each routine draws the page's own entries again with their coordinates shifted.
// The first row or cell gets no second copy of its contents. Nothing is stored, since the model is
// only read. Shifts are computed in 64 bits, and the row and cell limits bound the loops whatever
// the settings hold.
constexpr qint32 kDrawingHeaderTyp = 198;
constexpr int kEngravingList = 15;
constexpr int kTableOfPages = 73;
constexpr int kComponentSymbolObject = 128;

// Header values of the label cells (`info_groupAntal` entries).
enum CellValue {
    // These are indexes into editorState().headerValues. They run on from 10, so NoFrames is 20,
    // the last entry of that 21-entry array; another value added after it would need a longer
    // array.
    MaxX = 10,
    MaxY,
    StartX,
    StartY,
    CellWidth,
    CellHeight,
    GapX,
    GapY,
    Rows,
    Columns,
    NoFrames
};

bool inRange(qint64 v, qint64 from, qint64 to)
{
    return v >= from && v <= to;
}

// A world coordinate moved by `delta`, or nullopt when it leaves the 32-bit range.
std::optional<qint32> moved(qint32 v, qint64 delta)
{
    // The sum is made in 64 bits, so it cannot wrap before the range test.
    const qint64 r = qint64(v) + delta;
    if (r < std::numeric_limits<qint32>::min() || r > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(r);
}

// Text i of the open page drawn again with its anchor moved by (dx, dy).
void drawTextMoved(DeviceOutput& out, int i, qint64 dx, qint64 dy, const QString& text)
{
    // The index is not checked here, so callers pass one from their own loop over the page's
    // texts. The record stays as it is; only the drawn anchor moves.
    const textRecord& t = doc().openPage.e_txt[i];
    const std::optional<qint32> x = moved(t.X1, dx);
    const std::optional<qint32> y = moved(t.Y1, dy);
    if (text.isEmpty() || !x || !y)
        return;
    textObjekt(out, *x, *y, textObjekt_height(i), t.Rot, text, t.Just);
}

void rectangle(DeviceOutput& out, qint32 x1, qint32 y1, qint32 x2, qint32 y2)
{
    ritaObjekt(out, 1, x1, y1, x2, y2, 0, 0, 0);
}

// The pen of the guide lines between the label cells, on the screen; other outputs draw them
// with their one pen.
void setPen(DeviceOutput& out, quint32 color32)
{
    // The alpha byte is forced to opaque: 0x00336699 becomes 0xff336699.
    if (auto* screen = dynamic_cast<ScreenOutput*>(&out))
        screen->setColor(QRgb(color32 | 0xff000000u));
}

// A list field of a list template row: the codes of the row's columns (the codes 1200-1239
// only when the template shows them).
bool isListRowField(qint32 code)
{
    if (inRange(code, 1200, 1239))
        return doc().pageSetting.list_infoMisc == 1;
    // Codes 1700-1719, 7100-7119 and 7200-7219 fall between these ranges, so texts with them are
    // not repeated per row.
    return inRange(code, 1000, 1199) || inRange(code, 1240, 1699) || inRange(code, 1720, 1999)
        || inRange(code, 7000, 7099) || inRange(code, 7120, 7199) || inRange(code, 7220, 7299)
        || inRange(code, 7300, 7999);
}

bool isListTemplate(int listType)
{
    // 15 and 73 are left out because those two lists have cell layouts of their own.
    return inRange(listType, 10, 14) || inRange(listType, 16, 19) || inRange(listType, 70, 72)
        || inRange(listType, 74, 79);
}

bool isTestRowGraphic(const objektRecord& o)
{
    // Only entries with refID 1 are repeated, so the component symbol entry's other graphics stay
    // single.
    return o.aktiv && o.refID == 1 && (inRange(o.typ, 1, 5) || inRange(o.typ, 7, 9) || o.typ == 18);
}

} // namespace

void draw_library_object_previews(DeviceOutput& out)
{
    if (openSymbibPath.isEmpty())
        return;
    const int listType = editorState().headerListTyp;
    if (openSymbibObjectType == kDrawingHeaderTyp && listType > 0) {
        draw_page_zones(false, &out);
        if (listType == kEngravingList)
            draw_ritHuvud_cellFlow(out);
        else if (listType == kTableOfPages)
            draw_ritHuvud_cellGrid(out);
        else if (isListTemplate(listType) && doc().pageSetting.listRaderMax >= 1)
            draw_ritHuvud_listRows(out);
    }
    if (doc().pageSetting.nuSidaTyp != 64)
        return;
    const OpenPageState& page = doc().openPage;
    for (int i = 0; i < page.objektNasta; ++i) {
        // The first active entry of this kind supplies the test row settings; later ones are
        // ignored.
        if (page.e_gfx[i].aktiv && page.e_gfx[i].typ == kComponentSymbolObject) {
            draw_kompSymbol_testRows(out, i);
            return;
        }
    }
}

void draw_ritHuvud_listRows(DeviceOutput& out)
{
    const pageSetting_Memory& p = doc().pageSetting;
    const OpenPageState& page = doc().openPage;
    const bool grouped = p.listGrupperade == 1;
    // Row 1 is the template itself, so the offset starts at row 2's distance from it. When each
    // group holds one row, that first step is already a group step.
    qint64 offset = grouped ? p.listGruppPosPlus : p.listRaderPosPlus;
    int count = grouped ? 0 : 1;
    const int rows = std::min(p.listRaderMax, kPreviewRowLimit);
    for (int r = 2; r <= rows; ++r) {
        for (int i = std::max(page.textStart, 0); i < page.textNasta; ++i) {
            const textRecord& t = page.e_txt[i];
            if (t.Aktiv && t.typ == 1 && isListRowField(t.RefID))
                drawTextMoved(out, i, 0, offset, get_textObjekt_fieldText(i));
        }
        ++count;
        // The group step replaces the row step after the last row of a group. With groups of 3, a
        // row step of 100 and a group step of 150, rows 2 to 5 lie at 100, 200, 350 and 450. With
        // listGrupperade 0 the count never matches, and only row steps are used.
        if (count == p.listGrupperade) {
            offset += p.listGruppPosPlus;
            count = 0;
        } else {
            offset += p.listRaderPosPlus;
        }
    }
}

void draw_ritHuvud_cellTexts(DeviceOutput& out, qint32 x, qint32 y)
{
    const std::array<qint32, 21>& v = editorState().headerValues;
    const OpenPageState& page = doc().openPage;
    // The shift is measured from the first cell's corner, so a text 50 units right of StartX lands
    // 50 units right of x.
    const qint64 dx = qint64(x) - v[StartX];
    const qint64 dy = qint64(y) - v[StartY];
    for (int i = 0; i < page.textNasta; ++i) {
        const textRecord& t = page.e_txt[i];
        if (t.Aktiv && (inRange(t.RefID, 1500, 1599) || inRange(t.RefID, 7300, 7399)))
            drawTextMoved(out, i, dx, dy, get_textObjekt_fieldText(i));
    }
}

void draw_ritHuvud_cellGrid(DeviceOutput& out)
{
    const std::array<qint32, 21>& v = editorState().headerValues;
    rectangle(out, v[StartX], v[StartY], v[MaxX], v[MaxY]);
    const int columns = std::clamp(v[Columns], 0, kPreviewCellLimit);
    // The row bound shrinks as columns grow, keeping columns times rows within kPreviewCellLimit.
    // The max avoids dividing by zero when there are no columns.
    const int rows = std::clamp(v[Rows], 0, kPreviewCellLimit / std::max(columns, 1));
    const qint64 stepX = qint64(v[CellWidth]) + v[GapX];
    const qint64 stepY = qint64(v[CellHeight]) + v[GapY];
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            const std::optional<qint32> x = moved(v[StartX], c * stepX);
            const std::optional<qint32> y = moved(v[StartY], r * stepY);
            if (!x || !y)
                continue;
            // A far edge that leaves the 32-bit range falls back to the near one, so the frame
            // collapses instead of wrapping.
            if (v[NoFrames] == 0)
                rectangle(
                    out, *x, *y, moved(*x, v[CellWidth]).value_or(*x), moved(*y, v[CellHeight]).value_or(*y));
            // The first cell already holds the page's own texts, so only the others get copies.
            if (c > 0 || r > 0)
                draw_ritHuvud_cellTexts(out, *x, *y);
        }
    }
}

void draw_ritHuvud_cellFlow(DeviceOutput& out)
{
    const std::array<qint32, 21>& v = editorState().headerValues;
    const computerSettingRecord_Memory& colours = programSettings().computerSetting;
    rectangle(out, v[StartX], v[StartY], v[MaxX], v[MaxY]);
    // With either gap at 0 only the outer frame is drawn.
    if (v[GapX] == 0 || v[GapY] == 0)
        return;
    const qint64 startX = v[StartX];
    const qint64 startY = v[StartY];
    const qint64 maxX = v[MaxX];
    const qint64 maxY = v[MaxY];
    const qint64 width = v[CellWidth];
    const qint64 height = v[CellHeight];
    const qint64 gapX = v[GapX];
    const qint64 gapY = v[GapY];
    qint64 x = startX;
    qint64 y = startY;
    bool firstColumn = true;
    bool firstCell = true;
    // Every coordinate stays between the area's corners, so it fits 32 bits.
    const auto place = [&] {
        rectangle(out, qint32(x), qint32(y), qint32(x + width), qint32(y + height));
        if (!firstCell)
            draw_ritHuvud_cellTexts(out, qint32(x), qint32(y));
        firstCell = false;
        // y moves on to the next cell's top, which is where the guide line after a first-column
        // cell is drawn.
        y += height + gapY;
    };
    const auto guide = [&](qint64 x1, qint64 y1, qint64 x2, qint64 y2) {
        setPen(out, colours.color32_font_support_lines);
        ritaObjekt(out, 2, qint32(x1), qint32(y1), qint32(x2), qint32(y2), 0, 0, 0);
        // The pen goes back to the foreground colour, so the cells and texts drawn next don't take
        // the guide colour.
        setPen(out, colours.color32_foreground);
    };
    bool placed = true;
    // Each pass places one cell, or opens a column and tries its first cell; a pass that places
    // none ends the flow.
    for (int cells = 0; placed && cells < kPreviewCellLimit; ++cells) {
        placed = false;
        // The comparison is strict and counts the gap. With startY 0, maxY 1000, height 200 and
        // gap 50, cells start at 0, 250 and 500; one at 750 would reach exactly 1000 and is
        // refused.
        if (x + width + gapX < maxX && y + height + gapY < maxY) {
            place();
            placed = true;
            if (firstColumn && y < maxY)
                guide(startX, y, maxX, y);
        } else if (x + width + gapX < maxX) {
            // The column is full: the next one starts at the top.
            x += width + gapX;
            y = startY;
            firstColumn = false;
            if (x < maxX)
                guide(x, startY, x, maxY);
            if (x + width < maxX && y + height + gapY < maxY) {
                place();
                placed = true;
            }
        }
    }
}

void draw_kompSymbol_testRows(DeviceOutput& out, int i)
{
    const OpenPageState& page = doc().openPage;
    if (i < 0 || i >= page.objektNasta)
        return;
    const objektRecord& k = page.e_gfx[i];
    // On this entry x2 is a direction, y2 the row spacing and filID the row count, not geometry.
    // Directions 0 and 2 step along y, 1 and 3 along x; 0 and 1 go up in value, 2 and 3 down.
    const int direction = k.x2;
    if (direction < 0 || direction > 3)
        return;
    const qint64 spacing = k.y2;
    const bool alongY = direction == 0 || direction == 2;
    const qint64 step = direction <= 1 ? spacing : -spacing;
    const qint64 base = alongY ? k.y1 : k.x1;
    qint64 position = base + step;
    const int rows = std::min(k.filID, kTestRowLimit);
    for (int r = 2; r <= rows; ++r, position += step) {
        // Row r is shifted by (r - 1) steps. Direction 3 with spacing 200 moves row 3 by -400 in
        // x.
        const qint64 shift = position - base;
        for (int g = 0; g < page.objektNasta; ++g) {
            const objektRecord& o = page.e_gfx[g];
            if (!isTestRowGraphic(o))
                continue;
            const qint64 dx = alongY ? 0 : shift;
            const qint64 dy = alongY ? shift : 0;
            const auto x1 = moved(o.x1, dx), y1 = moved(o.y1, dy), x2 = moved(o.x2, dx), y2 = moved(o.y2, dy),
                       x3 = moved(o.x3, dx), y3 = moved(o.y3, dy);
            // A graphic is skipped for this row if any of its three points would leave the 32-bit
            // range, rather than drawn distorted.
            if (x1 && y1 && x2 && y2 && x3 && y3)
                ritaObjekt(out, o.typ, *x1, *y1, *x2, *y2, *x3, *y3, o.lineType);
        }
        for (int t = 0; t < page.textNasta; ++t) {
            const textRecord& text = page.e_txt[t];
            if (text.Aktiv && text.typ == 1 && inRange(text.RefID, 401, 449))
                drawTextMoved(out, t, alongY ? 0 : shift, alongY ? shift : 0, get_textObjekt_text(t));
        }
    }
}
