// Pictures placed on a page, stored as pageText rows of typ 11: the width goes in textH, the
// height in textRot and the file name in text slot 0.
#include "editor/page_pictures.h"

#include "editor/editor_commands.h"
#include "editor/grips.h"
#include "editor/library_pictures.h"
#include "editor/object_dialog_view.h"
#include "editor/object_operations.h"
#include "editor/object_serialisers.h"
#include "editor/property_dialog_view.h"
#include "editor/tool_setters.h"
#include "editor/undo_steps.h"
#include "model/column_store.h"
#include "model/editor_state.h"
#include "model/number_helpers.h"
#include "model/open_page.h"
#include "model/page_settings.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/project_settings.h"
#include "model/record_families_pages.h"
#include "model/store_row_helpers.h"
#include "model/store_rows.h"
#include "render/open_page_model.h"
#include "render/page_open.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

// Places, edits, stretches and moves pictures on a page. A new picture comes from two clicks that
// span a rectangle and a file chosen in the dialog; an edit keeps the rectangle and changes the
// file, while a stretch does the reverse. These paths meet in store_bitmapObject, which overwrites
// the given row or, for row 0, takes a free or appended one. Callers open an undo step first, then
// commit or discard it, and reopen the page to show the result. Row 0 of the pageText table is no
// picture: it holds the last undo id given out.
int store_bitmapObject(
    int row, int undoId, int x1, int yBottom, int xRight, int yTop, const QString& fileName)
{
    if (row > 0 && row >= doc().store.table(StoreFamily::pageText).rowCount())
        return 0; // the put would write nothing; a row answered here would name no picture
    // A changed picture keeps its identity (undo id and GUID); a new one gets its own.
    QString guid;
    if (row > 0) {
        const pageText stored = get_pageText(row);
        undoId = stored.textUndoID;
        guid = stored.guid;
    } else {
        row = next_free_pageText_run(1);
        guid = new_guid_text();
    }
    bool newUndoId = false;
    // With 41 in row 0, the picture gets 42 and row 0 is raised to 42 below, so the next one
    // cannot get the same id.
    if (undoId == 0) {
        undoId = get_pageText(0).textUndoID + 1;
        newUndoId = true;
    }
    // The row is built afresh, so a field not set here falls back to its default even when a
    // stored picture is changed.
    pageText r;
    r.aktiv = true;
    r.page_Ref = doc().pageSetting.ref_nuSida;
    r.typ = 11;
    r.x1 = x1;
    r.y1 = yTop;
    r.text[0] = fileName;
    // Corners 100,50 and 300,200 give width 200 and height 150, measured from the top left;
    // storedRect reverses this.
    r.textH = xRight - x1;
    r.textJust = 0;
    r.textRot = yBottom - yTop;
    r.symbol_Ref = 0;
    r.textUndoID = undoId;
    r.guid = guid;
    if (row > 0)
        put_pageText(row, r);
    else
        row = add_pageText(r);
    if (newUndoId) {
        pageText counter = get_pageText(0);
        counter.textUndoID = undoId;
        put_pageText(0, counter);
    }
    return row;
}

// Size is stored relative to the corner, so a move needs only the new x1 and y1.
void store_moved_bitmapObject(int i)
{
    const bmpRecord& b = doc().openPage.e_bmp[i];
    store_moved_position<pageText>(b.filID, b.x1, b.y1);
}

namespace
{

// The picture's rectangle as stored: x1, bottom, right, top.
struct StoredRect {
    // The order matters: callers fill this by position, as in { left, bottom, right, top }.
    int x1 = 0, yBottom = 0, xRight = 0, yTop = 0;
};
StoredRect storedRect(const pageText& r)
{
    return { r.x1, r.y1 + r.textRot, r.x1 + r.textH, r.y1 };
}

// Needs an open undo step, which the caller ends. The row is copied to the undo file before and
// after the change, so the first copy must come ahead of the store.
bool storeEditedPicture(int row, const StoredRect& rect, const QString& fileName)
{
    pageSetting_Memory& s = doc().pageSetting;
    copy_pageText_bitmap(s.undoFile, row, 0, 0, undoTyp_changed);
    if (store_bitmapObject(row, 0, rect.x1, rect.yBottom, rect.xRight, rect.yTop, fileName) == 0)
        return false;
    copy_pageText_bitmap(s.undoFile, row, 0, 0, undoTyp_changed + kUndoAfterChange);
    doc().pageModified = true;
    return true;
}

} // namespace

// The folder is read on every call. QDir matches these patterns without regard to case, so
// PLAN.JPG is listed too.
QStringList TeditBitmapModel::files() const
{
    QDir dir(folder);
    return dir.entryList({ QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png"),
                             QStringLiteral("*.bmp") },
        QDir::Files, QDir::Name | QDir::IgnoreCase);
}

QString TeditBitmapModel::preselected(const QStringList& list) const
{
    if (list.contains(bitmap_selected))
        return bitmap_selected;
    return list.isEmpty() ? QString() : list.first();
}

