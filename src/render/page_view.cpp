// The page view: view rectangle, zoom factor, zoom and scroll commands, coordinate origin.
#include "render/page_view.h"

#include "model/editor_state.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "render/drawing_surface.h"
#include "render/output_modes.h"
#include "render/page_view_services.h"
#include "render/library_preview.h"
#include "render/status_panels.h"
#include "render/text_drawing.h"
#include "render/text_fields.h"
#include "render/transforms.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{

// Each wheel notch towards the page shrinks the view to this share of its size.
constexpr long double kWheelZoomShare = 0.8L;

int pageWidth()
{
    return doc().pageSetting.ritningsHuvudX;
}

int pageHeight()
{
    return doc().pageSetting.ritningsHuvudY;
}

// The symbol editor shows one library object on its object area. Its elements may lie outside
// that area (a designation left of a narrow symbol, a text moved off it), so its view reaches
// everything the object draws.
bool symbolEditorView()
{
    return !openSymbibPath.isEmpty() && doc().pageSetting.nuSidaTyp == 64;
}

// v rounded away from the area to whole grid steps, so that the view's edges stay on the grid.
int floorToStep(int v, int step)
{
    const int q = v / step;
    return (q * step > v ? q - 1 : q) * step;
}

int ceilToStep(int v, int step)
{
    const int q = v / step;
    return (q * step < v ? q + 1 : q) * step;
}

// The object area widened by the box of every active entry of the open library object.
ViewRect drawingLimits()
{
    const OpenPageState& p = doc().openPage;
    PreviewExtent extent;
    preview_extent(extent, 1, 0, 0, pageWidth(), pageHeight());
    for (int i = 0; i < p.objektNasta; ++i) {
        const objektRecord& e = p.e_gfx[i];
        if (!e.aktiv)
            continue;
        // Shapes reach over both points; every other entry stands at its first point.
        if ((e.typ >= 1 && e.typ <= 9) || e.typ == 18 || e.typ == 201)
            preview_extent(extent, e.typ, e.x1, e.y1, e.x2, e.y2);
        else
            preview_extent(extent, 1, e.x1, e.y1, e.x1, e.y1);
    }
    for (int i = 0; i < p.textNasta; ++i) {
        const textRecord& t = p.e_txt[i];
        if (!t.Aktiv)
            continue;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        preview_text_box(t.X1, t.Y1, t.Rot, t.Just, textObjekt_height(i), get_textObjekt_text(i), x1, y1, x2, y2);
        preview_extent(extent, 1, x1, y1, x2, y2);
    }
    for (int i = 0; i < p.bmpNasta; ++i) {
        const bmpRecord& b = p.e_bmp[i];
        if (b.aktiv)
            preview_extent(extent, 1, b.x1, b.y1, b.x1 + b.xSize, b.y1 + b.ySize);
    }
    const int step = std::max(renderState().gridStep, 1);
    return { floorToStep(extent.minX, step), floorToStep(extent.minY, step), ceilToStep(extent.maxX, step),
        ceilToStep(extent.maxY, step) };
}

// v kept within lo..hi.
int keptIn(int v, int lo, int hi)
{
    return std::clamp(v, lo, std::max(lo, hi));
}

ViewRect currentView()
{
    const RenderState& s = renderState();
    return { s.viewLeftX, s.viewTopY, s.viewRightX, s.viewBottomY };
}

void setView(const ViewRect& v)
{
    RenderState& s = renderState();
    s.viewLeftX = v.leftX;
    s.viewTopY = v.topY;
    s.viewRightX = v.rightX;
    s.viewBottomY = v.bottomY;
}

bool sameView(const ViewRect& a, const ViewRect& b)
{
    return a.leftX == b.leftX && a.topY == b.topY && a.rightX == b.rightX && a.bottomY == b.bottomY;
}

void forget_drag_point()
{
    // The preview on the surface belonged to the old view: the next move draws it again.
    EditorState& s = editorState();
    s.dragPoint.setX(-1);
    s.lastShownPoint = QPoint(-1, -1);
}

// Every view change ends the same way: new scale, a redraw, and a pause before the next mouse
// move is handled (it is replayed then, so that the cursor displays follow the new view).
void viewChanged()
{
    rescale_view();
    ritaOm(outputMode_screen, 0);
    start_timer_moveOK();
}

// The edge `pixels` surface pixels after `start`, at most `limit`.
int visibleEdge(int pixels, int start, int limit)
{
    const long double edge = std::nearbyint(pixels * renderState().zoomFactor) + start;
    return int(std::min<long double>(edge, limit));
}

