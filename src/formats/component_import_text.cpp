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

// The file is read in pieces, the first of this size.
constexpr qint64 kFirstPieceBytes = qint64(1) << 20;

// The byte-order mark a spreadsheet's "CSV UTF-8" begins with.
constexpr QByteArrayView kUtf8Mark("\xEF\xBB\xBF");

QByteArrayView withoutUtf8Mark(QByteArrayView bytes)
{
    return bytes.startsWith(kUtf8Mark) ? bytes.sliced(kUtf8Mark.size()) : bytes;
}

// The text of a file's bytes: UTF-8 when it starts with the UTF-8 byte-order mark (which is
// dropped) or when its bytes are valid UTF-8 with at least one character beyond ASCII, as a
// spreadsheet's "CSV UTF-8" writes it; otherwise Windows-1252, the form a plain export has.
QString decodedText(const QByteArray& bytes)
{
    if (bytes.startsWith(kUtf8Mark))
        return QString::fromUtf8(bytes.sliced(kUtf8Mark.size()));
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
    if (!ascii) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(bytes);
        if (!utf8.hasError())
            return text;
    }
    return cp1252ToUnicode(bytes);
}

// The text helpers below serve both the file's bytes and its decoded text: every character the
// split looks at (";", the quote, CR, LF, blanks and control characters) is ASCII, and an ASCII
// byte is that character in Windows-1252 and UTF-8 alike, never part of another character. So
// the bytes split into the same rows and fields as the text they decode to.
ushort unitAt(QByteArrayView bytes, qsizetype i)
{
    return uchar(bytes[i]);
}

ushort unitAt(QStringView text, qsizetype i)
{
    return text[i].unicode();
}

template <typename View> bool isQuote(View text, qsizetype i)
{
    return unitAt(text, i) == '"';
}

template <typename View> bool isLineBreak(View text, qsizetype i)
{
    const ushort c = unitAt(text, i);
    return c == '\r' || c == '\n';
}

// A field without its leading and trailing blanks and control characters.
template <typename View> View trimmedField(View field)
{
    qsizetype from = 0;
    qsizetype to = field.size();
    while (from < to && unitAt(field, from) <= 0x20)
        ++from;
    while (to > from && unitAt(field, to - 1) <= 0x20)
        --to;
    return field.sliced(from, to - from);
}

// The end of the run of quotes that starts at `i`: the position after its last quote.
template <typename View> qsizetype quoteRunEnd(View text, qsizetype i)
{
    while (i < text.size() && isQuote(text, i))
        ++i;
    return i;
}

