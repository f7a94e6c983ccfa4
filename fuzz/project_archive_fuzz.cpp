// Feeds arbitrary bytes to the archive readers (the stream layout of 2.x, the file archives of
// 1.2.x and those of typed files of 1.0.3 to 1.1.9): every input is read or refused without a crash, a hang
// or an allocation sized by a count, and every file a read archive would write lies inside the project
// folder.
#include "formats/archive_restore.h"
#include "model/file_helpers.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray image = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    std::optional<ArchiveContents> contents = read_stream_archive(image);
    if (!contents)
        contents = read_file_archive(image);
    if (!contents)
        contents = read_typed_archive(image, QStringLiteral("/restore"));
    decode_restore_info(image);
    if (!contents)
        return 0;
    if (!is_plain_file_name(contents->projectName))
        std::abort();
    for (const ArchiveItem& item : contents->items) {
        const QString name = item.relativePath.section(QLatin1Char('/'), -1);
        const QString folder = item.relativePath.section(QLatin1Char('/'), 0, -2);
        if (!is_plain_file_name(name)
            || (!folder.isEmpty() && folder != QStringLiteral("Data") && folder != QStringLiteral("Bitmap")))
            std::abort();
    }
    return 0;
}
