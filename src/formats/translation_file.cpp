// Writing and reading the translation file.
#include "formats/translation_file.h"

#include "model/number_helpers.h"
#include "model/text_helpers.h"

#include <QHash>
#include <algorithm>

namespace
{

// Turns translation rows into TAB-separated UTF-16LE text and takes such text back in. Writing
// runs from exportOrder through translation_file_field to the bytes. Reading takes three steps:
// translation_file_lines cuts the bytes into raw fields, translation_file_heading maps the
// language numbers of the first line to grid columns, and translation_file_apply sets texts
// through that map. Quotes stay in the raw fields until the last step removes them. Rows sharing
// kind and key are told apart by their order alone, so both directions must count them alike.
constexpr char16_t kTab = u'\t';
constexpr char16_t kCr = u'\r';
constexpr char16_t kLf = u'\n';
constexpr char16_t kQuote = u'"';
constexpr int kFirstLanguageField = 3; // fields are numbered from 1
constexpr int kLastLanguageField = 18;

// Writes the low byte of each UTF-16 unit first, whatever the machine's byte order. A character
// outside the basic plane goes out as its two surrogate units.
void appendUtf16(QByteArray& out, const QString& text)
{
    for (QChar c : text) {
        out.append(char(c.unicode() & 0xFF));
        out.append(char(c.unicode() >> 8));
    }
}

// The TAB keeps the two parts apart: without it kind "p1" with key "2" and kind "p" with key "12"
// would both give "p12". The import builds its lookup text in the same form.
QString rowKey(const TranslationRow& row)
{
    return row.kind + QChar(kTab) + row.key;
}

// The rows shown, in grid order, except that rows sharing kind code and key keep their list order
// among the places they take: the import gives the k-th such line to the k-th such row.
std::vector<int> exportOrder(const TranslationRows& rows)
{
    std::vector<int> order = rows.visibleRows();
    QHash<QString, std::vector<std::size_t>> places;
    for (std::size_t p = 0; p < order.size(); ++p)
        places[rowKey(rows.row(order[p]))].push_back(p);
    for (const std::vector<std::size_t>& at : std::as_const(places)) {
        if (at.size() < 2)
            continue;
        std::vector<int> listRows;
        for (std::size_t p : at)
            listRows.push_back(order[p]);
        // If the grid shows list rows 5, 7, 2 and rows 5 and 2 share a key, places 0 and 2 receive
        // 2 and 5, giving 2, 7, 5.
        std::sort(listRows.begin(), listRows.end());
        for (std::size_t k = 0; k < at.size(); ++k)
            order[at[k]] = listRows[k];
    }
    return order;
}

} // namespace

QString translation_file_field(const QString& text)
{
    if (!text.contains(QChar(kTab)) && !text.contains(QChar(kCr)))
        return text_to_csv_field(text);
    // TAB and CR would cut the line or the row: such a text is always quoted, so the reader keeps
    // them inside the field.
    QString field = text;
    field.replace(kLineBreakMarker, QChar(kLf));
    field.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    // The inner quotes are doubled before the outer pair goes on, so a"b TAB c becomes "a""b TAB
    // c".
    return QChar(kQuote) + field + QChar(kQuote);
}

