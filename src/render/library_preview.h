// The library preview: one library item (a symbol variant, an engraving, a DIN rail, a cable
// duct, a plain layout box) fitted into a picture of its own and drawn with the page's drawing
// primitives in the preview output, so that every element looks as it does on a page.
#pragma once

#include "render/line_types.h"
#include "render/output_modes.h"

class DeviceOutput;

#include <QImage>
#include <QString>
#include <array>
#include <climits>
#include <functional>
#include <vector>

// The running box of everything a preview will draw, world units. Minima start at the largest
// integer and maxima at 0, as the fit has always measured.
struct PreviewExtent {
    int minX = INT_MAX;
    int minY = INT_MAX;
    int maxX = 0;
    int maxY = 0;
    bool touched = false; // some point was added
};

// Widens the extent by an element of `kind` with points (x1, y1) and (x2, y2): circles (5),
// ellipses given by their corners (8) and arcs (18, the second point the centre) by their
// circle's box, mirrored kinds 3 and 7 by both halves, anchors (32-51, 160, 161) by their point,
// every other kind by the box of its two points.
void preview_extent(PreviewExtent& extent, int kind, int x1, int y1, int x2, int y2);

// The box of a text as the preview measures it: lines split at the line-break marker, width
// round(longest line's characters x height x 0.9), each further line round(1.5 x height)
// lower; placed by the justification (0 a point, 1-9 the keypad grid) and turned about (x, y).
void preview_text_box(int x, int y, int rotation, int justification, int height, const QString& text, int& x1,
    int& y1, int& x2, int& y2);

// World units per preview pixel that fit a width x height world box into a picture of
// pixelWidth x pixelHeight: by the width, unless the height would then overflow the picture.
// A box without width or height is fitted as if it were one world unit, so a point or a line
// is never divided by nothing.
long double preview_set_scale(int width, int height, int pixelWidth, int pixelHeight);

// The open page's render state that a preview borrows while it draws (output mode, preview
// scale, view, layout scale and the drawing metrics) and the open page's type: saved when the
// scope opens and put back when it closes, so a preview never changes how the page draws.
class PreviewRenderScope
{
public:
    // Sets the preview output at `scale` world units per pixel, the view at the origin and a
    // layout scale of 0 to 1.
    explicit PreviewRenderScope(long double scale);
    ~PreviewRenderScope();
    PreviewRenderScope(const PreviewRenderScope&) = delete;
    PreviewRenderScope& operator=(const PreviewRenderScope&) = delete;

private:
    RenderState m_saved;
    LineTypeTables m_savedLineTypes;
    int m_pageType = 0;
};

// Colours and the picture every preview draws on; the caller sizes the image.
struct PreviewCanvas {
    QImage& image;
    QRgb background;
    QRgb foreground;
};

// Clears the picture to the background colour (an empty picture).
void preview_clear(const PreviewCanvas& canvas);

// Draws through `draw` fitted: the picture cleared, the extent fitted into it, and `draw` called
// with the preview output and the shift that brings the extent's top left corner to the
// picture's origin. Nothing is drawn for an extent that no point widened.
void preview_draw_fitted(const PreviewCanvas& canvas, const PreviewExtent& extent,
    const std::function<void(DeviceOutput&, int dx, int dy)>& draw);

// One manual text of a plain layout box: position, height, turn and justification in world
// units, relative to the box's corner.
struct PreviewBoxText {
    int x = 0;
    int y = 0;
    int height = 0;
    int rotation = 0;
    int justification = 0;
    QString text;
};

// A text of a layout symbol as the layout symbol dialog sets it: text number 1 to 9 (the
// symbol's text elements of kinds 130 to 136, 142 and 204 in turn), shown or hidden, at the
// element's own place or at the dialog's (world units from the symbol's origin).
struct PreviewSymbolText {
    int number = 0;
    bool shown = true;
    bool ownPlace = false; // the place, height, turn and justification of `place` count
    PreviewBoxText place; // place.text is the text shown in either case
};

// Draws variant `variant` of library symbol `bibID` turned by `rotation` (0, 90, 180, 270),
// fitted. With `dialogTexts`, the symbol's numbered text elements show the dialog's texts
// instead of the library's: a number the dialog has no row for, a hidden text and an empty one
// are not drawn. False when the variant is neither cached nor loadable; the picture is then
// empty.
bool preview_draw_symbol(const PreviewCanvas& canvas, qint32 bibID, int variant, int rotation,
    const std::vector<PreviewSymbolText>* dialogTexts = nullptr);

// Draws engraving `bibID` in its own coordinates with its text lines; an empty entry n of
// `textLines` (1..15) is filled with `defaultLine` + " " + n and keeps it. False when the
// engraving does not load; the picture is then empty.
bool preview_draw_engraving(const PreviewCanvas& canvas, qint32 bibID, std::array<QString, 16>& textLines,
    const QString& defaultLine);

// A DIN rail of `length` x `width` with up to six line positions measured from its upper edge,
// turned by `rotation`, with a fifth of its size as margin. Line positions of 0 are drawn only
// with drawZeroLines.
struct PreviewRail {
    int length = 0;
    int width = 0;
    std::array<int, 6> lines {};
    bool drawZeroLines = false;
};
void preview_draw_rail(const PreviewCanvas& canvas, const PreviewRail& rail, int rotation);
// The library rail `bibID` (typ 210) at `length`, or its own length when that is 0. False for
// any other object; the picture is then empty.
bool preview_draw_library_rail(const PreviewCanvas& canvas, qint32 bibID, int length, int rotation);

// A cable duct as the duct outline draws it, with a fifth of its size as margin.
struct PreviewDuct {
    int length = 0;
    int width = 0;
    int height = 0;
    int textHeight = 0;
    int ductAppearance = 0;
    int textAppearance = 0;
    // Above 0: the duct is drawn as on a layout page of this layout scale, whatever page is
    // open (a duct being defined in the library); 0 keeps the open page's.
    long double layoutScale = 0;
};
void preview_draw_duct(const PreviewCanvas& canvas, const PreviewDuct& duct, int rotation);

// The plain box (0, 0) to (sizeX, sizeY) of a layout object without library symbol, turned by
// `rotation`, with its shown manual texts.
void preview_draw_layout_box(const PreviewCanvas& canvas, int sizeX, int sizeY, int rotation,
    const std::vector<PreviewBoxText>& texts);
