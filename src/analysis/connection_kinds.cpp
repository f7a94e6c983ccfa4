// Connection point kinds of black-box connection symbols, and the change of a connection
// graphic's kind through the undo list.
#include "analysis/connection_kinds.h"

#include "editor/object_operations.h"
#include "editor/object_serialisers.h"
#include "editor/placement_entry_points.h"
#include "editor/undo_steps.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "render/page_open.h"

int get_blackBox_connKind(qint32 symbol, int variant)
{
    return blackBox_connKind(symbol, variant);
}

bool change_connectionGraphic_kind_to(int index, int newKind)
{
    const objektRecord e = doc().openPage.e_gfx[index];
    const int oldRow = e.filID;
    if (newKind < 32 || newKind > 52 || newKind == e.typ || oldRow <= 0)
        return false;
    pageSetting_Memory& s = doc().pageSetting;
    s.loggNr = begin_undoStep();
    if (s.loggNr <= 0)
        return false;
    // The old row goes into the undo file while it still exists, marked as deleted; the same step
    // later takes the new row as created, so both halves are undone together.
    copy_pageConnection(s.undoFile, oldRow, 0, 0, undoTyp_deleted);
    const pageConnection old = get_pageConnection(oldRow);
    const int newRow = create_connectionGraphic(0, newKind, old.x1, 0, old.y1);
    // Up to here only the undo step has been written for the old graphic, so dropping the step is
    // enough to leave it in place.
    if (newRow <= 0) {
        discard_undoStep();
        return false;
    }
    delete_connectionGraphic(oldRow);
    copy_pageConnection(s.undoFile, newRow, 0, 0, undoTyp_created);
    commit_undoStep();
    doc().pageModified = true;
    // `index` counts in the display list as it was before this reopening, so a caller must look
    // the graphic up again.
    oppnaSidaIgen(true);
    return true;
}
