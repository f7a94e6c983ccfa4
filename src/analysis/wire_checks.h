// The wire names and wire specifications of the open circuit page as drawn: their display
// objects and field texts from their library symbols, the move of a specification whose wire
// type was withdrawn to the type's successor, and the checks the project check reports:
// temporary numbers, unnamed designations, names outside the drawing area or offline, and wire
// types withdrawn or being withdrawn from the library.
#pragma once

#include "model/record_families_pages.h"
#include "model/symbib_types.h"

#include <QString>
#include <array>

// The wire type of a specification with the row of its size, as the wire type cache holds it. A
// type that cannot be loaded is `found` false with status 0 and no successor: every lookup
// starts afresh, so nothing of an earlier lookup is reported or acted on for it.
struct WireTypeInfo {
    bool found = false;
    int library = 0; // 1-10, the library of the specification's wire type
    QString name;
    qint32 status = 0; // 1 being withdrawn, 2 withdrawn
    qint32 alternative = 0; // the successor's object number, 0 when none
    qint32 size = 0; // hundredths
    qint32 sizeUnit = 0; // unit objects of the type's library; 0 none
    qint32 lengthUnit = 0;
    std::array<QString, 3> texts;
    std::array<symbibTexts16, 2> companies; // maker and supplier names
};
// Looks the specification's wire type up in the wire type cache, loading it when absent.
// Without logging a type that cannot be loaded shows error 601 with the position.
WireTypeInfo find_wireType(const pageWireSpec& spec, bool log = true);
// What a specification shows of a wire type that was not found: text 34 as its name, no size
// and text 35 for its texts and companies.
void fill_unknown_wireType(WireTypeInfo& type);
// The name of unit `unit` of the wire type's library; empty for none.
QString wireType_unit_text(const WireTypeInfo& type, qint32 unit);
// The text a wire specification's field element (10, 11, 20-27, 30, 31) shows.
QString wireSpec_field_text(qint32 element, const pageWireSpec& spec, const WireTypeInfo& type);

// Lays the display objects of every active wire name of the open page from its library symbol
// (a marked placeholder when the symbol is missing, with error 600); with logging reports 2110,
// 2115, 2116, 2141, 2242 and 2247.
void analyse_page_wireNames(bool log);
// The same for the wire specifications with their field texts. Without logging a withdrawn
// wire type moves to its successor's row of the same size (625 and 626 when it cannot) and a
// size changed in the library is copied into the specification; with logging the withdrawn
// (1119, 2113) and withdrawing (2114) types and missing translations (2138) are reported.
void analyse_page_wireSpecs(bool log);
