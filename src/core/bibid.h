// Library references: a `bibID` names one object of one library slot. Slot n's objects are
// numbered from (n - 1) x 100,000,000; the ids of 1,000,000,000 and 2,000,000,000 and above are
// the older spellings of slots 2 and 3.
#pragma once

#include <QtGlobal>

// The library slot of a reference.
int bibID_get_library(qint32 bibID);
// The object id (entry number) inside its library.
qint32 bibID_get_record(qint32 bibID);
// In place: slot := the library of id, id := the entry number inside it.
void bibID_split(int& slot, qint32& id);
qint32 bibID_make(int slot, qint32 id);
void bibID_add_library(int slot, qint32& id);
