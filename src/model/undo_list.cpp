// The undo list kept in memory for the program's run.
#include "model/undo_list.h"

#include "model/copy_buffer_a.h"
#include "model/project_document.h"

std::vector<copyRecord_Memory>& undoList()
{
    return copyRecordTables().undoList;
}

void reset_undoList()
{
    copyRecord_Memory header;
    const projectSetting_Memory& settings = doc().projectSetting;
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

int undoRecordCount()
{
    return int(undoList().size());
}
