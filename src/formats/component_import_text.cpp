// Reading the component import's text files.
#include "formats/component_import_text.h"

#include "platform/cp1252.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>

namespace
{

// A supplier's list runs to some thousand lines; a file beyond this is not one and is refused
// rather than held in memory.
constexpr qint64 kMaxTextFileBytes = 64 << 20;

bool isBlankOrControl(QChar c)
{
    return c.unicode() <= 0x20;
}

QString trimmedField(const QString& field)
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

// Splits `text` into rows of fields: ";" ends a field and CR LF, LF or CR a row. A field that
// begins with a quote runs to the quote that closes it, holding ";" and line breaks, a doubled
// quote standing for one; what follows the closing quote up to the next ";" is kept as it
// stands. A quote anywhere else is an ordinary character.
QList<QStringList> splitRows(const QString& text)
{
    QList<QStringList> rows;
    QStringList fields;
    QString field;
    const qsizetype n = text.size();
    qsizetype i = 0;
    bool atFieldStart = true;
    const auto endField = [&] {
        fields << trimmedField(field);
        field.clear();
        atFieldStart = true;
    };
    while (i < n) {
        const QChar c = text[i];
        if (atFieldStart && c == QLatin1Char('"')) {
            atFieldStart = false;
            ++i;
            while (i < n) {
                if (text[i] == QLatin1Char('"')) {
                    if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
            continue;
        }
        if (c == QLatin1Char(';')) {
            endField();
            ++i;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            endField();
            rows << fields;
            fields.clear();
            i += c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n') ? 2 : 1;
        } else {
            // Blanks before a field's opening quote do not keep it from being quoted.
            if (!isBlankOrControl(c))
                atFieldStart = false;
            field += c;
            ++i;
        }
    }
    if (!field.isEmpty() || !fields.isEmpty() || !atFieldStart) {
        endField();
        rows << fields;
    }
    return rows;
}

} // namespace

QStringList component_import_split_line(const QString& line)
{
    const QList<QStringList> rows = splitRows(line);
    QStringList fields = rows.value(0, QStringList { QString() });
    // A quoted field may hold line breaks; a single line keeps them in its fields.
    for (qsizetype r = 1; r < rows.size(); ++r)
        fields += rows[r];
    return fields;
}

QList<QStringList> component_import_text_rows(const QByteArray& bytes)
{
    return splitRows(decodedText(bytes));
}

bool component_import_read_text_file(const QString& path, QList<QStringList>& rows)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxTextFileBytes)
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    rows = component_import_text_rows(bytes);
    return true;
}
