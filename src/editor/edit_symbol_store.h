// OK of the symbol dialog: the checks of its entries, the designation conflict test against the
// other placed symbols, and the store of a symbol or black box with all its rows.
#pragma once

#include "editor/edit_symbol_model.h"
#include "model/record_families_objects.h"

#include <QString>
#include <QtGlobal>
#include <vector>

// The OK operation. makeOffline stores the symbol offline without testing its designation (a
// pasted symbol whose designation is taken). True after a store: modalResult is then 1, the
// result fields are set and symbolUndoID is 0; false leaves every entry as it was.
bool tryckOK(TeditSymbolModel& d, bool makeOffline = false);
// The stores behind tryckOK: every kind but the black box, and the black box (kind 10).
bool store_symbol(TeditSymbolModel& d, bool makeOffline);
bool store_blackBox(TeditSymbolModel& d);
// 0 when the designation may be used by a symbol of kind typNy; else the error to show (15 or
// 16), with the address of the conflicting symbol in the error window's first insert. The row
// being edited (innanFilID, 0 for a new symbol) is not compared with itself.
int kontrolleraFinnsInnan(const TeditSymbolModel& d, qint32 typNy, qint32 inst_Ref, qint32 innanFilID,
    const QString& plintNr, const QString& symbolID, qint32 loc_Ref);
// Trims the designation texts and the IO grid's terminal to description columns.
void trim_edits(TeditSymbolModel& d);
// The undo id of a new symbol that does not come through the dialog (a pasted one): the next
// one the symbol table's counter gives, which it then counts on.
qint32 take_symbolUndoID();

// The dialog filled from the library for a copied symbol `s` as a paste fills it, before the
// copy's own rows go in.
void activate_for_copied_symbol(TeditSymbolModel& d, const pageSymbol_Memory& s);
// The logic rows of the IO connections of the symbol the dialog holds, in the order of its IO
// rows, for symbol row `symbolRow` in group `group` (the one after its connections).
std::vector<pageLogic> io_connection_logic(const TeditSymbolModel& d, qint32 symbolRow, qint32 group);
// The same for a pasted symbol of kind 148 or 149: the kinds from its library variant, the
// names from the IO rows its copy carries. Empty for other kinds.
std::vector<pageLogic> pasted_io_connection_logic(const copiedSymbol& c, qint32 symbolRow, qint32 group);

// The engravings a pasted symbol's copy carries, read as the dialog reads them and stored in new
// engraving rows of symbol `symbolRow`; `s.gravyrID` names them.
void store_pasted_gravyr(const copiedSymbol& c, pageSymbol_Memory& s, qint32 symbolRow);

// The installation or location row of a designation name, created when new; 0 for an empty name.
qint32 instRowOf(const QString& name);
qint32 locRowOf(const QString& name);
