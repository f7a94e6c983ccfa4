// The core lookups' view of the library slots, answered by the real slots: index lists, object
// headers read from the slot streams, the stream position, and the default unit.
#pragma once

#include "model/library_slot_access.h"

class SymbibSlotAccess : public LibrarySlotAccess
{
public:
    int recordCount(int slot) const override;
    qint32 indexTyp(int slot, int record) const override;
    qint32 indexInfoSymID(int slot, int record) const override;
    symbolBib_v200 header(int slot, int record) override;
    qint64 streamPosition(int slot) const override;
    void setStreamPosition(int slot, qint64 position) override;
    QString defaultUnitName(int slot) override;
};

// Makes the core lookups read the real library slots; called once at start-up.
void installSymbibSlotAccess();
