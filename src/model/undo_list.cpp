// The undo list kept in memory for the program's run.
#include "model/undo_list.h"

#include "model/copy_buffer_a.h"
#include "model/project_document.h"

// Gives access to the undo list, which lives in the shared copy-record tables, and keeps beside it
// a record of whose steps it holds. Resetting replaces the rows but leaves the owner; forgetting
// clears both.
std::vector<copyRecord_Memory>& undoList()
{
    return copyRecordTables().undoList;
}

void reset_undoList()
{
    copyRecord_Memory header;
    const projectSetting_Memory& settings = doc().projectSetting;
    // Read at the time of the reset: a later change of the setting does not alter an existing
    // header.
    header.typ = settings.undoRedoPerSida ? settings.projID : 0;
    undoList().assign(1, header);
}

UndoListOwner& undoListOwner()
{
    static UndoListOwner owner;
    return owner;
}

void forget_undoList()
{
    undoListOwner() = UndoListOwner();
    reset_undoList();
}

bool undoList_serves_open_page()
{
    const pageSetting_Memory& page = doc().pageSetting;
    // The symbol editor empties the list for each library object it opens.
    if (page.nuSidaTyp == 64 || page.nuSidaTyp == 65)
        return true;
    const UndoListOwner& owner = undoListOwner();
    if (owner.sharedUndoPage == 0 && owner.pageUndoFile.isEmpty())
        return true;
    if (page.nuSidaTyp < 1 || page.nuSidaTyp > 9)
        return false;
    // The file decides when it is set, and sharedUndoPage is then not looked at.
    if (!owner.pageUndoFile.isEmpty())
        return owner.pageUndoFile == page.undoFile;
    return owner.sharedUndoPage == page.ref_nuSida;
}

int undoRecordCount()
{
    return int(undoList().size());
}
