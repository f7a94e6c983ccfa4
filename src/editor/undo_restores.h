// Before-change saves and their restores: single undo entries that hold only the values a
// change touches (a designation with its position, a layout symbol's or layout text's position,
// the parts of a dimension) and the restores the undo and redo engines apply to them, together
// with the restores of a symbol or cross-reference rename.
#pragma once

#include "model/copy_record.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"

#include <QString>
#include <QtGlobal>
#include <functional>

// Appends the designation entry of placed object `row` of `kind` (a symbol, a cable part (144)
// or a cross reference) with undo kind `undoTyp`: its position and designation. Nothing for a
// cable part whose cable is not in use or for a kind of none of these.
void undo_save_designation(qint32 kind, int row, qint32 undoTyp);
// Appends the entry of a layout symbol's drag (part 0, `index` its graphic object on the open
// page) or of one of its texts (part 1 to 9, `index` the text object). Nothing when the layout
// symbol has no stored row.
void undo_save_macroLayout_position(int part, int index, qint32 undoTyp);
// Appends the entry of a dimension text drag (part 0 the main text, i the text of arrow i).
void undo_save_mattsattning_point(int row, int part, qint32 newX, qint32 newY);
// Appends the entry of an arrow added to a dimension (after the arrow was added).
void undo_save_mattsattning_value(int row);

// Appends the entries of installation (or location) `row`, just created by the step in
// progress; nothing while no step is in progress (an undo or redo walk, or an edit outside the
// undo list).
void undo_save_designation_created(bool installation, int row);
// Takes back (undo) or brings back (redo) the designation whose creation the entries at `row`
// record.
void restore_designation_created(const copyRecord_Memory& entry, const copyRecord_Memory& guid, bool undo);

// Appends the pair of entries of wire name `row` renamed from the designation of `before` to that
// of `after` (by the analysis, by a reconnection to a wire that also changes its kind, offline
// state and numbering mode, or by the wire name dialog's rename of the name's group): to the step
// in progress, or to the step whose page reopen runs the analysis; nothing otherwise (an undo or
// redo walk, a page opened without an edit). A change of the way the name stands (its wire's
// direction) alone is recorded too. Besides the designation, each entry carries 2 in `objektNr`,
// the name's kind in `typ`, 1 in `x2` while the name stands offline, its numbering mode in `y2`,
// the way it stands in `x3_symbib` and its logic links in `y3_symbib` and `textH` (entries with
// 1 in `objektNr`, of undo lists written before, carry no way or links).
void undo_save_wireName_rename(int row, const pageWire& before, const pageWire& after);
// Makes the change `write` makes to cable part `row` while a step is in progress and records it
// in the step as a pair of the part's states before and after, unless the step records the part
// already (it created, changed or deleted it): the page's analysis writes the wire ends a part
// stands on, and a paste opens its page again before its wire names are stored.
void undo_save_analysed_cablePart(int row, const std::function<void()>& write);
// The same for wire specification `row`, whose kind (162 or 163) and group (`wireNumberChange`)
// the potential walk writes and whose way along its wire the analysis writes; both record also
// into the step whose page reopen after its commit runs the analysis.
void undo_save_analysed_wireSpec(int row, const std::function<void()>& write);
// Gives the wire name of the entry (found by its undo id) the designation, and where the entry
// carries them the kind, offline state and numbering mode, that the entry holds.
void restore_wireName_designation(const copyRecord_Memory& entry);

// Appends the entries of cable row `cableRow` that the cable dialog's store of part `partRow`
// (undo id `undoId`) or a cable rename merging the cable away wrote: `before` is the cable as the
// store found it, nullptr for a cable the store created. Entries of the cable kind (1004 the state
// before, 2004 after) with `x2` the cable's row: one pair of the whole record (after it the record
// not in use where the write took it out of use) and one pair for each comment slot that changed.
// Nothing while no step is in progress or when the record did not change.
void undo_save_cable_record(int partRow, qint32 undoId, int cableRow, const daraCable* before);
// Appends the pair of cable entries of part `partRow` moved from cable row `cableBefore` to the
// cable it names now (a cable rename merging its cable into another): undo gives the part its
// cable back, redo the new one. Nothing while no step is in progress.
void undo_save_cablePart_cable(int partRow, qint32 cableBefore);
// Whether `entry` is one of those the cable dialog's store or a cable merge writes (not a
// rename's designation).
bool is_cable_record_entry(const copyRecord_Memory& entry);

// The restores: each reads the object's record, changes it and writes it back.
// The cable of a cable entry (1004, 2004) takes what the entry carries: the designation, or from
// the cable dialog's store the whole record, the record not in use or one comment slot; the part
// of a merge's entry takes its cable row.
void restore_cable_record(const copyRecord_Memory& entry);
void restore_macroLayout_position(int part, int row, qint32 x, qint32 manual, qint32 y);
void restore_mattsattning_point(int row, int part, qint32 x, qint32 automatic, qint32 y);
void restore_mattsattning_arrow(int row, int arrow, qint32 first, qint32 second);
void restore_mattsattning_end(int row, int end, qint32 first, qint32 second);
void restore_mattsattning_endlinjer(int row, qint32 start, qint32 stop);
void remove_mattsattning_arrow(int row);
void add_mattsattning_arrow(int row, qint32 position);

// A designation as the rename restores compare and set it.
struct SymbolDesignation {
    qint32 installation = 0;
    qint32 location = 0;
    QString symbolID;
};
// Gives every active, online placed symbol with designation `from` the designation `to`;
// nothing when an active, online symbol already carries `to`.
void restore_symbol_rename(const SymbolDesignation& from, const SymbolDesignation& to);
// The same over the cross references, by their ID alone.
void restore_crossRef_rename(const QString& from, const QString& to);
