// Feeds arbitrary old two-file libraries to the object readers of that format, those the
// library upgrade converts every kind through included. The input is a 16-bit length n, n bytes
// of record file, and the byte file.
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_old_format.h"
#include "formats/library/symbib_old_objects.h"

#include <cstddef>
#include <cstdint>

// Splits the input into record file and byte file, installs both by hand as library 1 of the
// shared old-format state and runs the readers on up to 64 record numbers. Row readers run only
// after the read of their record succeeded, and take no record number themselves. The state
// outlives the call, so the caches are reset before reading and the library is closed at the end.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ByteReader in(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const quint16 recordBytes = in.u16();
    QByteArray records, bytes;
    // A length beyond the input is cut to what is left: n = 1000 with 300 bytes remaining gives
    // 300 bytes of records and an empty byte file.
    in.readBytes(std::min<qint64>(recordBytes, in.remaining()), records);
    in.readBytes(in.remaining(), bytes);
    symbibOldFiles& files = symbibOldState().libraries[1];
    files.open = true;
    files.records = records;
    files.bytes = ByteReader(bytes);
    symbib_reset_caches();
    // The division drops a partial last record, and the cap bounds the work one input can cause.
    const qint32 count = std::min<qint32>(qint32(records.size() / symbibOld_recordSize), 64);
    std::vector<symbolFil> elements;
    for (qint32 r = 0; r < count; ++r) {
        foretag_read_old(r, true);
        komponent_read_old(true, true, r);
        if (kabelDB_read_old(r)) {
            for (int i = 0; i < 4; ++i)
                kabelDB_read_row_old(1);
        }
        if (wireDB_read_old(r)) {
            for (int i = 0; i < 4; ++i)
                wireDB_read_row_old(1);
        }
        for (int v = 1; v <= 8; ++v)
            symbib_read_variant_old(1, r, v, elements);
        gravyr_get_old_texts();
        komponentRecord component;
        komponent_load_old(r, component);
        symbibTypeObject typeObject;
        symbib_type_object_load_old(195, r, typeObject);
        symbib_type_object_load_old(197, r, typeObject);
        bitmapRecord picture;
        QByteArray pictureBytes;
        bitmap_load_old(r, picture, pictureBytes);
        symbolBib_v200 header;
        symbib_graphic_header_load_old(r, header);
        for (int v = 1; v <= 8; ++v)
            symbib_variant_load_old(r, v, elements);
    }
    symbib_close_old_files(1);
    return 0;
}
