// Pictures placed on a page, stored as pageText rows of typ 11: the width goes in textH, the
// height in textRot and the file name in text slot 0.
#include "editor/page_pictures.h"

#include "editor/grips.h"
#include "editor/object_operations.h"
#include "model/column_store.h"
#include "model/open_page.h"
#include "model/page_settings.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "model/store_row_helpers.h"

int store_bitmapObject(
    int row, int undoId, int x1, int yBottom, int xRight, int yTop, const QString& fileName)
{
    if (row > 0 && row >= doc().store.table(StoreFamily::pageText).rowCount())
        return 0; // the put would write nothing; a row answered here would name no picture
    if (row > 0) {
        undoId = get_pageText(row).textUndoID;
    } else {
        row = next_free_pageText_run(1);
    }
    bool newUndoId = false;
    if (undoId == 0) {
        undoId = get_pageText(0).textUndoID + 1;
        newUndoId = true;
    }
    pageText r;
    r.aktiv = true;
    r.page_Ref = doc().pageSetting.ref_nuSida;
    r.typ = 11;
    r.x1 = x1;
    r.y1 = yTop;
    r.text[0] = fileName;
    r.textH = xRight - x1;
    r.textJust = 0;
    r.textRot = yBottom - yTop;
    r.symbol_Ref = 0;
    r.textUndoID = undoId;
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

void store_moved_bitmapObject(int i)
{
    const bmpRecord& b = doc().openPage.e_bmp[i];
    store_moved_position<pageText>(b.filID, b.x1, b.y1);
}

void edit_bitmapObject(int row)
{
    // Not built yet: the picture dialog (TeditBitmap) and its undo step come with the object
    // property dialogs; the picture stays as it is and the page is redrawn.
    Q_UNUSED(row);
    redraw_screen();
}
