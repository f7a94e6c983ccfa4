// The dimensions inside library objects (engravings and layout symbols) as the variant block
// stores them: a dimension element (kind 221 or 224), one element with its main text, and one
// element per further arrow. The symbol editor, the page builders and the previews all read
// and write them here.
#pragma once

#include "model/record_families_objects.h"
#include "model/symbib_types.h"

#include <vector>

// Reads the dimension whose first element is elements[i] into `r`, its coordinates moved by
// (dx, dy) (chain segment lengths stay as they are). `last` gets the index of the last element
// it takes. False when the elements (the first `count` of them) end inside it: `r` then holds
// what they give, the arrows that are missing left out.
bool library_dimension_record(const std::vector<symbolFil>& elements, int count, int i, qint32 dx, qint32 dy,
    pageMattsattningTyp& r, int& last);

// Appends the elements of dimension `r` to `out`, its coordinates less (ox, oy): the reverse
// of library_dimension_record.
void library_dimension_elements(
    const pageMattsattningTyp& r, qint32 ox, qint32 oy, std::vector<symbolFil>& out);
