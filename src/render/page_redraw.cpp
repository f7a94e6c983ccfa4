// The page redraw in its layers, ritaObjekt per object kind, and the stand-ins for the pictures,
// texts and layout shapes that other parts of the renderer draw.
#include "render/page_redraw.h"

#include "model/editor_state.h"
#include "model/error_service.h"
#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/progress_service.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "platform/startup_timing.h"
#include "platform/stored_color.h"
#include "render/check_display.h"
#include "render/dimension_preview.h"
#include "render/drawing_surface.h"
#include "render/duct_outlines.h"
#include "render/dxf_output.h"
#include "render/edit_pointer.h"
#include "render/font_metrics.h"
#include "render/hit_test.h"
#include "render/interrupted_lines.h"
#include "render/library_object_previews.h"
#include "render/line_primitives.h"
#include "render/list_page_extras.h"
#include "render/navigation_marker.h"
#include "render/open_page_model.h"
#include "render/output_modes.h"
#include "render/pdf_output.h"
#include "render/picture_cache.h"
#include "render/picture_drawing.h"
#include "render/printer_output.h"
#include "render/screen_output.h"
#include "render/selection_marks.h"
#include "render/shape_primitives.h"
#include "render/status_panels.h"
#include "render/text_drawing.h"
#include "render/text_fields.h"
#include "render/transforms.h"

#include <QElapsedTimer>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{

// A 32-bit colour of the settings as an opaque pixel of the back buffer.
QRgb opaque(quint32 color32)
{
    return QRgb(color32 | 0xff000000u);
}

bool isScreenMode(int mode)
{
    return mode == outputMode_screen || mode == outputMode_canvas;
}

void drawStandIn(DeviceOutput& out, const objektRecord& e, int kind)
{
    ritaObjekt(out, kind, e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, 0);
}

// A duct is three entries: the body (kind 217) with the corners, then one with the rotation
// (filID), the duct and label appearance (x1, y1), the height and label height (x2, y2), then one
// with the width (y1) and length (x2). A body without its two data entries is drawn as its
// rectangle.
void draw_kanal_outline(DeviceOutput& out, int index)
{
    const OpenPageState& page = doc().openPage;
    const objektRecord& body = page.e_gfx[index];
    if (index + 2 >= page.objektNasta) {
        drawStandIn(out, body, 217);
        return;
    }
    const objektRecord& look = page.e_gfx[index + 1];
    const objektRecord& size = page.e_gfx[index + 2];
    draw_kanal_outline(out, look.filID, look.x1, look.y1, body.x1, body.y1, body.x2, body.y2, look.x2,
        look.y2, size.y1, size.x2);
}

// A rail's outline (211) is the rectangle between its corners; a rail line (212) runs along x
// when its ends share y, else along y at its first x. Rails leave gaps under the page's gap
// boxes, so that the devices mounted on a rail hide it.
void draw_rail_segments(DeviceOutput& out, int kind, int x1, int y1, int x2, int y2)
{
    if (kind == 211) {
        draw_hline_around_boxes(out, x1, y1, x2);
        draw_vline_around_boxes(out, x2, y1, y2);
        draw_hline_around_boxes(out, x1, y2, x2);
        draw_vline_around_boxes(out, x1, y1, y2);
    } else if (y1 == y2) {
        draw_hline_around_boxes(out, x1, y1, x2);
    } else {
        draw_vline_around_boxes(out, x1, y1, y2);
    }
}

void draw_dimension_line(DeviceOutput& out, int kind, int x1, int y1, int x2, int y2)
{
    DimensionTool& tool = editorState().dimensionTool;
    const DimensionPreview p = dimension_preview_geometry(tool, kind, x1, y1, x2, y2);
    // A new dimension takes the justification its preview shows.
    if (kind == dimensionKind_placing && tool.textAuto)
        tool.textJust = p.textJust;
    draw_dimension_preview(out, tool, kind, x1, y1, x2, y2);
}

bool outputCancelledAfter(int amount);

void draw_list_page_extras(DeviceOutput& out)
{
    // The cell texts of a list page are texts of the page; the miniatures of a table of pages
    // are drawn here, on that page only (a symbol opened in the editor after it shows none). A
    // sheet of miniatures takes long on every output: it steps like the page's objects.
    if (doc().pageSetting.nuSidaTyp == 73)
        draw_list_miniatures(out, [] { return outputCancelledAfter(1); });
}