// The range of one scroll bar over a view from viewStart to viewEnd within limitStart to
// limitEnd; positions count grid steps from limitStart.
ScrollBarRange scrollRange(int viewStart, int viewEnd, int limitStart, int limitEnd)
{
    if (viewStart == limitStart && viewEnd == limitEnd)
        return {};
    const int step = std::max(renderState().gridStep, 1);
    const int pageStep = std::max((viewEnd - viewStart) / step, 1);
    return { true, std::max((limitEnd - limitStart) / step - pageStep, 0), pageStep, (viewStart - limitStart) / step };
}

// Moves the view along one axis to `position` grid steps from limitStart, keeping it within the
// limits; false when it did not move.
bool scrollTo(int position, const ScrollBarRange& range, int limitStart, int& viewStart, int& viewEnd)
{
    if (!range.enabled)
        return false;
    const int step = std::max(renderState().gridStep, 1);
    position = std::clamp(position, 0, range.maximum);
    const int start = limitStart + position * step;
    const int end = limitStart + (position + range.pageStep) * step;
    if (start == viewStart && end == viewEnd)
        return false;
    forget_drag_point();
    viewStart = start;
    viewEnd = end;
    viewChanged();
    return true;
}

// One axis of a zoom about a fixed point: the new start so that `pixel` keeps showing the world
// point it shows now, with the view's new size kept within limitStart to limitEnd.
int zoomStartAbout(int pixel, int viewStart, int newSize, int limitStart, int limitEnd, long double newZoom)
{
    const long double world = viewStart + pixel * renderState().zoomFactor;
    const long double start = world - pixel * newZoom;
    return int(std::clamp<long double>(
        std::nearbyint(start), limitStart, std::max(limitEnd - newSize, limitStart)));
}

} // namespace

PageViewState& pageView()
{
    static PageViewState state;
    return state;
}

ViewRect view_limits()
{
    if (symbolEditorView())
        return drawingLimits();
    return { 0, 0, pageWidth(), pageHeight() };
}

namespace
{

// The library objects the symbol editor draws on: every kind with graphics of its own.
bool editableLibraryObject(qint32 typ)
{
    return typ == 80 || (typ >= 140 && typ <= 145) || typ == 148 || typ == 149 || typ == 158 || typ == 160
        || typ == 162 || typ == 164 || typ == 194 || typ == 198 || typ == 199 || typ == 200;
}

} // namespace

void setup_page_view(int pageType)
{
    if (pageType == 64 || pageType == 65)
        doc().pageSetting.nuSidaTyp = 64;
    setView(view_limits());
    pageView().rememberedView = ViewRect();
    pageActive = (pageType >= 1 && pageType <= 19) || pageType == 60 || (pageType >= 70 && pageType <= 79)
        || ((pageType == 64 || pageType == 65) && editableLibraryObject(openSymbibObjectType));
    doc().announcePageViewChanged();
    renderState().viewSetUp = true;
    rescale_view();
}

void rescale_view()
{
    RenderState& s = renderState();
    if (!s.viewSetUp)
        return;
    s.zoomReady = false;
    const long double w = std::abs((long double)s.viewRightX - s.viewLeftX);
    const long double h = std::abs((long double)s.viewBottomY - s.viewTopY);
    // The factor maps the view onto the pixel steps between the surface's first and last pixel;
    // a surface one pixel wide or high has no such step and counts as one, so that the factor
    // stays finite.
    const long double fx = w / std::max(s.surfaceWidth - 1, 1);
    const long double fy = h / std::max(s.surfaceHeight - 1, 1);
    // The axis that needs more world units per pixel decides, so that the whole view fits.
    s.zoomFactor = (fx == 0 || h / fx > s.surfaceHeight) ? fy : fx;
    if (s.zoomFactor == 0)
        s.zoomFactor = 1e-07L;
    s.zoomReady = true;
    const ViewRect limits = view_limits();
    s.visibleRightX = visibleEdge(s.surfaceWidth, s.viewLeftX, limits.rightX);
    s.visibleBottomY = visibleEdge(s.surfaceHeight, s.viewTopY, limits.bottomY);
}

void resize_page_view(int width, int height)
{
    drawingSurface().resize(width, height);
    renderState().surfaceWidth = drawingSurface().width();
    renderState().surfaceHeight = drawingSurface().height();
    rescale_view();
    if (renderState().viewSetUp)
        ritaOm(outputMode_screen, 0);
}

void remember_view()
{
    pageView().rememberedView = currentView();
}

ViewRect shown_view()
{
    return currentView();
}

void show_view(const ViewRect& view)
{
    const ViewRect l = view_limits();
    const ViewRect kept { keptIn(view.leftX, l.leftX, l.rightX), keptIn(view.topY, l.topY, l.bottomY),
        keptIn(view.rightX, l.leftX, l.rightX), keptIn(view.bottomY, l.topY, l.bottomY) };
    if (kept.rightX <= kept.leftX || kept.bottomY <= kept.topY || sameView(kept, currentView()))
        return;
    setView(kept);
    viewChanged();
}

