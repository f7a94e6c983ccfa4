// Feeds arbitrary bytes to the reader of translation files and applies what it reads to a small
// set of editor rows: no crash, hang or oversized allocation, and every row keeps one text per
// language column.
#include "formats/translation_file.h"
#include "support/translation_file_bytes.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::vector<QStringList> lines = translation_file_lines(bytes);
    if (lines.empty())
        return 0;
    TranslationRows rows = threeLanguageRows();
    rows.appendRow({ "t", 1, "{g-001}", "ctx", { "a", "b", "c" }, false });
    rows.appendRow({ "li", 2, "{g-002}", "ctx", { "d", "", "" }, false });
    rows.appendRow({ "pd1", -1, "", "", { "e", "", "" }, false });
    const TranslationFileHeading heading = translation_file_heading(rows, lines.front());
    translation_file_apply(rows, heading, lines);
    for (const TranslationRow& row : rows.rows()) {
        if (row.texts.size() != 3)
            std::abort();
    }
    return 0;
}