// Connection graphics 32 to 52: their strokes about device point p.
void drawConnectionGraphic(DeviceOutput& out, int kind, QPoint p, int s)
{
    for (const QLine& l : connection_graphic_strokes(kind, p.x(), p.y(), s))
        out.line(l.x1(), l.y1(), l.x2(), l.y2());
}

// A symbol-editor connection point: a 12-pixel stem from p in direction (ux, uy) with a
// 5-pixel head at its end.
void drawConnectionArrow(DeviceOutput& out, QPoint p, int ux, int uy)
{
    const int tx = p.x() + 12 * ux;
    const int ty = p.y() + 12 * uy;
    out.line(p.x(), p.y(), tx, ty);
    out.line(tx, ty, tx - 5 * ux + 5 * uy, ty - 5 * uy + 5 * ux);
    out.line(tx, ty, tx - 5 * ux - 5 * uy, ty - 5 * uy - 5 * ux);
}

// The directions of the connection point arrows: up, right, down, left.
constexpr int kArrowDx[] = { 0, 1, 0, -1 };
constexpr int kArrowDy[] = { -1, 0, 1, 0 };

// Kind 128: a 5-pixel chevron with its point at p, opening upwards (0), left (1), downwards (2)
// or right (3).
void drawChevron(DeviceOutput& out, QPoint p, int opening)
{
    const int x = p.x();
    const int y = p.y();
    switch (opening) {
    case 0:
    case 2: {
        const int dy = opening == 0 ? -5 : 5;
        out.line(x, y, x - 5, y + dy);
        out.line(x, y, x + 5, y + dy);
        break;
    }
    case 1:
    case 3: {
        const int dx = opening == 1 ? -5 : 5;
        out.line(x, y, x + dx, y - 5);
        out.line(x, y, x + dx, y + 5);
        break;
    }
    default:
        break;
    }
}

// Rectangles and lines with a line type: 12 is drawn plain on the screen and nowhere else.
bool lineTypeShown(int lineType)
{
    return lineType != 12 || isScreenMode(renderState().outputMode);
}

int effectiveLineType(int lineType)
{
    return lineType == 12 ? 0 : lineType;
}

long double worldDistance(int x1, int y1, int x2, int y2)
{
    return std::hypot((long double)(x2 - x1), (long double)(y2 - y1));
}

// The metrics of the primitives in device units of the current output: the project's line
// types, the short dash and the sizes of connection graphics, converted once per redraw.
void setDrawingMetrics()
{
    const projectSetting_Memory& p = doc().projectSetting;
    RenderState& s = renderState();
    LineTypeTables& t = lineTypeTables();
    const bool layoutPage = doc().pageSetting.nuSidaTyp == sidaTyp_layout;
    const long double scale = layoutPage ? s.layoutScale : 1;
    t.layoutPage = layoutPage;
    for (int i = 1; i <= kLineTypeCount; ++i) {
        if (p.line_name[size_t(i)].isEmpty())
            continue;
        t.lineTypeDash1[size_t(i)] = world_to_device_length_f(p.line_type_1[size_t(i)] * scale);
        t.lineTypeGap[size_t(i)] = world_to_device_length_f(p.line_type_break[size_t(i)] * scale);
        t.lineTypeDash2[size_t(i)] = world_to_device_length_f(p.line_type_2[size_t(i)] * scale);
    }
    t.dashedLineDash = world_to_device_length(p.screen_streck_linje_size);
    t.dashedLineGap = world_to_device_length(p.screen_streck_pause_size);
    if (t.dashedLineDash <= 0) {
        t.dashedLineDash = 5;
        t.dashedLineGap = 2;
    }
    s.connMarkerSize = world_to_device_length(p.connection_Point_size);
    s.connDotSize = world_to_device_length(p.printConnectionAsDotSize);
    s.obroundStub = world_to_device_length(p.screen_fast_linje);
    s.obroundRadius = world_to_device_length(p.screen_arc_size);
}