// The start of the first run of quotes of odd length at or after `from` (which is no position
// inside a run); -1 when there is none.
template <typename View> qsizetype nextOddQuoteRun(View text, qsizetype from)
{
    for (qsizetype i = from; i < text.size();) {
        if (!isQuote(text, i)) {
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

// Finds where the quote that opens a field is closed: scanning from the character after it, a
// doubled quote stands for one, and the first quote that is not doubled closes the field. That
// quote is the last of the first run of quotes of odd length the scan meets; the scan enters the
// opening quote's own run one quote in. A scan that meets no such run is remembered, so that a
// text full of quotes that nothing closes is scanned once, not once per quote.
template <typename View> class ClosingQuotes
{
public:
    explicit ClosingQuotes(View text)
        : m_text(text)
        , m_noOddRunFrom(text.size() + 1)
    {
    }

    // The closing quote of the field that opens at `open`, the start of a run of quotes; -1 when
    // no quote closes it.
    qsizetype find(qsizetype open)
    {
        const qsizetype runEnd = quoteRunEnd(m_text, open);
        if ((runEnd - open - 1) % 2 == 1)
            return runEnd - 1;
        if (runEnd >= m_noOddRunFrom)
            return -1;
        const qsizetype run = nextOddQuoteRun(m_text, runEnd);
        if (run < 0) {
            m_noOddRunFrom = runEnd;
            return -1;
        }
        return quoteRunEnd(m_text, run) - 1;
    }

private:
    View m_text;
    qsizetype m_noOddRunFrom; // no run of quotes of odd length starts at or after it
};

// Where the field or line that goes on at `from` ends: the next ";" or line break (`stopAtSemicolon`
// false: the next line break).
template <typename View> qsizetype fieldEnd(View text, qsizetype from, bool stopAtSemicolon)
{
    qsizetype i = from;
    while (i < text.size() && !isLineBreak(text, i) && !(stopAtSemicolon && unitAt(text, i) == ';'))
        ++i;
    return i;
}

// Takes the split's fields and rows without keeping them: splitting the bytes with it tells
// whether a file is within the limits before any of it is decoded.
struct FieldCounter {
    template <typename View> void quotedField(View, View) { }
    template <typename View> void field(View) { }
    void endRow() { }
};

// Keeps the fields of a split text as the grid's rows.
struct RowCollector {
    QList<QStringList> rows;
    QStringList fields;

    // The inside of a quoted field, a doubled quote standing for one, with what follows its
    // closing quote up to the next ";".
    void quotedField(QStringView inside, QStringView after)
    {
        QString text = inside.toString();
        text.replace(QStringLiteral("\"\""), QStringLiteral("\""));
        text += after;
        field(QStringView(text));
    }
    void field(QStringView text)
    {
        const QStringView trimmed = trimmedField(text);
        // A field as the one above it (a maker, a currency, a unit, as lists repeat them row
        // after row) shares its text: a long list then holds far fewer strings.
        const qsizetype k = fields.size();
        if (!rows.isEmpty() && k < rows.constLast().size() && rows.constLast()[k] == trimmed)
            fields << rows.constLast()[k];
        else
            fields << trimmed.toString();
    }
    void endRow()
    {
        const qsizetype width = fields.size();
        rows.append(std::move(fields));
        fields = QStringList();
        fields.reserve(width);
    }
};

enum class Split {
    Done,
    BeyondLimits,
    // Only the start of a file was split, and the rows it settles are within the limits.
    CutShort,
};

// Splits `text` into rows of fields for `sink`: ";" ends a field and CR LF, LF or CR a row. A
// field that begins with a quote (blanks before it aside) runs to the quote that closes it,
// holding ";" and line breaks, a doubled quote standing for one; what follows the closing quote
// up to the next ";" is kept as it stands. A quote that nothing closes opens no quoted field:
// the field runs to the end of its line as it stands. A quote anywhere else is an ordinary
// character. Each field goes to the sink without its leading and trailing blanks and control
// characters. The split stops when a row has more than `limits.columns` fields or the rows, each
// as wide as the widest, hold more than `limits.cells` fields.
// `whole` false: `text` is only the start of a file. The split then stops where what the text
// holds next could depend on the bytes after it (a field that reaches its end, a quote not yet
// closed), so that the rows it has split are those of the whole file.
template <typename View, typename Sink>
Split splitRows(View text, bool whole, const ComponentImportLimits& limits, Sink& sink)
{
    qint64 rows = 0;
    qint64 fields = 0; // of the row being split
    qint64 widest = 0;
    const qsizetype n = text.size();
    ClosingQuotes<View> quotes(text);
    qsizetype i = 0;
    const auto endRow = [&] {
        if (fields > limits.columns)
            return false;
        widest = std::max(widest, fields);
        ++rows;
        fields = 0;
        sink.endRow();
        return rows * widest <= limits.cells;
    };
    while (i < n) {
        // One field from i: blanks before an opening quote do not keep it from being quoted.
        qsizetype start = i;
        while (start < n && !isLineBreak(text, start) && unitAt(text, start) <= 0x20)
            ++start;
        const bool opensQuote = start < n && isQuote(text, start);
        const qsizetype close = opensQuote ? quotes.find(start) : -1;
        // A quote closed by the last byte read may be the first of a pair the next byte makes.
        if (!whole && opensQuote && (close < 0 || close + 1 == n))
            return Split::CutShort;
        qsizetype next = 0;
        if (close >= 0) {
            next = fieldEnd(text, close + 1, true);
            if (!whole && next == n)
                return Split::CutShort;
            sink.quotedField(
                text.sliced(start + 1, close - start - 1), text.sliced(close + 1, next - close - 1));
        } else if (opensQuote) {
            next = fieldEnd(text, start + 1, false);
            sink.field(text.sliced(start + 1, next - start - 1));
        } else {
            next = fieldEnd(text, i, true);
            if (!whole && next == n)
                return Split::CutShort;
            sink.field(text.sliced(i, next - i));
        }
        if (++fields > limits.columns)
            return Split::BeyondLimits;
        i = next;
        if (i < n && unitAt(text, i) == ';') {
            ++i;
            // A ";" at the very end still ends a field: an empty one follows it.
            if (i == n && whole) {
                sink.field(text.sliced(i));
                ++fields;
            }
        } else if (i < n) {
            i += unitAt(text, i) == '\r' && i + 1 < n && unitAt(text, i + 1) == '\n' ? 2 : 1;
            if (!endRow())
                return Split::BeyondLimits;
        }
    }
    if (!whole)
        return Split::CutShort;
    return fields == 0 || endRow() ? Split::Done : Split::BeyondLimits;
}

// Reads up to `count` more bytes of `file` onto the end of `bytes`, fewer only at the end of the
// file; false when the file cannot be read.
bool readMore(QFile& file, QByteArray& bytes, qint64 count)
{
    const qsizetype before = bytes.size();
    bytes.resize(before + count);
    qint64 got = 0;
    while (got < count) {
        const qint64 n = file.read(bytes.data() + before + got, count - got);
        if (n < 0 || file.error() != QFileDevice::NoError)
            return false;
        if (n == 0)
            break;
        got += n;
    }
    bytes.resize(before + got);
    return true;
}

} // namespace

std::optional<QList<QStringList>> component_import_text_rows(
    const QByteArray& bytes, const ComponentImportLimits& limits)
{
    // The bytes are split first, so that a file beyond the limits is refused without decoding
    // it; then the decoded text is split into the fields themselves.
    FieldCounter counter;
    if (splitRows(withoutUtf8Mark(bytes), true, limits, counter) != Split::Done)
        return std::nullopt;
    const QString text = decodedText(bytes);
    RowCollector collector;
    splitRows(QStringView(text), true, limits, collector);
    return std::move(collector.rows);
}

ComponentImportRead component_import_read_text_file(
    const QString& path, QList<QStringList>& rows, const ComponentImportLimits& limits)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ComponentImportRead::NotRead;
    if (file.size() > kMaxTextFileBytes)
        return ComponentImportRead::TooLarge;
    // The file is read in pieces that double what was read, and the rows the bytes read so far
    // settle are counted after each: a file beyond the limits is refused once its start shows
    // it, without reading the rest. A file that goes on beyond its size (a device) is refused
    // once it passes the size a list may have.
    const qint64 size = file.size();
    QByteArray bytes;
    bytes.reserve(size + 1);
    for (qint64 piece = kFirstPieceBytes;; piece = bytes.size()) {
        const qsizetype before = bytes.size();
        piece = std::min(piece, kMaxTextFileBytes + 1 - before);
        // The last piece of a file of the size it gave asks for one byte more, to see its end.
        if (before < size)
            piece = std::min(piece, size + 1 - before);
        if (!readMore(file, bytes, piece))
            return ComponentImportRead::NotRead;
        if (bytes.size() > kMaxTextFileBytes)
            return ComponentImportRead::TooLarge;
        if (bytes.size() - before < piece)
            break; // the end of the file
        FieldCounter counter;
        if (splitRows(withoutUtf8Mark(bytes), false, limits, counter) == Split::BeyondLimits)
            return ComponentImportRead::TooLarge;
    }
    std::optional<QList<QStringList>> read = component_import_text_rows(bytes, limits);
    if (!read)
        return ComponentImportRead::TooLarge;
    rows = std::move(*read);
    return ComponentImportRead::Read;
}
