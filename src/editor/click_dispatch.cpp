// The right-click popup and the double-click editor of the drawing area's select tool.
#include "editor/click_dispatch.h"

#include "editor/graphic_object_edit.h"
#include "editor/selection.h"
#include "editor/undo_steps.h"
#include "model/annotation_service.h"
#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "render/output_modes.h"
#include "render/page_open.h"
#include "render/page_open_steps.h"
#include "render/text_drawing.h"

#include <algorithm>
#include <optional>

namespace
{

// The placed object under the click point as an encoded reference (see popup_for_owner_kind);
// none when nothing is hit.
std::optional<int> find_object_at_click(bool rightClick)
{
    Q_UNUSED(rightClick);
    // Not built yet: the hit test of placed objects (symbols, cables, cross references, wires and
    // layout objects) by their display entries; nothing counts as hit.
    return std::nullopt;
}

// The graphic entry that owns what the encoded reference names.
int ownerOf(int reference)
{
    const OpenPageState& p = doc().openPage;
    if (reference >= 2000000000)
        return p.e_bmp[reference - 2000000000].refID;
    if (reference >= 1)
        return p.e_gfx[reference].refID;
    return p.e_txt[-reference].RefID;
}

bool inAny(int kind, std::initializer_list<std::pair<int, int>> ranges)
{
    return std::any_of(
        ranges.begin(), ranges.end(), [kind](auto r) { return kind >= r.first && kind <= r.second; });
}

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

void setClickPixel(int px, int py)
{
    RenderState& r = renderState();
    r.hitTestX1 = px;
    r.hitTestY1 = py;
}

// The editors of placed objects that come with their dialogs.
void editor_not_built()
{
    // Not built yet: the property dialogs of black-box connections, wires, layout symbols,
    // rails, ducts and engravings; the double click opens nothing.
}

void edit_bitmap_properties(int row)
{
    Q_UNUSED(row);
    // Not built yet: the picture dialog comes with the picture tools; nothing opens.
}

void change_connectionGraphic_kind(int i)
{
    Q_UNUSED(i);
    // Not built yet: the connection-type picker; the connection graphic keeps its kind.
}

void blackBoxAnslutning_edit_selected()
{
    // Not built yet: the symbol editor's black-box connection points come with the symbol
    // editor; nothing opens.
}

void textProp_edit_selected(int t)
{
    Q_UNUSED(t);
    // Not built yet: the text properties dialog; the text keeps its properties.
}

// The editor of a placed object by its owner's kind.
void editOwner(int owner)
{
    const objektRecord& e = doc().openPage.e_gfx[owner];
    const int k = e.typ;
    if (k == 10 || inAny(k, { { 140, 143 }, { 145, 145 }, { 148, 149 } }))
        edit_symbol_properties(owner);
    else if (k == 144)
        edit_cablePart_properties(owner);
    else if (k >= 150 && k <= 157)
        edit_crossRef_properties(owner);
    else if (AnnotationService* annotations = annotationService(); k == 164 && annotations)
        annotations->editRevision(e.filID);
    else if (AnnotationService* dimensions = annotationService(); (k == 221 || k == 224) && dimensions)
        dimensions->dimensionPopupCommand(10, e.filID, 0);
    else if (inAny(k,
                 { { 80, 83 }, { 160, 164 }, { 200, 200 }, { 205, 205 }, { 211, 211 }, { 217, 217 },
                     { 221, 221 }, { 224, 224 }, { 253, 253 } }))
        editor_not_built();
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
    if (pick_graphicObject_at_click() >= 0)
        return { QStringLiteral("editStaticGfx") };
    if (select_textObjekt_at_click() >= 0)
        return { QStringLiteral("editStaticText") };
    if (const std::optional<int> hit = find_object_at_click(true)) {
        const int owner = ownerOf(*hit);
        editorState().grabbedObject = owner;
        const objektRecord& anchor = doc().openPage.e_gfx[owner];
        const bool dimension = anchor.typ == 221 || anchor.typ == 224;
        if (dimension && anchor.filID < 1)
            return {};
        DrawingPopup popup = popup_for_owner_kind(anchor.typ);
        if (dimension)
            popup.arrowRow = dimension_popup_arrow(owner, *hit);
        return popup;
    }
    if (pick_bitmapObject_at_click() >= 0)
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
            else if (k >= 124 && k <= 127)
                blackBoxAnslutning_edit_selected();
            else if (k >= 32 && k <= 52)
                change_connectionGraphic_kind(g);
        } else if (const int t = select_textObjekt_at_click(); t >= 0) {
            textProp_edit_selected(t);
        } else if (const int b = pick_bitmapObject_at_click(); b >= 0) {
            edit_bitmap_properties(p.e_bmp[b].filID);
        } else if (const std::optional<int> hit = find_object_at_click(false)) {
            const int owner = ownerOf(*hit);
            s.grabbedObject = owner;
            editOwner(owner);
        } else if (const int f = find_fieldText_at_click(); f >= 0) {
            s.grabbedObject = -1;
            const textRecord& t = p.e_txt[f];
            if (t.refSida > 0)
                oppnaSida(1, 0, 0, t.refLista, t.refListaID, t.refSida, 0);
        } else {
            s.grabbedObject = -1;
        }
    }
    set_undo_captions();
}
