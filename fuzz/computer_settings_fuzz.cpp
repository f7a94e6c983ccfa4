// Feeds arbitrary bytes to the computer settings file reader: every input must end in settings
// or in one of the reader's failures, without a crash, a hang or an oversized allocation; a
// file that reads is written again and the image read back.
#include "formats/settings_file.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    probeSettingsBytes(bytes);
    ComputerSettingsContent content;
    if (parseComputerSettings(bytes, content) != SettingsFileStatus::Ok)
        return 0;
    if (const std::optional<QByteArray> image = writeComputerSettingsBytes(content)) {
        ComputerSettingsContent again;
        parseComputerSettings(*image, again);
    }
    return 0;
}
