// The cable dialog without its widgets: the fields its callers fill and read, the cable type's
// data and prices as texts, the core grid with where each core is used, the editable texts of the
// cable symbol and the store of the cable, the cable part and its texts, so that placing,
// continued placing, undo and tests drive it without a window.
#pragma once

#include "editor/edit_symbol_model.h"
#include "formats/library/symbib_type_caches.h"
#include "model/symbib_types.h"
#include "model/translation_array.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

// What a cable or wire dialog shows of the chosen type, as texts.
struct TypeInfoTexts {
    QString name, typeText, order, size, maker, supplier, outer, description;
    QString colour1, colour2; // wire types
    QString pack, price, discount, unitPrice, unitPriceConverted, priceDate, total;
    QString lengthUnit; // the unit the cable or wire is sold in: the unit of its length
    bool convertedShown = false;
    QString currency, defaultCurrency;
};

// The values of a cable or wire type row that the dialogs show.
struct TypeRowValues {
    qint32 size = 0, sizeUnit = 0, outer = 0, outerUnit = 0;
    qint32 pack = 0, packUnit = 0, price = 0, discount = 0;
};

// Fills the data and price texts of `info` (not name, type text, order or colours) from a type
// of the cable or wire type cache and its row; gives the rate of the type's currency. The total
// is left to type_total_text.
double fill_type_info(
    TypeInfoTexts& info, const typeCacheSlotCommon& type, qint32 bibID, const TypeRowValues& r);
// The total price of `length` units, "0.00" and the currency: the library's default one when the
// unit price was converted, else the price's.
QString type_total_text(const TypeInfoTexts& info, const typeCacheSlotCommon* type, const TypeRowValues& r,
    double rate, double length);

// Core numbers beyond the numbered cores.
inline constexpr qint32 kCoreGround = 101;
inline constexpr qint32 kCoreShield = 102;

class TeditCableModel
{
public:
    TeditCableModel();

    // ---- Fields the callers fill (and, after a store, read).
    QString caption;
    int helpContext = 5040;
    int modalResult = 0;
    bool visible = false;
    qint32 symbol_bibID = 0, symbol_bibID_ID = 1;
    symbolBib_v200 symbol_Header;
    qint32 kabelPartID = 0;
    qint32 kabelPartX = 0, kabelPartY = 0;
    qint32 kabelPart_SidaFilID = 0;
    qint32 kabelPartSelect = 0;
    qint32 filID_EC1 = 0;
    qint32 vald_kabel_bibID = 0, vald_kabel_bibID_ID = 0;
    qint32 vald_kabel_parter = 0;
    bool vald_kabel_jord = false, vald_kabel_skarm = false;
    double valuta_faktor = 1;
    qint32 symbol_editable_antal = 0, symbol_editable_EDT = 0;
    bool offline_edit_cable = false;
    bool undoRedo = false;
    // The GUID that undo or redo gives the part's text rows back (empty: a new one).
    QString recreate_guid;
    // Undo and redo: the rows the part and its first text had, taken again while free.
    qint32 recreate_row = 0;
    qint32 recreate_textRow = 0;
    translationArray15 beskrivning_text;
    QString forra_inst, forra_loc, forra_kabelID;

    // ---- The controls' contents.
    QString installation, location, kabelID, beskrivning, symBibEdit;
    QStringList kabelIDItems;
    bool visaKabelnamn = true;
    bool kLista = true;
    double cabLength = 0;
    TypeInfoTexts info;
    bool coreTabsVisible = false;
    bool textsTabVisible = false;
    bool markingColumnVisible = true;
    // Core grid: row 0 headers; columns core label, marking, where used.
    TextGrid partSelekt;
    int partSelektRow = 0; // the selected data row; 0 none
    // Editable texts: row 0 headers; columns number (hidden), description, value.
    TextGrid stGrid;

    // Prepares the dialog as its window shows it: the part edited, or the automatic ID.
    void FormShow();
    void on_Activate();
    void load_kabelPart(qint32 row);
    void load_editable_texts();
    void load_cable_by_designation();
    void fill_kabelID_list();
    void kabelNamnAndrat(bool refill);
    void show_cable_type();
    void clear_cable_type_info();
    void update_total_price();

    // The core number of grid data row `row` (0 when none).
    qint32 coreOfRow(int row) const;
    bool finnsPart(qint32 inst, qint32 loc, const QString& id, qint32 core) const;
    bool ledigPart() const;
    bool hittaLedigPart(int start);

    // The designation buttons.
    void sistaIDhamta();
    void nastaLediga();
    void lastIDClick();
    void clearSymbolIDClick();
    // Takes cable type row `row` of object `bibID` picked in the library search window; false
    // with error 236, 36 or 37 when cores in use would be lost.
    bool takeCableType(qint32 bibID, qint32 row);
    // Takes cable symbol `bibID` picked in the library search window (610 for another kind).
    bool takeLibrarySymbol(qint32 bibID);

    // Checks and stores as the OK button does (core 0: the selected row's); false leaves the
    // dialog open.
    bool tryckOK(qint32 symbolUndoID, qint32 core, bool make_offline, bool allSlots);

private:
    void fill_editable_text_rows();
    bool load_symbol_header(qint32 bibID);
    void select_core_row(qint32 core);
    void select_first_free_core();
    QString core_user_address(qint32 core) const;
    qint32 refOf(const QString& name, bool installation) const;
};

// The program's one cable dialog.
TeditCableModel& editCable();

// The editable text elements (146, 147) of a library symbol's variant, in element order.
std::vector<symbolFil> editableElements(qint32 bibID, qint32 variant);

// Edits cable part `row` of the pageKabelPart table as one undo step; true when confirmed.
bool edit_cablePart_properties(int row, int graphicIndex, bool reopen);
