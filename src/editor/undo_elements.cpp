// Undo and redo of the symbol editor's element entries, written by the element copy records
// (copy_objektRecord, copy_text_object, copy_bitmap_object).
#include "editor/undo_elements.h"

#include "editor/library_element_edit.h"
#include "editor/undo_steps.h"
#include "model/copy_buffer_a.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "model/translation_slots.h"
#include "session/symbib_session.h"

namespace
{

// Compared with x3_symbib of a text's first record: a match means 15 language records belong to
// the entry. runLength and applyText both rely on it, so the value must equal the one the writer
// of the records stores.
constexpr qint32 kTranslationMarker = -72343443;
// The after-change kinds are the plain kinds shifted by kUndoAfterChange. They act on redo only,
// the plain moved and changed kinds on undo only.
constexpr qint32 kMovedAfter = undoTyp_element_moved + kUndoAfterChange;
constexpr qint32 kChangedAfter = undoTyp_element_changed + kUndoAfterChange;

bool inRange(qint32 value, qint32 first, qint32 last)
{
    return value >= first && value <= last;
}

// Decides both the handler and the record count of 2, so a type added here must also be written as
// two records, or the walk loses step.
bool isConnectionPoint(qint32 typ)
{
    return inRange(typ, 90, 93) || inRange(typ, 120, 123);
}

bool isTerminalOrComponent(qint32 typ)
{
    return inRange(typ, 124, 128);
}

bool isPicture(qint32 typ)
{
    return typ == 11 || typ == 12;
}

// The kinds of text that have a description record right after their first one. runLength counts
// that record and applyText reads it, so both must use this same test.
bool hasDescription(qint32 kind)
{
    return kind == 108 || kind == 110 || kind == 114 || kind == 146;
}

copyRecord_Memory recordAt(std::size_t row)
{
    copyRecord_Memory r;
    get_undoRecord(int(row), r);
    return r;
}

// What the entry does in the walk's direction: the undo kind whose action it takes.
enum class Action { None, Remove, Restore, Move, Change };

// Created and deleted mirror each other: undoing a creation removes the element, redoing it
// restores it. A move or change uses one entry per direction, and the entry for the other
// direction gives None and is only stepped over.
Action actionOf(qint32 undoTyp, bool undo)
{
    switch (undoTyp) {
    case undoTyp_element_created:
        return undo ? Action::Remove : Action::Restore;
    case undoTyp_element_deleted:
        return undo ? Action::Restore : Action::Remove;
    case undoTyp_element_moved:
        return undo ? Action::Move : Action::None;
    case kMovedAfter:
        return undo ? Action::None : Action::Move;
    case undoTyp_element_changed:
        return undo ? Action::Change : Action::None;
    case kChangedAfter:
        return undo ? Action::None : Action::Change;
    default:
        return Action::None;
    }
}

// The records a serialiser wrote for one element, from its first.
std::size_t runLength(const copyRecord_Memory& e)
{
    // Must match the number of records the writer produced, whether or not the entry is applied,
    // because the result is the distance to the next entry.
    if (isConnectionPoint(e.typ))
        return 2;
    if (e.typ != 6)
        return 1;
    // A text with description kind 108 and the translation marker takes 1 + 1 + 15 = 17 records;
    // one with neither takes 1.
    return 1 + (hasDescription(e.x2) ? 1 : 0) + (e.x3_symbib == kTranslationMarker ? 15 : 0);
}

// The object kinds whose plain elements carry an owner (a text's ordinal) and a switch.
bool carriesOwner(qint32 objectKind)
{
    return objectKind == 145 || inRange(objectKind, 140, 143) || objectKind == 148 || objectKind == 149;
}

// Points and, for plain elements, the seventh value (a line type numbered from 100).
void writePoints(objektRecord& g, const copyRecord_Memory& e)
{
    // Goes by the type the element has now, not the record's, so a caller that changes the type
    // must set g.typ first.
    g.x1 = e.x1;
    g.y1 = e.y1;
    if (library_entry_has_second_point(g.typ)) {
        g.x2 = e.x2;
        g.y2 = e.y2;
    }
    if (g.typ == 18) {
        g.x3 = e.x3_symbib;
        g.y3 = e.y3_symbib;
    }
    // For these two types textRot carries the line type less 100: 3 becomes line type 103, and 0
    // or below becomes 0.
    if (g.typ == 1 || g.typ == 2)
        g.lineType = e.textRot >= 1 ? e.textRot + 100 : 0;
}

// Elements are never erased, only switched by aktiv, so objektNr still finds the same entry when
// it is restored. A number outside the list is ignored.
void applyGraphic(const copyRecord_Memory& e, Action action)
{
    OpenPageState& p = doc().openPage;
    if (!p.e_gfx.inRange(e.objektNr))
        return;
    objektRecord& g = p.e_gfx[e.objektNr];
    switch (action) {
    case Action::Remove:
        g.aktiv = false;
        g.selekt = false;
        break;
    case Action::Restore:
        g.aktiv = true;
        writePoints(g, e);
        break;
    case Action::Move:
        writePoints(g, e);
        break;
    case Action::Change:
        // The new type goes in before the points, since writePoints chooses by it which values to
        // copy.
        g.typ = e.typ;
        writePoints(g, e);
        // writePoints has already set the third point of type 18; other types get theirs only
        // here, so moving them leaves x3 and y3 as they were.
        if (g.typ != 18) {
            g.x3 = e.x3_symbib;
            g.y3 = e.y3_symbib;
        }
        // Depends on the kind of object open in the editor, not on the record. Kind 145 takes the
        // owner but leaves filID alone.
        if (carriesOwner(openSymbibObjectType)) {
            g.refID = e.textH;
            if (openSymbibObjectType != 145)
                g.filID = e.textJust;
        }
        break;
    case Action::None:
        break;
    }
}

// A connection point with its name text: the second record holds the name's position and the
// point's description.
void applyConnectionPoint(const copyRecord_Memory& e, const copyRecord_Memory& second, Action action)
{
    OpenPageState& p = doc().openPage;
    if (!p.e_gfx.inRange(e.objektNr))
        return;
    objektRecord& g = p.e_gfx[e.objektNr];
    // filID is the index of the name text. With -1 the point is still updated and the steps for
    // its text are skipped.
    const int label = p.e_txt.inRange(g.filID) ? g.filID : -1;
    switch (action) {
    case Action::Remove:
    case Action::Restore:
        // Only the switches change here; position, type and name stay as they were when the point
        // was removed.
        g.aktiv = action == Action::Restore;
        g.selekt = false;
        if (label >= 0) {
            p.e_txt[label].Aktiv = g.aktiv;
            p.e_txt[label].Selekt = false;
        }
        break;
    case Action::Move:
        g.x1 = e.x1;
        g.y1 = e.y1;
        if (label >= 0) {
            p.e_txt[label].X1 = second.x1;
            p.e_txt[label].Y1 = second.y1;
        }
        break;
    case Action::Change:
        g.typ = e.typ;
        g.x1 = e.x1;
        g.y1 = e.y1;
        if (label >= 0) {
            textRecord& t = p.e_txt[label];
            t.RefID = e.typ;
            t.Text[0] = e.text;
            t.Size = e.textH;
            t.Just = e.textJust;
            t.Rot = e.textRot;
            t.X1 = second.x1;
            t.Y1 = second.y1;
            // The description is the text right after the name, so the two must stay neighbours in
            // the list. Object kinds 80 to 83 are left out.
            if (!inRange(openSymbibObjectType, 80, 83) && p.e_txt.inRange(label + 1))
                p.e_txt[label + 1].Text[0] = second.text;
        }
        break;
    case Action::None:
        break;
    }
}

void applyTerminalOrComponent(const copyRecord_Memory& e, Action action)
{
    OpenPageState& p = doc().openPage;
    if (!p.e_gfx.inRange(e.objektNr))
        return;
    objektRecord& g = p.e_gfx[e.objektNr];
    switch (action) {
    case Action::Remove:
    case Action::Restore:
        g.aktiv = action == Action::Restore;
        g.selekt = false;
        break;
    case Action::Move:
        writePoints(g, e);
        break;
    case Action::Change:
        // Tests the element's present type, not the record's: a 128 keeps its type and takes its
        // second point and specialInfo, while the others take only the new type.
        if (g.typ == 128) {
            g.x2 = e.x2;
            g.y2 = e.y2;
            g.filID = e.specialInfo;
        } else {
            g.typ = e.typ;
        }
        break;
    case Action::None:
        break;
    }
}

// A text; `row` is its first record, the description and language records follow it.
void applyText(std::size_t row, const copyRecord_Memory& e, Action action)
{
    OpenPageState& p = doc().openPage;
    if (!p.e_txt.inRange(e.objektNr))
        return;
    textRecord& t = p.e_txt[e.objektNr];
    switch (action) {
    case Action::Remove:
    case Action::Restore:
        t.Aktiv = action == Action::Restore;
        t.Selekt = false;
        // Position is written only on restore; content, size and rotation are still in the
        // switched-off text.
        if (action == Action::Restore) {
            t.X1 = e.x1;
            t.Y1 = e.y1;
        }
        break;
    case Action::Move:
        t.X1 = e.x1;
        t.Y1 = e.y1;
        break;
    case Action::Change: {
        t.X1 = e.x1;
        t.Y1 = e.y1;
        t.Text[0] = e.text;
        t.Size = e.textH;
        t.Just = e.textJust;
        t.Rot = e.textRot;
        t.RefID = e.x2;
        t.refSida = e.y2;
        t.FilID = e.specialInfo;
        std::size_t next = row + 1;
        if (hasDescription(e.x2)) {
            if (p.e_txt.inRange(e.objektNr + 1))
                p.e_txt[e.objektNr + 1].Text[0] = recordAt(next).text;
            // Steps on even when the description had no text to go to, so the language records are
            // read from the right row. With the first record in row 40 and a description in 41,
            // the languages are in 42 to 56.
            ++next;
        }
        if (e.x3_symbib == kTranslationMarker) {
            // Each further record carries one language; its text goes to the slot of the open
            // library that holds that language.
            for (int s = 1; s <= 15; ++s, ++next) {
                const copyRecord_Memory language = recordAt(next);
                // An unused language record is skipped but still counted, as the loop advances
                // next on each pass.
                if (language.y3_symbib <= 0)
                    continue;
                // The slot is looked up by language at the time of the undo, so the text does not
                // depend on the order of the records. A language without a slot is dropped.
                const int slot = translation_find_lib_slot(1, language.y3_symbib);
                if (slot >= 0 && slot < kTranslationSlots)
                    t.Text[size_t(slot)] = language.text;
            }
        }
        break;
    }
    case Action::None:
        break;
    }
}

void applyPicture(const copyRecord_Memory& e, Action action)
{
    OpenPageState& p = doc().openPage;
    if (!p.e_bmp.inRange(e.objektNr))
        return;
    bmpRecord& b = p.e_bmp[e.objektNr];
    switch (action) {
    case Action::Remove:
    case Action::Restore:
        b.aktiv = action == Action::Restore;
        b.selekt = false;
        break;
    case Action::Move:
        b.x1 = e.x1;
        b.y1 = e.y1;
        break;
    case Action::Change:
        b.x1 = e.x1;
        b.y1 = e.y1;
        // Both pairs of sizes take the recorded value, so they are equal after a change.
        b.xSize = b.xVerkligSize = e.x2;
        b.ySize = b.yVerkligSize = e.y2;
        // Type 11 takes its file name from the record; type 12 takes filID and rotation instead.
        if (e.typ == 11) {
            b.filnamn = e.text;
        } else {
            b.filID = e.specialInfo;
            b.rot = e.textRot;
        }
        break;
    case Action::None:
        break;
    }
}

} // namespace

bool is_element_undoKind(qint32 undoTyp)
{
    return (undoTyp >= undoTyp_element_first && undoTyp <= undoTyp_element_last) || undoTyp == kMovedAfter
        || undoTyp == kChangedAfter;
}

// Applies the entry that starts at `row` and returns the row after its last record. The caller
// must pass the first record of an entry, since a continuation record would be read as an element
// of its own.
std::size_t undo_applyElementEntry(std::size_t row, bool undo)
{
    const copyRecord_Memory e = recordAt(row);
    const Action action = actionOf(e.undoTyp, undo);
    if (action != Action::None) {
        // An entry that does nothing in this direction leaves the changed mark untouched.
        symbib_set_changed(true);
        if (isConnectionPoint(e.typ))
            applyConnectionPoint(e, recordAt(row + 1), action);
        else if (isTerminalOrComponent(e.typ))
            applyTerminalOrComponent(e, action);
        else if (e.typ == 6)
            applyText(row, e, action);
        else if (isPicture(e.typ))
            applyPicture(e, action);
        else
            applyGraphic(e, action);
    }
    // Computed for skipped entries too, so their continuation records are passed over as well.
    return row + runLength(e);
}
