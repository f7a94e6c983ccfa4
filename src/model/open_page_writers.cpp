// The open-page writers.
#include "model/open_page_writers.h"

#include "model/e_global.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "model/record_access.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/record_resets.h"
#include "model/translation_slots.h"

namespace
{

// A row that holds a record of the table (the header row 0 excluded).
bool isStoredRow(StoreFamily family, int row)
{
    return row > 0 && row < doc().store.table(family).rowCount();
}

// Entry n of an open page array whose entries in use end before `nasta`; null for any other n.
template <class Entry, int Capacity>
Entry* openPageEntry(OpenPageArray<Entry, Capacity>& entries, int nasta, int n)
{
    if (n < 0 || n >= nasta)
        return nullptr;
    return &entries[n];
}

} // namespace

bool store_objektRecord(int n, int row)
{
    objektRecord* entry = openPageEntry(doc().openPage.e_gfx, doc().openPage.objektNasta, n);
    if (!entry)
        return false;
    pageGrafik record;
    record.aktiv = true;
    record.page_Ref = doc().pageSetting.ref_nuSida;
    record.typ = entry->typ;
    record.x1 = entry->x1;
    record.y1 = entry->y1;
    record.x2 = entry->x2;
    record.y2 = entry->y2;
    record.x3 = entry->x3;
    record.y3 = entry->y3;
    record.rot = entry->lineType;
    // A row that is not stored (a stale one included) gets a new row rather than a write into
    // nothing, so the element is never lost.
    if (isStoredRow(StoreFamily::pageGrafik, row))
        put_pageGrafik(row, record);
    else
        row = add_pageGrafik(record);
    entry->filID = row;
    return true;
}

void clear_pageGrafik_row(int row)
{
    if (!isStoredRow(StoreFamily::pageGrafik, row))
        return;
    pageGrafik record = get_pageGrafik(row);
    record.aktiv = false;
    put_pageGrafik(row, record);
}

int store_textRecord(int n, int row, qint32 undoID, bool allSlots)
{
    textRecord* entry = openPageEntry(doc().openPage.e_txt, doc().openPage.textNasta, n);
    if (!entry)
        return 0;

    // 1. The row: the given one (with its stored record and undo identity), or the first
    //    inactive row, or none (append). A given row that is not stored counts as none.
    pageText record;
    int filID = 0;
    if (isStoredRow(StoreFamily::pageText, row)) {
        filID = row;
        record = get_pageText(row);
        undoID = record.textUndoID;
    } else {
        filID = firstInactiveRow(doc().store.table(StoreFamily::pageText));
    }

    // 2. The undo identity; texts and pictures share the counter in row 0.
    const bool fromCounter = undoID == 0;
    const qint32 undoIdentity = fromCounter ? get_pageText(0).textUndoID + 1 : undoID;

    // 3, 4. The record: the stored one or the empty one, placed on the open page.
    record.aktiv = true;
    record.page_Ref = doc().pageSetting.ref_nuSida;
    record.typ = 1;
    record.x1 = entry->X1;
    record.y1 = entry->Y1;
    record.guid = entry->guid;
    if (allSlots)
        record.text = entry->Text;

    // 5. The text shown on the page.
    const int slot = projectTranslationSlot();
    if (!record.text[slot].isEmpty())
        entry->Text[0] = record.text[slot];
    else if (slot > 0)
        entry->Text[0] = select_missing_translation(record.text[0]);

    // 6. The format and the undo identity.
    record.textH = entry->Size;
    record.textJust = entry->Just;
    record.textRot = entry->Rot;
    record.symbol_Ref = 0;
    record.textUndoID = undoIdentity;

    // 7, 8. Store.
    if (filID > 0)
        put_pageText(filID, record);
    else
        filID = add_pageText(record);
    entry->FilID = filID;

    // 9. Advance the shared counter when the identity came from it.
    if (fromCounter) {
        pageText header = get_pageText(0);
        header.textUndoID = undoIdentity;
        put_pageText(0, header);
    }
    return filID;
}

qint32 take_textUndoID()
{
    pageText header = get_pageText(0);
    header.textUndoID += 1;
    put_pageText(0, header);
    return header.textUndoID;
}

void clear_pageText_row(int row)
{
    if (!isStoredRow(StoreFamily::pageText, row))
        return;
    pageText empty;
    reset_pageText(empty);
    put_pageText(row, empty);
}
