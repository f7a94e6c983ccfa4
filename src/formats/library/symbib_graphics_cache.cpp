// Loading and finding symbol variants in the graphics cache.
#include "formats/library/symbib_graphics_cache.h"

#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_type_caches.h"
#include "formats/library/symbib_variant_blocks.h"
#include "model/bib_id.h"

lastDrawnLibraryObjectKey lastDrawnLibraryObject;

SymbolGraphicsCache& symbolGraphicsCache()
{
    static SymbolGraphicsCache cache;
    return cache;
}

int symbolGraphicsCache_load(qint32 bibID, int variant, int slot)
{
    SymbolGraphicsCache& cache = symbolGraphicsCache();
    // 1. The library and the entry; the entry must exist.
    int librarySlot = 0;
    qint32 id = bibID;
    bibID_split(librarySlot, id);
    if (bibID <= 0 || variant < 1 || variant > 8 || !symbib_valid_slot(librarySlot)
        || !symbibSlot(librarySlot).hasEntry(id))
        return 0;
    // 2. The cache slot: the one named, or the one after the slot loaded last.
    const bool roundRobin = slot < 1 || slot > symbolGraphicsCache_scratch;
    if (roundRobin)
        slot = cache.lastLoaded % symbolGraphicsCache_slots + 1;
    symbolGraphicsCacheSlot& target = cache.slots[size_t(slot)];
    // 3-4. The header; a variant without graphics is not cached unless the object is deleted.
    const symbolBib_v200 header = symbib_get_symbolBib(librarySlot, id);
    const qint32 position = header.start_E1[size_t(variant)];
    if (position < 1 && header.status != 2)
        return 0;
    target.bibID = bibID;
    target.variant = variant;
    target.header = header;
    target.elementCount = 0;
    target.elements.clear();
    // 5. A deleted object keeps its header and no elements.
    if (header.status == 2)
        return slot;
    // 6. The variant block must be this object's.
    ByteReader in(symbibSlot(librarySlot).stream);
    symbibBlockHead head;
    if (!in.seek(position) || !symbib_read_block_head(in, head) || head.id != id || head.variant != variant
        || head.typ != header.typ)
        return 0;
    // 7. The elements up to the end element, at most the slot's capacity.
    symbib_read_variant_elements(in, header.typ, target.elements, size_t(symbolGraphicsCache_capacity));
    symbibSlot(librarySlot).position = in.pos();
    // 8. Count it.
    target.elementCount = int(target.elements.size());
    if (roundRobin) {
        cache.lastLoaded = slot;
        if (slot > cache.inUse)
            cache.inUse = slot;
    }
    // 9.
    return target.elementCount > 0 ? slot : 0;
}

int symbolGraphicsCache_find(qint32 bibID, int variant)
{
    SymbolGraphicsCache& cache = symbolGraphicsCache();
    if (bibID <= 0)
        return 0;
    for (int n = 1; n <= cache.inUse; ++n) {
        symbolGraphicsCacheSlot& slot = cache.slots[size_t(n)];
        if (slot.bibID != bibID || slot.variant != variant)
            continue;
        int librarySlot = 0;
        qint32 id = bibID;
        bibID_split(librarySlot, id);
        if (symbib_get_index_revision(librarySlot, id) != slot.header.revision) {
            slot.bibID = 0;
            if (symbolGraphicsCache_load(bibID, variant, n) == 0)
                return 0;
        }
        slot.header.status = symbib_get_index_status(librarySlot, id);
        slot.header.alternativ = symbib_get_index_alternativ(librarySlot, id);
        return n;
    }
    return 0;
}

void symbolGraphicsCache_forget(qint32 bibID)
{
    SymbolGraphicsCache& cache = symbolGraphicsCache();
    for (int n = 1; n <= symbolGraphicsCache_scratch; ++n) {
        symbolGraphicsCacheSlot& slot = cache.slots[size_t(n)];
        if (slot.bibID == bibID) {
            slot.bibID = 0;
            slot.elementCount = 0;
        }
    }
}

void symbib_reset_caches()
{
    SymbolGraphicsCache& cache = symbolGraphicsCache();
    for (int n = 1; n <= symbolGraphicsCache_scratch; ++n) {
        cache.slots[size_t(n)].bibID = 0;
        cache.slots[size_t(n)].variant = 0;
        cache.slots[size_t(n)].elementCount = 0;
        cache.slots[size_t(n)].elements.clear();
    }
    cache.inUse = 0;
    cache.lastLoaded = 0;
    typeCaches_reset();
    lastDrawnLibraryObject = {};
}
