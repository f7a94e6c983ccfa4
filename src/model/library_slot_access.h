// What the library lookups of the core need of the 10 library slots: each record's header, the
// slot's object-type and `info_symID` index lists, the position of its object stream, and two
// library-wide texts. The library layer installs its implementation over the real slots; tests
// install a MemoryLibrarySlots filled by hand.
#pragma once

#include "model/symbib_types.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

class LibrarySlotAccess
{
public:
    virtual ~LibrarySlotAccess() = default;

    // Number of records of slot 1 to 10: the length of its object-type index list (records 0
    // and 1 included); 0 for an empty slot or a number outside 1 to 10.
    virtual int recordCount(int slot) const = 0;
    // The index entries of record r; 0 when the record lies outside the slot.
    virtual qint32 indexTyp(int slot, int record) const = 0;
    virtual qint32 indexInfoSymID(int slot, int record) const = 0;
    // The header of record r read from the slot; `typ` is -1 (or 0) when the record does not
    // hold a valid object or lies outside the slot. May move the slot's stream position.
    virtual symbolBib_v200 header(int slot, int record) = 0;
    // The slot's object stream position, which header reads move.
    virtual qint64 streamPosition(int slot) const = 0;
    virtual void setStreamPosition(int slot, qint64 position) = 0;
    // The name of the unit object that the library header names as its default unit; empty
    // when there is none.
    virtual QString defaultUnitName(int slot) = 0;
};

// The implementation in use. Until one is installed, an empty MemoryLibrarySlots answers.
LibrarySlotAccess& librarySlotAccess();
// Installs `access` (not owned; nullptr returns to the empty default).
void setLibrarySlotAccess(LibrarySlotAccess* access);

// Library slots held as plain headers: record r of slot n is headers[r] of slots[n]. The
// index lists are the headers' `typ` and `info_symID`.
class MemoryLibrarySlots : public LibrarySlotAccess
{
public:
    struct Slot {
        std::vector<symbolBib_v200> records; // [0] index header, [1] library header, [2..] objects
        qint64 position = 0;
        QString defaultUnit;
        int headerReads = 0; // how many headers were read from this slot
    };

    std::array<Slot, 11> slots; // [1..10]

    // Appends an object to slot n (records 0 and 1 are created first when missing) and gives
    // its record number.
    int addObject(int slot, const symbolBib_v200& header);

    int recordCount(int slot) const override;
    qint32 indexTyp(int slot, int record) const override;
    qint32 indexInfoSymID(int slot, int record) const override;
    symbolBib_v200 header(int slot, int record) override;
    qint64 streamPosition(int slot) const override;
    void setStreamPosition(int slot, qint64 position) override;
    QString defaultUnitName(int slot) override;

private:
    const symbolBib_v200* find(int slot, int record) const;
};

// Installs a MemoryLibrarySlots for the lifetime of a scope (tests) and restores the previous
// implementation afterwards.
class ScopedLibrarySlots
{
public:
    ScopedLibrarySlots();
    ~ScopedLibrarySlots();
    ScopedLibrarySlots(const ScopedLibrarySlots&) = delete;
    ScopedLibrarySlots& operator=(const ScopedLibrarySlots&) = delete;

    MemoryLibrarySlots slots;

private:
    LibrarySlotAccess* m_previous;
};
