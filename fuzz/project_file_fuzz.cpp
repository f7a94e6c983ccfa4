// Feeds arbitrary bytes to the project file reader: every input must end in a project or in
// the reader's failure, without a crash, a hang or an oversized allocation.
#include "formats/project_file_reader.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    qint32 major = 0, minor = 0, build = 0;
    read_project_file_bytes(bytes, false, major, minor, build);
    read_project_file_bytes(bytes, true, major, minor, build);
    return 0;
}
