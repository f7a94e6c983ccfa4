// The page view: view rectangle, zoom factor, zoom and scroll commands, coordinate origin.
#include "render/page_view.h"

#include "model/editor_state.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "render/drawing_surface.h"
#include "render/output_modes.h"
#include "render/page_view_services.h"
#include "render/status_panels.h"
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

// The edge `pixels` surface pixels after `start`, at most the page size.
int visibleEdge(int pixels, int start, int pageSize)
{
    const long double edge = std::nearbyint(pixels * renderState().zoomFactor) + start;
    return int(std::min<long double>(edge, pageSize));
}

// The range of one scroll bar over a view from viewStart to viewEnd on a page of pageSize.
ScrollBarRange scrollRange(int viewStart, int viewEnd, int pageSize)
{
    if (viewStart == 0 && viewEnd == pageSize)
        return {};
    const int step = std::max(renderState().gridStep, 1);
    const int pageStep = std::max((viewEnd - viewStart) / step, 1);
    return { true, std::max(pageSize / step - pageStep, 0), pageStep, viewStart / step };
}

// Moves the view along one axis to `position` grid steps, keeping it on the page; false when
// it did not move.
bool scrollTo(int position, const ScrollBarRange& range, int& viewStart, int& viewEnd)
{
    if (!range.enabled)
        return false;
    const int step = std::max(renderState().gridStep, 1);
    position = std::clamp(position, 0, range.maximum);
    const int start = position * step;
    const int end = (position + range.pageStep) * step;
    if (start == viewStart && end == viewEnd)
        return false;
    forget_drag_point();
    viewStart = start;
    viewEnd = end;
    viewChanged();
    return true;
}

// One axis of a zoom about a fixed point: the new start so that `pixel` keeps showing the world
// point it shows now, with the view's new size kept on the page.
int zoomStartAbout(int pixel, int viewStart, int newSize, int pageSize, long double newZoom)
{
    const long double world = viewStart + pixel * renderState().zoomFactor;
    const long double start = world - pixel * newZoom;
    return int(std::clamp<long double>(std::nearbyint(start), 0, std::max(pageSize - newSize, 0)));
}

} // namespace

PageViewState& pageView()
{
    static PageViewState state;
    return state;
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
    setView({ 0, 0, pageWidth(), pageHeight() });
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
    s.visibleRightX = visibleEdge(s.surfaceWidth, s.viewLeftX, pageWidth());
    s.visibleBottomY = visibleEdge(s.surfaceHeight, s.viewTopY, pageHeight());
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
    const ViewRect kept { std::clamp(view.leftX, 0, pageWidth()), std::clamp(view.topY, 0, pageHeight()),
        std::clamp(view.rightX, 0, pageWidth()), std::clamp(view.bottomY, 0, pageHeight()) };
    if (kept.rightX <= kept.leftX || kept.bottomY <= kept.topY || sameView(kept, currentView()))
        return;
    setView(kept);
    viewChanged();
}

void zoom_e()
{
    forget_drag_point();
    const ViewRect whole { 0, 0, pageWidth(), pageHeight() };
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
    setView({ std::clamp(v.leftX - dx, 0, pageWidth()), std::clamp(v.topY - dy, 0, pageHeight()),
        std::clamp(v.rightX + dx, 0, pageWidth()), std::clamp(v.bottomY + dy, 0, pageHeight()) });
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
    const int left = zoomStartAbout(px, v.leftX, newWidth, pageWidth(), newZoom);
    const int top = zoomStartAbout(py, v.topY, newHeight, pageHeight(), newZoom);
    setView({ left, top, left + newWidth, top + newHeight });
    viewChanged();
}

ScrollBarRange horizontal_scroll_range()
{
    const RenderState& s = renderState();
    return scrollRange(s.viewLeftX, s.viewRightX, pageWidth());
}

ScrollBarRange vertical_scroll_range()
{
    const RenderState& s = renderState();
    return scrollRange(s.viewTopY, s.viewBottomY, pageHeight());
}

bool scroll_view_x(int position)
{
    RenderState& s = renderState();
    return scrollTo(position, horizontal_scroll_range(), s.viewLeftX, s.viewRightX);
}

bool scroll_view_y(int position)
{
    RenderState& s = renderState();
    return scrollTo(position, vertical_scroll_range(), s.viewTopY, s.viewBottomY);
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
