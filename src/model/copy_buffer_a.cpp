// The copy-record tables of the program's run, the copy-target test and the clearing of targets.
#include "model/copy_buffer_a.h"

#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "model/symbib_state.h"
#include "model/undo_list.h"
#include "platform/files.h"

namespace
{

bool getRecord(const std::vector<copyRecord_Memory>& table, int index, copyRecord_Memory& record)
{
    // The sign is tested first because the cast to size_t would turn a negative index into a huge
    // one. The record is handed out as a copy, so a change to it reaches the table only through
    // the matching put.
    if (index < 0 || size_t(index) >= table.size())
        return false;
    record = table[size_t(index)];
    return true;
}

bool putRecord(std::vector<copyRecord_Memory>& table, int index, const copyRecord_Memory& record)
{
    // -1 has to be handled ahead of the range check, which would reject it. An index equal to the
    // table size is refused too, so -1 is the one way to append.
    if (index == -1) {
        table.push_back(record);
        return true;
    }
    if (index < 0 || size_t(index) >= table.size())
        return false;
    table[size_t(index)] = record;
    return true;
}

} // namespace

CopyRecordTables& copyRecordTables()
{
    static CopyRecordTables tables;
    return tables;
}

std::vector<copyRecord_Memory>& copyBufferA()
{
    return copyRecordTables().bufferA;
}

QString currentCopyTarget()
{
    const QString& target = copyRecordTables().currentCopyTarget;
    // The empty name is resolved at each call and not stored, so it follows copyBufferAFileName if
    // that changes.
    return target.isEmpty() ? programSettings().copyBufferAFileName : target;
}

void set_currentCopyTarget(const QString& target)
{
    copyRecordTables().currentCopyTarget = target;
}

CopyDestination copyDestinationOf(const QString& target)
{
    if (target == programSettings().copyBufferAFileName)
        return CopyDestination::BufferA;
    if (target == programSettings().duplicateFileName)
        return CopyDestination::BufferB;
    // currentCopyTarget() replaces an empty target by copy buffer A's name, which the first test
    // has already caught. This test therefore matches only a target that was set explicitly and
    // names neither buffer.
    if (target == currentCopyTarget())
        return CopyDestination::File;
    return CopyDestination::UndoList;
}

bool get_copyRecord_A(int index, copyRecord_Memory& record)
{
    return getRecord(copyRecordTables().bufferA, index, record);
}

bool put_copyRecord_A(int index, const copyRecord_Memory& record)
{
    return putRecord(copyRecordTables().bufferA, index, record);
}

bool get_copyRecord_B(int index, copyRecord_Memory& record)
{
    return getRecord(copyRecordTables().bufferB, index, record);
}

bool put_copyRecord_B(int index, const copyRecord_Memory& record)
{
    return putRecord(copyRecordTables().bufferB, index, record);
}

bool get_undoRecord(int index, copyRecord_Memory& record)
{
    return getRecord(copyRecordTables().undoList, index, record);
}

bool put_undoRecord(int index, const copyRecord_Memory& record)
{
    return putRecord(copyRecordTables().undoList, index, record);
}

bool clear_copyTarget(bool buffers)
{
    CopyRecordTables& tables = copyRecordTables();
    if (buffers) {
        // The current target compared with itself matches at the latest as File, so the result
        // here is never UndoList and the default branch stands for a file target.
        switch (copyDestinationOf(currentCopyTarget())) {
        case CopyDestination::BufferA:
            tables.bufferA.clear();
            break;
        case CopyDestination::BufferB:
            tables.bufferB.clear();
            break;
        default:
            break;
        }
    } else {
        reset_undoList();
    }
    // The edit commands refresh the undo and redo captions after clearing: the model does not
    // reach the menus.
    return true;
}

void get_copyBufferA_libObject(qint32& typ, qint32& id)
{
    // Zeroed before the first return, so an empty buffer and a first record of some other kind
    // both report 0 and 0.
    typ = 0;
    id = 0;
    copyRecord_Memory first;
    if (!get_copyRecord_A(0, first))
        return;
    const bool libraryMode = !openSymbibPath.isEmpty();
    if (first.typ == 179 || (first.typ == 200 && libraryMode)) {
        typ = first.typ;
        id = first.x1;
    } else if (first.typ == 178 || (first.typ >= 189 && first.typ <= 199)
        || ((first.typ == 210 || first.typ == 216) && libraryMode)) {
        typ = first.typ;
    }
}

bool delete_page_undoFiles()
{
    // Switched off before the prefix is tested, so the option is cleared even when there are no
    // page files to delete.
    doc().projectSetting.undoRedoPerSida = false;
    if (doc().pageFilePrefix.isEmpty())
        return true;
    const int rows = doc().store.table(StoreFamily::pageSummary).rowCount();
    // The row number is part of the file name: page row 12 has the file ending in "12.qlp20". The
    // result of removeFile() is not looked at, so one file that cannot be removed does not keep
    // the rest from being tried.
    for (int row = 0; row < rows; ++row) {
        const pageSummary page = get_pageSummary(row);
        if (page.aktiv && page.typ >= 1 && page.typ <= 9)
            removeFile(doc().pageFilePrefix + QString::number(row) + QStringLiteral(".qlp20"));
    }
    return true;
}
