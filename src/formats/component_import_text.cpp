// Reading the component import's text files.
#include "formats/component_import_text.h"

#include "platform/cp1252.h"

#include <QFile>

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

} // namespace

QStringList component_import_split_line(const QString& line)
{
    QStringList fields;
    for (const QString& field : line.split(QLatin1Char(';')))
        fields << trimmedField(field);
    return fields;
}

QList<QStringList> component_import_text_rows(const QByteArray& bytes)
{
    QList<QStringList> rows;
    const QString text = cp1252ToUnicode(bytes);
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n) {
        qsizetype end = start;
        while (end < n && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
            ++end;
        rows << component_import_split_line(text.mid(start, end - start));
        if (end < n && text[end] == QLatin1Char('\r') && end + 1 < n && text[end + 1] == QLatin1Char('\n'))
            ++end;
        start = end + 1;
    }
    return rows;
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
