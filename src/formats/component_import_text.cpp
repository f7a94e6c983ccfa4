// Reading the component import's text files.
#include "formats/component_import_text.h"

#include "platform/cp1252.h"
#include "platform/files.h"

#include <QFile>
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

// Whether a file's bytes are UTF-8: when they start with the UTF-8 byte-order mark (which is
// dropped) or when they are valid UTF-8 with at least one character beyond ASCII, as a
// spreadsheet's "CSV UTF-8" writes it; otherwise they are Windows-1252, the form a plain export
// has.
bool isUtf8Text(QByteArrayView bytes)
{
    if (bytes.startsWith(kUtf8Mark))
        return true;
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
    return !ascii && bytes.isValidUtf8();
}

// The text of one field's bytes in the file's encoding.
QString decodedField(QByteArrayView bytes, bool utf8)
{
    return utf8 ? QString::fromUtf8(bytes) : cp1252ToUnicode(bytes);
}

// How many characters (UTF-16 units) a field's bytes give. As UTF-8, every byte that does not
// continue a character starts one, and a four-byte character takes two units; as Windows-1252,
// each byte is a character. Counted as UTF-8 the result is never more than the bytes give in
// either encoding, so a field found too long that way is too long whatever the file turns out
// to be.
qsizetype fieldCharacters(QByteArrayView bytes, bool asUtf8)
{
    if (!asUtf8)
        return bytes.size();
    qsizetype units = 0;
    for (const char c : bytes) {
        const uchar b = uchar(c);
        if ((b & 0xC0) != 0x80)
            ++units;
        if (b >= 0xF0)
            ++units;
    }
    return units;
}

// The split looks at the file's bytes, not at its decoded text: every character it looks at
// (";", the quote, CR, LF, blanks and control characters) is ASCII, and an ASCII byte is that
// character in Windows-1252 and UTF-8 alike, never part of another character. So the bytes split
// into the same rows and fields as the text they decode to, and each field is decoded alone.
bool isQuote(QByteArrayView text, qsizetype i)
{
    return text[i] == '"';
}

bool isLineBreak(QByteArrayView text, qsizetype i)
{
    return text[i] == '\r' || text[i] == '\n';
}

bool isBlank(QByteArrayView text, qsizetype i)
{
    return uchar(text[i]) <= 0x20;
}

// A field without its leading and trailing blanks and control characters.
QByteArrayView trimmedField(QByteArrayView field)
{
    qsizetype from = 0;
    qsizetype to = field.size();
    while (from < to && isBlank(field, from))
        ++from;
    while (to > from && isBlank(field, to - 1))
        --to;
    return field.sliced(from, to - from);
}

// The end of the run of quotes that starts at `i`: the position after its last quote.
qsizetype quoteRunEnd(QByteArrayView text, qsizetype i)
{
    while (i < text.size() && isQuote(text, i))
        ++i;
    return i;
}

// The start of the first run of quotes of odd length at or after `from` (which is no position
// inside a run); -1 when there is none.
qsizetype nextOddQuoteRun(QByteArrayView text, qsizetype from)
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
class ClosingQuotes
{
public:
    explicit ClosingQuotes(QByteArrayView text)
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
    QByteArrayView m_text;
    qsizetype m_noOddRunFrom; // no run of quotes of odd length starts at or after it
};

// Where the field or line that goes on at `from` ends: the next ";" or line break (`stopAtSemicolon`
// false: the next line break).
qsizetype fieldEnd(QByteArrayView text, qsizetype from, bool stopAtSemicolon)
{
    qsizetype i = from;
    while (i < text.size() && !isLineBreak(text, i) && !(stopAtSemicolon && text[i] == ';'))
        ++i;
    return i;
}

// Takes the split's fields and rows without keeping them: splitting the bytes with it tells
// whether a file is within the limits before any of it is decoded.
struct FieldCounter {
    void quotedField(QByteArrayView, QByteArrayView) { }
    void field(QByteArrayView) { }
    void endRow() { }
};

// Keeps the fields of a split text, each decoded, as the grid's rows.
struct RowCollector {
    bool utf8 = false;
    QList<QStringList> rows;
    QStringList fields;

    // The inside of a quoted field, a doubled quote standing for one, with what follows its
    // closing quote up to the next ";".
    void quotedField(QByteArrayView inside, QByteArrayView after)
    {
        QString text = decodedField(inside, utf8);
        text.replace(QStringLiteral("\"\""), QStringLiteral("\""));
        text += decodedField(after, utf8);
        keep(trimmedText(std::move(text)));
    }
    void field(QByteArrayView bytes) { keep(decodedField(trimmedField(bytes), utf8)); }
    void endRow()
    {
        const qsizetype width = fields.size();
        rows.append(std::move(fields));
        fields = QStringList();
        fields.reserve(width);
    }

private:
    // A text without its leading and trailing blanks and control characters (those below
    // U+0021, as the bytes are trimmed).
    static QString trimmedText(QString text)
    {
        qsizetype from = 0;
        qsizetype to = text.size();
        while (from < to && text[from].unicode() <= 0x20)
            ++from;
        while (to > from && text[to - 1].unicode() <= 0x20)
            --to;
        return from == 0 && to == text.size() ? text : text.sliced(from, to - from);
    }
    void keep(QString text)
    {
        // A field as the one above it (a maker, a currency, a unit, as lists repeat them row
        // after row) shares its text: a long list then holds far fewer strings.
        const qsizetype k = fields.size();
        if (!rows.isEmpty() && k < rows.constLast().size() && rows.constLast()[k] == text)
            fields << rows.constLast()[k];
        else
            fields << std::move(text);
    }
};

