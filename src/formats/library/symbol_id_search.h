// The fills of the search table for the project's object search window, one per show mode:
// placed symbols, cross-reference pairs, pages, wire names, cable conductors, wire
// specifications, component assignments and library uses, each row with the texts the window lists and the
// store row it jumps to.
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

struct SearchTableRow;

// The name of placed-symbol kind `typ` as the listing of show mode 0 gives it (column 4).
QString symbolIDsearch_type_name(qint32 typ);
// Show mode 0: a row per placed symbol (terminal, coil, contact, black box ...) with its
// designation, type and address; withComponents adds a row of kind 6 per component it carries.
void symbolIDsearch_add_symbols(bool withComponents);
// Columns 3 to 6 of a component row: description, part number, order number and maker of
// component bibID; false (row unchanged) when it is no component.
bool symbolIDsearch_component_columns(SearchTableRow& row, qint32 bibID);
// Show mode 1: a row per cross-reference pair, whichever side is met first.
void symbolIDsearch_add_crossRefs();
// Show mode 2: a row per page.
void symbolIDsearch_add_pages();
// Show mode 3: a row per wire name.
void symbolIDsearch_add_wires();
// Show mode 4: a row per conductor of every cable that has parts on pages, each conductor with
// the page position of its part.
void symbolIDsearch_add_cables();
// Show mode 5: a row per wire specification whose wire type is found.
void symbolIDsearch_add_wireSpecs();
// Show mode 6: a row per component carried by a placed symbol.
void symbolIDsearch_add_components();
// Show mode 7: a row per use of a library object in the project (symbols, engravings,
// components, wire names and specifications, revision marks, drawing headers, cross
// references, cable parts and types, black-box connections, rails, ducts and layout objects),
// with the object's name and where it is used; the row's extra value tells the kind of use.
void symbolIDsearch_add_libraryUses();

// Where a use of a library object lies: its page and point.
struct LibraryUsePlace {
    qint32 page = 0;
    qint32 x = -1; // -1: the page as a whole (a drawing header)
    qint32 y = -1;
};
// The place of the object that a show-mode-7 row of use kind `subKind` names in store row `row`,
// read from the family of that kind of use; nothing for an inactive object, one on no page,
// a row outside its family or an unknown kind.
std::optional<LibraryUsePlace> symbolIDsearch_use_place(qint32 subKind, qint32 row);
