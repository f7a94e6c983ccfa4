// Making the wire specifications of one wire agree after an edit of a circuit page: the one
// just moved wins, otherwise the user chooses (question 39), and the chosen values reach every
// specification of the wire on this page and on the pages it continues on.
#pragma once

#include "model/record_families_pages.h"

// True when the two specifications give the same wire type, type row, length and comment in
// the translation slot in use.
bool wireSpecs_equal(const pageWireSpec& a, const pageWireSpec& b);
// Every active specification of group `group` takes the values of `source`.
void copy_wireSpec_to_group(qint32 group, const pageWireSpec& source);
// copy_wireSpec_to_group, then the same for the groups of other pages that the group reaches.
void propagate_wireSpec(qint32 group, const pageWireSpec& source);

void sync_wireSpecs();
