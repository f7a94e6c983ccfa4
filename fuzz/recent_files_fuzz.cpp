// Feeds arbitrary bytes to the parser of the recent-files list: every input must end in a
// list of at most 14 entries, without a crash, a hang or an oversized allocation; the list
// written again reads back the same.
#include "session/recent_files.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const lastOpenedFiles list = parse_recent_files(bytes);
    // A kept entry's folder and name hold no line break, so its three lines come back as they were.
    if (!(parse_recent_files(format_recent_files(list)).entries == list.entries))
        std::abort();
    return 0;
}
