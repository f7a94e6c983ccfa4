// World-to-device transforms per output mode, the printer's turn, grid snapping and the sine
// and cosine tables.
#include "render/transforms.h"

#include "model/project_document.h"
#include "render/output_modes.h"
#include "render/page_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

std::array<double, 721> sinTable {};
std::array<double, 721> cosTable {};

namespace
{

bool isPrinterMode(int mode)
{
    return mode == outputMode_printer || mode == outputMode_printerFit;
}

// World units per device unit of the current output, for lengths and coordinates.
long double deviceDivisor()
{
    const RenderState& s = renderState();
    switch (s.outputMode) {
    case outputMode_printer:
    case outputMode_printerFit:
        return s.printScale;
    case outputMode_pdf:
    case outputMode_dxf:
        return 1;
    case outputMode_preview:
        return s.skaleraXY;
    case outputMode_pdfLayout:
        return s.layoutScale;
    default:
        return s.zoomFactor;
    }
}

// The preview draws one pixel right of and below the world position, lengths one pixel longer.
int previewShift()
{
    return renderState().outputMode == outputMode_preview ? 1 : 0;
}

int worldToDevice(long double v, long double printOffset)
{
    if (isPrinterMode(renderState().outputMode))
        v += printOffset;
    return round_half_even(v / deviceDivisor()) + previewShift();
}

// The step of a grid snap: q = round(v / step) grid steps; 0 when the step is 0.
long double snapToStep(long double v, int step)
{
    if (step == 0)
        return 0;
    return (long double)round_half_even(v / step) * step;
}

} // namespace

int round_half_even(long double v)
{
    // lrint rounds in the current rounding mode, which is to nearest, halves to even. Unlike
    // nearbyint it need not save and restore the floating-point environment around the
    // rounding, which made every transform of a redraw or hit test several times slower.
    return int(std::lrint(v));
}

int world_to_device_x(long double x)
{
    const RenderState& s = renderState();
    return worldToDevice(x, s.printCentreX - s.printMarginX);
}

int world_to_device_y(long double y)
{
    const RenderState& s = renderState();
    return worldToDevice(y, s.printCentreY - s.printMarginY);
}

int world_to_device_length(long double l)
{
    return round_half_even(l / deviceDivisor()) + previewShift();
}

long double world_to_device_length_f(long double l)
{
    const long double divisor = deviceDivisor();
    const long double scaled = divisor == 1 ? l : l / divisor;
    return scaled + previewShift();
}

long double device_to_world_length(int n)
{
    return n * deviceDivisor();
}

QPoint world_to_device_point(int x, int y)
{
    const RenderState& s = renderState();
    return QPoint(
        world_to_device_x((long double)x - s.viewLeftX), world_to_device_y((long double)y - s.viewTopY));
}

void rotate_printer_points(int& x1, int& y1, int& x2, int& y2)
{
    const RenderState& s = renderState();
    if (!isPrinterMode(s.outputMode) || s.printRotation != -90)
        return;
    const int turnedX1 = s.printSheetWidth - y1;
    const int turnedX2 = s.printSheetWidth - y2;
    y1 = x1;
    y2 = x2;
    x1 = turnedX1;
    x2 = turnedX2;
}

namespace
{

// The right and bottom edges a point may take: the page's, or the view's limits beyond them
// where an object in the symbol editor draws there.
int rightEdge()
{
    return std::max(doc().pageSetting.ritningsHuvudX, view_limits().rightX);
}

int bottomEdge()
{
    return std::max(doc().pageSetting.ritningsHuvudY, view_limits().bottomY);
}

} // namespace

int mouse_x_to_world(int px)
{
    const RenderState& s = renderState();
    const int w = round_half_even(px * s.zoomFactor);
    const long double snapped = snapToStep(w, s.gridStep) + s.viewLeftX;
    return int(std::min<long double>(snapped, rightEdge()));
}

int mouse_y_to_world(int py)
{
    const RenderState& s = renderState();
    const int w = round_half_even(py * s.zoomFactor);
    const long double snapped = snapToStep(w, s.gridStep) + s.viewTopY;
    return int(std::min<long double>(snapped, bottomEdge()));
}

namespace
{

// Snaps v (at most the page size) to the grid; a result left of (above) the view moves one
// step in, one right of (below) the visible edge one step back.
int snapToVisibleGrid(int v, int pageSize, int viewStart, int visibleEnd)
{
    const int step = renderState().gridStep;
    const int s = int(snapToStep(std::min(v, pageSize), step));
    if (s < viewStart)
        return s + step;
    if (s > visibleEnd)
        return s - step;
    return s;
}

} // namespace

int snap_x_to_grid(int x)
{
    const RenderState& s = renderState();
    return snapToVisibleGrid(x, rightEdge(), s.viewLeftX, s.visibleRightX);
}

int snap_y_to_grid(int y)
{
    const RenderState& s = renderState();
    return snapToVisibleGrid(y, bottomEdge(), s.viewTopY, s.visibleBottomY);
}

void make_sincos_tables()
{
    for (int degrees = -360; degrees <= 360; ++degrees) {
        const double radians = degrees * std::numbers::pi / 180.0;
        // Exact values at the quarter turns, so that rotated points stay on the grid.
        const bool quarter = degrees % 90 == 0;
        const int q = ((degrees / 90) % 4 + 4) % 4;
        sinTable[degrees + 360] = quarter ? double((q == 1) - (q == 3)) : std::sin(radians);
        cosTable[degrees + 360] = quarter ? double((q == 0) - (q == 2)) : std::cos(radians);
    }
}