enum class Split {
    Done,
    BeyondLimits,
    // Only the start of a file was split, and the rows it settles are within the limits.
    CutShort,
};

// How the split counts the characters of a field: as the whole file's encoding decodes them, or,
// while only the start of a file is known, as few as either encoding could make of its bytes.
enum class FieldCount { Utf8, Bytes, Fewest };

// Splits `text` into rows of fields for `sink`: ";" ends a field and CR LF, LF or CR a row. A
// field that begins with a quote (blanks before it aside) runs to the quote that closes it,
// holding ";" and line breaks, a doubled quote standing for one; what follows the closing quote
// up to the next ";" is kept as it stands. A quote that nothing closes opens no quoted field:
// the field runs to the end of its line as it stands. A quote anywhere else is an ordinary
// character. Each field goes to the sink without its leading and trailing blanks and control
// characters. The split stops when a field takes more than `limits.characters` characters of
// the file (from the separator before it to the one after it, blanks and quotes counted), a row
// has more than `limits.columns` fields or the rows, each as wide as the widest, hold more than
// `limits.cells` fields.
// `whole` false: `text` is only the start of a file. The split then stops where what the text
// holds next could depend on the bytes after it (a field that reaches its end, a quote not yet
// closed), so that the rows it has split are those of the whole file; a field that is already
// too long there is refused at once.
template <typename Sink>
Split splitRows(
    QByteArrayView text, bool whole, FieldCount count, const ComponentImportLimits& limits, Sink& sink)
{
    qint64 rows = 0;
    qint64 fields = 0; // of the row being split
    qint64 widest = 0;
    const qsizetype n = text.size();
    ClosingQuotes quotes(text);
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
    // Whether the field from `from` to `to` takes more characters than a field may.
    const auto tooLong = [&](qsizetype from, qsizetype to) {
        // No count can give more characters than there are bytes.
        return to - from > limits.characters
            && fieldCharacters(text.sliced(from, to - from), count != FieldCount::Bytes) > limits.characters;
    };
    while (i < n) {
        // One field from i: blanks before an opening quote do not keep it from being quoted.
        qsizetype start = i;
        while (start < n && !isLineBreak(text, start) && isBlank(text, start))
            ++start;
        const bool opensQuote = start < n && isQuote(text, start);
        const qsizetype close = opensQuote ? quotes.find(start) : -1;
        // A quote closed by the last byte read may be the first of a pair the next byte makes. A
        // quote not closed yet either is closed later, making a field at least as long as the
        // rest of what was read, or is never closed, making a field to the end of its line.
        if (!whole && opensQuote && (close < 0 || close + 1 == n)) {
            const bool beyond = tooLong(i, close < 0 ? fieldEnd(text, start + 1, false) : n);
            return beyond ? Split::BeyondLimits : Split::CutShort;
        }
        qsizetype next = 0;
        if (close >= 0) {
            next = fieldEnd(text, close + 1, true);
        } else if (opensQuote) {
            next = fieldEnd(text, start + 1, false);
        } else {
            next = fieldEnd(text, i, true);
        }
        if (tooLong(i, next))
            return Split::BeyondLimits;
        // A field that reaches the end of what was read may go on after it.
        if (!whole && next == n)
            return Split::CutShort;
        if (close >= 0)
            sink.quotedField(
                text.sliced(start + 1, close - start - 1), text.sliced(close + 1, next - close - 1));
        else if (opensQuote)
            sink.field(text.sliced(start + 1, next - start - 1));
        else
            sink.field(text.sliced(i, next - i));
        if (++fields > limits.columns)
            return Split::BeyondLimits;
        i = next;
        if (i < n && text[i] == ';') {
            ++i;
            // A ";" at the very end still ends a field: an empty one follows it.
            if (i == n && whole) {
                sink.field(text.sliced(i));
                ++fields;
            }
        } else if (i < n) {
            i += text[i] == '\r' && i + 1 < n && text[i + 1] == '\n' ? 2 : 1;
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
    // any of it; then they are split again, each field decoded as it is kept. The file's text is
    // never held whole besides its bytes and its fields.
    const bool utf8 = isUtf8Text(bytes);
    const QByteArrayView body = withoutUtf8Mark(bytes);
    // A file that is no valid UTF-8 is read as Windows-1252, a character per byte; one with the
    // UTF-8 mark and some bytes that are not UTF-8 is read as UTF-8 with those bytes replaced, as
    // many characters as bytes at the most.
    const FieldCount count = utf8 && body.isValidUtf8() ? FieldCount::Utf8 : FieldCount::Bytes;
    FieldCounter counter;
    if (splitRows(body, true, count, limits, counter) != Split::Done)
        return std::nullopt;
    RowCollector collector;
    collector.utf8 = utf8;
    splitRows(body, true, count, limits, collector);
    return std::move(collector.rows);
}

ComponentImportRead component_import_read_text_file(
    const QString& path, QList<QStringList>& rows, const ComponentImportLimits& limits)
{
    QFile file(path);
    if (!openRegularFile(file))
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
        if (splitRows(withoutUtf8Mark(bytes), false, FieldCount::Fewest, limits, counter)
            == Split::BeyondLimits)
            return ComponentImportRead::TooLarge;
    }
    std::optional<QList<QStringList>> read = component_import_text_rows(bytes, limits);
    if (!read)
        return ComponentImportRead::TooLarge;
    rows = std::move(*read);
    return ComponentImportRead::Read;
}
