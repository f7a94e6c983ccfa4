// The library slots behind the core lookups' slot interface.
#include "formats/library/symbib_slot_access.h"

#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_object_reader.h"

namespace
{

// Answers the core lookups by forwarding to the shared library slots, with no state of its own.
// For a slot or record that does not exist, the count, index values and stream position read as 0,
// and setting a position does nothing. installSymbibSlotAccess has to run before the lookups can
// reach the slots through this class.
const symbibIndexEntry* entryOf(int slot, int record)
{
    if (!symbib_valid_slot(slot) || !symbibSlot(slot).hasEntry(record))
        return nullptr;
    return &symbibSlot(slot).index[size_t(record)];
}

} // namespace

int SymbibSlotAccess::recordCount(int slot) const
{
    return symbib_valid_slot(slot) ? symbibSlot(slot).entryCount() : 0;
}

qint32 SymbibSlotAccess::indexTyp(int slot, int record) const
{
    const symbibIndexEntry* e = entryOf(slot, record);
    // A missing entry gives 0 here but -1 from symbib_get_index_typ, so the two are not
    // interchangeable.
    return e ? e->typ : 0;
}

qint32 SymbibSlotAccess::indexInfoSymID(int slot, int record) const
{
    const symbibIndexEntry* e = entryOf(slot, record);
    return e ? e->info_symID : 0;
}

symbolBib_v200 SymbibSlotAccess::header(int slot, int record)
{
    return symbib_get_symbolBib(slot, record);
}

qint64 SymbibSlotAccess::streamPosition(int slot) const
{
    return symbib_valid_slot(slot) ? symbibSlot(slot).position : 0;
}

void SymbibSlotAccess::setStreamPosition(int slot, qint64 position)
{
    if (symbib_valid_slot(slot))
        symbibSlot(slot).position = position;
}

QString SymbibSlotAccess::defaultUnitName(int slot)
{
    return symbib_get_default_enhet_name(slot);
}

void installSymbibSlotAccess()
{
    // Static because the lookups keep using this address after the function returns.
    static SymbibSlotAccess access;
    setLibrarySlotAccess(&access);
}
