// The cross-reference dialog without its widgets: the fields its callers fill and read, the arrow
// choice, the designation check and the store of a cross reference with its logic row, so that
// placing, editing, undo and tests drive it without a window.
#pragma once

#include "model/record_families_pages.h"

#include <QString>
#include <QtGlobal>

class TeditCrossRefModel
{
public:
    // ---- Fields the callers fill (and, after a store, read).
    QString caption;
    qint32 x1 = 0, y1 = 0;
    qint32 symbolTyp = 0; // 150 to 157, or 158 for the generic symbol; after a store 150 to 157
    qint32 filID_EDV = 0; // crossRefSymbol row edited; 0 for a new one; after a store the row
    qint32 symbolUndoID = 0;
    qint32 symbol_bibID = 0;
    qint32 symbolNummer = 0; // arrow number 1 to 8 of a generic symbol
    qint32 instRef = 0, locRef = 0;
    bool offline_edit_crossRef = false;
    bool force_skapa150relationer = false;
    // Undo and redo: the rows the cross reference and its logic row had, taken again while free.
    qint32 recreate_row = 0;
    qint32 recreate_logicRow = 0;
    // Undo and redo: the cross reference comes back offline exactly when `make_offline` says, as
    // it stood; online also beside another of its designation in the same direction (where a
    // turn left it).
    bool asItStood = false;
    int helpContext = 5030;
    int modalResult = 0;
    // True while the window shows the dialog: a taken designation is an error then, not offline.
    bool visible = false;

    // ---- The controls' contents.
    QString installation, location, symbolID, symBibEdit;
    // The kind (150 to 157) of the checked arrow button; 0 when none is checked.
    qint32 checkedArrow = 153;
    bool arrowsEnabled = false;

    // The designation letters of the library symbol applied last, and the designation of the
    // last successful store.
    QString crossRef_prefix;
    QString last_crossRef_installation, last_crossRef_location, last_crossRef_ID;

    // Takes the fields of a stored cross reference (row 0: it is to be stored anew).
    void load_crossRef(const crossRefSymbol& c, qint32 row);
    // Clears the flags, applies the library symbol with symbolNummer and shows its name.
    void on_Activate();
    // The same without clearing the flags (undo and redo).
    void aktivera();
    void apply_library_symbol(qint32 n);
    // True when installation and location are shown (project setting).
    static bool usesInstLoc();

    // Checks and stores as the OK button does; false leaves the dialog open.
    bool tryckOK(bool make_offline);
    // True when the designation is free on the open page for the kind's family; -1 for a ref
    // takes it from the dialog's text.
    bool kontrolleraCrossID(qint32 inst, qint32 loc, qint32 kind) const;

    // The designation buttons.
    void hamtaNastaNummer();
    void nastaLediga();
    void lastID();
    void clearSymbolID();
    // Takes library symbol `bibID` picked in the library search window; false (error 610) when
    // it is of another kind than the current one.
    bool takeLibrarySymbol(qint32 bibID);

private:
    bool store_crossRef(bool make_offline);
};

// The program's one cross-reference dialog.
TeditCrossRefModel& editCrossRef();

// The direction code of the logic row of kind 150 to 157 (120 to 123).
qint32 crossRef_logic_typ(qint32 kind);

// Edits cross reference `row` of the crossRefSymbol table as one undo step; true when confirmed.
// With `reopen` the page is reopened afterwards, else redrawn.
bool edit_crossRef_properties(int row, bool reopen);
