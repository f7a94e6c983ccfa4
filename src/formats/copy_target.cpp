// The copy-target dispatch over the three tables and the copy-record file.
#include "formats/copy_target.h"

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
        // Not built yet: appending the record to the copy-record file `target`
        // (write_copyRecord_file at position -1); the record is dropped meanwhile.
        break;
    case CopyDestination::UndoList:
        put_undoRecord(-1, record);
        break;
    }
}
