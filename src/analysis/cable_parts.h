// The cable parts of the open circuit page: each conductor of a project cable drawn on a wire,
// checked against its cable type and its cable-part symbol in the library, drawn with its field
// and editable texts, and tied to the wire it lies on.
#pragma once

#include "model/record_families_objects.h"

#include <QString>

// The name of core `core` (1-100, 101 earth, 102 screen) of the cable type in slot `slot` of the
// cable type cache: its number or the project's earth and screen names when the type numbers its
// cores, else the type's own name for the core. "?" for a core the type does not name, or a
// damaged core number.
QString cable_core_name(int slot, qint32 core);

// Checks and lays every cable part of the open page. Without logging a withdrawn cable type or
// symbol moves to its alternative and the cable takes its conductor data from its type row; the
// findings show as error windows. With logging nothing is changed and the findings go to the
// check log. False when some part's symbol differs from its library object.
bool analyse_page_cables_texts(bool log);
