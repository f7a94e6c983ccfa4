// The library slots and the index and stream operations that keep positions consistent.
#include "formats/library/symbib_slot.h"

#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_old_format.h"
#include "model/symbib_state.h"

#include <algorithm>

// Holds the library slots in one function-local state object and keeps each slot's index entries,
// stream bytes and language table in step. Editing the bytes and moving the index positions are
// separate operations: symbib_stream_delete and symbib_stream_insert touch only the byte array, so
// a caller pairs them with symbib_shift_positions, giving it a negative count after an insertion.
// The language table has a second copy in symbibLang, which is why changes to it go through
// symbib_set_translation_languages.
SymbibState& symbibState()
{
    static SymbibState state;
    return state;
}

void symbib_reset_state()
{
    symbibState() = SymbibState {};
    // Empty slots have no languages: the copy the project's language map reads follows them.
    for (auto& languages : symbibLang)
        languages.fill(0);
    symbib_reset_caches();
    symbibOldState() = SymbibOldState {};
    componentRefs() = ComponentRefs {};
}

bool symbib_valid_slot(int n)
{
    return n >= 1 && n <= symbib_slot_count;
}

// Hands out a reference into the shared state. For a bad number the scratch element is emptied at
// each call, so nothing written to it lasts until the next such call, and two references obtained
// with bad numbers name the same object.
symbib_slot& symbibSlot(int n)
{
    if (symbib_valid_slot(n))
        return symbibState().slots[size_t(n)];
    // Element 0 is never a library: a bad slot number reads and writes an empty slot.
    symbib_slot& scratch = symbibState().slots[0];
    scratch = symbib_slot {};
    return scratch;
}

void symbib_set_translation_languages(int n, const std::array<qint32, symbib_translation_slots>& languages)
{
    symbibSlot(n).symbib_translationLang = languages;
    // The copy has its own bounds check because symbibSlot has already sent a bad number to the
    // scratch slot, while symbibLang has no such fallback.
    if (n >= 1 && n < int(symbibLang.size()))
        symbibLang[std::size_t(n)] = languages;
}

void symbib_reset_slot(int n)
{
    if (!symbib_valid_slot(n))
        return;
    symbib_slot& slot = symbibSlot(n);
    slot.slotFileSize = 0;
    slot.slotFileName.clear();
    slot.index.clear();
    slot.symbib_trans_counter = 0;
    // Goes through the setter instead of clearing the field, so that the copy in symbibLang is
    // emptied too.
    symbib_set_translation_languages(n, {});
    slot.stream.clear();
    slot.position = 0;
}

bool symbib_copy_slot(int a, int b)
{
    // A slot cannot be appended to itself: vector::insert must not take its range from the vector
    // it is growing.
    if (!symbib_valid_slot(a) || !symbib_valid_slot(b) || a == b)
        return false;
    const symbib_slot& from = symbibSlot(a);
    symbib_slot& to = symbibSlot(b);
    // Stream positions are copied unchanged, so they match the appended bytes only if slot b had
    // an empty stream before.
    to.index.insert(to.index.end(), from.index.begin(), from.index.end());
    to.stream.append(from.stream);
    to.symbib_trans_counter = from.symbib_trans_counter;
    symbib_set_translation_languages(b, from.symbib_translationLang);
    return true;
}

int symbib_add_index_entry(int n, const indexObjekt_record& r, qint32 changed)
{
    if (!symbib_valid_slot(n))
        return -1;
    symbibIndexEntry e;
    e.revision = r.revision;
    e.typ = r.typ;
    e.status = r.status;
    e.alternativ = r.alternativ;
    e.streamPosition = r.streamPosition;
    e.info_symID = r.info_symID;
    e.start_E1 = r.start_E1;
    e.edit_gridSetting = r.edit_gridSetting;
    e.edit_gridOn = r.edit_gridOn != 0 ? 1 : 0;
    e.created = r.created;
    e.modified = r.modified;
    e.extra_datum = r.extra_datum;
    e.changed = changed;
    symbib_slot& slot = symbibSlot(n);
    slot.index.push_back(e);
    return slot.entryCount() - 1;
}

