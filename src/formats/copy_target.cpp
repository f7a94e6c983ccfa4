// The copy-target dispatch over the three tables and the copy-record file.
#include "formats/copy_target.h"

#include "formats/copy_record_files.h"
#include "model/copy_buffer_a.h"

void put_copyRecord_target(const QString& target, const copyRecord_Memory& record)
{
    switch (copyDestinationOf(target)) {
    case CopyDestination::BufferA:
        put_copyRecord_A(-1, record);
        break;
    case CopyDestination::BufferB:
        put_copyRecord_B(-1, record);
        break;
    case CopyDestination::File:
        // The file was started with its header by the command that chose it; a record that
        // cannot be appended leaves the file as it was.
        if (copyRecordTables().gatheringFileRecords)
            copyRecordTables().fileRecords.push_back(record);
        else
            write_copyRecord_file(-1, record, target);
        break;
    case CopyDestination::UndoList:
        put_undoRecord(-1, record);
        break;
    }
}

void begin_copyRecord_file_gathering()
{
    copyRecordTables().gatheringFileRecords = true;
    copyRecordTables().fileRecords.clear();
}

bool end_copyRecord_file_gathering(const QString& path)
{
    CopyRecordTables& tables = copyRecordTables();
    tables.gatheringFileRecords = false;
    const std::vector<copyRecord_Memory> records = std::move(tables.fileRecords);
    tables.fileRecords.clear();
    return write_copyRecords_file(-1, records, path);
}
