// The steps of a page open that other subsystems provide: the circuit analysis, the layout
// objects built from the library, the list filling and the property dialogs of flagged objects.
#pragma once

#include <QtGlobal>

// Layout and annotation objects. Each appends its objects to the open page after the page's
// own; the checks give false when the page differs from the library.
bool draw_page_revisions(bool checkMode);
void rebuild_mattsattning_objects(bool allPages);

// Lists. Appends the rows of list sheet `lista`, `listaID`; sets `engravingCheck` for an
// engraving list that must be compared with the project and `failed` on failure.
void fill_lista_page(int type, int lista, int listaID, bool checkMode, bool& engravingCheck, bool& failed);
// True when the open engraving list page no longer matches the project and the user changed
// the project by its questions; in `checkMode` nothing is asked and the plates are logged.
bool check_gravyr_lista_page(bool checkMode);
// Generates the rows of list page `row`; 0 on failure.
int generate_lista(int type, int row);

// The circuit analysis of the open circuit page (its steps in order); false when a step
// failed. Objects with problems get their `move` flag set.
bool analyse_circuit_page(bool log, bool withWireSpecs, bool syncWires);

// The property dialogs of a placed symbol, a cross reference and a cable part at e_gfx index
// `index`; true when the user confirmed with OK (the store changed).
bool edit_symbol_properties(int index);
bool edit_crossRef_properties(int index);
bool edit_cablePart_properties(int index);

// Starts moving the object at e_gfx index `index`, so that the user drags it.
void start_move_selection(int kind, int index, bool pickUp);
