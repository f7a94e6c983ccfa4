// The undo list kept in memory for the program's run.
#include "model/undo_list.h"

#include "model/project_document.h"

std::vector<copyRecord_Memory>& undoList()
{
    static std::vector<copyRecord_Memory> list;
    return list;
}

void reset_undoList()
{
    copyRecord_Memory header;
    const projectSetting_Memory& settings = doc().projectSetting;
    header.typ = settings.undoRedoPerSida ? settings.projID : 0;
    undoList().assign(1, header);
}

int undoRecordCount()
{
    return int(undoList().size());
}

bool get_undoRecord(int index, copyRecord_Memory& record)
{
    if (index < 0 || index >= undoRecordCount())
        return false;
    record = undoList()[size_t(index)];
    return true;
}

bool put_undoRecord(int index, const copyRecord_Memory& record)
{
    if (index == -1) {
        undoList().push_back(record);
        return true;
    }
    if (index < 0 || index >= undoRecordCount())
        return false;
    undoList()[size_t(index)] = record;
    return true;
}
