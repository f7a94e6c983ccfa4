// Objects of an old two-file library (open as library 1) read into the records and headers the
// current stores take: components, cable and wire types, pictures with their bytes, and the
// objects with graphics (symbols, layout symbols, drawing headers, engravings) with their
// variants. Lengths come in 1/10 mm and leave in 1/10000 mm. Files the caller did not open are
// opened for the read and closed again.
#pragma once

#include "formats/library/symbib_cable_wire_types.h"
#include "formats/library/symbib_components.h"
#include "formats/library/symbib_picture_objects.h"

#include <vector>

// Component record r as a new component (id 0) with the record's references (record numbers of
// the same library), status and dates. False for another kind, a missing record or a size the
// stored 32 bits cannot hold.
bool komponent_load_old(qint32 r, komponentRecord& record);

// Cable type (195) or wire type (197) record r with its rows as a new object; the technical text
// of the byte file becomes the description of slot 0. False for another kind, a missing record or
// damaged data.
bool symbib_type_object_load_old(qint32 typ, qint32 r, symbibTypeObject& object);

// Picture record r as a new picture (its `file` left empty), and for status 0 and 1 its bytes
// and picture kind. False for another kind, a missing record, a size beyond 32 bits, or (status 0
// and 1) picture data that is not the record's.
bool bitmap_load_old(qint32 r, bitmapRecord& record, QByteArray& bytes);

// Symbols (80-83, 140-145, 148-158, 160, 162, 164), layout symbols (200) and drawing headers
// (198): the header of record r in the current units, ready to be stored as a new object with
// the record's status and dates. False for another kind, a missing record or a length beyond 32
// bits.
bool symbib_graphic_header_load_old(qint32 r, symbolBib_v200& header);

// The elements of variant `variant` of record r as a current variant block holds them: lengths in
// 1/10000 mm, the angles of texts and labels snapped to a quarter turn, dimension elements (which
// the old format cannot carry whole) dropped. False when the variant has no data or does not
// read to its end.
bool symbib_variant_load_old(qint32 r, int variant, std::vector<symbolFil>& elements);