void zoom_e()
{
    forget_drag_point();
    const ViewRect whole = view_limits();
    if (sameView(currentView(), whole))
        return;
    remember_view();
    setView(whole);
    viewChanged();
}

void zoom_in()
{
    forget_drag_point();
    ViewRect v = currentView();
    const int step = renderState().gridStep;
    const bool remembered = v.rightX - v.leftX > 2 * step || v.bottomY - v.topY > 2 * step;
    if (remembered)
        remember_view();
    const ViewRect before = v;
    const int dx = (v.rightX - v.leftX) / 10;
    const int dy = (v.bottomY - v.topY) / 10;
    v = { v.leftX + dx, v.topY + dy, v.rightX - dx, v.bottomY - dy };
    if (v.rightX - v.leftX <= 0) {
        const ViewRect& previous = pageView().rememberedView;
        v = previous.leftX >= 0 ? previous : before;
    }
    setView(v);
    viewChanged();
}

void zoom_out()
{
    forget_drag_point();
    remember_view();
    const ViewRect v = currentView();
    // At least one world unit, so that a view narrower than ten units still grows.
    const int dx = std::max((v.rightX - v.leftX) / 10, 1);
    const int dy = std::max((v.bottomY - v.topY) / 10, 1);
    const ViewRect l = view_limits();
    setView({ keptIn(v.leftX - dx, l.leftX, l.rightX), keptIn(v.topY - dy, l.topY, l.bottomY),
        keptIn(v.rightX + dx, l.leftX, l.rightX), keptIn(v.bottomY + dy, l.topY, l.bottomY) });
    viewChanged();
}

void zoom_last()
{
    PageViewState& state = pageView();
    if (state.rememberedView.leftX < 0)
        return;
    const ViewRect shown = currentView();
    setView(state.rememberedView);
    state.rememberedView = shown;
    viewChanged();
}

void zoom_in_at_mouse(int px, int py)
{
    if (!renderState().zoomReady)
        return;
    const ViewRect v = currentView();
    const int newWidth = int(std::nearbyint((v.rightX - v.leftX) * kWheelZoomShare));
    const int newHeight = int(std::nearbyint((v.bottomY - v.topY) * kWheelZoomShare));
    // No closer than two grid steps across.
    const int minimum = 2 * renderState().gridStep;
    if (newWidth <= minimum || newHeight <= minimum)
        return;
    forget_drag_point();
    remember_view();
    const long double newZoom = renderState().zoomFactor * kWheelZoomShare;
    const ViewRect l = view_limits();
    const int left = zoomStartAbout(px, v.leftX, newWidth, l.leftX, l.rightX, newZoom);
    const int top = zoomStartAbout(py, v.topY, newHeight, l.topY, l.bottomY, newZoom);
    setView({ left, top, left + newWidth, top + newHeight });
    viewChanged();
}

ScrollBarRange horizontal_scroll_range()
{
    const RenderState& s = renderState();
    const ViewRect l = view_limits();
    return scrollRange(s.viewLeftX, s.viewRightX, l.leftX, l.rightX);
}

ScrollBarRange vertical_scroll_range()
{
    const RenderState& s = renderState();
    const ViewRect l = view_limits();
    return scrollRange(s.viewTopY, s.viewBottomY, l.topY, l.bottomY);
}

bool scroll_view_x(int position)
{
    RenderState& s = renderState();
    return scrollTo(position, horizontal_scroll_range(), view_limits().leftX, s.viewLeftX, s.viewRightX);
}

bool scroll_view_y(int position)
{
    RenderState& s = renderState();
    return scrollTo(position, vertical_scroll_range(), view_limits().topY, s.viewTopY, s.viewBottomY);
}

bool set_coordOrigin_at_pixel(int px, int py)
{
    const RenderState& s = renderState();
    if (px < 0 || py < 0 || px >= s.surfaceWidth || py >= s.surfaceHeight)
        return false;
    renderState().coordOriginX = mouse_x_to_world(px);
    renderState().coordOriginY = mouse_y_to_world(py);
    forget_drag_point();
    ritaOm(outputMode_screen, 0);
    start_timer_moveOK();
    return true;
}

QPoint coord_origin()
{
    return { renderState().coordOriginX, renderState().coordOriginY };
}

void mnu_origoReset()
{
    if (coord_origin() == QPoint(0, 0))
        return;
    renderState().coordOriginX = 0;
    renderState().coordOriginY = 0;
    forget_drag_point();
    ritaOm(outputMode_screen, 0);
    start_timer_moveOK();
}

QPoint track_cursor(int px, int py)
{
    PageViewState& v = pageView();
    if (!renderState().zoomReady)
        return { -1, -1 };
    const QPoint world(mouse_x_to_world(px), mouse_y_to_world(py));
    if (world != v.cursorWorld) {
        v.cursorWorld = world;
        show_cursor_coordinates(world.x(), world.y());
    }
    return world;
}
