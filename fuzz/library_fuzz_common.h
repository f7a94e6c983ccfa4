// What the library fuzz targets do with a slot that loaded: every reader that the program runs
// on library objects, over every entry, so that a damaged block is met by each of them.
#pragma once

#include "model/bib_id.h"
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_pictures.h"
#include "formats/library/symbib_type_caches.h"
#include "formats/library/symbib_variant_blocks.h"

#include <algorithm>
#include <vector>

inline void exerciseLibrarySlot(int slot)
{
    symbib_reset_caches();
    const int count = std::min(symbibSlot(slot).entryCount(), 64);
    std::vector<symbolFil> elements;
    for (qint32 id = 0; id < count; ++id) {
        const qint32 bibID = bibID_make(slot, id);
        const symbolBib_v200 h = symbib_get_symbolBib(slot, id);
        symbib_object_block_end(slot, id);
        bitmap_check_marker(slot, id);
        for (int v = 1; v <= 8; ++v) {
            symbib_read_variant(slot, id, v, elements);
            symbib_get_block_size(slot, v, id);
            if (id > 0 && symbolGraphicsCache_find(bibID, v) == 0)
                symbolGraphicsCache_load(bibID, v, 0);
        }
        if (id <= 0)
            continue;
        kabelDB_cache_load(bibID, 1, 0);
        kabelDB_cache_find(bibID, 1);
        wireDB_cache_load(bibID, 1, 0);
        kabelDB_find_row(bibID, 3, true, false, 150, 2);
        wireDB_find_row(slot, id, 150, 2);
        komponent_get_refs(slot, id);
        valuta_get_rate(slot, id);
        enhet_get_text(true, slot, id);
        gravyr_count_textLines(bibID);
        symbib_has_variant(bibID, 1 + id % 8);
        if (h.typ > 0)
            symbib_make_index_record(slot, id);
    }
    symbib_get_default_enhet_name(slot);
    symbib_read_default_valuta(slot);
}
