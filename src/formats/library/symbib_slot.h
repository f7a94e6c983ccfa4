// The 10 program-wide library slots: each an object stream in memory plus the index entries
// that say where every object's block lies, and the operations on the index and the stream.
#pragma once

#include "model/symbib_types.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

// One index entry of a slot (one element of each of the slot's index lists). Entry 0 is the
// library header entry, entry 1 is reserved (it carries the in-use mark in the file), objects
// start at entry 2; an entry number is an object's id for good.
struct symbibIndexEntry {
    qint32 revision = 0;
    qint32 typ = 0;
    qint32 status = 0;
    qint32 alternativ = 0;
    qint32 streamPosition = 0;
    qint32 info_symID = 0;
    std::array<qint32, 9> start_E1 {}; // [1..8]
    qint32 edit_gridSetting = 0;
    qint32 edit_gridOn = 0;
    // Kept as the stored day counts, so that reading and writing a container keeps them exact.
    double created = 0;
    double modified = 0;
    double extra_datum = 0;
    qint32 changed = 0; // 1 when stored since the library was read; only in memory

    bool operator==(const symbibIndexEntry&) const = default;
};

struct symbibLineType {
    QString name;
    qint32 line_type_1 = 0;
    qint32 line_type_break = 0;
    qint32 line_type_2 = 0;

    bool operator==(const symbibLineType&) const = default;
};

struct symbib_slot {
    QString slotFileName;
    qint64 slotFileSize = 0;
    QByteArray stream; // byte 250 at position 0, the library header object at position 1
    qint64 position = 0; // where the last block read ended: the stream's current position
    std::vector<symbibIndexEntry> index;
    std::array<symbibLineType, 11> symbib_lineTypes; // [1..10]
    qint32 symbib_trans_counter = 0;
    std::array<qint32, symbib_translation_slots> symbib_translationLang {};

    int entryCount() const { return int(index.size()); }
    bool hasEntry(qint64 id) const { return id >= 0 && id < qint64(index.size()); }
};

// Where the last object block read ended its head, and the entry number read there.
struct symbibLastObject {
    qint64 position = 0;
    qint32 id = 0;
};

// All state of the library slots, in one place.
struct SymbibState {
    std::array<symbib_slot, symbib_slot_count + 1> slots; // [1..10]
    symbibObjectTexts texts; // texts of the last object read
    symbibLastObject symbib_lastObject;
    std::array<qint32, 3> symbibVersion {}; // version of the last header object read
    bool symbib_header_no_translation = false;
};

SymbibState& symbibState();
// Empties every slot, the caches and the old-format files, and forgets everything read
// (start-up and tests).
void symbib_reset_state();

bool symbib_valid_slot(int n);
// Slot n (1 to 10); a number outside that range gives an empty scratch slot.
symbib_slot& symbibSlot(int n);
// The library's translation slots 1 to 15 that have a language, in slot order.
std::vector<int> symbib_language_slots(int slot);

// Sets the language table of slot n, and the copy of it that the project's language map is built
// from, so the two never disagree.
void symbib_set_translation_languages(int n, const std::array<qint32, symbib_translation_slots>& languages);

// Empties slot n; the line types stay as they are.
void symbib_reset_slot(int n);
// Appends every entry and the whole stream of slot a to slot b, with the translation table.
bool symbib_copy_slot(int a, int b);

// Appends an entry made from an index record; returns its number (-1 for a bad slot).
int symbib_add_index_entry(int n, const indexObjekt_record& record, qint32 changed);
indexObjekt_record symbib_make_index_record(int n, int i);

qint32 symbib_get_index_typ(int n, int i);
qint32 symbib_get_index_status(int n, int i);
qint32 symbib_get_index_revision(int n, int i);
qint32 symbib_get_index_alternativ(int n, int i);

// After `count` bytes were removed at `position` (a negative count: inserted), moves every block
// position of entries 1 and up that lies beyond `position` down by `count`.
void symbib_shift_positions(int n, qint64 position, qint64 count);

// Removes `count` bytes at `position` (clamped to the stream).
void symbib_stream_delete(QByteArray& stream, qint64 position, qint64 count);
// Inserts `source` at `position`, or at the end when `position` lies beyond it.
void symbib_stream_insert(QByteArray& stream, qint64 position, const QByteArray& source);
