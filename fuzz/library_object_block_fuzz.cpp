// Feeds arbitrary object blocks to the readers of library objects. The input is a count byte c,
// c index records of 88 bytes (entries 2 and up) and the slot stream from position 1 (the
// library header object, then the blocks), so that the index can point anywhere into it.
#include "formats/library/symbib_container.h"
#include "library_fuzz_common.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    ByteReader in(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const int count = in.u8();
    symbib_reset_state();
    symbib_slot& slot = symbibSlot(1);
    indexObjekt_record record0;
    container_init_header(record0, QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
    symbib_add_index_entry(1, record0, 0);
    symbib_add_index_entry(1, indexObjekt_record {}, 0);
    for (int i = 0; i < count; ++i) {
        indexObjekt_record record;
        if (!container_decode_record(in, record))
            break;
        symbib_add_index_entry(1, record, 0);
    }
    slot.index[0].typ = slot.entryCount();
    QByteArray rest;
    in.readBytes(in.remaining(), rest);
    slot.stream = QByteArray(1, char(symbib_stream_first_byte)) + rest;
    exerciseLibrarySlot(1);
    symbib_reset_state();
    return 0;
}
