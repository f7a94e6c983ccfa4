// Feeds arbitrary bytes to the reader of the component import's ";"-separated text files.
#include "formats/component_import_text.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QStringList> rows
        = component_import_text_rows(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    qsizetype fields = 0;
    for (const QStringList& row : rows)
        fields += row.size();
    return fields < 0 ? 1 : 0;
}