// The paper's corners in world units: the page, or the area inside its margins when they are
// used; on a layout page the frame and margins are scaled to the layout.
QRect paperWorldRect(bool insideMargins)
{
    const pageSetting_Memory& ps = doc().pageSetting;
    const bool layoutPage = ps.nuSidaTyp == sidaTyp_layout;
    auto scaled = [&](int v) { return layoutPage ? round_half_even(v * renderState().layoutScale) : v; };
    const int width = layoutPage ? scaled(ps.headerX) : ps.ritningsHuvudX;
    const int height = layoutPage ? scaled(ps.headerY) : ps.ritningsHuvudY;
    if (!insideMargins || !ps.marginUse)
        return QRect(QPoint(0, 0), QPoint(width, height));
    return QRect(QPoint(scaled(ps.marginLef), scaled(ps.marginTop)),
        QPoint(width - scaled(ps.marginRight), height - scaled(ps.marginBottom)));
}

QRect toDevice(const QRect& world)
{
    return QRect(world_to_device_point(world.left(), world.top()),
        world_to_device_point(world.right(), world.bottom()));
}

// The paper: the page (inside its margins when they are used) in the background colour with
// the page outline in the foreground colour.
void drawPaper(ScreenOutput& out, bool projectView, QRgb background, QRgb foreground)
{
    if (projectView) {
        const QRect paper = toDevice(paperWorldRect(true));
        out.setColor(background);
        // Filled edge to edge: the outline below covers the page's edge.
        fill_rect_interior(out, paper.left() - 1, paper.top() - 1, paper.right() + 1, paper.bottom() + 1);
    }
    const QRect page = toDevice(paperWorldRect(false));
    out.setColor(foreground);
    draw_rect(out, page.left(), page.top(), page.right(), page.bottom(), 0);
}

// The grid: a dot at every multiple of gridStep on the visible part of the surface, drawn only
// when neighbouring dots lie more than 7 pixels apart, which bounds their number at any zoom.
void drawGrid(DeviceOutput& out)
{
    const RenderState& s = renderState();
    const int step = s.gridStep;
    if (world_to_device_length_f(step) <= 7)
        return;
    auto firstMultiple = [step](int v) {
        const int q = v / step;
        return (q * step < v ? q + 1 : q) * step;
    };
    const long double right = s.viewLeftX + device_to_world_length(s.surfaceWidth);
    const long double bottom = s.viewTopY + device_to_world_length(s.surfaceHeight);
    for (long long y = firstMultiple(s.viewTopY); y <= bottom; y += step) {
        const int py = world_to_device_y((long double)y - s.viewTopY);
        for (long long x = firstMultiple(s.viewLeftX); x <= right; x += step)
            out.pixel(world_to_device_x((long double)x - s.viewLeftX), py);
    }
}

// The coordinate origin's cross, when the origin is set.
void drawOrigin(ScreenOutput& out)
{
    const RenderState& s = renderState();
    if (s.coordOriginX <= 0 && s.coordOriginY <= 0)
        return;
    // Stored colour 65535: yellow.
    out.setColor(opaque(StoredColor::toColor32(65535)));
    ritaObjekt(out, 17, s.coordOriginX, s.coordOriginY, 0, 0, 0, 0, 0);
}

// The DXF export and the one-sheet print step the progress window inside a page, let the
// window's cancel button be pressed and stop the layer on cancel: `amount` is the step of the
// entry just drawn. The printer and the PDF export keep their window painted and answering
// inside a page (a list sheet of a large project takes long), but never stop in one; a redraw
// outside a running job does neither.
bool outputCancelledAfter(int amount)
{
    const int mode = renderState().outputMode;
    TutskriftProgress& progress = utskriftProgress();
    if (progress.utskriftTyp == 0)
        return false;
    if (mode == outputMode_printer || mode == outputMode_pdf || mode == outputMode_pdfLayout) {
        progress.holdBars();
        return false;
    }
    if (mode != outputMode_dxf && mode != outputMode_printerFit)
        return false;
    progress.prep1_new_stepIt(amount);
    return progress.jobCancelled();
}

// The graphic objects of the open page from index 0, duct bodies with their outline.
void drawObjects(DeviceOutput& out)
{
    const OpenPageState& page = doc().openPage;
    for (int i = 0; i < page.objektNasta; ++i) {
        const objektRecord& e = page.e_gfx[i];
        if (!e.aktiv)
            continue;
        if (e.typ == 217)
            draw_kanal_outline(out, i);
        else
            ritaObjekt(out, e);
        if (outputCancelledAfter(1))
            return;
    }
}

