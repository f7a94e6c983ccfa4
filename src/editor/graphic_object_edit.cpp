// The properties of a free graphic element and their undo step.
#include "editor/graphic_object_edit.h"

#include "editor/grips.h"
#include "editor/object_serialisers.h"
#include "editor/undo_steps.h"
#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/open_page_writers.h"
#include "model/page_settings.h"
#include "model/project_document.h"
#include "render/open_page_model.h"
#include "session/symbib_session.h"

namespace
{

// Shows the element's properties dialog on `v`; true on OK.
bool showGraphicObjectDialog(GraphicObjectValues& v)
{
    // Not built yet: the graphic element dialog (TgfxEgenskaper) with its line type and DIP
    // switch lists comes with the object property dialogs; it is taken as cancelled.
    Q_UNUSED(v);
    return false;
}

void copyBack(objektRecord& e, const GraphicObjectValues& v)
{
    e.typ = v.res_typ;
    e.x1 = v.res_x1;
    e.y1 = v.res_y1;
    e.x2 = v.res_x2;
    e.y2 = v.res_y2;
    e.x3 = v.res_x3;
    e.y3 = v.res_y3;
}

} // namespace

GraphicObjectValues graphicObject_values(int i)
{
    const objektRecord& e = doc().openPage.e_gfx[i];
    GraphicObjectValues v;
    v.res_typ = e.typ;
    v.res_x1 = e.x1;
    v.res_y1 = e.y1;
    v.res_x2 = e.x2;
    v.res_y2 = e.y2;
    v.res_x3 = e.x3;
    v.res_y3 = e.y3;
    v.res_filID = e.filID;
    v.res_refID = e.refID;
    v.res_line_type = e.lineType;
    return v;
}

void apply_graphicObject_values(int i, const GraphicObjectValues& v)
{
    pageSetting_Memory& s = doc().pageSetting;
    objektRecord& e = doc().openPage.e_gfx[i];
    const SidaTypKind kind = sidaTyp_kind(s.nuSidaTyp);
    if (kind == SidaTypKind::Circuit || kind == SidaTypKind::Layout) {
        s.loggNr = begin_undoStep();
        if (s.loggNr > 0) {
            copy_pageGrafik(s.undoFile, e.filID, 0, 0, undoTyp_changed);
            copyBack(e, v);
            e.lineType = v.res_line_type;
            store_objektRecord(i, e.filID);
            doc().pageModified = true;
            copy_pageGrafik(s.undoFile, e.filID, 0, 0, undoTyp_changed + kUndoAfterChange);
            commit_undoStep();
        }
    } else if (s.nuSidaTyp == 60 || s.nuSidaTyp == sidaTyp_libraryObject) {
        s.loggNr = begin_undoStep();
        if (s.loggNr > 0) {
            // Not built yet: the symbol editor's element entries (undo kinds 1102 and 2102) come
            // with the symbol editor's undo records; the step records nothing of the change.
            copyBack(e, v);
            // Library line types are numbered from 100.
            e.lineType = v.res_line_type > 0 ? v.res_line_type + 100 : 0;
            e.filID = v.res_filID;
            e.refID = v.res_refID;
            commit_undoStep();
            symbib_set_changed(true);
            editorState().dragStart.setX(-1);
            editorState().grabbedObject = -1;
        }
    }
    redraw_screen();
}

void edit_graphicObject(int i)
{
    GraphicObjectValues v = graphicObject_values(i);
    if (showGraphicObjectDialog(v))
        apply_graphicObject_values(i, v);
    else
        redraw_screen();
}
