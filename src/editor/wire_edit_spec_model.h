// The wire name and wire specification dialog without its widgets: the fields its callers fill
// and read, the wire type's data and prices as texts, the numbering modes and the store of the
// specification and of an edited wire name with its group, so that placing, editing, undo and
// tests drive it without a window.
#pragma once

#include "editor/edit_cable_model.h"
#include "model/translation_array.h"

#include <QString>
#include <QtGlobal>

class TwireEditSpecModel
{
public:
    // ---- Fields the callers fill (and, after a store, read).
    QString caption;
    int helpContext = 5020;
    int modalResult = 0;
    qint32 wireNameFilID = 0;
    bool wireNameNy = false;
    qint32 wireSpecFilID = 0;
    bool wireSpecNy = false;
    qint32 wireName_pos_x = 0, wireName_pos_y = 0;
    qint32 wire_inst_Ref = 0, wire_loc_Ref = 0;
    qint32 symbol_bibID = 0, symbol_bibID_typ = 0; // 160 wire name, 162 wire specification
    qint32 vald_wire_bibID = 0, vald_wire_bibID_ID = 0;
    double valuta_faktor = 0;
    // The comments in every language that a new specification starts from (the description
    // field then sets the slot in use), and the GUID it keeps when undo or redo brings it back
    // (empty: a new one).
    translationArray15 wireKommentar_texter;
    QString recreate_guid;

    // ---- The controls' contents.
    QString installation, location, wireNameEdit, descriptionEdit1, symBibEdit;
    int wireNameDefEdit = 0; // numbering mode 0 to 5
    double wireLengthEdit = 0;
    bool nameTabVisible = false;
    bool specTabsVisible = false;
    bool specTabActive = false; // else the name tab
    TypeInfoTexts info;

    // Prepares both sides as the window's show does.
    void FormShow();
    // A key typed in the wire number: the numbering mode becomes manual.
    void wireNumberTyped();
    // Choosing a numbering mode above 0 proposes the number.
    void wireNameDefEditChange(int mode);
    void show_wire_type();
    void clear_wire_type_info();
    void update_wire_total_price();
    void reset_wireKommentar_texter();
    // Takes wire type row `row` of object `bibID` picked in the library search window.
    bool takeWireType(qint32 bibID, qint32 row);
    // Takes the library symbol picked in the library search window (610 for another kind).
    bool takeLibrarySymbol(qint32 bibID);
    // Shows installation and location (project setting).
    static bool usesInstLoc();

    // OK: checks and stores; false (errors shown) leaves the dialog open.
    bool store_wireNameSpec();
};

// The program's one wire name and wire specification dialog.
TwireEditSpecModel& wireEditSpec();
