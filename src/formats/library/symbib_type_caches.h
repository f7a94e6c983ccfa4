// The cable type cache and the wire type cache: per slot one cable type (195) or wire type (197)
// object with its company and currency names and one of its rows, so that lists and the circuit
// check do not parse the slot stream again for every cable. Twenty slots are reused round robin;
// slot 21 is the scratch slot of the row finders and the search lists. The cache's current slot
// is the one the readers below fill.
#pragma once

#include "formats/library/symbib_type_rows.h"

#include <array>

inline constexpr int typeCache_slots = 20;
inline constexpr int typeCache_scratch = 21;
// Colour names kept per cable type; a longer list is cut there.
inline constexpr int kabelDBCache_colourCapacity = 100;

// What both caches keep per slot.
struct typeCacheSlotCommon {
    qint32 bibID = 0; // keys; 0 = none
    qint32 row = 0;
    symbolBib_v200 header;
    symbibTexts16 tillverkare; // `beskrivning` of the manufacturer company (`info_symID`)
    symbibTexts16 leverantor; // `beskrivning` of the supplier company (`info_connections`)
    QString valutaNamn; // the currency `info_editable`: its name
    QString valutaText; // name + ", " + description
    // The currency that the library header names as the library's default.
    QString defaultValutaNamn;
    QString defaultValutaText;
    qint32 defaultValutaBibID = 0;
    QString rowDateText; // the current row's date as the user reads it
};

struct kabelDBCacheSlot : typeCacheSlotCommon {
    cableColourList conductors; // empty for numbered conductors
    cableRowRecord currentRow;
};

struct wireDBCacheSlot : typeCacheSlotCommon {
    wireRowRecord currentRow;
};

template <class Slot> struct TypeCache {
    std::array<Slot, typeCache_scratch + 1> slots; // [1..21]; 0 is where a failed load points
    int current = 1;
    int lastLoaded = 0;
    int inUse = 0;

    Slot& currentSlot() { return slots[size_t(current >= 0 && current <= typeCache_scratch ? current : 0)]; }
};

using kabelDBCache_t = TypeCache<kabelDBCacheSlot>;
using wireDBCache_t = TypeCache<wireDBCacheSlot>;
kabelDBCache_t& kabelDBCache();
wireDBCache_t& wireDBCache();

// Points both type caches at their scratch slot for as long as it lives, so that the slots
// drawing uses keep their contents while lists are built or objects read; restores them when it
// goes.
class ScratchTypeCaches
{
public:
    ScratchTypeCaches()
        : m_cable(kabelDBCache().current)
        , m_wire(wireDBCache().current)
    {
        kabelDBCache().current = typeCache_scratch;
        wireDBCache().current = typeCache_scratch;
    }
    ~ScratchTypeCaches()
    {
        kabelDBCache().current = m_cable;
        wireDBCache().current = m_wire;
    }
    ScratchTypeCaches(const ScratchTypeCaches&) = delete;
    ScratchTypeCaches& operator=(const ScratchTypeCaches&) = delete;

private:
    int m_cable;
    int m_wire;
};

// Slot holding the object with that row, reloaded in place first when its revision changed (the
// slot is given even when that reload fails); 0 when not cached.
int kabelDB_cache_find(qint32 bibID, qint32 row);
int wireDB_cache_find(qint32 bibID, qint32 row);
// Loads into `slot`, or with 0 into the next slot round robin, and makes it the current slot.
// A cable type loads also when no row matches (the row key stays 0); a wire type fails then and
// the current slot becomes 0.
bool kabelDB_cache_load(qint32 bibID, qint32 row, int slot);
bool wireDB_cache_load(qint32 bibID, qint32 row, int slot);

// The cable type or wire type with that row, from the cache or loaded into it; nullptr when the
// type or its row is not found.
const kabelDBCacheSlot* kabelDB_cached_type(qint32 bibID, qint32 row);
const wireDBCacheSlot* wireDB_cached_type(qint32 bibID, qint32 row);

// Reads the object into the current slot and its rows up to the one numbered `row`.
bool kabelDB_read_with_row(qint32 bibID, qint32 row);
bool wireDB_read_with_row(qint32 bibID, qint32 row);
// Reads header, company names, currencies (and the conductor list) into the current slot and
// leaves the library slot's stream at the first row. With `librarySlot` 0 the library is the
// one of the bibID; otherwise `id` is the entry number in that library.
bool kabelDB_read_into_cache(int librarySlot, qint32 id);
bool wireDB_read_into_cache(int librarySlot, qint32 id);
// One row at the library slot's stream position into the current slot's current row.
bool kabelDB_read_row(int librarySlot);
bool wireDB_read_row(int librarySlot);
// The conductor list at the stream position; nothing is read for numbered conductors.
bool kabelDB_read_conductors(int librarySlot, bool numbered);
// The library's default currency into the current slot.
void kabelDB_cache_default_currency(int librarySlot);
void wireDB_cache_default_currency(int librarySlot);

// Resets both caches: current slot 1, nothing loaded or in use, every key cleared.
void typeCaches_reset();
