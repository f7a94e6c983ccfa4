// Feeds arbitrary bytes to the reader of the component import's ";"-separated text files.
#include "formats/component_import_text.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ComponentImportLimits limits;
    const std::optional<QList<QStringList>> rows = component_import_text_rows(
        QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), limits);
    if (!rows)
        return 0;
    // Every row the reader gives holds at least one field, and no more than a row may; no field
    // is longer than a field may be.
    for (const QStringList& row : *rows) {
        if (row.isEmpty() || row.size() > limits.columns)
            __builtin_trap();
        for (const QString& field : row)
            if (field.size() > limits.characters)
                __builtin_trap();
    }
    return 0;
}