// The staged entries of an insertion, drawn over the page: connection graphics at the drag
// point, every other kind where it is stored.
void drawPlacementPreview(DeviceOutput& out)
{
    const OpenPageState& page = doc().openPage;
    const QPoint dragPoint = editorState().dragPoint;
    const QPoint drag = dragPoint.x() == -1 ? QPoint(0, 0) : dragPoint;
    for (int i = page.objektNasta; i < page.objektInserted; ++i) {
        const objektRecord& e = page.e_gfx[i];
        if (e.typ >= 32 && e.typ <= 52)
            ritaObjekt(out, e.typ, e.x1 + drag.x(), e.y1 + drag.y(), e.x2, e.y2, e.x3, e.y3, e.lineType);
        else
            ritaObjekt(out, e);
    }
}

// How far, in device pixels, what ritaObjekt sends for an entry can reach beyond the world
// box of the entry's points and radii: glyphs, arrows and crosses of fixed pixel size, the
// connection line's stub and caps, and the dots of dotted line types.
int devicePixelReach()
{
    const RenderState& s = renderState();
    const LineTypeTables& t = lineTypeTables();
    long double dot = 0;
    for (int i = 1; i <= kLineTypeCount; ++i)
        dot = std::max({ dot, std::abs(t.lineTypeDash1[size_t(i)]), std::abs(t.lineTypeDash2[size_t(i)]) });
    const int glyphs = std::max({ 12, s.connMarkerSize, s.connDotSize, s.obroundStub + 2 * s.obroundRadius,
        programSettings().computerSetting.origoPixel });
    return std::max(glyphs, int(dot) + 1);
}

// Kinds drawn about their first point alone, at a size in pixels.
bool drawnAtFirstPoint(int kind)
{
    return kind == -4 || kind == 16 || kind == 17 || (kind >= 32 && kind <= 52) || (kind >= 90 && kind <= 93)
        || (kind >= 120 && kind <= 128);
}

