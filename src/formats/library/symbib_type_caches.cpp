// Loading and finding cable types and wire types in their caches.
#include "formats/library/symbib_type_caches.h"

#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_object_reader.h"
#include "model/bib_id.h"
#include "model/time_stamps.h"

namespace
{

// Reads at the library slot's stream position and moves that position past what was read.
template <class Read> bool readAtSlotPosition(int librarySlot, Read read)
{
    if (!symbib_valid_slot(librarySlot))
        return false;
    symbib_slot& s = symbibSlot(librarySlot);
    // A new reader is made for each call, so the slot's `position` is what carries the place in
    // the stream from one read to the next.
    ByteReader in(s.stream);
    if (!in.seek(s.position))
        return false;
    const bool ok = read(in) && in.ok();
    // The position moves on a failed read too, so a caller must not simply repeat the read to try
    // the same record again.
    s.position = in.pos();
    return ok;
}

void fillCompanyNames(int librarySlot, qint32 id, symbibTexts16& names)
{
    // Cleared first, so that an id of 0 or an object that is no company does not leave the names
    // of the slot's previous object.
    names = {};
    if (id <= 0)
        return;
    const symbolBib_v200 company = symbib_get_symbolBib(librarySlot, id);
    if (company.typ == 190)
        names = company.beskrivning;
}

template <class Cache> void fillDefaultCurrency(Cache& cache, int librarySlot)
{
    auto& slot = cache.currentSlot();
    slot.defaultValutaNamn.clear();
    slot.defaultValutaText.clear();
    slot.defaultValutaBibID = 0;
    if (!symbib_valid_slot(librarySlot) || !symbibSlot(librarySlot).hasEntry(0))
        return;
    // Entry 0 is the library's own header entry; its `start_E1[1]` holds the id of the default
    // currency.
    const qint32 id = symbibSlot(librarySlot).index[0].start_E1[1];
    // The bibID is set only when the texts were found, so 0 means that the library has no usable
    // default currency.
    if (symbib_currency_texts(librarySlot, id, slot.defaultValutaNamn, slot.defaultValutaText))
        slot.defaultValutaBibID = bibID_make(librarySlot, id);
}

// The library slot and entry number: from the bibID when `librarySlot` is 0.
void resolve(int& librarySlot, qint32& id)
{
    // Outer and inner readers both call this. Once the slot is split off the bibID, a further call
    // with a nonzero slot changes nothing.
    if (librarySlot == 0)
        bibID_split(librarySlot, id);
}

template <class Cache> bool readIntoCache(Cache& cache, qint32 typ, int librarySlot, qint32 id)
{
    resolve(librarySlot, id);
    auto& slot = cache.currentSlot();
    slot.header = symbib_get_symbolBib(librarySlot, id);
    // The header has been overwritten by now, so after a type mismatch the slot no longer holds
    // its former object.
    if (slot.header.typ != typ)
        return false;
    // The company and currency lookups below read other objects of the same library and can move
    // its stream position. It is kept here and put back at the end, so that the next read
    // continues right after this object's block.
    const qint64 afterBlock = symbibSlot(librarySlot).position;
    fillCompanyNames(librarySlot, slot.header.info_symID, slot.tillverkare);
    fillCompanyNames(librarySlot, slot.header.info_connections, slot.leverantor);
    slot.valutaNamn.clear();
    slot.valutaText.clear();
    symbib_currency_texts(librarySlot, slot.header.info_editable, slot.valutaNamn, slot.valutaText);
    fillDefaultCurrency(cache, librarySlot);
    symbibSlot(librarySlot).position = afterBlock;
    return true;
}

// Reads the object, then its rows in turn into the one `currentRow` until the row id matches: with
// row ids 1, 4 and 7, a search for 4 stops after the second and leaves the stream before the
// third. When none matches, `currentRow` holds the last row read and the `row` key is not set.
template <class Cache, class ReadRow>
bool readWithRow(Cache& cache, qint32 bibID, qint32 row, ReadRow readRow, bool (*readInto)(int, qint32))
{
    int librarySlot = 0;
    qint32 id = bibID;
    resolve(librarySlot, id);
    auto& slot = cache.currentSlot();
    if (!readInto(librarySlot, id))
        return false;
    // Set before the rows are searched, so the key shows that the object itself was read, even
    // when the row is not found.
    slot.bibID = bibID;
    // The rows are only as many as the stream holds: a damaged count ends with the stream.
    for (qint32 i = 0; i < slot.header.info_groups; ++i) {
        if (!readRow(librarySlot))
            return false;
        if (slot.currentRow.c0_rowId == row) {
            slot.row = row;
            return true;
        }
    }
    return false;
}

int nextSlot(int lastLoaded)
{
    // Goes from 0 to 1, from 19 to 20 and from 20 back to 1.
    return lastLoaded % typeCache_slots + 1;
}

template <class Cache> void recordLoaded(Cache& cache, int slot)
{
    // `inUse` is the highest slot filled, not a count of loads. The scratch slot is kept out of
    // it, so a cache search never reaches slot 21.
    if (slot > cache.inUse && slot <= typeCache_slots)
        cache.inUse = slot;
    cache.lastLoaded = slot;
}

// Checks the object before it changes anything, then makes the slot current, because the readers
// fill the current slot. Both keys are cleared, so a load that fails midway leaves a slot that no
// search matches. `slot` returns the choice: 0 or a number above 21 becomes the next one round
// robin.
template <class Cache> bool startLoad(Cache& cache, qint32 bibID, int& slot)
{
    int librarySlot = 0;
    qint32 id = bibID;
    bibID_split(librarySlot, id);
    if (bibID <= 0 || !symbib_valid_slot(librarySlot) || !symbibSlot(librarySlot).hasEntry(id))
        return false;
    if (slot < 1 || slot > typeCache_scratch)
        slot = nextSlot(cache.lastLoaded);
    cache.current = slot;
    cache.slots[size_t(slot)].bibID = 0;
    cache.slots[size_t(slot)].row = 0;
    return true;
}

template <class Cache>
int findInCache(Cache& cache, qint32 bibID, qint32 row, bool (*load)(qint32, qint32, int))
{
    // Free and failed slots have bibID 0, so a search for 0 would match them.
    if (bibID <= 0)
        return 0;
    for (int n = 1; n <= cache.inUse; ++n) {
        const auto& slot = cache.slots[size_t(n)];
        // Both keys must match: one type used with two different rows takes up two slots.
        if (slot.bibID != bibID || slot.row != row)
            continue;
        int librarySlot = 0;
        qint32 id = bibID;
        bibID_split(librarySlot, id);
        // The index revision is compared with that of the cached header, so an object saved again
        // in the library is noticed without parsing its block.
        if (symbib_get_index_revision(librarySlot, id) != slot.header.revision)
            load(bibID, row, n);
        return n;
    }
    return 0;
}

void setRowDate(typeCacheSlotCommon& slot, const symbibDateFields& d)
{
    slot.rowDateText = date_time_text_of_fields(d.year, d.month, d.day, d.hour, d.minute, d.second);
}

} // namespace

