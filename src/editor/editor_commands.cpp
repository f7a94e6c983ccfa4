// Drawing-editor commands of the main window: tool modes, insert commands and the keyboard cursor.
#include "editor/editor_commands.h"

#include "editor/edit_symbol_model.h"
#include "editor/grips.h"
#include "editor/layout_object_stores.h"
#include "editor/library_element_edit.h"
#include "editor/selection.h"
#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/page_settings.h"
#include "model/project_document.h"
#include "render/open_page_model.h"
#include "render/page_open.h"

namespace
{

// Brings back the stored state of the open page after a drag that changed entries the arrays
// alone cannot restore.
void reopenPage()
{
    if (sidaTyp_normalized(doc().pageSetting.nuSidaTyp) == sidaTyp_libraryObject) {
        layoutObjectStores().refresh_mattsattning_objects(1);
        return;
    }
    oppnaSidaIgen(true);
}

// Puts the entries of a symbol-editor move back where they were: their coordinates are
// relative to the drag start while they move.
void putBackMovedEntries()
{
    OpenPageState& p = doc().openPage;
    const QPoint off = editorState().moveOffset;
    for (int i = 0; i < p.objektNasta; ++i) {
        objektRecord& e = p.e_gfx[i];
        if (!e.move)
            continue;
        shift_library_entry(e, off);
        e.aktiv = true;
        e.move = false;
    }
    for (int i = 0; i < p.textNasta; ++i) {
        textRecord& t = p.e_txt[i];
        if (!t.Move)
            continue;
        t.X1 += off.x();
        t.Y1 += off.y();
        t.Aktiv = true;
        t.Move = false;
    }
    for (int i = 0; i < p.bmpNasta; ++i) {
        bmpRecord& b = p.e_bmp[i];
        if (!b.move)
            continue;
        b.x1 += off.x();
        b.y1 += off.y();
        b.aktiv = true;
        b.move = false;
    }
}

// Shows again the entries the running drag took out of the picture.
void restoreDraggedEntries(int tool)
{
    OpenPageState& p = doc().openPage;
    const int g = editorState().grabbedObject;
    switch (tool) {
    case 20:
        editorState().editCable_nextFreePart = false;
        redraw_screen();
        return;
    case 23:
        if (sidaTyp_normalized(doc().pageSetting.nuSidaTyp) == sidaTyp_libraryObject) {
            putBackMovedEntries();
            redraw_screen();
        } else {
            reopenPage();
        }
        return;
    case 53:
    case 54:
    case 218:
    case 219:
        p.e_gfx[g].aktiv = true;
        redraw_screen();
        return;
    case 205:
        p.e_gfx[g].aktiv = true;
        p.e_gfx[g - 3].aktiv = true;
        set_layoutSymbol_texts_aktiv(g - 3, true);
        redraw_screen();
        return;
    case 206:
        p.e_txt[g].X1 = editorState().dragStart.x();
        p.e_txt[g].Y1 = editorState().dragStart.y();
        p.e_txt[g].Aktiv = true;
        redraw_screen();
        return;
    case 232:
        p.e_txt[g].Aktiv = true;
        redraw_screen();
        return;
    case 229:
    case 239:
        p.e_gfx[g + 3].aktiv = true;
        p.e_gfx[g + 4].aktiv = true;
        redraw_screen();
        return;
    case 214:
    case 215:
    case 227:
    case 231:
    case 235:
    case 236:
    case 237:
    case 241:
    case 245:
    case 246:
    case 249:
    case 250:
    case 251:
    case 252:
        reopenPage();
        return;
    default:
        redraw_screen();
        return;
    }
}

// A text drag that hid a text chain before any drag point was taken.
void restoreTextChain(int first)
{
    OpenPageState& p = doc().openPage;
    for (int c = first, steps = 0; c > 0 && c < p.textNasta && steps < p.textNasta;
         c = p.e_txt[c].FilID, ++steps)
        p.e_txt[c].Aktiv = true;
}

} // namespace

void cancel_tool()
{
    EditorState& s = editorState();
    OpenPageState& p = doc().openPage;
    // The next symbol placed after another tool starts from its own designation again.
    editSymbol().keepSymbolID = false;
    s.arcFirstEndGrabbed = false;
    const int tool = s.toolMode;
    const int g = s.grabbedObject;
    if (tool <= 0 || s.dragStart.x() == -1) {
        if (tool == 168)
            p.e_txt[g].Aktiv = true;
        else if (tool == 169)
            restoreTextChain(g);
        else if (tool == 228) {
            p.e_gfx[g].selekt = true;
            p.e_txt[p.e_gfx[g].y2].Aktiv = true;
        } else if (tool == 0)
            clear_selection();
        redraw_screen();
    } else {
        // The grabbed entry is shown again, selected, before the redraw of the restore draws the
        // page: drawn before, it would be missing from the page until the next redraw.
        const bool gfxTool = tool == 1 || tool == 2 || tool == 3 || tool == 5 || tool == 7 || tool == 8
            || tool == 10 || tool == 16 || tool == 18 || tool == 201;
        if (g > 0 && gfxTool) {
            p.e_gfx[g].aktiv = true;
            p.e_gfx[g].selekt = true;
        } else if (g > 0 && tool == 6) {
            p.e_txt[g].Aktiv = true;
        }
        // Picture 0 is a valid index: a picture drag restores it too.
        if (g >= 0 && tool == 11) {
            p.e_bmp[g].aktiv = true;
            p.e_bmp[g].selekt = true;
        }
        restoreDraggedEntries(tool);
    }
    s.toolMode = 0;
    s.dragStart = QPoint(-1, -1);
    s.dragPoint = QPoint(-1, -1);
    s.grabbedObject = 0;
}

void arm_paste_tool()
{
    EditorState& s = editorState();
    s.toolMode = 21;
    s.dragStart.setX(0);
    s.dragPoint.setX(-1);
    s.lastShownPoint = QPoint(-1, -1);
}