// The file must lie directly in the folder and have a listed extension; one in a subfolder is
// refused.
bool TeditBitmapModel::holds(const QString& path) const
{
    const QFileInfo file(path);
    const QString name = file.fileName();
    if (path.isEmpty() || name.isEmpty())
        return false;
    return QDir(file.absolutePath()) == QDir(folder) && files().contains(name);
}

bool TeditBitmapModel::accept(const QString& path)
{
    if (!holds(path))
        return false;
    bitmap_selected = QFileInfo(path).fileName();
    return true;
}

// One model is shared by all callers: the folder follows the current library on each call, while
// the selected file stays from the last use.
TeditBitmapModel& editBitmap()
{
    static TeditBitmapModel model;
    model.folder = doc().projectSetting.nuBibliotek + QStringLiteral("Bitmap/");
    return model;
}

void edit_bitmapObject(int row)
{
    if (row < 1 || row >= familyRowCount<pageText>()) {
        redraw_screen();
        return;
    }
    const pageText before = get_pageText(row);
    TeditBitmapModel& d = editBitmap();
    d.bitmap_selected = before.text[0];
    pageSetting_Memory& s = doc().pageSetting;
    s.loggNr = begin_undoStep();
    if (s.loggNr < 1) {
        redraw_screen();
        return;
    }
    objectDialogView().showEditPointer(before.x1, before.y1);
    // A cancelled dialog skips the store, and either failure discards the step.
    if (propertyDialogView().showEditBitmap(d) != 1
        || !storeEditedPicture(row, storedRect(before), d.bitmap_selected)) {
        discard_undoStep();
        redraw_screen();
        return;
    }
    commit_undoStep();
    oppnaSidaIgen(true);
}

void click_picture_tool(const QPoint& click)
{
    EditorState& s = editorState();
    // An x of -1 means no first corner yet. Clearing grabbedObject makes this a new picture; a
    // stretch arrives with both already set.
    if (s.dragStart.x() == -1) {
        s.dragStart = s.dragPoint = click;
        s.grabbedObject = -1;
        return;
    }
    // A rectangle without width or height is ignored and the tool keeps waiting for another second
    // corner.
    if (click.x() == s.dragStart.x() || click.y() == s.dragStart.y())
        return;
    s.dragPoint = click;
    // The corners may be clicked in any order: 300,200 then 100,50 gives left 100, top 50, right
    // 300, bottom 200.
    const int left = std::min(s.dragStart.x(), click.x());
    const int right = std::max(s.dragStart.x(), click.x());
    const int top = std::min(s.dragStart.y(), click.y());
    const int bottom = std::max(s.dragStart.y(), click.y());
    const StoredRect rect { left, bottom, right, top };
    const int pageType = doc().pageSetting.nuSidaTyp;
    if (pageType < 1 || pageType > 9) {
        // A library object: its pictures are the library's own picture objects.
        if (pageType == sidaTyp_libraryObject) {
            if (s.grabbedObject >= 0)
                stretch_library_picture(s.grabbedObject, { left, top }, { right, bottom });
            else
                place_library_picture({ left, top }, { right, bottom });
        }
        s.toolMode = 0;
        s.dragStart.setX(-1);
        redraw_screen();
        return;
    }
    pageSetting_Memory& ps = doc().pageSetting;
    ps.loggNr = begin_undoStep();
    if (ps.loggNr < 1) {
        cancel_tool();
        return;
    }
    const OpenPageState& p = doc().openPage;
    const int grabbed = s.grabbedObject;
    // The index is checked against the open page's pictures; one outside that range leads on to
    // placing a new picture.
    if (grabbed >= 0 && grabbed < p.bmpNasta) {
        // A stretched picture keeps its file.
        const int row = p.e_bmp[grabbed].filID;
        if (row >= 1 && row < familyRowCount<pageText>()
            && storeEditedPicture(row, rect, get_pageText(row).text[0]))
            commit_undoStep();
        else
            discard_undoStep();
        s.dragStart.setX(-1);
        s.toolMode = 0;
        oppnaSidaIgen(true);
        return;
    }
    TeditBitmapModel& d = editBitmap();
    if (propertyDialogView().showEditBitmap(d) != 1) {
        discard_undoStep();
        cancel_tool();
        return;
    }
    const int row
        = store_bitmapObject(0, 0, rect.x1, rect.yBottom, rect.xRight, rect.yTop, d.bitmap_selected);
    if (row > 0) {
        // A new picture has no earlier state, so one copy is enough, taken once its row exists.
        copy_pageText_bitmap(ps.undoFile, row, 0, 0, undoTyp_created);
        doc().pageModified = true;
        commit_undoStep();
    } else {
        discard_undoStep();
    }
    s.dragStart.setX(-1);
    s.toolMode = 0;
    oppnaSidaIgen(true);
    // Stretches, library pages and cancelled dialogs have returned by now, so only an attempt to
    // place a new picture gets here.
    if (programSettings().computerSetting.editContinueNewSymbol)
        menu_newGraphics(11);
}
