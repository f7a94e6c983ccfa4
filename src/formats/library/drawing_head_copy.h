// Copying a drawing header of the library open for editing into copy buffer A, and reading it
// back for a paste: four records of its header values, then two records per element of its
// drawing (the element, then its description), marked with the block they belong to.
#pragma once

#include "formats/library/drawing_head_properties.h"

// Record 1's mark that a fourth record (the margins) follows.
inline constexpr qint32 kDrawingHeadCopyMarginRecord = 231;

// Copies head `id` of slot 1 with its drawing into copy buffer A (emptied first); false when it
// is no drawing header or a drawing block it names does not read (the buffer is then empty).
bool drawing_head_copy(qint32 id);

// The head in copy buffer A: its properties (status 0, no dates) and its drawing; false when
// the buffer holds no drawing header.
bool drawing_head_from_copy(drawingHeadProperties& properties, drawingHeadGraphics& graphics);
