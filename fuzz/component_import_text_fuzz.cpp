// Feeds arbitrary bytes to the reader of the component import's ";"-separated text files.
#include "formats/component_import_text.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QStringList> rows
        = component_import_text_rows(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    // Every row the reader gives holds at least one field.
    for (const QStringList& row : rows)
        if (row.isEmpty())
            __builtin_trap();
    return 0;
}
