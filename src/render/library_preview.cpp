// The library preview: extents, the fit, the borrowed render state and the drawing of symbols,
// engravings, rails, ducts and plain layout boxes into the preview's own picture.
#include "render/library_preview.h"

#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_object_reader.h"
#include "model/annotation_service.h"
#include "model/bib_id.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "render/duct_outlines.h"
#include "render/line_types.h"
#include "render/page_redraw.h"
#include "render/picture_drawing.h"
#include "render/point_rotation.h"
#include "render/screen_output.h"
#include "render/text_drawing.h"
#include "render/transforms.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace
{

// Callers compute in 64 bits and narrow here, so a coordinate past the int range sticks at INT_MIN
// or INT_MAX instead of wrapping to the opposite side of the drawing.
int clampToInt(long long v)
{
    return int(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// Gives the radius for the circle boxes in preview_extent, rounded to whole world units: dx 3 and
// dy 4 give 5, dx 5 and dy 5 give 7.
int roundedDistance(long long dx, long long dy)
{
    return clampToInt(std::llround(std::sqrt(double(dx * dx + dy * dy))));
}

// The maxima start at 0, so points (-50, -20) and (-30, -10) leave maxX and maxY at 0 and the box
// reaches to the origin. Setting touched is what lets drawFitted draw; without it the picture
// stays empty.
void widen(PreviewExtent& e, int x, int y)
{
    e.minX = std::min(e.minX, x);
    e.maxX = std::max(e.maxX, x);
    e.minY = std::min(e.minY, y);
    e.maxY = std::max(e.maxY, y);
    e.touched = true;
}

// Two opposite corners of the enclosing square are enough, because widen takes the minimum and
// maximum of each axis separately.
void widenCircle(PreviewExtent& e, int cx, int cy, int r)
{
    widen(e, clampToInt((long long)cx - r), clampToInt((long long)cy - r));
    widen(e, clampToInt((long long)cx + r), clampToInt((long long)cy + r));
}

// The layout scale texts are measured and drawn with: the page's, 1 when it has none yet.
long double previewLayoutScale()
{
    // Items are measured before PreviewRenderScope opens and turns a scale of 0 into 1. The same
    // replacement here keeps measuring and drawing at one scale, and preview_draw_symbol divides
    // by the result.
    const long double s = renderState().layoutScale;
    return s == 0 ? 1 : s;
}

// Kinds whose element is drawn as a text at (x1, y1). Kinds 66 and 120 to 123 are also drawn as
// texts but are tested apart in preview_draw_symbol, since 66 does not count for the extent and
// 120 to 123 take their place from the second point.
bool isSymbolTextKind(int kind)
{
    return kind == 6 || kind == 112 || (kind >= 114 && kind <= 118) || (kind >= 130 && kind <= 136)
        || kind == 142 || kind == 146 || kind == 203 || kind == 204 || (kind >= 470 && kind <= 489);
}

// Kinds fully given by two points. Kind 6 is left out because it is a text, and kind 18 because it
// needs a third point, which the caller has to turn as well.
bool isSymbolGraphicKind(int kind)
{
    return (kind >= 1 && kind <= 5) || (kind >= 7 && kind <= 9) || kind == 201;
}

// One thing the drawing pass draws, in world units before the shift.
struct PreviewItem {
    bool isText = false;
    // Selects the shape for ritaObjekt; for a text the drawing pass looks at isText and does not
    // use the kind.
    int kind = 0;
    // Shapes have their points already turned by the symbol's rotation. The third point is used by
    // kind 18 alone.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    // The height the text is drawn at, with the layout scale already applied where one counts.
    // addTextExtent multiplies by its own scale, so an item passed there must match that scale.
    int height = 0;
    int rotation = 0;
    int justification = 0;
    QString text;
};

// A library picture of a symbol or engraving: its anchor (already turned), frame size, turn
// and the picture object's bibID.
struct PreviewPicture {
    int x = 0;
    int y = 0;
    int xSize = 0;
    int ySize = 0;
    int rotation = 0;
    qint32 fileID = 0;
};

// Draws a picture through the first free entry of the open page's picture array, which is not
// counted and is put back afterwards, so the page never sees it.
void drawPreviewPicture(DeviceOutput& out, const PreviewPicture& picture, int dx, int dy)
{
    OpenPageState& page = doc().openPage;
    // The entry just past the counted ones is borrowed without advancing bmpNasta. When the array
    // is full there is no such entry and the picture is left out of the preview.
    const int i = page.bmpNasta;
    if (!page.e_bmp.inRange(i))
        return;
    // A full copy, since the entry is overwritten below and has to return to exactly this content
    // after the drawing.
    const bmpRecord saved = page.e_bmp[i];
    bmpRecord& b = page.e_bmp[i];
    // Resetting the whole record first keeps values left in the entry from reaching the drawing
    // through fields that are not set here.
    b = bmpRecord {};
    b.aktiv = false;
    b.lock = true;
    b.typ = 12;
    b.x1 = picture.x - dx;
    b.y1 = picture.y - dy;
    b.xSize = picture.xSize;
    b.ySize = picture.ySize;
    b.filID = picture.fileID;
    b.rot = picture.rotation;
    ritaBitmap_G32(out, i, true);
    page.e_bmp[i] = saved;
}

// The scale turns the item's height into the drawn height before measuring: 1 for an item whose
// height is final, the layout scale for one that still carries its library height. The resulting
// box is added as kind 1, by its two corners.
void addTextExtent(PreviewExtent& e, const PreviewItem& t, long double measureScale)
{
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    preview_text_box(t.x1, t.y1, t.rotation, t.justification, round_half_even(t.height * measureScale),
        t.text, x1, y1, x2, y2);
    preview_extent(e, 1, x1, y1, x2, y2);
}

// The common frame of every preview: clear, fit the extent, draw the items shifted so that the
// extent's top left corner lands on the picture's origin.
void drawFitted(const PreviewCanvas& canvas, const PreviewExtent& e, const std::vector<PreviewItem>& items,
    const std::vector<PreviewPicture>& pictures = {}, const std::function<void(DeviceOutput&)>& extra = {})
{
    // Clearing comes before the early return, so an item without any extent leaves an empty
    // picture and not the previous preview.
    preview_clear(canvas);
    if (!e.touched || canvas.image.isNull())
        return;
    const int width = clampToInt((long long)e.maxX - e.minX);
    const int height = clampToInt((long long)e.maxY - e.minY);
    // The scope has to outlive all drawing below. It is declared before the output, so the output
    // is destroyed first and the page's render state is put back last.
    PreviewRenderScope scope(preview_set_scale(width, height, canvas.image.width(), canvas.image.height()));
    ScreenOutput out(
        canvas.image, grafikSettings(outputMode_preview, canvas.foreground, 0, canvas.foreground));
    // Subtracted from every point: with minX 200 an element at x 250 is drawn at 50, matching the
    // scope's view origin of 0.
    const int dx = e.minX;
    const int dy = e.minY;
    // Pictures first: the lines and texts of the item stay visible over them.
    for (const PreviewPicture& picture : pictures)
        drawPreviewPicture(out, picture, dx, dy);
    for (const PreviewItem& it : items) {
        if (it.isText)
            textObjekt(out, it.x1 - dx, it.y1 - dy, it.height, it.rotation, it.text, it.justification);
        else if (it.kind == 18)
            ritaObjekt(out, 18, it.x1 - dx, it.y1 - dy, it.x2 - dx, it.y2 - dy, it.x3 - dx, it.y3 - dy, 0);
        else
            ritaObjekt(out, it.kind, it.x1 - dx, it.y1 - dy, it.x2 - dx, it.y2 - dy, 0, 0, 0);
    }
    // Runs while the scope is still open, so the callback sees the preview's scale and output
    // mode. It gets no shift and must apply its own if the extent does not start at 0.
    if (extra)
        extra(out);
}

// The corners are turned about the origin and may end up in any order or on the negative side.
// preview_extent accepts both, and drawFitted shifts the result back into the picture.
PreviewItem box(int x1, int y1, int x2, int y2, int rotation)
{
    PreviewItem it;
    it.kind = 1;
    it.x1 = x1;
    it.y1 = y1;
    it.x2 = x2;
    it.y2 = y2;
    punkt2_rotation(it.x1, it.y1, it.x2, it.y2, 0, 0, rotation);
    return it;
}

// Shares the turning with box and changes the kind afterwards, so the two points are joined by a
// line instead of spanning a rectangle.
PreviewItem line(int x1, int y1, int x2, int y2, int rotation)
{
    PreviewItem it = box(x1, y1, x2, y2, rotation);
    it.kind = 2;
    return it;
}

// A picture element (kind 12) of a symbol or engraving of library `library`: its anchor
// (x1, y1) turned by `rotation`, its frame (x2 x y2) and own turn (textRot) and the picture
// object (ref_ID in the same library); its turned frame widens the extent.
PreviewPicture previewSymbolPicture(
    const symbolFil& element, qint32 library, int rotation, PreviewExtent& extent)
{
    PreviewPicture p;
    p.x = element.x1;
    p.y = element.y1;
    punkt1_rotation(p.x, p.y, 0, 0, rotation);
    p.xSize = element.x2;
    p.ySize = element.y2;
    // The remainder keeps the sign of the sum, so -90 stays -90 and is lifted to 270 below. The
    // switch compares exact quarter turns and would miss a negative angle.
    p.rotation = (element.textRot + rotation) % 360;
    if (p.rotation < 0)
        p.rotation += 360;
    p.fileID = element.ref_ID;
    bibID_add_library(library, p.fileID);
    const int w = p.xSize;
    const int h = p.ySize;
    // The frame turns about its anchor, not its centre. A 40 x 20 frame at (100, 100) covers x 100
    // to 120 and y 60 to 100 at 90 degrees. The size stored in p stays unturned, because the
    // drawing receives the rotation as well.
    switch (p.rotation) {
    case 90:
        preview_extent(extent, 1, p.x, p.y - w, p.x + h, p.y);
        break;
    case 180:
        preview_extent(extent, 1, p.x - w, p.y - h, p.x, p.y);
        break;
    case 270:
        preview_extent(extent, 1, p.x - h, p.y, p.x, p.y + w);
        break;
    default:
        preview_extent(extent, 1, p.x, p.y, p.x + w, p.y + h);
        break;
    }
    return p;
}

// The dimension (kind 221 or 224 with its main-text and arrow elements) of a symbol or
// engraving whose first element is elements[at]: built by the dimension builder behind the open
// page's insertion counters, taken from there as items turned by `rotation` (and widening
// `extent` when one is given), and cleared again, so the page never sees it. Gives the number
// of elements it takes after the dimension element.
int previewSymbolDimension(const std::vector<symbolFil>& elements, int at, int count, int rotation,
    std::vector<PreviewItem>& items, PreviewExtent* extent)
{
    AnnotationService* annotations = annotationService();
    // Without the service nothing of the dimension is drawn, but its elements must still be
    // skipped or the caller would draw them as separate items. With textRot as the arrow count at
    // 2, element 3 of 10 skips the smaller of 6 and 3, so 3 elements.
    if (!annotations) {
        const int arrows = std::clamp(elements[size_t(at)].textRot, 0, kDimensionArrows);
        return std::min(count - 1 - at, 1 + arrows);
    }
    OpenPageState& page = doc().openPage;
    // The builder appends its output to the page's arrays, so everything from these two counters
    // onwards belongs to this dimension and everything before them to the page.
    const int firstObject = page.objektInserted;
    const int firstText = page.textInserted;
    const int last = annotations->buildLibraryDimension(elements, count, at, 0, 0);
    for (int k = firstObject; k < page.objektInserted; ++k) {
        objektRecord& g = page.e_gfx[k];
        // Entries that are inactive or of another kind are not taken over, yet the reset at the
        // end of the loop body still clears them.
        if (g.aktiv && (g.typ == 2 || g.typ == 4 || g.typ == 7 || g.typ == 9)) {
            PreviewItem it;
            it.kind = g.typ;
            it.x1 = g.x1;
            it.y1 = g.y1;
            it.x2 = g.x2;
            it.y2 = g.y2;
            // The dimension was built unturned at origin (0, 0), so its points are turned here
            // about that same origin, like the symbol's other elements.
            punkt2_rotation(it.x1, it.y1, it.x2, it.y2, 0, 0, rotation);
            if (extent)
                preview_extent(*extent, it.kind, it.x1, it.y1, it.x2, it.y2);
            items.push_back(it);
        }
        g = objektRecord {};
    }
    for (int k = firstText; k < page.textInserted; ++k) {
        textRecord& t = page.e_txt[k];
        if (t.Aktiv && !t.Text[0].isEmpty()) {
            PreviewItem it;
            it.isText = true;
            it.kind = t.typ;
            it.text = t.Text[0];
            it.x1 = t.X1;
            it.y1 = t.Y1;
            punkt1_rotation(it.x1, it.y1, 0, 0, rotation);
            it.rotation = (t.Rot + rotation) % 360;
            it.justification = t.Just;
            it.height = t.Size;
            // The record's size is already the height the text is drawn at, hence a measuring
            // scale of 1.
            if (extent)
                addTextExtent(*extent, it, 1);
            items.push_back(it);
        }
        t = textRecord {};
    }
    // Put back only after both loops, which use the raised counters as their end. Leaving them
    // raised would make the page count the blank entries as its own.
    page.objektInserted = firstObject;
    page.textInserted = firstText;
    // The caller adds this to its loop index, and the loop's own increment then moves on to the
    // first element after the dimension.
    return last - at;
}

} // namespace

// The special kinds either add their circle's box and return, or rewrite the points and leave the
// switch, so that the two calls at the end add them as corners.
void preview_extent(PreviewExtent& extent, int kind, int x1, int y1, int x2, int y2)
{
    switch (kind) {
    case 8:
        // Reduces the two corners to a centre and falls through to the circle case, with the
        // second corner as the point on the rim. Corners (0, 0) and (10, 10) give centre (5, 5)
        // and radius 7, so the box runs from -2 to 12. The difference is taken in 64 bits because
        // it can exceed an int.
        x1 = std::min(x1, x2) + int(((long long)std::max(x1, x2) - std::min(x1, x2)) / 2);
        y1 = std::min(y1, y2) + int(((long long)std::max(y1, y2) - std::min(y1, y2)) / 2);
        [[fallthrough]];
    case 5:
        widenCircle(extent, x1, y1, roundedDistance((long long)x2 - x1, (long long)y2 - y1));
        return;
    case 18:
        // The whole circle is counted and not just the drawn part of the arc, so the box may be
        // larger than the arc but does not cut it.
        widenCircle(extent, x2, y2, roundedDistance((long long)x1 - x2, (long long)y1 - y2));
        return;
    case 7:
        if (std::llabs((long long)x2 - x1) > std::llabs((long long)y2 - y1))
            y2 = clampToInt(2LL * y1 - y2);
        else
            x2 = clampToInt(2LL * x1 - x2);
        break;
    case 3:
        // The first point is the centre of the shape, so the missing corner is the second point
        // mirrored through it: (50, 50) and (60, 55) give the box (40, 45) to (60, 55).
        x1 = clampToInt(2LL * x1 - x2);
        y1 = clampToInt(2LL * y1 - y2);
        break;
    default:
        if ((kind >= 32 && kind <= 51) || kind == 160 || kind == 161) {
            widen(extent, x1, y1);
            return;
        }
        break;
    }
    widen(extent, x1, y1);
    widen(extent, x2, y2);
}

void preview_text_box(int x, int y, int rotation, int justification, int height, const QString& text, int& x1,
    int& y1, int& x2, int& y2)
{
    // Empty text still yields one line of length 0, so the marker count below is 0 and the box has
    // height but no width.
    const QStringList lines = text.split(kTextLineBreak);
    qsizetype longest = 0;
    for (const QString& l : lines)
        longest = std::max(longest, l.size());
    const int markers = int(lines.size()) - 1;
    // Two lines at height 100 give 100 + 150 = 250. The width is an estimate from the character
    // count and not from font metrics: ten characters at height 100 give 900.
    const int h = height + markers * round_half_even(1.5L * height);
    const int w = round_half_even((long double)longest * height * 0.9L);
    x1 = x2 = x;
    y1 = y2 = y;
    // The justification picks the column here and the row further down. 1, 4 and 7 put the anchor
    // at the left edge, 2, 5 and 8 in the middle, 3, 6 and 9 at the right. Any other value leaves
    // the box a point.
    switch (justification) {
    case 1:
    case 4:
    case 7:
        x2 = x + w;
        break;
    case 2:
    case 5:
    case 8:
        x1 = x - w / 2;
        x2 = x + w / 2;
        break;
    case 3:
    case 6:
    case 9:
        x1 = x - w;
        break;
    default:
        break;
    }
    // 1 to 3 extend the box from the anchor towards larger y, 4 to 6 centre it on the anchor, and
    // 7 to 9 extend it towards smaller y.
    if (justification >= 1 && justification <= 3)
        y2 = y + h;
    else if (justification >= 4 && justification <= 6) {
        y1 = y - h / 2;
        y2 = y + h / 2;
    } else if (justification >= 7 && justification <= 9)
        y1 = y - h;
    // The box turns about its own anchor, because callers have already moved that anchor to its
    // turned place.
    if (rotation > 0)
        punkt2_rotation(x1, y1, x2, y2, x, y, rotation);
}

long double preview_set_scale(int width, int height, int pixelWidth, int pixelHeight)
{
    // A point, or a line along one axis, has no size to fit by: one world unit stands in, so the
    // scale never becomes 0 and no transform divides by it.
    const long double wWorld = std::max(width, 1);
    const long double hWorld = std::max(height, 1);
    // Three pixels are kept free in each direction below, so a picture this small would divide by
    // 0 or a negative number. The returned width is at least 1, which keeps the scale usable.
    if (pixelWidth <= 3 || pixelHeight <= 3)
        return wWorld;
    // Fits the width first: 1000 units in 103 pixels give 10 units per pixel. A height of 2000
    // would then need 200 pixels, more than the 103 available, so the height decides and the scale
    // becomes 2000 / 100 = 20.
    long double s = wWorld / (pixelWidth - 3);
    if (pixelHeight < hWorld / s)
        s = hWorld / (pixelHeight - 3);
    return s;
}

// The state and page type are copied in the initialiser list, before the body changes anything.
// The page type is not altered here but by preview_draw_duct, which relies on this scope to put it
// back.
PreviewRenderScope::PreviewRenderScope(long double scale)
    : m_saved(renderState())
    , m_pageType(doc().pageSetting.nuSidaTyp)
{
    RenderState& s = renderState();
    s.outputMode = outputMode_preview;
    s.skaleraXY = scale;
    s.viewLeftX = 0;
    s.viewTopY = 0;
    s.hitTestOn = false;
    if (s.layoutScale == 0)
        s.layoutScale = 1;
    // Must be taken before set_drawing_metrics, so that the page's own tables are kept and not the
    // ones for the preview scale.
    m_savedLineTypes = lineTypeTables();
    set_drawing_metrics();
}

// The saved tables are put back directly instead of being computed again. As a destructor this
// also runs when a drawing call leaves early.
PreviewRenderScope::~PreviewRenderScope()
{
    renderState() = m_saved;
    doc().pageSetting.nuSidaTyp = m_pageType;
    lineTypeTables() = m_savedLineTypes;
}

void preview_clear(const PreviewCanvas& canvas)
{
    canvas.image.fill(canvas.background);
}

void preview_draw_fitted(const PreviewCanvas& canvas, const PreviewExtent& extent,
    const std::function<void(DeviceOutput&, int dx, int dy)>& draw)
{
    // The callback adds its shift, whereas drawFitted subtracts the minimum, hence the negation:
    // an extent starting at x 200 hands over dx -200.
    drawFitted(canvas, extent, {}, {}, [&](DeviceOutput& out) { draw(out, -extent.minX, -extent.minY); });
}

namespace
{

// The text number (1 to 9) of a symbol text element the layout symbol dialog sets; 0 for the
// other kinds.
int dialogTextNumber(int kind)
{
    // 130 gives 1 and 136 gives 7, which leaves 8 and 9 to the two single kinds below.
    if (kind >= 130 && kind <= 136)
        return kind - 129;
    if (kind == 142)
        return 8;
    if (kind == 204)
        return 9;
    return 0;
}

// The dialog's text of `number`; nullptr when it has no row of that number.
const PreviewSymbolText* dialogText(const std::vector<PreviewSymbolText>& texts, int number)
{
    // The first row with the number wins if there are duplicates. The pointer refers into the
    // caller's vector and holds only while that vector is unchanged.
    for (const PreviewSymbolText& t : texts)
        if (t.number == number)
            return &t;
    return nullptr;
}

} // namespace

bool preview_draw_symbol(const PreviewCanvas& canvas, qint32 bibID, int variant, int rotation,
    const std::vector<PreviewSymbolText>* dialogTexts)
{
    // Slot 0 stands for no result in both calls: first not cached, then not loadable.
    int slot = symbolGraphicsCache_find(bibID, variant);
    if (slot == 0)
        slot = symbolGraphicsCache_load(bibID, variant, 0);
    if (slot == 0) {
        preview_clear(canvas);
        return false;
    }
    // A copy: nothing the drawing does may reload the slot under the loop.
    const symbolGraphicsCacheSlot cached = symbolGraphicsCache().slots[size_t(slot)];
    // Limits the stored count to the elements really present, so a header that claims more cannot
    // lead the loop past the vector.
    const int count = std::min<int>(cached.elementCount, int(cached.elements.size()));
    const long double layoutScale = previewLayoutScale();
    const qint32 library = bibID_get_library(bibID);
    PreviewExtent extent;
    std::vector<PreviewItem> items;
    std::vector<PreviewPicture> pictures;
    for (int i = 0; i < count; ++i) {
        const symbolFil& e = cached.elements[size_t(i)];
        const int kind = e.typ;
        // An element of kind 0 ends the list even if the count says more follow.
        if (kind == 0)
            break;
        PreviewItem it;
        it.kind = kind;
        if (isSymbolGraphicKind(kind) || kind == 18) {
            it.x1 = e.x1;
            it.y1 = e.y1;
            it.x2 = e.x2;
            it.y2 = e.y2;
            punkt2_rotation(it.x1, it.y1, it.x2, it.y2, 0, 0, rotation);
            if (kind == 18) {
                it.x3 = e.x3;
                it.y3 = e.y3;
                punkt1_rotation(it.x3, it.y3, 0, 0, rotation);
                // The third point is the arc's centre, and preview_extent expects the centre as
                // its second point for kind 18. The element's own second point does not affect the
                // measured circle.
                preview_extent(extent, 18, it.x1, it.y1, it.x3, it.y3);
            } else {
                preview_extent(extent, kind, it.x1, it.y1, it.x2, it.y2);
            }
            items.push_back(it);
        } else if (isSymbolTextKind(kind) || kind == 66 || (kind >= 120 && kind <= 123)) {
            // Connection elements carry their label at the second point, while the other texts use
            // the first.
            const bool connection = kind >= 120 && kind <= 123;
            it.isText = true;
            // A text element without content shows its kind number, such as 114, so it still takes
            // up its place in the preview.
            it.text = e.text.isEmpty() ? QString::number(kind) : e.text;
            it.x1 = connection ? e.x2 : e.x1;
            it.y1 = connection ? e.y2 : e.y1;
            it.rotation = e.textRot;
            it.justification = e.textJust;
            int height = e.textH;
            // The dialog's text of this number, at the element's place or its own.
            if (const int number = dialogTexts ? dialogTextNumber(kind) : 0; number > 0) {
                const PreviewSymbolText* t = dialogText(*dialogTexts, number);
                // Skipped before measuring, so a text that is not shown does not enlarge the
                // extent and shrink the rest of the symbol.
                if (!t || !t->shown || t->place.text.isEmpty())
                    continue;
                it.text = t->place.text;
                // Otherwise only the wording is replaced and the element keeps its library place,
                // height and justification. The dialog's place is relative to the symbol's origin
                // too, so the turn that follows applies to both.
                if (t->ownPlace) {
                    it.x1 = t->place.x;
                    it.y1 = t->place.y;
                    it.rotation = t->place.rotation;
                    it.justification = t->place.justification;
                    height = t->place.height;
                }
            }
            punkt1_rotation(it.x1, it.y1, 0, 0, rotation);
            it.rotation += rotation;
            // Connection labels keep their measured height; element texts are drawn at whole
            // steps of the layout scale.
            it.height = connection ? round_half_even(height * layoutScale)
                                   : round_half_even(round_half_even(height / layoutScale) * layoutScale);
            // Kind 66 is drawn without counting for the fit, so it may run out of the picture. The
            // others are measured from the unscaled height, since addTextExtent applies the layout
            // scale itself and it.height would be scaled twice.
            if (kind != 66)
                addTextExtent(extent,
                    PreviewItem { it.isText, kind, it.x1, it.y1, 0, 0, 0, 0, height, it.rotation,
                        it.justification, it.text },
                    layoutScale);
            items.push_back(it);
        } else if (kind == 12) {
            pictures.push_back(previewSymbolPicture(e, library, rotation, extent));
        } else if (kind == 221 || kind == 224) {
            i += previewSymbolDimension(cached.elements, i, count, rotation, items, &extent);
        }
    }
    drawFitted(canvas, extent, items, pictures);
    return true;
}

bool preview_draw_engraving(
    const PreviewCanvas& canvas, qint32 bibID, std::array<QString, 16>& textLines, const QString& defaultLine)
{
    // Loads into the scratch slot on each call without looking for a cached copy; any other
    // returned slot means the load failed.
    if (symbolGraphicsCache_load(bibID, 1, symbolGraphicsCache_scratch) != symbolGraphicsCache_scratch) {
        preview_clear(canvas);
        return false;
    }
    const symbolGraphicsCacheSlot cached = symbolGraphicsCache().slots[size_t(symbolGraphicsCache_scratch)];
    const symbolBib_v200& h = cached.header;
    // When start_E1[2] is 0 an outline is drawn from the offset in start_E1[5] and [6]. In this
    // use info_symID is its width and info_connections its height, whatever the names suggest.
    const bool plate = h.start_E1[2] == 0;
    const int offX = plate ? h.start_E1[5] : 0;
    const int offY = plate ? h.start_E1[6] : 0;
    std::vector<PreviewItem> items;
    if (plate)
        items.push_back(box(offX, offY, offX + h.info_symID, offY + h.info_connections, 0));
    // Needed only as an argument for previewSymbolPicture; the fit uses the engraving's fixed size
    // further down.
    PreviewExtent unused;
    std::vector<PreviewPicture> pictures;
    const int count = std::min<int>(cached.elementCount, int(cached.elements.size()));
    // Raised before use, so the first kind 146 text takes entry 1 and entry 0 of the array stays
    // untouched.
    int lineNumber = 0;
    for (int i = 0; i < count; ++i) {
        const symbolFil& e = cached.elements[size_t(i)];
        const int kind = e.typ;
        if (kind == 0)
            break;
        if ((kind >= 1 && kind <= 5) || (kind >= 7 && kind <= 9) || kind == 18) {
            items.push_back(PreviewItem { false, kind, e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, 0, 0, 0, {} });
        } else if (kind == 6 || kind == 146) {
            QString text = e.text;
            if (kind == 146) {
                // An engraving has at most 15 text lines, one entry each; further lines are not
                // drawn rather than read past the entries.
                if (++lineNumber >= int(textLines.size()))
                    continue;
                // A reference, so the default text is written into the caller's array: the third
                // line with default "Text" becomes "Text 3" and is found filled on the next call.
                QString& entry = textLines[size_t(lineNumber)];
                if (entry.isEmpty())
                    entry = defaultLine + u' ' + QString::number(lineNumber);
                text = entry;
            }
            items.push_back(
                PreviewItem { true, kind, e.x1, e.y1, 0, 0, 0, 0, e.textH, e.textRot, e.textJust, text });
        } else if (kind == 12) {
            pictures.push_back(previewSymbolPicture(e, bibID_get_library(bibID), 0, unused));
        } else if (kind == 221 || kind == 224) {
            i += previewSymbolDimension(cached.elements, i, count, 0, items, nullptr);
        }
    }
    // The engraving is drawn in its own coordinates, fitted by its own size.
    PreviewExtent frame;
    // With both minima at 0 drawFitted shifts nothing. Elements beyond edit_XSize or edit_ySize do
    // not change the scale.
    frame.minX = 0;
    frame.minY = 0;
    frame.maxX = h.edit_XSize;
    frame.maxY = h.edit_ySize;
    frame.touched = true;
    drawFitted(canvas, frame, items, pictures);
    return true;
}

void preview_draw_rail(const PreviewCanvas& canvas, const PreviewRail& rail, int rotation)
{
    const int L = rail.length;
    const int B = rail.width;
    // Margins by whole-number division: a rail of 1000 x 35 gets 200 and 7, so its frame measures
    // 1400 x 49.
    const int a = L / 5;
    const int b = B / 5;
    PreviewExtent extent;
    const PreviewItem frame
        = box(0, 0, clampToInt((long long)L + 2LL * a), clampToInt((long long)B + 2LL * b), rotation);
    // The frame is only measured, not drawn; it is what creates the margin. It is turned together
    // with the rail, so the margin stays in place at every quarter turn.
    preview_extent(extent, 1, frame.x1, frame.y1, frame.x2, frame.y2);
    std::vector<PreviewItem> items { box(a, b, a + L, b + B, rotation) };
    // Negative positions are skipped in any case. A position counts from the rail's edge and not
    // from the frame's, so with a margin of 7 a line at 10 is drawn at 17 before turning.
    for (const int p : rail.lines)
        if (p > 0 || (rail.drawZeroLines && p == 0))
            items.push_back(line(a, b + p, a + L, b + p, rotation));
    drawFitted(canvas, extent, items);
}

bool preview_draw_library_rail(const PreviewCanvas& canvas, qint32 bibID, int length, int rotation)
{
    qint32 library = 0;
    qint32 record = 0;
    // An invalid ID gives a blank record, so the one typ test below covers it together with
    // objects of another type.
    const symbolBib_v200 h
        = bibID_valid(bibID, library, record) ? symbib_get_symbolBib(library, record) : symbolBib_v200 {};
    if (h.typ != symbibTyp_dinRail) {
        preview_clear(canvas);
        return false;
    }
    PreviewRail rail;
    rail.length = length != 0 ? length : h.edit_XSize;
    rail.width = h.edit_ySize;
    // The positions come from entries 1 to 6 of info_groupAntal; entry 0 is not used.
    // drawZeroLines stays false, so a position of 0 draws no line.
    for (size_t k = 0; k < rail.lines.size(); ++k)
        rail.lines[k] = h.info_groupAntal[k + 1];
    preview_draw_rail(canvas, rail, rotation);
    return true;
}

void preview_draw_duct(const PreviewCanvas& canvas, const PreviewDuct& duct, int rotation)
{
    const int L = duct.length;
    const int B = duct.width;
    const int a = L / 5;
    const int b = B / 5;
    // The duct is laid out with its axes swapped instead of turning points about the origin, which
    // keeps all coordinates positive. At 90 degrees a 1000 x 50 duct gives an extent of 70 x 1400
    // and the box (10, 200) to (60, 1200).
    const bool across = rotation == 90 || rotation == 270;
    PreviewExtent extent;
    extent.minX = 0;
    extent.minY = 0;
    extent.maxX = across ? B + 2 * b : L + 2 * a;
    extent.maxY = across ? L + 2 * a : B + 2 * b;
    extent.touched = true;
    const int x1 = across ? b : a;
    const int y1 = across ? a : b;
    const int x2 = across ? b + B : a + L;
    const int y2 = across ? a + L : b + B;
    // The extent starts at (0, 0), so the callback can use its coordinates without a shift.
    drawFitted(canvas, extent, {}, {}, [&](DeviceOutput& out) {
        // The drawing's render state ends with the preview: the open page keeps its own.
        if (duct.layoutScale > 0) {
            renderState().layoutScale = duct.layoutScale;
            doc().pageSetting.nuSidaTyp = 2;
            // The scope computed the metrics with the open page's scale and type, so they are
            // computed again after both have changed.
            set_drawing_metrics();
        }
        // The corners are already laid out for the turn, while the width and length are passed as
        // the duct's own, unswapped.
        draw_kanal_outline(out, rotation, duct.ductAppearance, duct.textAppearance, x1, y1, x2, y2,
            duct.height, duct.textHeight, B, L);
    });
}

void preview_draw_layout_box(
    const PreviewCanvas& canvas, int sizeX, int sizeY, int rotation, const std::vector<PreviewBoxText>& texts)
{
    const long double layoutScale = previewLayoutScale();
    PreviewExtent extent;
    std::vector<PreviewItem> items { box(0, 0, sizeX, sizeY, rotation) };
    // Measured from the turned corners; the texts then widen the extent where they reach beyond
    // the box.
    preview_extent(extent, 1, items[0].x1, items[0].y1, items[0].x2, items[0].y2);
    for (const PreviewBoxText& t : texts) {
        PreviewItem it;
        it.isText = true;
        it.x1 = t.x;
        it.y1 = t.y;
        // Text positions are relative to the box's corner, which is the origin, so they turn about
        // the same point as the box and stay in place on it.
        punkt1_rotation(it.x1, it.y1, 0, 0, rotation);
        it.rotation = t.rotation + rotation;
        it.justification = t.justification;
        // Scaled straight from the text's height, without the rounding to whole steps that
        // preview_draw_symbol applies to element texts. The measuring item below takes the
        // unscaled height because addTextExtent scales it.
        it.height = round_half_even(t.height * layoutScale);
        it.text = t.text;
        addTextExtent(extent,
            PreviewItem {
                true, 0, it.x1, it.y1, 0, 0, 0, 0, t.height, it.rotation, it.justification, it.text },
            layoutScale);
        items.push_back(it);
    }
    drawFitted(canvas, extent, items);
}