// Gives a default record when the slot or entry does not exist: a bad n lands on the empty scratch
// slot, where hasEntry fails for every i. The in-memory changed mark is not carried over.
indexObjekt_record symbib_make_index_record(int n, int i)
{
    indexObjekt_record r;
    const symbib_slot& slot = symbibSlot(n);
    if (!slot.hasEntry(i))
        return r;
    const symbibIndexEntry& e = slot.index[size_t(i)];
    r.revision = e.revision;
    r.typ = e.typ;
    r.status = e.status;
    r.alternativ = e.alternativ;
    r.streamPosition = e.streamPosition;
    r.info_symID = e.info_symID;
    r.start_E1 = e.start_E1;
    r.edit_gridSetting = e.edit_gridSetting;
    r.edit_gridOn = quint8(e.edit_gridOn);
    r.created = e.created;
    r.modified = e.modified;
    r.extra_datum = e.extra_datum;
    return r;
}

namespace
{

// The pointer is good only until the slot's index grows or is cleared, so use it at once and do
// not keep it.
const symbibIndexEntry* entryOf(int n, int i)
{
    if (!symbib_valid_slot(n))
        return nullptr;
    const symbib_slot& slot = symbibSlot(n);
    return slot.hasEntry(i) ? &slot.index[size_t(i)] : nullptr;
}

} // namespace

qint32 symbib_get_index_typ(int n, int i)
{
    const symbibIndexEntry* e = entryOf(n, i);
    return e ? e->typ : -1;
}

qint32 symbib_get_index_status(int n, int i)
{
    const symbibIndexEntry* e = entryOf(n, i);
    return e ? e->status : -1;
}

qint32 symbib_get_index_revision(int n, int i)
{
    const symbibIndexEntry* e = entryOf(n, i);
    return e ? e->revision : -1;
}

qint32 symbib_get_index_alternativ(int n, int i)
{
    const symbibIndexEntry* e = entryOf(n, i);
    return e ? e->alternativ : -1;
}

void symbib_shift_positions(int n, qint64 position, qint64 count)
{
    if (!symbib_valid_slot(n))
        return;
    symbib_slot& slot = symbibSlot(n);
    symbibLastObject& last = symbibState().symbib_lastObject;
    for (int i = 1; i < slot.entryCount(); ++i) {
        symbibIndexEntry& e = slot.index[size_t(i)];
        // Strictly beyond: after 20 bytes are removed at 100, a block at 150 moves to 130 and one
        // at 100 stays. With count -20 the block at 150 moves to 170.
        if (e.streamPosition > position) {
            e.streamPosition = qint32(e.streamPosition - count);
            if (i == last.id)
                last.position -= count;
        }
        const int variants = symbib_count_variants(e.typ);
        for (int k = 1; k <= variants; ++k) {
            // A start of 0, meaning no graphics, is not greater than a position of 0 or more and
            // so stays 0.
            if (e.start_E1[size_t(k)] > position)
                e.start_E1[size_t(k)] = qint32(e.start_E1[size_t(k)] - count);
        }
    }
}

void symbib_stream_delete(QByteArray& stream, qint64 position, qint64 count)
{
    if (position < 0 || position >= stream.size() || count <= 0)
        return;
    // Removing 8 bytes at position 6 of a 10-byte stream takes only the last 4.
    stream.remove(position, std::min(count, stream.size() - position));
}

void symbib_stream_insert(QByteArray& stream, qint64 position, const QByteArray& source)
{
    // A negative position also means the end, whereas symbib_stream_delete ignores one.
    if (position < 0 || position > stream.size())
        position = stream.size();
    stream.insert(position, source);
}

std::vector<int> symbib_language_slots(int slot)
{
    std::vector<int> slots;
    const auto& languages = symbibSlot(slot).symbib_translationLang;
    for (int k = 1; k < symbib_translation_slots; ++k) {
        if (languages[size_t(k)] > 0)
            slots.push_back(k);
    }
    return slots;
}
