// Feeds arbitrary bytes to the reader of project lock files: every input must end in five
// lines and, for the fourth, a time stamp or none, without a crash, a hang or an oversized
// allocation.
#include "model/time_stamps.h"
#include "session/lock_file.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = read_lock_file_lines(bytes);
    if (lines.size() != 5)
        std::abort();
    parse_time_stamp_text(lines[3]);
    return 0;
}
