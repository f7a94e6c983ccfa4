// Feeds arbitrary bytes to the language text lookup as a language file pair: the first two
// bytes (little endian) give the length of the index file, whose bytes follow; the rest is the
// text file. The lookups read files, so each input is written to the pair's two files in a
// folder made once. Every lookup must end in a text or the missing-text marker, without a
// crash, a hang or an oversized allocation.
#include "model/language_texts.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace
{

bool writeFile(const QString& path, const char* data, qsizetype size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data, size) == size;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("fuzz.qll"));
    if (!folder.isValid() || size < 2)
        return 0;
    const qsizetype rest = qsizetype(size) - 2;
    const qsizetype indexSize = std::min<qsizetype>(data[0] | (data[1] << 8), rest);
    const char* bytes = reinterpret_cast<const char*>(data) + 2;
    if (!writeFile(path, bytes, indexSize)
        || !writeFile(path + QStringLiteral("00"), bytes + indexSize, rest - indexSize))
        return 0;

    languageFilePath = path;
    lang_test_file(path);
    // Every record of a small index, in every column and one on each side of them.
    const int records = int(std::min<qsizetype>(indexSize / (4 * kLanguageColumns) + 1, 64));
    lang_open_files();
    for (int n = -1; n <= records; ++n) {
        for (int L = 0; L <= kLanguageColumns + 1; ++L) {
            lang_get_text_opened(n, L);
            lang_get_text_opened_exact(n, L);
        }
        lang_get_text_params_opened(n, 1, QStringLiteral("a"), QStringLiteral("##1"));
    }
    lang_read_int32();
    lang_read_string();
    lang_close_files();
    lang_get_text(1, kFallbackLanguageColumn);
    lang_get_text_params(records - 1, 1, QStringLiteral("##2"));
    languageFilePath.clear();
    return 0;
}
