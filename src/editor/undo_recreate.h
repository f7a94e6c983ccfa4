// Re-creating and writing back objects from their record runs in the undo list: the object
// groups of the undo and redo engines and, per group, how an object is removed, written back
// into its own row, or created anew in a new row whose undo entries are then re-pointed.
#pragma once

#include "editor/object_serialisers.h"

#include <QString>
#include <vector>
#include <QtGlobal>
#include <cstddef>

// The object groups of the project page by kind (`objektTyp`).
enum class UndoGroup {
    None,
    Graphic,
    Text,
    Picture,
    Symbol,
    CablePart,
    CrossRef,
    ConnectionGraphic,
    ConnectionLine,
    BlackBoxConnection,
    WireName,
    WireSpec,
    Revision,
    LayoutSymbol,
    Skena,
    Kanal,
    Dimension,
    Engraving,
};
UndoGroup undoGroupOf(qint32 kind);
// Symbols whose designation takes part in the black-box links (all symbols but the black box).
bool isLinkedSymbolKind(qint32 kind);

// The row after the record run that starts at undo list row `row` (its object group's
// serialiser layout); row + 1 for a single entry or a run that cannot be read.
std::size_t undo_runEnd(std::size_t row);
// Removes the object of the entry at undo list row `row` from the store (its own store row).
void undo_removeObject(std::size_t row);
// Writes the run at undo list row `row` back into the object's own store row, which becomes
// active on the open page.
void undo_writeBackObject(std::size_t row);
// Creates the object of the run at undo list row `row` anew in a free store row and points
// every undo entry of the object at it; the new row, 0 when nothing was created.
int undo_recreateObject(std::size_t row);

// The counts of a placed symbol that its run's logic rows give: numbered connections, the
// groups with the names in each (groupSize[1..]), and editable texts.
struct SymbolRunCounts {
    int connections = 0;
    int groups = 0;
    std::vector<int> groupSize; // by group number from 1; index 0 unused
    int editable = 0;
};
SymbolRunCounts symbol_run_counts(const std::vector<copiedSymbolLogic>& logic);

// How a cross reference or cable part read from a run is given its designation: its
// installation and location by name (found, or created when new) and, for a paste, a new undo
// identity and a check against the open project. Undo and redo keep what the run recorded.
struct RunDesignation {
    bool paste = false;
    bool pagePaste = false; // pages pasted whole: a cable part whose core is taken stays on it
    QString installation;
    QString location;
    qint32 row = 0; // undo and redo: the row the object had, which it takes again while free
};
// Stores cross reference `c` (on the open page) through the cross-reference dialog's store,
// driven without a window, with its logic row, and pairs the cross references of its
// designation. A paste whose designation this page already uses in the same direction stores it
// offline; undo and redo bring it back online or offline as it stood. The row; 0 when nothing
// was stored.
int store_crossRef_from_run(const crossRefSymbol& c, const RunDesignation& how);
// Stores cable part `c` (on the open page) with its cable (found by designation, or created),
// its texts and its cable's comment through the cable dialog's store. A pasted part whose core
// is taken goes onto the first free core when the computer setting asks for it (not in a page
// paste), else it is stored offline. The row; 0 when nothing was stored (a cable without type).
int store_cablePart_from_run(const copiedKabelPart& c, const RunDesignation& how);

// Saves engraving record state `c` (see copy_gravyr_record) as an entry of the step in progress
// with undo kind `undoTyp`; the entry also keeps a free engraving's page.
void undo_save_gravyr_record(const copiedGravyr& c, int row, qint32 undoTyp);
// Puts the engraving record and its owner's link back as the entry at `row` holds them: an
// engraving without a definition is removed with the link to it.
void undo_restore_gravyr_record(std::size_t row);
