// Library object identifiers: encoding, decoding and the library prefix of names.
#include "model/bib_id.h"

#include "model/e_global.h"
#include "model/program_settings.h"
#include "model/project_document.h"

namespace
{

// Converts between a whole id and its library and record numbers, and adds or strips the bracketed
// library number in front of names. Decoding tests the two older offsets first, because an id from
// 1000000000 up would otherwise divide into library 11 or higher. Encoding uses the step form
// alone.
constexpr qint32 kOldLibrary2 = 1000000000;
constexpr qint32 kOldLibrary3 = 2000000000;

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

qint32 bibID_get_library(qint32 id)
{
    if (id >= kOldLibrary3)
        return 3;
    if (id >= kOldLibrary2)
        return 2;
    // 250000007 / 100000000 + 1 gives library 3, and bibID_get_record then leaves 50000007. A
    // small negative id truncates to library 1 and keeps a negative record, which bibID_valid
    // refuses.
    return id / bibID_library_step + 1;
}

qint32 bibID_get_record(qint32 id)
{
    if (id >= kOldLibrary3)
        return id - kOldLibrary3;
    if (id >= kOldLibrary2)
        return id - kOldLibrary2;
    return id - (bibID_get_library(id) - 1) * bibID_library_step;
}

void bibID_split(qint32& library, qint32& id)
{
    // The library has to be read first, since the next line overwrites the id it comes from.
    library = bibID_get_library(id);
    id = bibID_get_record(id);
}

void bibID_add_library(qint32 library, qint32& record)
{
    record = bibID_make(library, record);
}

qint32 bibID_make(qint32 library, qint32 record)
{
    // Summed in 64 bits so that the range test sees the true value: library 22 with record
    // 50000000 makes 2150000000, which is above INT32_MAX and returns 0.
    const qint64 id = qint64(record) + (qint64(library) - 1) * bibID_library_step;
    return id >= INT32_MIN && id <= INT32_MAX ? qint32(id) : 0;
}

bool bibID_valid(qint32 id, qint32& library, qint32& record)
{
    library = bibID_get_library(id);
    record = bibID_get_record(id);
    // The upper bound matters for the older encodings, whose remainder can exceed a step:
    // 2100000000 decodes to library 3, record 100000000, and is refused.
    return library >= 1 && library <= 10 && record > 0 && record < bibID_library_step;
}

bool bibID_valid(qint32 library, qint32 record, qint32& outLibrary, qint32& outRecord)
{
    if (library == 0)
        return bibID_valid(record, outLibrary, outRecord);
    outLibrary = library;
    outRecord = record;
    return library >= 1 && library <= 10 && record > 0 && record < bibID_library_step;
}

QString bibID_prefix_name(bool flag, qint32 id, const QString& name)
{
    if (!flag || doc().projectFolder.isEmpty())
        return name;
    return QLatin1Char('[') + QString::number(bibID_get_library(id)) + QLatin1Char(']') + name;
}

QString get_symbolDatabas_text(qint32 n)
{
    if (n < 1 || n > 10)
        return QString();
    const QString& path = doc().projectSetting.symbolDatabas_A1[size_t(n)];
    if (!programSettings().computerSetting.showSID)
        return path;
    return QLatin1Char('[') + QString::number(n) + QLatin1Char(']') + path;
}

QString remove_bibPrefix(const QString& name)
{
    const auto prefixOf = [&](int digits) {
        // The size test runs first so that the indexing stays inside the name. "[3]" alone passes
        // and strips to an empty name.
        if (name.size() <= digits + 1 || name[0] != QLatin1Char('[') || name[digits + 1] != QLatin1Char(']'))
            return false;
        for (int k = 1; k <= digits; ++k)
            if (!isDigit(name[k]))
                return false;
        return true;
    };
    if (prefixOf(1))
        return name.mid(3);
    if (prefixOf(2))
        return name.mid(4);
    return name;
}
