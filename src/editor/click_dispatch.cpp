// The right-click popup and the double-click editor of the drawing area's select tool.
#include "editor/click_dispatch.h"

#include "editor/graphic_object_edit.h"
#include "editor/object_popups.h"
#include "editor/selection.h"
#include "editor/text_properties.h"
#include "editor/undo_steps.h"
#include "model/annotation_service.h"
#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "render/output_modes.h"
#include "render/page_open.h"
#include "render/page_view_services.h"
#include "render/text_drawing.h"

#include <algorithm>
#include <optional>

namespace
{

bool inAny(int kind, std::initializer_list<std::pair<int, int>> ranges)
{
    return std::any_of(
        ranges.begin(), ranges.end(), [kind](auto r) { return kind >= r.first && kind <= r.second; });
}

void setClickPixel(int px, int py)
{
    RenderState& r = renderState();
    r.hitTestX1 = px;
    r.hitTestY1 = py;
}

// The editor of a placed object by its owner's kind (the owner is grabbed).
// The further arrow of dimension `owner` that hit `reference` names: a pair entry (after the
// information entry) or an arrow text carries its arrow number; 0 for any other part.
int dimension_popup_arrow(int owner, int reference)
{
    const OpenPageState& p = doc().openPage;
    const int pairs = p.e_gfx[owner + 6].y1;
    if (pairs < 1 || reference >= 2000000000)
        return 0;
    if (reference >= 1)
        return reference > owner + 6 ? p.e_gfx[reference].filID : 0;
    const textRecord& t = p.e_txt[-reference];
    return -reference != p.e_gfx[owner].y2 ? t.FilID : 0;
}

void editOwner(int owner)
{
    editorState().grabbedObject = owner;
    const int k = doc().openPage.e_gfx[owner].typ;
    if (k == 221 || k == 224) {
        if (AnnotationService* dimensions = annotationService())
            dimensions->dimensionPopupCommand(10, doc().openPage.e_gfx[owner].filID, 0);
        return;
    }
    if (inAny(k, { { 200, 200 }, { 205, 205 }, { 211, 211 }, { 217, 217 }, { 253, 253 } }))
        Objekt_Egenskaper();
    else
        popup_Egenskaper();
}

} // namespace

DrawingPopup popup_for_owner_kind(int k)
{
    if (k == 10 || inAny(k, { { 140, 143 }, { 145, 145 }, { 148, 157 }, { 164, 164 } }))
        return { QStringLiteral("editSymbolPopup"), 1 };
    if (k >= 80 && k <= 83)
        return { QStringLiteral("editSymbolPopup"), 0 };
    if (k == 144)
        return { QStringLiteral("editSymbolPopup"), 2 };
    if (k >= 160 && k <= 163)
        return { QStringLiteral("editWirePopup") };
    if (inAny(k, { { 200, 200 }, { 205, 205 }, { 211, 211 }, { 217, 217 }, { 253, 253 } }))
        return { QStringLiteral("layout_Popup") };
    if (k == 221 || k == 224)
        return { QStringLiteral("mattsattningPopup") };
    return {};
}

DrawingPopup right_click_popup(int px, int py)
{
    setClickPixel(px, py);
    // What the first test hits is grabbed: the menu's commands act on it.
    int& grabbed = editorState().grabbedObject;
    if ((grabbed = pick_graphicObject_at_click()) >= 0)
        return { QStringLiteral("editStaticGfx") };
    if ((grabbed = select_textObjekt_at_click()) >= 0)
        return { QStringLiteral("editStaticText") };
    if (const std::optional<int> hit = find_object_at_click(true)) {
        grabbed = owner_of_object_reference(*hit);
        const objektRecord& anchor = doc().openPage.e_gfx[grabbed];
        const bool dimension = anchor.typ == 221 || anchor.typ == 224;
        // A dimension without a stored row has no popup.
        if (dimension && anchor.filID < 1)
            return {};
        DrawingPopup popup = popup_for_owner_kind(anchor.typ);
        if (dimension)
            popup.arrowRow = dimension_popup_arrow(grabbed, *hit);
        return popup;
    }
    if ((grabbed = pick_bitmapObject_at_click()) >= 0)
        return { QStringLiteral("editBMP") };
    return { QStringLiteral("popupInget") };
}

void Tavla_Click_Dubbelklick()
{
    const RenderState& r = renderState();
    if (!r.viewSetUp || !r.zoomReady)
        return;
    EditorState& s = editorState();
    if (s.toolMode == 0) {
        setClickPixel(s.cursorPixel.x(), s.cursorPixel.y());
        OpenPageState& p = doc().openPage;
        if (const int g = pick_graphicObject_at_click(); g >= 0) {
            const int k = p.e_gfx[g].typ;
            if ((k >= 1 && k <= 9) || k == 18)
                edit_graphicObject(g);
            else if (k >= 124 && k <= 128) {
                // The symbol editor's terminal points and component symbol.
                s.grabbedObject = g;
                gfxEgenskaperClick();
            } else if (k >= 32 && k <= 52)
                change_connectionGraphic_kind(g);
        } else if (const int t = select_textObjekt_at_click(); t >= 0) {
            s.grabbedObject = t;
            edit_text_properties();
        } else if (const int b = pick_bitmapObject_at_click(); b >= 0) {
            s.grabbedObject = b;
            click_BMP_properties();
        } else if (const std::optional<int> hit = find_object_at_click(false)) {
            editOwner(owner_of_object_reference(*hit));
        } else if (const int f = find_fieldText_at_click(); f >= 0) {
            s.grabbedObject = -1;
            const textRecord& t = p.e_txt[f];
            if (t.refSida > 0) {
                // The marker blinks where the reference leads; the page navigation texts of the
                // frame lead to a page, not to a place on it.
                const bool place = t.refX >= 0 && !(t.typ >= 920 && t.typ <= 923);
                logMarkerPoint.x = place ? t.refX : -1;
                logMarkerPoint.y = t.refY;
                oppnaSida(1, 0, 1, t.refLista, t.refListaID, t.refSida, 1);
            }
        } else {
            s.grabbedObject = -1;
        }
    }
    set_undo_captions();
}
