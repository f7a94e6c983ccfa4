// The mouse move of the drawing area: snapping, status texts, panning and the tool previews,
// drawn over the copy of the page that the last redraw kept.
#include "editor/tool_preview.h"

#include "editor/grips.h"
#include "editor/symbol_editor_points.h"
#include "model/editor_state.h"
#include "model/language_texts.h"
#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "platform/stored_color.h"
#include "render/check_display.h"
#include "render/drawing_surface.h"
#include "render/label_text.h"
#include "render/open_page_model.h"
#include "render/output_modes.h"
#include "render/page_redraw.h"
#include "render/page_view.h"
#include "render/page_view_services.h"
#include "render/picture_drawing.h"
#include "render/screen_output.h"
#include "render/status_panels.h"
#include "render/text_drawing.h"
#include "render/text_fields.h"
#include "render/transforms.h"

#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace
{

QRgb opaque(quint32 color32)
{
    return QRgb(color32 | 0xff000000u);
}

bool isTwoPointPreview(int mode)
{
    return (mode >= 1 && mode <= 3) || mode == 5 || mode == 7 || mode == 8 || mode == 10 || mode == 11
        || mode == 100 || mode == 201 || mode == 53 || mode == 54;
}

// A further arrow or a chain end of a dimension is dragged.
bool isDimensionPartDrag(int m)
{
    return m == 231 || m == 241 || m == 235 || m == 236 || m == 245 || m == 246;
}

// The main text of the dimension whose text is dragged (tool 228); nullptr when the grabbed
// object is no dimension with a text.
const textRecord* draggedDimensionText()
{
    const OpenPageState& p = doc().openPage;
    const int g = editorState().grabbedObject;
    if (!p.e_gfx.inRange(g) || !p.e_txt.inRange(p.e_gfx[g].y2))
        return nullptr;
    return &p.e_txt[p.e_gfx[g].y2];
}

// The tool modes whose drag point follows the pointer.
bool followsPointer(int m)
{
    return (m >= 1 && m <= 3) || (m >= 5 && m <= 8) || m == 10 || m == 11 || m == 16 || (m >= 18 && m <= 21)
        || m == 23 || (m >= 32 && m <= 54) || (m >= 90 && m <= 93) || m == 100 || (m >= 120 && m <= 128)
        || m == 168 || m == 169 || m == 200 || m == 201 || (m >= 205 && m <= 207) || m == 210 || m == 214
        || m == 215 || (m >= 217 && m <= 220) || m == 227 || m == 228 || m == 232 || m == 237 || m == 253;
}

// What the previews drew since the page copy was last put back, in surface pixels: a preview
// only puts back these parts, not the whole page. `whole` when the extent is not known.
struct PreviewDamage {
    bool whole = true;
    std::vector<QRect> rects;
};
PreviewDamage& previewDamage()
{
    static PreviewDamage damage;
    return damage;
}

// Draws on the surface and notes the extent of what it drew; texts and pictures, whose
// extent it does not measure, mark the whole surface.
class DamageTrackingOutput : public DeviceOutput
{
public:
    DamageTrackingOutput(ScreenOutput& out, PreviewDamage& damage)
        : m_out(out)
        , m_damage(damage)
    {
    }
    ~DamageTrackingOutput() override
    {
        if (!m_bounds.isNull())
            m_damage.rects.push_back(m_bounds);
    }
    void line(int x1, int y1, int x2, int y2) override
    {
        m_out.line(x1, y1, x2, y2);
        note(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized());
    }
    void pixel(int x, int y) override
    {
        m_out.pixel(x, y);
        note(QRect(x, y, 1, 1));
    }
    void fillPixel(int x, int y) override
    {
        m_out.fillPixel(x, y);
        note(QRect(x, y, 1, 1));
    }
    bool fillsStepAt(int x, int y) const override { return m_out.fillsStepAt(x, y); }
    void image(const QRect& target, const QImage& picture) override
    {
        m_out.image(target, picture);
        m_damage.whole = true;
    }
    void text(int x, int y, int rotation, const QString& line, const QFont& font) override
    {
        m_out.text(x, y, rotation, line, font);
        m_damage.whole = true;
    }

private:
    void note(const QRect& r) { m_bounds = m_bounds.isNull() ? r : m_bounds.united(r); }
    ScreenOutput& m_out;
    PreviewDamage& m_damage;
    QRect m_bounds;
};

// Puts the page copy back where the previews drew since the last time: nothing of an earlier
// preview stays. False when there is no copy of the surface's size.
bool restorePageCopy()
{
    DrawingSurface& surface = drawingSurface();
    QImage& image = surface.image();
    const QImage& copy = surface.backup();
    if (copy.isNull() || copy.size() != image.size() || copy.format() != image.format())
        return false;
    PreviewDamage& damage = previewDamage();
    // Bytes are copied rather than the image assigned: sharing the copy's buffer would detach
    // it again on the first pixel written.
    if (damage.whole) {
        std::memcpy(image.bits(), copy.constBits(), size_t(copy.sizeInBytes()));
    } else {
        for (const QRect& r : damage.rects) {
            const QRect c = r.intersected(image.rect());
            for (int y = c.top(); y <= c.bottom(); ++y)
                std::memcpy(image.scanLine(y) + c.left() * 4, copy.constScanLine(y) + c.left() * 4,
                    size_t(c.width()) * 4);
        }
    }
    damage = { false, {} };
    return true;
}

// A world length as the distance texts show it: millimetres, a blank and the project unit.
QString length(long double world)
{
    return millimetre_text(world) + u' ' + projectUnitText;
}

QString langText(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

// The distance text of a dragged dimension part: the distances its texts show as they follow the
// pointer, each with its word. An arrow of the look that measures both ways has two texts (to
// the part before it and to the part after it); a chain's start handle shows the segment after
// it, its end handle the dimension's length.
QString dimensionDragDistanceText(int mode)
{
    const OpenPageState& p = doc().openPage;
    QStringList distances;
    for (const DimensionDragText& d : editorState().dimensionDragTexts) {
        if (p.e_txt.inRange(d.text))
            distances << p.e_txt[d.text].Text[0] + u' ' + projectUnitText;
    }
    if (distances.isEmpty())
        return {};
    if (mode == 235 || mode == 245)
        return langText(4238) + u' ' + distances[0];
    if (mode == 236 || mode == 246)
        return langText(4239) + u' ' + distances[0];
    if (distances.size() > 1)
        return langText(4236) + u' ' + distances[0] + QStringLiteral("   ") + langText(4237) + u' ' + distances[1];
    return langText(4235) + u' ' + distances[0];
}

// The staged entries of a placement (tool modes 20, 21) or the moved entries (23), shifted
// by the drag point.
void drawShifted(DeviceOutput& out, bool staged, QPoint at)
{
    const OpenPageState& p = doc().openPage;
    const int first = staged ? p.objektNasta : p.objektStart;
    const int end = staged ? p.objektInserted : p.objektNasta;
    for (int i = first; i < end; ++i) {
        objektRecord e = p.e_gfx[i];
        if (e.typ <= 0 || (!staged && !e.move))
            continue;
        e.x1 += at.x();
        e.y1 += at.y();
        const bool onePoint = (e.typ >= 32 && e.typ <= 52) || e.typ == 128;
        if (!onePoint) {
            e.x2 += at.x();
            e.y2 += at.y();
        }
        if (e.typ == 18) {
            e.x3 += at.x();
            e.y3 += at.y();
        }
        ritaObjekt(out, e);
    }
    // The texts follow the pointer too, so that a text does not vanish until the drop. Staged:
    // every text with a kind, a free text of a layout page placed with its symbol at the page's
    // scale. Moved: free texts, designation texts and the names of connection points; a free
    // text of a layout page at the page's scale.
    const bool scaledFreeTexts
        = editorState().toolMode == 21 && doc().pageSetting.nuSidaTyp == sidaTyp_layout;
    const int textEnd = staged ? p.textInserted : p.textNasta;
    for (int i = staged ? p.textNasta : p.textStart; i < textEnd && p.e_txt.inRange(i); ++i) {
        const textRecord& t = p.e_txt[i];
        int height = t.Size;
        if (staged) {
            if (t.typ == 0)
                continue;
            if (t.typ == 1 && scaledFreeTexts)
                height = round_half_even(t.Size * renderState().layoutScale);
        } else {
            const bool lifted = (t.typ >= 1 && t.typ <= 5 && t.typ != 2) || (t.typ >= 90 && t.typ <= 93)
                || (t.typ >= 120 && t.typ <= 123);
            if (!t.Move || !lifted)
                continue;
            height = textObjekt_height(i);
        }
        textObjekt(out, t.X1 + at.x(), t.Y1 + at.y(), height, t.Rot, get_textObjekt_fieldText(i), t.Just);
    }
    // Pictures as the outline of their frame, turned about their corner: the staged ones of
    // their shown size (a picture of a placed object only once it is locked to it), the moved
    // ones of their real size.
    const int pictureEnd = staged ? p.bmpInserted : p.bmpNasta;
    for (int i = staged ? p.bmpNasta : p.bmpStart; i < pictureEnd && p.e_bmp.inRange(i); ++i) {
        const bmpRecord& b = p.e_bmp[i];
        const bool drawn
            = staged ? b.refID == 0 || (b.typ == 12 && b.lock) : b.move && (b.typ == 11 || b.typ == 12);
        if (!drawn)
            continue;
        const QRect r = picture_rect(b.x1 + at.x(), b.y1 + at.y(), staged ? b.xSize : b.xVerkligSize,
            staged ? b.ySize : b.yVerkligSize, b.rot, true);
        ritaObjekt(out, 1, r.left(), r.top(), r.left() + r.width(), r.top() + r.height(), 0, 0, 0);
    }
}

// The dragged parts of a dimension at the pointer, and the texts that follow it.
void drawDimensionPartDrag(DeviceOutput& out, int m, QPoint at)
{
    const EditorState& s = editorState();
    const OpenPageState& p = doc().openPage;
    const bool horizontal = m == 231 || m == 235 || m == 236;
    const qint32 c = horizontal ? at.x() : at.y();
    for (const DimensionDragEntry& d : s.dimensionDragEntries) {
        if (!p.e_gfx.inRange(d.entry))
            continue;
        objektRecord e = p.e_gfx[d.entry];
        if (d.first)
            (horizontal ? e.x1 : e.y1) += c;
        if (d.second)
            (horizontal ? e.x2 : e.y2) += c;
        ritaObjekt(out, e);
    }
    for (const DimensionDragText& d : s.dimensionDragTexts) {
        if (!p.e_txt.inRange(d.text))
            continue;
        const textRecord& t = p.e_txt[d.text];
        textObjekt(out, t.X1, t.Y1, t.Size, t.Rot, t.Text[0], t.Just);
    }
}

// A dragged text (a black box's text block or a layout symbol's text) at the pointer; with
// `chain` the texts chained to it (through FilID, until 0) come along, each at its own place
// moved as far as the text.
void drawDraggedText(DeviceOutput& out, bool chain, QPoint at)
{
    const OpenPageState& p = doc().openPage;
    const int g = editorState().grabbedObject;
    if (!p.e_txt.inRange(g) || g >= p.textNasta)
        return;
    const textRecord& grabbed = p.e_txt[g];
    const auto draw = [&](int i, QPoint to) {
        const textRecord& t = p.e_txt[i];
        textObjekt(out, to.x(), to.y(), t.Size, t.Rot, get_textObjekt_fieldText(i), t.Just);
    };
    draw(g, at);
    if (!chain)
        return;
    const QPoint shift = at - QPoint(grabbed.X1, grabbed.Y1);
    // The step bound stops a chain that loops.
    for (int c = grabbed.FilID, steps = 0; c > 0 && c < p.textNasta && steps < p.textNasta;
         c = p.e_txt[c].FilID, ++steps)
        draw(c, QPoint(p.e_txt[c].X1, p.e_txt[c].Y1) + shift);
}

// A rail (214 along x, 215 along y) or duct (218, 219) whose end is dragged: from the fixed end
// at `from` to the pointer at `to`; a rail takes its parts along.
void drawDraggedRailOrDuctEnd(DeviceOutput& out, int m, QPoint from, QPoint to)
{
    const OpenPageState& p = doc().openPage;
    const int g = editorState().grabbedObject;
    if (from.x() == -1 || !p.e_gfx.inRange(g) || g >= p.objektNasta)
        return;
    const bool alongX = m == 214 || m == 218;
    const auto stretched = [&](objektRecord e) {
        (alongX ? e.x1 : e.y1) = alongX ? from.x() : from.y();
        (alongX ? e.x2 : e.y2) = alongX ? to.x() : to.y();
        return e;
    };
    if (m == 218 || m == 219) {
        const objektRecord e = stretched(p.e_gfx[g]);
        ritaObjekt(out, 217, e.x1, e.y1, e.x2, e.y2, 0, 0, 0);
        return;
    }
    ritaObjekt(out, stretched(p.e_gfx[g]));
    for (int i = g + 2; i < p.objektNasta && p.e_gfx[i].refID == g && p.e_gfx[i].typ == 212; ++i)
        ritaObjekt(out, stretched(p.e_gfx[i]));
}

void drawToolShape(DeviceOutput& out)
{
    const EditorState& s = editorState();
    const int m = s.toolMode;
    const QPoint a = s.dragStart;
    const QPoint b = s.dragPoint;
    if (b.x() == -1)
        return;
    if (isTwoPointPreview(m)) {
        if (a.x() == -1)
            return;
        ritaObjekt(out, m, a.x(), a.y(), b.x(), b.y(), 0, 0, 0);
        if (m == 5 || m == 8)
            ritaObjekt(out, 2, a.x(), a.y(), b.x(), b.y(), 0, 0, 0);
    } else if (m == 18) {
        if (a.x() == -1)
            return;
        if (s.arcPoint.x() == -1) {
            ritaObjekt(out, 5, a.x(), a.y(), b.x(), b.y(), 0, 0, 0);
            ritaObjekt(out, 2, a.x(), a.y(), b.x(), b.y(), 0, 0, 0);
        } else {
            ritaObjekt(out, 18, s.arcPoint.x(), s.arcPoint.y(), b.x(), b.y(), a.x(), a.y(), 0);
            ritaObjekt(out, 2, a.x(), a.y(), s.arcPoint.x(), s.arcPoint.y(), 0, 0, 0);
            ritaObjekt(out, 2, a.x(), a.y(), b.x(), b.y(), 0, 0, 0);
        }
    } else if (m == 6) {
        const OpenPageState& p = doc().openPage;
        if (!p.e_txt.inRange(p.textNasta))
            return;
        const textRecord& t = p.e_txt[p.textNasta];
        textObjekt(out, b.x(), b.y(), t.Size, t.Rot, t.Text[0], t.Just);
    } else if (m == 16 || (m >= 32 && m <= 52) || (m >= 90 && m <= 93) || (m >= 120 && m <= 127)) {
        ritaObjekt(out, m, b.x(), b.y(), 0, 0, 0, 0, 0);
    } else if (isDimensionPartDrag(m)) {
        drawDimensionPartDrag(out, m, b);
    } else if (m == 220 || m == 227 || m == 237) {
        if (a.x() != -1)
            ritaObjekt(out, m, a.x(), a.y(), b.x(), b.y(), 0, 0, 0);
    } else if (m == 228) {
        // A dimension's main text dragged: the text, hidden at its place, at the pointer.
        if (const textRecord* t = draggedDimensionText())
            textObjekt(out, b.x(), b.y(), t->Size, t->Rot, t->Text[0], t->Just);
    } else if (m == 229 || m == 239) {
        if (a.x() != -1)
            ritaObjekt(out, 2, a.x(), a.y(), b.x(), b.y(), 0, 0, 0);
    } else if (m >= 214 && m <= 219 && m != 216 && m != 217) {
        drawDraggedRailOrDuctEnd(out, m, a, b);
    } else if (m == 20 || m == 21 || m == 200 || m == 210 || m == 253) {
        draw_placement_preview(out, b);
    } else if (m == 23) {
        drawShifted(out, false, b);
    } else if (m == 217) {
        // The floating duct sits just beyond the page's objects, its counter left at its outline.
        const OpenPageState& p = doc().openPage;
        if (!p.e_gfx.inRange(p.objektNasta))
            return;
        const objektRecord& e = p.e_gfx[p.objektNasta];
        ritaObjekt(out, 217, e.x1 + b.x(), e.y1 + b.y(), e.x2 + b.x(), e.y2 + b.y(), 0, 0, 0);
    } else if (m == 128) {
        // The component symbol shows the direction its dialog chose last.
        ritaObjekt(out, 128, b.x(), b.y(), kompSymbol_dialogValues().res_kompRiktning, 0, 0, 0, 0);
    } else if (m == 168 || m == 169 || m == 206 || m == 232) {
        // A grabbed text, a chain of texts, a layout symbol's text or a dimension arrow's text.
        drawDraggedText(out, m == 169, b);
    } else if (m == 205) {
        // An outline's box stretched by a corner, from the corner that stays.
        const OpenPageState& p = doc().openPage;
        if (a.x() != -1 && p.e_gfx.inRange(s.grabbedObject))
            ritaObjekt(out, p.e_gfx[s.grabbedObject].typ, a.x(), a.y(), b.x(), b.y(), 0, 0, 0);
    }
}

// The selection window's rubber band, in pixels from dragStart to dragPoint.
void drawSelectionWindow()
{
    const EditorState& s = editorState();
    if (!restorePageCopy())
        return;
    const computerSettingRecord_Memory& c = programSettings().computerSetting;
    ScreenOutput screen(drawingSurface().image(), opaque(StoredColor::toColor32(c.color_selection_window)));
    DamageTrackingOutput out(screen, previewDamage());
    const QRect r = QRect(s.dragStart, s.dragPoint).normalized();
    out.line(r.left(), r.top(), r.right(), r.top());
    out.line(r.right(), r.top(), r.right(), r.bottom());
    out.line(r.right(), r.bottom(), r.left(), r.bottom());
    out.line(r.left(), r.bottom(), r.left(), r.top());
    drawingSurface().requestRepaint();
}

} // namespace

QPoint snapped_point_at_pixel(int px, int py, bool ctrlHeld)
{
    const RenderState& r = renderState();
    const int dx = round_half_even(px * r.zoomFactor);
    const int dy = round_half_even(py * r.zoomFactor);
    if (ctrlHeld)
        return nearest_grip_coordinates(dx, dy);
    return { snap_x_to_grid(dx + r.viewLeftX), snap_y_to_grid(dy + r.viewTopY) };
}

QString Tavla_mouseMove(int px, int py, bool ctrlHeld)
{
    const RenderState& r = renderState();
    if (!r.viewSetUp || !r.zoomReady || !pageActive || r.printingActive)
        return {};
    const QPoint world = snapped_point_at_pixel(px, py, ctrlHeld);
    EditorState& s = editorState();
    s.cursorPixel = QPoint(px, py);
    if (s.panActive)
        pan_view_to_point(world.x(), world.y());
    const QString distance = tavla_mouseMove_position(world.x(), world.y());
    if (!distance.isEmpty())
        statusPanels().setText(5, distance);
    return distance;
}

QString tavla_mouseMove_position(int x, int y)
{
    EditorState& s = editorState();
    s.toolCursorPoint = QPoint(x, y);
    if (s.toolMode < 1) {
        show_cursor_coordinates(x, y);
        if (s.toolMode == -102 && s.dragStart.x() >= 0) {
            s.dragPoint = s.cursorPixel;
            drawSelectionWindow();
        }
        return {};
    }
    if (s.lastShownPoint == s.toolCursorPoint)
        return {};
    show_cursor_coordinates(x, y);
    s.lastShownPoint = s.toolCursorPoint;
    const int m = s.toolMode;
    if (followsPointer(m)) {
        s.dragPoint = s.lastShownPoint;
    } else if (m == 229) {
        s.dragPoint.setY(s.lastShownPoint.y());
    } else if (m == 239) {
        s.dragPoint.setX(s.lastShownPoint.x());
    } else if (m == 231) {
        s.dragPoint.setX(clamp_to_drag_limits(x, s.dragPoint.x(), s.dragLimitLow, s.dragLimitHigh));
    } else if (m == 241) {
        s.dragPoint.setY(clamp_to_drag_limits(y, s.dragPoint.y(), s.dragLimitLow, s.dragLimitHigh));
    } else if (m == 235 || m == 245) {
        // A chain's start stays before its first separator.
        const int v = m == 235 ? x : y;
        (m == 235 ? s.dragPoint.rx() : s.dragPoint.ry())
            = s.dimensionDragMax ? std::min(v, *s.dimensionDragMax - 1) : v;
    } else if (m == 236 || m == 246) {
        const int v = m == 236 ? x : y;
        (m == 236 ? s.dragPoint.rx() : s.dragPoint.ry())
            = s.dimensionDragMin ? std::max(v, *s.dimensionDragMin + 1) : v;
    } else {
        return get_tool_distance_text();
    }
    if (isDimensionPartDrag(m))
        update_dimension_drag_texts();
    draw_tool_preview();
    return get_tool_distance_text();
}

void draw_tool_preview()
{
    if (!restorePageCopy())
        return;
    RenderState& r = renderState();
    const int savedMode = r.outputMode;
    r.outputMode = outputMode_screen;
    const computerSettingRecord_Memory& c = programSettings().computerSetting;
    const EditorState& s = editorState();
    QImage& image = drawingSurface().image();
    {
        ScreenOutput screen(image, opaque(c.color32_cross));
        const QPoint at = world_to_device_point(s.lastShownPoint.x(), s.lastShownPoint.y());
        {
            DamageTrackingOutput out(screen, previewDamage());
            out.line(1, at.y(), image.width() - 1, at.y());
        }
        {
            DamageTrackingOutput out(screen, previewDamage());
            out.line(at.x(), 1, at.x(), image.height() - 1);
        }
        screen.setColor(opaque(c.color32_draw_edit_object));
        DamageTrackingOutput out(screen, previewDamage());
        drawToolShape(out);
    }
    r.outputMode = savedMode;
    drawingSurface().requestRepaint();
}

void update_dimension_drag_texts()
{
    const EditorState& s = editorState();
    OpenPageState& p = doc().openPage;
    const int m = s.toolMode;
    const bool horizontal = m == 231 || m == 235 || m == 236;
    const qint32 c = horizontal ? s.dragPoint.x() : s.dragPoint.y();
    for (const DimensionDragText& d : s.dimensionDragTexts) {
        if (!p.e_txt.inRange(d.text))
            continue;
        textRecord& t = p.e_txt[d.text];
        t.Text[0] = millimetre_text(std::abs(static_cast<long double>(c) - d.from));
        if (d.automatic)
            (horizontal ? t.X1 : t.Y1) = d.segment ? d.from + (c - d.from) / 2 : c;
    }
}

void draw_placement_preview(DeviceOutput& out, QPoint at)
{
    drawShifted(out, true, at);
}

QString get_tool_distance_text()
{
    const EditorState& s = editorState();
    const QPoint a = s.dragStart;
    const QPoint b = s.dragPoint;
    const int m = s.toolMode;
    if (b.x() == -1)
        return {};
    const long double dx = b.x() - a.x();
    const long double dy = b.y() - a.y();
    if (m == 23 || m == 206)
        return length(b.x()) + QStringLiteral("  ") + length(b.y());
    if (m == 228) {
        // A dimension's main text dragged: its offset from where it stood.
        const textRecord* t = draggedDimensionText();
        return t ? length(b.x() - t->X1) + QStringLiteral("  ") + length(b.y() - t->Y1) : QString();
    }
    if (isDimensionPartDrag(m))
        return dimensionDragDistanceText(m);
    if (a.x() == -1)
        return {};
    switch (m) {
    case 1:
    case 2:
    case 7:
    case 10:
    case 11:
    case 201:
    case 205:
        return QStringLiteral("dX: ") + length(dx) + QStringLiteral("  dY: ") + length(dy);
    case 3:
        return langText(4232) + u' ' + length(std::abs(dx)) + QStringLiteral("  ") + langText(4233) + u' '
            + length(std::abs(dy));
    case 5:
        return langText(4230) + u' ' + length(round_half_even(std::sqrt(dx * dx + dy * dy)));
    case 8:
        return langText(4231) + u' ' + length(round_half_even(std::hypot(double(dx), double(dy))));
    case 53:
    case 54:
        return langText(4234) + u' ' + length(dx == 0 && dy != 0 ? std::abs(dy) : std::abs(dx));
    case 214:
    case 218:
    case 227:
        return langText(4234) + u' ' + length(std::abs(dx));
    case 215:
    case 219:
    case 237:
        return langText(4234) + u' ' + length(std::abs(dy));
    case 232: {
        // The grabbed text's offset from where it stood.
        const OpenPageState& p = doc().openPage;
        const int t = s.grabbedObject;
        if (!p.e_txt.inRange(t))
            return {};
        return length(b.x() - p.e_txt[t].X1) + QStringLiteral("  ") + length(b.y() - p.e_txt[t].Y1);
    }
    default:
        return {};
    }
}

DrawingCursor drawing_cursor_at(int px, int py)
{
    if (editorState().panActive)
        return DrawingCursor::Hand;
    return refDisplay_item_at(px, py) >= 0 ? DrawingCursor::Reference : DrawingCursor::Draw;
}

void pan_view_to_point(int x, int y)
{
    const EditorState& s = editorState();
    if (QPoint(x, y) == s.panStartPoint)
        return;
    RenderState& r = renderState();
    const int left = std::max(0, r.viewLeftX + s.panStartPoint.x() - x);
    const int top = std::max(0, r.viewTopY + s.panStartPoint.y() - y);
    r.viewRightX += left - r.viewLeftX;
    r.viewBottomY += top - r.viewTopY;
    r.viewLeftX = left;
    r.viewTopY = top;
    rescale_view();
    redraw_screen();
}

int clamp_to_drag_limits(int value, int current, int low, int high)
{
    // Limits one unit apart or fewer leave no place strictly between them.
    if (high - low < 2)
        return current;
    return std::clamp(value, low + 1, high - 1);
}
