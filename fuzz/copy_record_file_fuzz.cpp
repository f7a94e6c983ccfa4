// Feeds arbitrary bytes to the copy-record file readers: the format test, the macro header and
// every record to the end, in both formats, without a crash, a hang or an oversized allocation.
#include "formats/copy_record_files.h"
#include "platform/byte_stream.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    qint64 first = 0;
    if (copyRecord_format_of(bytes) == copyRecordFormat_stream) {
        ByteReader reader(bytes);
        macroFileHeader header;
        if (!read_macroFileHeader(reader, header))
            return 0;
        first = reader.pos();
    }
    std::vector<copyRecord_Memory> records;
    const bool whole = read_copyRecord_file_all(bytes, first, records);
    // Every record read is a whole one: never more records than the bytes could hold.
    if (whole && qint64(records.size()) > bytes.size() / 4)
        std::abort();
    return 0;
}
