// The checks of the wire names and wire specifications of the open circuit page that the
// project check reports: temporary numbers, unnamed designations, names outside the drawing
// area or offline, and wire types withdrawn or being withdrawn from the library.
#pragma once

#include "model/record_families_pages.h"

#include <QString>

// The wire type of a specification as the library holds it. A type that cannot be loaded is
// `found` false with status 0 and no successor: every lookup starts afresh, so nothing of an
// earlier lookup is reported for it.
struct WireTypeInfo {
    bool found = false;
    QString name;
    qint32 status = 0; // 1 being withdrawn, 2 withdrawn
    qint32 alternative = 0; // the successor's object number, 0 when none
};
WireTypeInfo find_wireType(const pageWireSpec& spec);

// With logging, reports the wire names of the open page (2110, 2115, 2116, 2242, 2247).
void analyse_page_wireNames(bool log);
// With logging, reports the wire specifications whose wire type is withdrawn (1119, 2113) or
// being withdrawn (2114).
void analyse_page_wireSpecs(bool log);