kabelDBCache_t& kabelDBCache()
{
    static kabelDBCache_t cache;
    return cache;
}

wireDBCache_t& wireDBCache()
{
    static wireDBCache_t cache;
    return cache;
}

void typeCaches_reset()
{
    kabelDBCache() = kabelDBCache_t {};
    wireDBCache() = wireDBCache_t {};
}

int kabelDB_cache_find(qint32 bibID, qint32 row)
{
    return findInCache(kabelDBCache(), bibID, row, kabelDB_cache_load);
}

int wireDB_cache_find(qint32 bibID, qint32 row)
{
    return findInCache(wireDBCache(), bibID, row, wireDB_cache_load);
}

// The pointer leads into the shared cache. A later load into that slot or `typeCaches_reset`
// changes what it shows, so copy whatever must last longer.
const kabelDBCacheSlot* kabelDB_cached_type(qint32 bibID, qint32 row)
{
    int slot = kabelDB_cache_find(bibID, row);
    // The load gets its slot number by value; the slot it chose is read back from `current`.
    if (slot == 0 && kabelDB_cache_load(bibID, row, 0))
        slot = kabelDBCache().current;
    if (slot <= 0 || slot > typeCache_scratch)
        return nullptr;
    const kabelDBCacheSlot& type = kabelDBCache().slots[size_t(slot)];
    // A cable type loads even without a matching row and then has row key 0, so the row is checked
    // here again.
    return type.row == row && type.row > 0 ? &type : nullptr;
}

