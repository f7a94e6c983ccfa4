// The three copy-record tables (copy buffer A, copy buffer B and the undo list), the copy-target
// test that chooses where a written record goes, and the clearing of a target.
#pragma once

#include "model/copy_record.h"

#include <QString>
#include <vector>

// The tables of this run: created empty, never written to disk. The three ".tmp" names of
// programSettings() only select a table; no file is created under them.
struct CopyRecordTables {
    std::vector<copyRecord_Memory> bufferA; // copy, cut, paste, clipboard text, page and library copies
    std::vector<copyRecord_Memory> bufferB; // duplicate
    std::vector<copyRecord_Memory> undoList; // row 0 is the undo list's header record
    // The target of the copy in progress: a buffer name or the full path of a copy-record
    // file. Empty means copy buffer A's name (the state at program start).
    QString currentCopyTarget;
    // Records for the file target gathered while a copy runs, written to the file in one go
    // when the copy ends (formats/copy_target.h).
    bool gatheringFileRecords = false;
    std::vector<copyRecord_Memory> fileRecords;
};

CopyRecordTables& copyRecordTables();
std::vector<copyRecord_Memory>& copyBufferA();

// The name of the current copy target; copy buffer A's name until a copy command sets another.
QString currentCopyTarget();
void set_currentCopyTarget(const QString& target);

// Where a record written to a target name goes. The names are compared exactly, buffer names
// first: a copy whose current target is a buffer name never reaches a file, and a name that is
// neither a buffer nor the current target (the page's undo file name) selects the undo list.
enum class CopyDestination { BufferA, BufferB, File, UndoList };
CopyDestination copyDestinationOf(const QString& target);

// Get: false, with `record` untouched, for an index outside the table. Put: -1 appends, an
// index inside the table overwrites; any other index writes nothing (false).
bool get_copyRecord_A(int index, copyRecord_Memory& record);
bool put_copyRecord_A(int index, const copyRecord_Memory& record);
bool get_copyRecord_B(int index, copyRecord_Memory& record);
bool put_copyRecord_B(int index, const copyRecord_Memory& record);
bool get_undoRecord(int index, copyRecord_Memory& record);
bool put_undoRecord(int index, const copyRecord_Memory& record);

// With `buffers` true empties the buffer that the current copy target names (a file target is
// left alone: it is started by creating the file anew); with `buffers` false empties the undo
// list and gives it a fresh header record: `typ` = projectSetting.projID with per-page undo on,
// else 0, every other field empty. Always true.
bool clear_copyTarget(bool buffers = true);

// What copy buffer A holds when it holds pages or a library object, by its first record: typ 179
// (pages, id = their count), 178 and 189-199 (id 0), and while a library is open by itself for
// editing 200 (id = x1 of record 0), 210 and 216 (id 0). Both 0 otherwise.
void get_copyBufferA_libObject(qint32& typ, qint32& id);

// Switches per-page undo off and deletes the per-page undo file (page-file prefix, page row,
// ".qlp20") of every active page of type 1 to 9; files that do not exist are passed over.
// Always true.
bool delete_page_undoFiles();
