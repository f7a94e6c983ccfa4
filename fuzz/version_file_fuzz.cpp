// Feeds arbitrary bytes to the parser of the version file the web server answers with, read
// both as UTF-8 text and as raw UTF-16 units (any code units, unpaired surrogates included):
// every input must end in six values or a refusal, without a crash or a hang.
#include "session/version_check.h"

#include <QString>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    VersionFileValues values;
    if (parse_version_file(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)), values))
        compare_with_running_version(values);
    QString units(qsizetype(size / 2), Qt::Uninitialized);
    for (size_t i = 0; i + 1 < size; i += 2)
        units[qsizetype(i / 2)] = QChar(char16_t(data[i] | (data[i + 1] << 8)));
    if (parse_version_file(units, values))
        compare_with_running_version(values);
    return 0;
}
