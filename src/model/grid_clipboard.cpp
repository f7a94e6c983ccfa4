// Writing and reading table cells as TAB-separated clipboard text.
#include "model/grid_clipboard.h"

#include "model/text_helpers.h"

namespace
{

// TAB always ends a field when reading, even between quotes; only CR LF is tested against the
// quote count.
constexpr QChar kTab = QLatin1Char('\t');
constexpr QChar kCr = QLatin1Char('\r');
constexpr QChar kLf = QLatin1Char('\n');
constexpr QChar kQuote = QLatin1Char('"');

// The cell text of one gathered field (line breaks in it are LF).
QString unquote_field(const QString& field)
{
    // The break is also what shows that the field's quotes may be quoting, so they are worked
    // through one by one: "a LF b" in quotes gives a¤b.
    if (field.contains(kLf)) {
        QString out;
        for (qsizetype i = 0; i < field.size(); ++i) {
            const QChar c = field.at(i);
            if (c == kQuote) {
                // A doubled quote stands for one; a single one is quoting and is dropped.
                if (i + 1 < field.size() && field.at(i + 1) == kQuote) {
                    out += kQuote;
                    ++i;
                }
            } else if (c == kLf) {
                // Only a break that is the field's last character stays LF.
                out += i == field.size() - 1 ? kLf : kLineBreakMarker;
            } else {
                out += c;
            }
        }
        return out;
    }
    // A one-line field such as "a ""b""" loses its outer quotes first, then a ""b"" becomes a "b".
    if (field.size() > 2 && field.startsWith(kQuote) && field.endsWith(kQuote))
        return field.mid(1, field.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return field;
}

} // namespace

QString grid_clipboard_text(const QList<QStringList>& rows)
{
    QString text;
    for (const QStringList& row : rows) {
        QStringList fields;
        fields.reserve(row.size());
        for (const QString& cell : row)
            fields << text_to_csv_field(cell);
        // An empty row still writes its CR LF, so it reads back as a row with one empty field.
        text += fields.join(kTab) + QStringLiteral("\r\n");
    }
    return text;
}

QList<QStringList> grid_clipboard_rows(const QString& text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    // Counts the quotes of the current field. An odd count means a quoted part is still open; a
    // doubled quote adds two and leaves that unchanged.
    qsizetype quotes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == kTab) {
            row << unquote_field(field);
            field.clear();
            quotes = 0;
        } else if (c == kCr && i + 1 < text.size() && text.at(i + 1) == kLf) {
            // Steps over the LF, so that the pair counts as one break.
            ++i;
            if (quotes % 2 == 1) {
                field += kLf;
                continue;
            }
            row << unquote_field(field);
            rows << row;
            row.clear();
            field.clear();
            quotes = 0;
        } else {
            // A CR or LF outside a CR LF pair also lands here and becomes part of the field.
            if (c == kQuote)
                ++quotes;
            field += c;
        }
    }
    // Text that ends with CR LF leaves both empty and adds no row; "a" TAB leaves a row waiting
    // for its empty last field.
    if (!field.isEmpty() || !row.isEmpty()) {
        row << unquote_field(field);
        rows << row;
    }
    return rows;
}