// The world box of the points an entry is drawn from, widened by the radii of its curves and
// the mirrored corners of its arrowheads.
QRect worldBounds(const objektRecord& e)
{
    int left = e.x1;
    int right = e.x1;
    int top = e.y1;
    int bottom = e.y1;
    auto includePoint = [&](int x, int y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    };
    if (!drawnAtFirstPoint(e.typ))
        includePoint(e.x2, e.y2);
    if (e.typ == 18)
        includePoint(e.x3, e.y3);
    // Radii are bounded by the sum of the coordinate differences, which is never less than the
    // distance and needs no floating point.
    auto include = [&](int cx, int cy, int rx, int ry) {
        includePoint(cx - rx, cy - ry);
        includePoint(cx + rx, cy + ry);
    };
    const int dx = std::abs(e.x2 - e.x1);
    const int dy = std::abs(e.y2 - e.y1);
    switch (e.typ) {
    case 3:
    case 4:
    case 9:
        include(e.x1, e.y1, dx, dy);
        break;
    case 5:
        include(e.x1, e.y1, dx + dy, dx + dy);
        break;
    case 8:
        include(e.x1 + (e.x2 - e.x1) / 2, e.y1 + (e.y2 - e.y1) / 2, (dx + dy) / 2 + 1, (dx + dy) / 2 + 1);
        break;
    case 18: {
        const int r = std::abs(e.x1 - e.x3) + std::abs(e.y1 - e.y3);
        include(e.x3, e.y3, r, r);
        break;
    }
    default:
        break;
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Cross-reference texts and the field texts that show a page reference link to their page.
bool linksToPage(const textRecord& t)
{
    return t.refSida > 0 && (t.typ == 12 || t.typ == 15 || (t.typ >= 920 && t.typ <= 923));
}

// The texts of the open page on a print output: PDF and DXF write them through their own
// writers, the printer draws them like the screen.
// Returns false when the output was cancelled inside the layer.
bool drawTextsForOutput(DeviceOutput& out)
{
    const OpenPageState& page = doc().openPage;
    const RenderState& s = renderState();
    const RedrawTargets& targets = redrawTargets();
    for (int i = 0; i < page.textNasta; ++i) {
        const textRecord& t = page.e_txt[i];
        if (!t.Aktiv)
            continue;
        const QString text = page_textObjekt_shownText(i);
        // A text without a height or with no justification (the hidden texts of contact
        // images) is not drawn on the screen, so no output writes it either.
        if (text.isEmpty() || t.Size <= 0 || t.Just < 1 || t.Just > 9)
            continue;
        if (s.outputMode == outputMode_dxf) {
            static_cast<DxfOutput&>(out).text(t.X1, t.Y1, t.Size, t.Just, t.Rot, t.typ, text);
        } else if (s.outputMode == outputMode_pdf || s.outputMode == outputMode_pdfLayout) {
            PdfOutput& pdf = static_cast<PdfOutput&>(out);
            const int height = textObjekt_height(i);
            pdf.text(height, t.Rot, text, t.X1, t.Y1, t.Just);
            if (targets.pdfLinks && linksToPage(t))
                pdf.addTextLink(height, t.Rot, text, t.X1, t.Y1, t.Just, t.refSida, t.refLista, t.refListaID);
        } else {
            textObjekt(out, t.X1, t.Y1, textObjekt_height(i), t.Rot, text, t.Just);
        }
        if (outputCancelledAfter(s.outputMode == outputMode_dxf ? 20 : 1))
            return false;
    }
    return true;
}

// The output a print mode draws on, with its pen set; nullptr when the run set none.
DeviceOutput* targetOutput(int mode)
{
    RedrawTargets& targets = redrawTargets();
    switch (mode) {
    case outputMode_printer:
    case outputMode_printerFit: {
        if (!targets.printer)
            return nullptr;
        const RenderState& s = renderState();
        long double width = doc().projectSetting.print_penSize / s.printScale;
        if (doc().pageSetting.nuSidaTyp == sidaTyp_layout)
            width *= s.layoutScale;
        targets.printer->setPenWidth(round_half_even(width));
        return targets.printer;
    }
    case outputMode_pdf:
    case outputMode_pdfLayout:
        return targets.pdf;
    case outputMode_dxf:
        return targets.dxf;
    default:
        return nullptr;
    }
}

// The whole page is drawn from its top left corner, whatever part the screen shows.
void redrawOnTarget(int mode)
{
    RenderState& s = renderState();
    DeviceOutput* out = targetOutput(mode);
    if (!out)
        return;
    grafikSettings(mode, 0, 0, 0);
    ++s.redrawCount;
    const int viewLeft = s.viewLeftX;
    const int viewTop = s.viewTopY;
    s.viewLeftX = 0;
    s.viewTopY = 0;
    redraw_page_for_output(*out);
    s.viewLeftX = viewLeft;
    s.viewTopY = viewTop;
}

} // namespace

RedrawTargets& redrawTargets()
{
    static RedrawTargets targets;
    return targets;
}

void redraw_page_for_output(DeviceOutput& out)
{
    const OpenPageState& page = doc().openPage;
    const RenderState& s = renderState();
    const bool pdf = s.outputMode == outputMode_pdf || s.outputMode == outputMode_pdfLayout;
    // A printed library object shows what the editor shows of it.
    if (!openSymbibPath.isEmpty() && !pdf && s.outputMode != outputMode_dxf)
        draw_library_object_previews(out);
    for (int i = 0; i < page.bmpNasta; ++i)
        draw_picture(out, i);
    if (page.textNasta > 0 && !drawTextsForOutput(out))
        return;
    if (page.objektNasta > 0) {
        setDrawingMetrics();
        drawObjects(out);
        draw_list_page_extras(out);
    }
    if (pdf)
        static_cast<PdfOutput&>(out).strokePending();
}

QRgb grafikSettings(int mode, QRgb colour, int colourChoice, QRgb current)
{
    renderState().outputMode = mode;
    const computerSettingRecord_Memory& c = programSettings().computerSetting;
    switch (colourChoice) {
    case 0:
        return colour;
    case 1:
        return opaque(c.color32_selection);
    case 2:
        return opaque(c.color32_edit_object);
    case 3:
        return opaque(c.color32_selection_window);
    case 10:
        return opaque(c.color32_font_support_lines);
    default:
        return current;
    }
}

void redraw_page_on_image(QImage& image, bool withPlacementPreview)
{
    const computerSettingRecord_Memory& c = programSettings().computerSetting;
    const QRgb foreground = opaque(c.color32_foreground);
    const QRgb background = opaque(c.color32_background);
    const bool projectView = !doc().projectFolder.isEmpty();
    const bool libraryView = !openSymbibPath.isEmpty();
    const OpenPageState& page = doc().openPage;
    RenderState& s = renderState();
    s.surfaceWidth = image.width();
    s.surfaceHeight = image.height();

    // The surface around the page shows the empty colour when a project is open; where the
    // paper covers the whole surface it is not cleared first, as the paper is drawn over it.
    const bool paperView = projectView && !libraryView;
    if (!paperView || !toDevice(paperWorldRect(true)).contains(image.rect()))
        image.fill(paperView ? opaque(c.color32_empty) : background);
    ScreenOutput out(image, grafikSettings(outputMode_screen, foreground, 0, foreground));

    // 1. Paper, the symbol editor's previews, grid and origin.
    drawPaper(out, projectView && !libraryView, background, foreground);
    if (libraryView)
        draw_library_object_previews(out);
    out.setColor(foreground);
    drawGrid(out);
    drawOrigin(out);

    // 2. Pictures, texts and graphic objects, each layer over the one before.
    out.setColor(foreground);
    for (int i = 0; i < page.bmpNasta; ++i)
        if (page.e_bmp[i].aktiv)
            draw_picture(out, i);
    if (page.textNasta > 0) {
        for (int i = 0; i < page.textNasta; ++i)
            if (page.e_txt[i].Aktiv)
                draw_page_textObjekt(out, i);
    }
    if (page.objektNasta > 0) {
        setDrawingMetrics();
        drawObjects(out);
        draw_list_page_extras(out);
    }
    // The reference cursor shows over the cross-reference texts where this redraw put them.
    refDisplay_update_rects();

    // 3. Selection marks, then the preview of an object being placed.
    out.setColor(grafikSettings(outputMode_screen, foreground, 1, foreground));
    draw_selection_marks(out);
    if (withPlacementPreview) {
        out.setColor(grafikSettings(outputMode_screen, foreground, 3, foreground));
        drawPlacementPreview(out);
    }
}

namespace
{

std::function<void()>& screenRedrawEnd()
{
    static std::function<void()> hook;
    return hook;
}

// The screen redraw proper: nothing before the view is set up and zoomed, nor during a run.
void redrawScreen(bool withPlacementPreview)
{
    const StartupPhaseScope phase(StartupPhase::FirstRedraw);
    RenderState& s = renderState();
    if (s.printingActive || !s.viewSetUp || !s.zoomReady)
        return;
    QElapsedTimer timer;
    timer.start();
    ++s.redrawCount;
    DrawingSurface& surface = drawingSurface();
    if (surface.image().isNull())
        return;
    redraw_page_on_image(surface.image(), withPlacementPreview);
    surface.keepBackup();
    surface.requestRepaint();
    navigationMarker().place();
    s.lastRedrawMs = double(timer.nsecsElapsed()) / 1e6;
}

// A picture the budget of the project's pictures left no room for is named once, after the
// drawing that left it out.
void showPictureBudgetRefusal()
{
    const QString refused = bitmap_cache_take_budget_refusal();
    if (refused.isEmpty())
        return;
    errorMsg().text1 = refused;
    errorMsg().text2 = QString::number(kBitmapCacheMaxBytes >> 20);
    errorMsg().visa(kPictureBudgetError);
}

} // namespace

void install_screen_redraw_end(std::function<void()> hook)
{
    screenRedrawEnd() = std::move(hook);
}

bool screenRedrawEndInstalled()
{
    return bool(screenRedrawEnd());
}

void ritaOm(int mode, bool withPlacementPreview)
{
    RenderState& s = renderState();
    if (!s.keepEditPointer)
        editPointer().hide();
    // The print outputs draw the whole page, whatever the screen's view; the screen waits for
    // its view and for the end of a print run.
    if (mode != outputMode_screen && mode != outputMode_canvas) {
        redrawOnTarget(mode);
        return;
    }
    if (mode != outputMode_screen)
        return;
    // A note in the status bar speaks of the drawing as it was: a new drawing of the page ends
    // it. The drawings of a placing tool's preview leave it, as the tool writes its own there.
    if (!withPlacementPreview)
        statusPanels().setText(kStatusNotePanel, QString());
    redrawScreen(withPlacementPreview);
    if (!withPlacementPreview && !s.printingActive)
        showPictureBudgetRefusal();
    if (!withPlacementPreview && !s.printingActive && screenRedrawEnd())
        screenRedrawEnd()();
}

void ritaObjekt(DeviceOutput& out, const objektRecord& entry)
{
    ritaObjekt(out, entry.typ, entry.x1, entry.y1, entry.x2, entry.y2, entry.x3, entry.y3, entry.lineType);
}

void ritaObjekt(DeviceOutput& out, int kind, int x1, int y1, int x2, int y2, int x3, int y3, int lineType)
{
    const RenderState& s = renderState();
    const QPoint p1 = world_to_device_point(x1, y1);
    switch (kind) {
    case -4:
        out.pixel(p1.x(), p1.y());
        return;
    case 1:
    case 10:
    case 11:
    case 100:
    case 201:
    case 213:
    case 217: {
        const int type = kind == 1 || kind == 10 ? lineType : 0;
        if (!lineTypeShown(type))
            return;
        const QPoint p2 = world_to_device_point(x2, y2);
        if (kind == 1 && x3 == 1)
            fill_rect_interior(out, p1.x(), p1.y(), p2.x(), p2.y());
        else
            draw_rect(out, p1.x(), p1.y(), p2.x(), p2.y(), effectiveLineType(type));
        return;
    }
    case 2:
    case 31: {
        if (!lineTypeShown(lineType))
            return;
        const QPoint p2 = world_to_device_point(x2, y2);
        if (effectiveLineType(lineType) == 0)
            out.line(p1.x(), p1.y(), p2.x(), p2.y());
        else
            draw_patterned_line(out, p1.x(), p1.y(), p2.x(), p2.y(), lineType);
        return;
    }
    case 3:
        draw_ellipse(out, p1.x(), p1.y(), world_to_device_length(std::abs(x2 - x1)),
            world_to_device_length(std::abs(y2 - y1)));
        return;
    case 4:
    case 7:
    case 9: {
        const QPoint p2 = world_to_device_point(x2, y2);
        draw_filled_arrowhead(out, p1.x(), p1.y(), p2.x(), p2.y());
        if (kind == 4)
            draw_filled_arrowhead(out, p1.x(), p1.y(), p2.x(), 2 * p1.y() - p2.y());
        else if (kind == 9)
            draw_filled_arrowhead(out, p1.x(), p1.y(), 2 * p1.x() - p2.x(), p2.y());
        return;
    }
    case 5:
        draw_circle(out, p1.x(), p1.y(), world_to_device_length(worldDistance(x1, y1, x2, y2)));
        return;
    case 8: {
        const QPoint centre = world_to_device_point((x1 + x2) / 2, (y1 + y2) / 2);
        draw_circle(out, centre.x(), centre.y(), world_to_device_length(worldDistance(x1, y1, x2, y2)) / 2);
        return;
    }
    case 16:
        draw_circle(out, p1.x(), p1.y(), 5);
        [[fallthrough]];
    case 17: {
        const int a = kind == 16 ? 4 : programSettings().computerSetting.origoPixel;
        out.line(p1.x() - a, p1.y() - a, p1.x() + a, p1.y() + a);
        out.line(p1.x() - a, p1.y() + a, p1.x() + a, p1.y() - a);
        return;
    }
    case 18: {
        const QPoint p2 = world_to_device_point(x2, y2);
        const QPoint p3 = world_to_device_point(x3, y3);
        draw_arc(out, p1.x(), p1.y(), p2.x(), p2.y(), p3.x(), p3.y(), s.arcOtherWay);
        return;
    }
    case 30: {
        const QPoint p2 = world_to_device_point(x2, y2);
        const LineTypeTables& t = lineTypeTables();
        draw_dashed_axis_line(out, p1.x(), p1.y(), p2.x(), p2.y(), true, t.dashedLineDash, t.dashedLineGap);
        return;
    }
    case 52:
        if (isScreenMode(s.outputMode))
            drawConnectionGraphic(out, 52, p1, s.connMarkerSize);
        return;
    case 53:
    case 54: {
        const QPoint p2 = world_to_device_point(x2, y2);
        draw_obround_line(out, p1.x(), p1.y(), p2.x(), p2.y(), s.obroundStub, s.obroundRadius);
        return;
    }
    case 128:
        drawChevron(out, p1, x2);
        return;
    case 211:
    case 212:
        draw_rail_segments(out, kind, x1, y1, x2, y2);
        return;
    case 220:
    case 227:
    case 237:
        draw_dimension_line(out, kind, x1, y1, x2, y2);
        return;
    default:
        break;
    }
    if (kind >= 32 && kind <= 51) {
        // Junctions print as a dot where the project asks for it; the stubs show the
        // connection's directions when the dot is smaller than the marker.
        const bool asDot = kind >= 36
            && (s.outputMode == outputMode_printer || s.outputMode == outputMode_pdf)
            && doc().projectSetting.printConnectionAsDot == 1;
        if (asDot) {
            draw_disc(out, p1.x(), p1.y(), s.connDotSize);
            if (s.connDotSize < s.connMarkerSize)
                drawConnectionGraphic(out, kind, p1, s.connMarkerSize);
        } else {
            drawConnectionGraphic(out, kind, p1, s.connMarkerSize);
        }
        return;
    }
    if ((kind >= 90 && kind <= 93) || (kind >= 120 && kind <= 127)) {
        const int d = (kind >= 120 ? kind - 120 : kind - 90) % 4;
        drawConnectionArrow(out, p1, kArrowDx[d], kArrowDy[d]);
    }
}

void draw_selection_marks(DeviceOutput& out)
{
    const OpenPageState& page = doc().openPage;
    for (int i = 0; i < page.objektNasta; ++i)
        if (page.e_gfx[i].aktiv && page.e_gfx[i].selekt)
            draw_object_grips(out, i);
    for (int i = 0; i < page.textNasta; ++i)
        if (page.e_txt[i].Aktiv && page.e_txt[i].Selekt)
            draw_textObjekt_marker(out, i);
    for (int i = 0; i < page.bmpNasta; ++i)
        if (page.e_bmp[i].aktiv && page.e_bmp[i].selekt)
            draw_bitmap_grips(out, i);
}

HitTestRegion hit_test_region()
{
    // Only the near and touching tests can rule objects out by their box (the inside test
    // needs the whole geometry), and only on the screen, whose transform is a plain scale from
    // the view's corner.
    HitTestRegion r;
    const RenderState& s = renderState();
    if (s.outputMode != outputMode_screen && s.outputMode != outputMode_canvas)
        return r;
    if (s.hitTestKind != hitTestKind_near && s.hitTestKind != hitTestKind_touching)
        return r;
    const bool near = s.hitTestKind == hitTestKind_near;
    const int margin = devicePixelReach() + kHitToleranceWide + 2;
    const int left = (near ? s.hitTestX1 : std::min(s.hitTestX1, s.hitTestX2)) - margin;
    const int right = (near ? s.hitTestX1 : std::max(s.hitTestX1, s.hitTestX2)) + margin;
    const int top = (near ? s.hitTestY1 : std::min(s.hitTestY1, s.hitTestY2)) - margin;
    const int bottom = (near ? s.hitTestY1 : std::max(s.hitTestY1, s.hitTestY2)) + margin;
    r.bounded = true;
    r.left = (long long)std::floor(s.viewLeftX + device_to_world_length(left));
    r.right = (long long)std::ceil(s.viewLeftX + device_to_world_length(right));
    r.top = (long long)std::floor(s.viewTopY + device_to_world_length(top));
    r.bottom = (long long)std::ceil(s.viewTopY + device_to_world_length(bottom));
    return r;
}

bool hit_test_objekt(const objektRecord& entry, const HitTestRegion& region)
{
    start_hit_test_object();
    // Most objects of a page lie far from the click: their box rules them out without stepping
    // along their geometry.
    if (region.bounded) {
        const QRect w = worldBounds(entry);
        if (w.right() < region.left || w.left() > region.right || w.bottom() < region.top
            || w.top() > region.bottom)
            return renderState().hitTestHit;
    }
    HitTestOutput out;
    ritaObjekt(out, entry);
    return renderState().hitTestHit;
}

bool hit_test_objekt(const objektRecord& entry)
{
    return hit_test_objekt(entry, hit_test_region());
}

void set_drawing_metrics()
{
    setDrawingMetrics();
}