const wireDBCacheSlot* wireDB_cached_type(qint32 bibID, qint32 row)
{
    int slot = wireDB_cache_find(bibID, row);
    if (slot == 0 && wireDB_cache_load(bibID, row, 0))
        slot = wireDBCache().current;
    return slot > 0 && slot <= typeCache_scratch ? &wireDBCache().slots[size_t(slot)] : nullptr;
}

bool kabelDB_cache_load(qint32 bibID, qint32 row, int slot)
{
    kabelDBCache_t& cache = kabelDBCache();
    if (!startLoad(cache, bibID, slot))
        return false;
    // The result is left aside because false can also mean that only the row was missing. The
    // bibID key, cleared by `startLoad`, tells whether the object was read.
    kabelDB_read_with_row(bibID, row);
    if (cache.slots[size_t(slot)].bibID != bibID)
        return false;
    recordLoaded(cache, slot);
    return true;
}

bool wireDB_cache_load(qint32 bibID, qint32 row, int slot)
{
    wireDBCache_t& cache = wireDBCache();
    if (!startLoad(cache, bibID, slot)) {
        // With `current` at 0, `currentSlot()` gives slot 0, so a read that follows a failed load
        // does not overwrite a cached type.
        cache.current = 0;
        return false;
    }
    wireDB_read_with_row(bibID, row);
    const wireDBCacheSlot& loaded = cache.slots[size_t(slot)];
    if (loaded.bibID != bibID || loaded.row != row) {
        cache.current = 0;
        return false;
    }
    recordLoaded(cache, slot);
    return true;
}

bool kabelDB_read_with_row(qint32 bibID, qint32 row)
{
    return readWithRow(kabelDBCache(), bibID, row, kabelDB_read_row, kabelDB_read_into_cache);
}

bool wireDB_read_with_row(qint32 bibID, qint32 row)
{
    return readWithRow(wireDBCache(), bibID, row, wireDB_read_row, wireDB_read_into_cache);
}

bool kabelDB_read_into_cache(int librarySlot, qint32 id)
{
    resolve(librarySlot, id);
    if (!readIntoCache(kabelDBCache(), symbibTyp_cableType, librarySlot, id))
        return false;
    // The conductor list lies between the header block and the rows, so it must be read here for
    // the stream to stand at the first row. `edit_gridOn` tells whether the conductors are
    // numbered.
    return kabelDB_read_conductors(librarySlot, kabelDBCache().currentSlot().header.edit_gridOn);
}

bool wireDB_read_into_cache(int librarySlot, qint32 id)
{
    // A wire type has no conductor list: its rows follow the header block directly.
    return readIntoCache(wireDBCache(), symbibTyp_wireType, librarySlot, id);
}

bool kabelDB_read_row(int librarySlot)
{
    kabelDBCacheSlot& slot = kabelDBCache().currentSlot();
    // Each call overwrites the previous row, so a caller that lists rows must take what it needs
    // before reading the next.
    const bool ok = readAtSlotPosition(
        librarySlot, [&](ByteReader& in) { return symbib_read_cable_row(in, slot.currentRow); });
    setRowDate(slot, slot.currentRow.c13_date);
    return ok;
}

bool wireDB_read_row(int librarySlot)
{
    wireDBCacheSlot& slot = wireDBCache().currentSlot();
    const bool ok = readAtSlotPosition(
        librarySlot, [&](ByteReader& in) { return symbib_read_wire_row(in, slot.currentRow); });
    setRowDate(slot, slot.currentRow.c11_date);
    return ok;
}

bool kabelDB_read_conductors(int librarySlot, bool numbered)
{
    cableColourList& list = kabelDBCache().currentSlot().conductors;
    list = cableColourList {};
    // For numbered conductors no list is stored, so the stream position must stay where it is; the
    // list is left empty.
    if (numbered)
        return true;
    const bool ok
        = readAtSlotPosition(librarySlot, [&](ByteReader& in) { return symbib_read_colour_list(in, list); });
    // Cut only after the whole list was read: of 120 colours 100 are kept, yet the stream stands
    // after all of them, where the rows begin. The earth and screen names are not affected.
    if (list.kabelFarger.size() > size_t(kabelDBCache_colourCapacity))
        list.kabelFarger.resize(size_t(kabelDBCache_colourCapacity));
    return ok;
}

void kabelDB_cache_default_currency(int librarySlot)
{
    fillDefaultCurrency(kabelDBCache(), librarySlot);
}

void wireDB_cache_default_currency(int librarySlot)
{
    fillDefaultCurrency(wireDBCache(), librarySlot);
}
