// The page redraw: the open page's paper, grid, pictures, texts and graphic objects drawn in
// that order on one output, then the selection marks; and ritaObjekt, which maps each graphic
// object kind to the drawing primitives and, with the hit-test mode on, tests it instead.
#pragma once

#include <functional>

#include <QRgb>

class DeviceOutput;
class DxfOutput;
class PdfOutput;
class PrinterOutput;
class QImage;
struct objektRecord;

// The outputs of a print, PDF or DXF run, owned by the run: ritaOm draws the open page on the
// one its mode names, and draws nothing on an output that is not set.
struct RedrawTargets {
    PrinterOutput* printer = nullptr; // outputs 4 and 14
    PdfOutput* pdf = nullptr; // outputs 5 and 8
    DxfOutput* dxf = nullptr; // output 7
    // PDF: cross-reference texts link to the page they name.
    bool pdfLinks = false;
};
RedrawTargets& redrawTargets();

// Redraws the open page on output `mode` (an outputMode value). withPlacementPreview is set
// while the user places a new object: the staged entries (objektNasta up to objektInserted - 1)
// are drawn over the page as a preview. The screen is not drawn before the view is set up and
// zoomed, nor while a print run is going; the printer, PDF and DXF outputs draw the whole page
// on the output redrawTargets() holds for them. The screen redraw draws into the drawing
// surface's back buffer, asks for one repaint and keeps a copy of the buffer for overlays.
void ritaOm(int mode, bool withPlacementPreview);
// What runs at the end of every screen redraw without a placement preview, outside print runs,
// also when the view is not set up yet: the editor rebuilds its grip points there, so that they
// always describe the page the redraw showed. Installed at start-up.
void install_screen_redraw_end(std::function<void()> hook);
bool screenRedrawEndInstalled();

// The redraw of the print outputs (printer, PDF, DXF) onto `out`, the output of
// renderState().outputMode: pictures, texts and graphic objects of the whole page, without the
// screen's paper, grid and selection marks.
void redraw_page_for_output(DeviceOutput& out);

// The screen redraw into `image`, without the repaint request and the backup: what ritaOm
// draws on the screen.
void redraw_page_on_image(QImage& image, bool withPlacementPreview);

// Draws one graphic object in world units on `out`, which receives device units of the output
// renderState().outputMode names. Kinds that are not drawn (anchors, unknown codes) send
// nothing, so they cannot be hit.
void ritaObjekt(DeviceOutput& out, int kind, int x1, int y1, int x2, int y2, int x3, int y3, int lineType);
void ritaObjekt(DeviceOutput& out, const objektRecord& entry);

// Tests one graphic object against the hit test started with start_hit_test (hit_test.h), in
// screen units; true when it is hit.
bool hit_test_objekt(const objektRecord& entry);

// The world area outside which no object can be hit by the running near or touching test on
// the screen: the click point or window widened by the tolerance and by the largest glyph a
// kind draws at a size in pixels. Not bounded for other tests and outputs.
struct HitTestRegion {
    bool bounded = false;
    long long left = 0;
    long long top = 0;
    long long right = 0;
    long long bottom = 0;
};
HitTestRegion hit_test_region();
// The same test with the region computed once for a whole page: objects whose world box lies
// outside it are not hit, without stepping along their geometry.
bool hit_test_objekt(const objektRecord& entry, const HitTestRegion& region);

// Sets the output mode and the pen colour of the screen bitmap by colourChoice: 0 `colour`,
// 1 the selection colour, 2 the edited-object colour, 3 the selection window colour, 10 the
// font support line colour; any other value keeps `current`. Returns the screen colour.
QRgb grafikSettings(int mode, QRgb colour, int colourChoice, QRgb current);

// Converts the project's line types and the sizes of connection graphics into device units of
// the current output, as every redraw does before it draws the graphic objects.
void set_drawing_metrics();

// The grip marks of every active, selected graphic object, text and picture, drawn on `out`.
void draw_selection_marks(DeviceOutput& out);
