// Writing one copy record to the destination a target name selects: buffer A, buffer B, the
// copy-record file of the copy in progress, or the undo list.
#pragma once

#include "model/copy_record.h"

#include <QString>

// Appends the record where copyDestinationOf(target) says; every serialiser ends here.
void put_copyRecord_target(const QString& target, const copyRecord_Memory& record);

// While a copy into a file runs, its records are gathered instead of rewriting the file once per
// record; the end writes them behind what the file holds, all or none, and says whether it did.
void begin_copyRecord_file_gathering();
bool end_copyRecord_file_gathering(const QString& path);