QString unquote_import_field(const QString& field)
{
    // A field with line breaks is decoded character by character: a doubled quote gives one quote,
    // a single quote is dropped, and an LF that is not the last character becomes a marker.
    if (field.contains(QChar(kLf))) {
        QString text;
        text.reserve(field.size());
        for (qsizetype i = 0; i < field.size(); ++i) {
            const QChar c = field[i];
            if (c == QChar(kQuote)) {
                if (i + 1 < field.size() && field[i + 1] == QChar(kQuote)) {
                    text.append(c);
                    ++i;
                }
            } else if (c == QChar(kLf) && i + 1 < field.size()) {
                text.append(kLineBreakMarker);
            } else {
                text.append(c);
            }
        }
        return text;
    }
    if (field.size() > 2 && field.front() == QChar(kQuote) && field.back() == QChar(kQuote))
        return field.mid(1, field.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return field;
}

QByteArray translation_file_bytes(const TranslationRows& rows, const QString& keyHeading,
    const QString& kindHeading, const QStringList& languageHeadings)
{
    QByteArray out;
    out.append(char(0xFF));
    out.append(char(0xFE));
    QString line = translation_file_field(keyHeading) + QChar(kTab) + translation_file_field(kindHeading);
    for (const QString& heading : languageHeadings)
        line += QChar(kTab) + translation_file_field(heading);
    appendUtf16(out, line);
    // The line break goes in front of each row, so the heading line must already be in the output.
    for (int i : exportOrder(rows)) {
        const TranslationRow& row = rows.row(i);
        line = QStringLiteral("\r\n") + translation_file_field(row.key) + QChar(kTab)
            + translation_file_field(row.kind);
        for (const QString& text : row.texts)
            line += QChar(kTab) + translation_file_field(text);
        appendUtf16(out, line);
    }
    return out;
}

std::vector<QStringList> translation_file_lines(const QByteArray& data)
{
    static const char kStart[] = { char(0xFF), char(0xFE), 'G', 0, 'U', 0, 'I', 0, 'D', 0 };
    // The comparison is on raw bytes, so a file whose heading was saved in another encoding gives
    // no lines. Data holding just these ten bytes is turned down too.
    if (data.size() <= qsizetype(sizeof kStart) || !data.startsWith(QByteArray(kStart, sizeof kStart)))
        return {};
    // An odd last byte is ignored: 15 bytes of data give 6 units after the mark.
    const qsizetype units = (data.size() - 2) / 2;
    QString text(units, Qt::Uninitialized);
    for (qsizetype i = 0; i < units; ++i) {
        const auto low = uchar(data[2 + 2 * i]);
        const auto high = uchar(data[3 + 2 * i]);
        text[i] = QChar(char16_t(low | (high << 8)));
    }

    std::vector<QStringList> lines;
    QStringList fields;
    QString field;
    bool quoted = false; // inside a field that began with a double quote
    auto endLine = [&] {
        fields.append(field);
        field.clear();
        // An empty line (a single empty field) is skipped; the heading line is always kept.
        if (lines.empty() || fields.size() > 1 || !fields.front().isEmpty())
            lines.push_back(fields);
        fields.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            field.append(c);
            if (c == QChar(kQuote)) {
                // The index moves past the second quote of a pair; otherwise that quote would be
                // taken for the closing one.
                if (i + 1 < text.size() && text[i + 1] == QChar(kQuote))
                    field.append(text[++i]);
                else
                    quoted = false;
            }
        } else if (c == QChar(kTab)) {
            fields.append(field);
            field.clear();
        } else if (c == QChar(kCr) && i + 1 < text.size() && text[i + 1] == QChar(kLf)) {
            ++i;
            endLine();
        } else {
            // A quote opens quoting at the start of a field only, so 5" pipe stays an ordinary
            // text.
            if (c == QChar(kQuote) && field.isEmpty())
                quoted = true;
            field.append(c);
        }
    }
    endLine();
    return lines;
}

TranslationFileHeading translation_file_heading(const TranslationRows& rows, const QStringList& heading)
{
    TranslationFileHeading result;
    for (int f = kFirstLanguageField; f <= kLastLanguageField; ++f) {
        int column = -1;
        if (f <= heading.size() && !heading[f - 1].isEmpty()) {
            const qint32 language = get_number_value(heading[f - 1]);
            result.languages.push_back(language);
            // A number of 0 or less is listed in `languages` but matches no slot. For other
            // numbers the first slot with that language decides the column.
            for (int slot = 0; slot < kTranslationSlots && language > 0; ++slot) {
                if (rows.languageOfSlot(slot) == language) {
                    column = rows.columnOfSlot(slot);
                    break;
                }
            }
            if (column >= 0)
                result.imported.push_back(language);
        }
        // An entry is added for missing and unknown fields too. That keeps entry 0 for field 3 and
        // entry 15 for field 18, which translation_file_apply relies on when it indexes the list.
        result.columnOfField.push_back(column);
    }
    return result;
}

int translation_file_apply(
    TranslationRows& rows, const TranslationFileHeading& heading, const std::vector<QStringList>& lines)
{
    // The list rows of each (kind, key), in list order, and how many file lines used each so far.
    QHash<QString, std::vector<int>> rowsOfKey;
    for (int i = 0; i < rows.rowCount(); ++i)
        rowsOfKey[rowKey(rows.row(i))].push_back(i);
    QHash<QString, int> used;

    int found = 0;
    for (std::size_t l = 1; l < lines.size(); ++l) {
        const QStringList& fields = lines[l];
        const QString key = fields.value(0);
        const QString kind = fields.value(1);
        if (kind.isEmpty())
            continue;
        const bool libraryKey = key.size() > 4 && key.startsWith(u'{') && key.endsWith(u'}');
        const bool settingKey = key.isEmpty() && kind.startsWith(u'p');
        if (!libraryKey && !settingKey)
            continue;
        // Same form as rowKey, built from the raw fields.
        const QString id = kind + QChar(kTab) + key;
        const auto it = rowsOfKey.constFind(id);
        int& occurrence = used[id];
        // With list rows 4 and 9 under one key, the first line goes to 4, the second to 9, and a
        // third is skipped without being counted.
        if (it == rowsOfKey.constEnd() || occurrence >= int(it->size()))
            continue;
        const int row = (*it)[std::size_t(occurrence++)];
        ++found;
        // A line that ends early leaves the remaining columns alone: with 5 fields, just fields 3
        // to 5 are applied.
        for (int f = kFirstLanguageField; f <= std::min<int>(kLastLanguageField, int(fields.size())); ++f) {
            const int column = heading.columnOfField[std::size_t(f - kFirstLanguageField)];
            if (column >= 0)
                rows.setText(row, column, unquote_import_field(fields[f - 1]));
        }
    }
    return found;
}
