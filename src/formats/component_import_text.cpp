// Reading the component import's text files.
#include "formats/component_import_text.h"

#include "platform/cp1252.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <optional>

namespace
{

// A supplier's list runs to some thousand lines; a file beyond this is not one and is refused
// rather than held in memory.
constexpr qint64 kMaxTextFileBytes = qint64(64) << 20;

bool isBlankOrControl(QChar c)
{
    return c.unicode() <= 0x20;
}

// A field without its leading and trailing blanks and control characters.
QStringView trimmedField(QStringView field)
{
    qsizetype from = 0;
    qsizetype to = field.size();
    while (from < to && isBlankOrControl(field[from]))
        ++from;
    while (to > from && isBlankOrControl(field[to - 1]))
        --to;
    return field.mid(from, to - from);
}

// The text of a file's bytes: UTF-8 when it starts with the UTF-8 byte-order mark (which is
// dropped) or when its bytes are valid UTF-8 with at least one character beyond ASCII, as a
// spreadsheet's "CSV UTF-8" writes it; otherwise Windows-1252, the form a plain export has.
QString decodedText(const QByteArray& bytes)
{
    static const QByteArray kUtf8Mark("\xEF\xBB\xBF");
    if (bytes.startsWith(kUtf8Mark))
        return QString::fromUtf8(bytes.mid(kUtf8Mark.size()));
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
    if (!ascii) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(bytes);
        if (!utf8.hasError())
            return text;
    }
    return cp1252ToUnicode(bytes);
}

// The end of the run of quotes that starts at `i`: the position after its last quote.
qsizetype quoteRunEnd(QStringView text, qsizetype i)
{
    while (i < text.size() && text[i] == QLatin1Char('"'))
        ++i;
    return i;
}

// The start of the first run of quotes of odd length at or after `from` (which is no position
// inside a run); -1 when there is none.
qsizetype nextOddQuoteRun(QStringView text, qsizetype from)
{
    for (qsizetype i = from; i < text.size();) {
        if (text[i] != QLatin1Char('"')) {
            ++i;
            continue;
        }
        const qsizetype end = quoteRunEnd(text, i);
        if ((end - i) % 2 == 1)
            return i;
        i = end;
    }
    return -1;
}

// The start of the last run of quotes of odd length in `text`; -1 when there is none.
qsizetype lastOddQuoteRun(QStringView text)
{
    qsizetype last = -1;
    for (qsizetype run = nextOddQuoteRun(text, 0); run >= 0;
         run = nextOddQuoteRun(text, quoteRunEnd(text, run)))
        last = run;
    return last;
}

// Where the quote that opens a field at `open` is closed: scanning from the character after it,
// a doubled quote stands for one, and the first quote that is not doubled closes the field.
// That quote is the last of the first run of quotes of odd length the scan meets; the scan
// enters the opening quote's own run one quote in. -1 when no quote closes the field; knowing
// where the last odd run starts, that is told without scanning the rest of the text.
qsizetype closingQuote(QStringView text, qsizetype open, qsizetype lastOddRunStart)
{
    const qsizetype runEnd = quoteRunEnd(text, open);
    if ((runEnd - open - 1) % 2 == 1)
        return runEnd - 1;
    if (lastOddRunStart <= open)
        return -1;
    const qsizetype run = nextOddQuoteRun(text, runEnd);
    return run < 0 ? -1 : quoteRunEnd(text, run) - 1;
}

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// Where the field or line that goes on at `from` ends: the next ";" or line break (`stopAtSemicolon`
// false: the next line break).
qsizetype fieldEnd(QStringView text, qsizetype from, bool stopAtSemicolon)
{
    qsizetype i = from;
    while (i < text.size() && !isLineBreak(text[i]) && !(stopAtSemicolon && text[i] == QLatin1Char(';')))
        ++i;
    return i;
}

// Splits `text` into rows of fields: ";" ends a field and CR LF, LF or CR a row. A field that
// begins with a quote (blanks before it aside) runs to the quote that closes it, holding ";"
// and line breaks, a doubled quote standing for one; what follows the closing quote up to the
// next ";" is kept as it stands. A quote that nothing closes opens no quoted field: the field
// runs to the end of its line as it stands. A quote anywhere else is an ordinary character.
// Nothing when a row has more than `limits.columns` fields or the rows, each as wide as the
// widest, hold more than `limits.cells` fields: the reading stops there.
std::optional<QList<QStringList>> splitRows(QStringView text, const ComponentImportLimits& limits)
{
    QList<QStringList> rows;
    QStringList fields;
    qsizetype widest = 0;
    const qsizetype n = text.size();
    const qsizetype lastOddRun = lastOddQuoteRun(text);
    qsizetype i = 0;
    const auto endRow = [&] {
        if (fields.size() > limits.columns)
            return false;
        widest = std::max(widest, fields.size());
        rows.append(std::move(fields));
        fields = QStringList();
        fields.reserve(widest);
        return qint64(rows.size()) * widest <= limits.cells;
    };
    while (i < n) {
        // One field from i: blanks before an opening quote do not keep it from being quoted.
        qsizetype start = i;
        while (start < n && !isLineBreak(text[start]) && text[start].unicode() <= 0x20)
            ++start;
        qsizetype next = 0;
        const qsizetype close
            = start < n && text[start] == QLatin1Char('"') ? closingQuote(text, start, lastOddRun) : -1;
        if (close >= 0) {
            QString field = text.mid(start + 1, close - start - 1).toString();
            field.replace(QStringLiteral("\"\""), QStringLiteral("\""));
            next = fieldEnd(text, close + 1, true);
            field += text.mid(close + 1, next - close - 1);
            fields << trimmedField(field).toString();
        } else if (start < n && text[start] == QLatin1Char('"')) {
            next = fieldEnd(text, start + 1, false);
            fields << trimmedField(text.mid(start + 1, next - start - 1)).toString();
        } else {
            next = fieldEnd(text, i, true);
            fields << trimmedField(text.mid(i, next - i)).toString();
        }
        if (fields.size() > limits.columns)
            return std::nullopt;
        i = next;
        if (i < n && text[i] == QLatin1Char(';')) {
            ++i;
            // A ";" at the very end still ends a field: an empty one follows it.
            if (i == n)
                fields << QString();
        } else if (i < n) {
            i += text[i] == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n') ? 2 : 1;
            if (!endRow())
                return std::nullopt;
        }
    }
    if (!fields.isEmpty() && !endRow())
        return std::nullopt;
    return rows;
}

} // namespace

std::optional<QList<QStringList>> component_import_text_rows(
    const QByteArray& bytes, const ComponentImportLimits& limits)
{
    return splitRows(decodedText(bytes), limits);
}

ComponentImportRead component_import_read_text_file(
    const QString& path, QList<QStringList>& rows, const ComponentImportLimits& limits)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ComponentImportRead::NotRead;
    if (file.size() > kMaxTextFileBytes)
        return ComponentImportRead::TooLarge;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return ComponentImportRead::NotRead;
    std::optional<QList<QStringList>> read = component_import_text_rows(bytes, limits);
    if (!read)
        return ComponentImportRead::TooLarge;
    rows = std::move(*read);
    return ComponentImportRead::Read;
}
