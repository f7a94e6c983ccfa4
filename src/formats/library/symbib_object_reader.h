// The reader of library object blocks: the one way the program gets a library object's
// header (`symbolBib_v200`) from a slot's index entry and its block in the slot stream.
#pragma once

#include "formats/library/symbib_slot.h"
#include "platform/byte_stream.h"

// The header of object `id` of slot 1 to 10 (id 0: the library header object, which also
// fills the slot's line types and translation languages). `typ` is -1 when the entry does not
// exist or its block does not match it. Texts of companies, components and engravings go to
// symbibState().texts; the slot's position is left just after the block.
symbolBib_v200 symbib_get_symbolBib(int slot, qint32 id);

// Reads the block at the reader's position into a header whose index fields are set; gives the
// entry number read, 0 for a valid library header object, -1 when the block does not match.
qint32 symbib_read_object_block(int slot, ByteReader& in, symbolBib_v200& header);

// The slot of the library's translations that holds language `languageId`; -1 when none.
int symbib_find_translation_slot(int slot, qint32 languageId);

// The position just after the whole block of object `id`, including the parts that follow the
// first end mark of cable types, wire types and pictures; -1 when the block does not read.
qint64 symbib_object_block_end(int slot, qint32 id);
// The same; on -1 `cut` tells whether the reading ran out of stream, so that a reader that
// fills the stream step by step knows whether more bytes could still complete the block.
qint64 symbib_object_block_end(int slot, qint32 id, bool& cut);
