// The installed library slot access and the in-memory slots used before the library layer
// installs its own and by tests.
#include "model/library_slot_access.h"

namespace
{

// Not owned and null until an access is installed. Whoever installs one must replace it here
// before destroying it.
LibrarySlotAccess* installedAccess = nullptr;

MemoryLibrarySlots& emptySlots()
{
    // Built on the first call, so it is ready even when another file's static initialiser asks for
    // the access.
    static MemoryLibrarySlots slots;
    return slots;
}

bool validSlot(int slot)
{
    return slot >= 1 && slot <= 10;
}

} // namespace

LibrarySlotAccess& librarySlotAccess()
{
    return installedAccess ? *installedAccess : emptySlots();
}

void setLibrarySlotAccess(LibrarySlotAccess* access)
{
    installedAccess = access;
}

int MemoryLibrarySlots::addObject(int slot, const symbolBib_v200& header)
{
    // 0 can report the failure because the first object of a slot gets record 2.
    if (!validSlot(slot))
        return 0;
    std::vector<symbolBib_v200>& records = slots[size_t(slot)].records;
    // An empty slot first gets record 0 with typ 0 and record 1 with symbib_header, which puts its
    // first object at record 2.
    while (records.size() < 2) {
        symbolBib_v200 reserved;
        reserved.typ = records.empty() ? 0 : symbib_header;
        records.push_back(reserved);
    }
    records.push_back(header);
    return int(records.size()) - 1;
}

const symbolBib_v200* MemoryLibrarySlots::find(int slot, int record) const
{
    // The array has an element 0, but slot 0 is refused like 11. The pointer given back holds only
    // until addObject grows the slot's records.
    if (!validSlot(slot) || record < 0)
        return nullptr;
    const std::vector<symbolBib_v200>& records = slots[size_t(slot)].records;
    return size_t(record) < records.size() ? &records[size_t(record)] : nullptr;
}

int MemoryLibrarySlots::recordCount(int slot) const
{
    return validSlot(slot) ? int(slots[size_t(slot)].records.size()) : 0;
}

qint32 MemoryLibrarySlots::indexTyp(int slot, int record) const
{
    const symbolBib_v200* h = find(slot, record);
    return h ? h->typ : 0;
}

qint32 MemoryLibrarySlots::indexInfoSymID(int slot, int record) const
{
    const symbolBib_v200* h = find(slot, record);
    return h ? h->info_symID : 0;
}

symbolBib_v200 MemoryLibrarySlots::header(int slot, int record)
{
    const symbolBib_v200* h = find(slot, record);
    if (!h) {
        symbolBib_v200 none;
        none.typ = -1;
        return none;
    }
    // Only a successful read is counted and moves the position; a miss has already returned with
    // typ -1.
    Slot& s = slots[size_t(slot)];
    ++s.headerReads;
    s.position = 1000 + record; // a header read moves the stream, as the real slots do
    return *h;
}

qint64 MemoryLibrarySlots::streamPosition(int slot) const
{
    return validSlot(slot) ? slots[size_t(slot)].position : 0;
}

void MemoryLibrarySlots::setStreamPosition(int slot, qint64 position)
{
    if (validSlot(slot))
        slots[size_t(slot)].position = position;
}

QString MemoryLibrarySlots::defaultUnitName(int slot)
{
    return validSlot(slot) ? slots[size_t(slot)].defaultUnit : QString();
}

ScopedLibrarySlots::ScopedLibrarySlots()
    : m_previous(installedAccess)
{
    // m_previous took the old access before this line replaces it. Nested scopes must therefore
    // end in reverse order, or a destroyed object's slots would be installed again.
    setLibrarySlotAccess(&slots);
}

ScopedLibrarySlots::~ScopedLibrarySlots()
{
    setLibrarySlotAccess(m_previous);
}
