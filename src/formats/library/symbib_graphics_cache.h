// The symbol graphics cache: the element lists of recently used library symbol variants, so
// that drawing, checking and previews do not parse the slot stream on every use. Twenty slots
// are reused round robin; a slot whose object got a new revision is reloaded in place.
#pragma once

#include "model/symbib_types.h"

#include <array>
#include <vector>

inline constexpr int symbolGraphicsCache_slots = 20;
// Loaded only when named (the engraving preview); never searched, never counted as in use.
inline constexpr int symbolGraphicsCache_scratch = 21;
// Elements kept per variant; a longer list is cut there.
inline constexpr int symbolGraphicsCache_capacity = 30001;

struct symbolGraphicsCacheSlot {
    qint32 bibID = 0; // 0 = free
    int variant = 0;
    symbolBib_v200 header;
    int elementCount = 0;
    // Elements 0 to elementCount - 1. The vector keeps its capacity from load to load, so a
    // warm cache does not allocate.
    std::vector<symbolFil> elements;
};

struct SymbolGraphicsCache {
    std::array<symbolGraphicsCacheSlot, symbolGraphicsCache_scratch + 1> slots; // [1..21]
    int inUse = 0; // slots 1 to inUse are searched
    int lastLoaded = 0;
};

SymbolGraphicsCache& symbolGraphicsCache();

// The slot (1 to 20) holding this variant, reloaded first when the object's revision changed;
// 0 when it is not cached or the reload failed. Status and alternative are refreshed from the
// index on every hit.
int symbolGraphicsCache_find(qint32 bibID, int variant);
// Loads the variant into `slot`, or with 0 into the next slot round robin; gives the slot, or 0
// when nothing was loaded. A deleted object (status 2) gets its header and no elements.
int symbolGraphicsCache_load(qint32 bibID, int variant, int slot);

// Drops every cached variant of object `bibID`, whose graphics were written again.
void symbolGraphicsCache_forget(qint32 bibID);

// The bibID and variant of the symbol that the page symbol loader drew last.
struct lastDrawnLibraryObjectKey {
    qint32 bibID = 0;
    qint32 variant = 0;
};
extern lastDrawnLibraryObjectKey lastDrawnLibraryObject;

// Forgets every cached symbol variant and cable or wire type; called whenever libraries are
// opened, created or reloaded.
void symbib_reset_caches();
