// Language text lookup. Nothing is cached: every lookup reads its index record and its text
// afresh, with positioned reads checked against the file sizes, so a damaged pair yields the
// missing-text marker and never a read outside either file. A self-contained lookup uses files
// of its own, so one made while the opened protocol runs leaves that protocol's files alone.
#include "model/language_texts.h"

#include "platform/byte_stream.h"

#include <QFile>
#include <array>
#include <functional>
#include <optional>

QString languageFilePath;

namespace
{

constexpr qint64 kRecordSize = 4 * kLanguageColumns;

// The two files of a lookup and the last index record read.
struct LanguageFiles {
    QFile index;
    QFile text;
    std::array<qint32, kLanguageColumns> record {};
};

// The files of the opened protocol.
LanguageFiles& openedFiles()
{
    static LanguageFiles state;
    return state;
}

// Reads exactly `count` bytes at `offset`; fails when the file is shorter.
std::optional<ByteReader> readAt(QFile& file, qint64 offset, qint64 count)
{
    if (!file.isOpen() || offset < 0 || count < 0 || offset > file.size() - count)
        return std::nullopt;
    if (!file.seek(offset))
        return std::nullopt;
    QByteArray bytes = file.read(count);
    if (bytes.size() != count)
        return std::nullopt;
    return ByteReader(std::move(bytes));
}

// Reads index record n into the record buffer; false when the index has no such record.
bool readRecord(LanguageFiles& f, qint64 n)
{
    if (n < 0 || n >= f.index.size() / kRecordSize)
        return false;
    std::optional<ByteReader> reader = readAt(f.index, n * kRecordSize, kRecordSize);
    if (!reader)
        return false;
    for (qint32& column : f.record)
        column = reader->i32();
    return reader->ok();
}

// Reads the stored text at the text file's current position and leaves the position after
// it. A count that runs past the end gives an empty text and reads nothing.
QString readStoredText(QFile& text)
{
    const qint64 start = text.pos();
    std::optional<ByteReader> head = readAt(text, start, 2);
    if (!head)
        return {};
    const quint16 count = head->u16();
    std::optional<ByteReader> body = readAt(text, start + 2, 2 * qint64(count));
    QString value;
    if (!body || !body->readUtf16Units(count, value))
        return {};
    return value;
}

// The body of every lookup on the open files: the stored text of number n in column L, with
// column 2 standing in when `fallback` is set; empty when there is none.
QString lookup(LanguageFiles& f, int n, int L, bool fallback)
{
    if (L < 1 || L > kLanguageColumns || !readRecord(f, n))
        return {};
    qint32 offset = f.record[L - 1];
    if (offset <= 0 && fallback)
        offset = f.record[kFallbackLanguageColumn - 1];
    if (offset <= 0 || !f.text.seek(offset))
        return {};
    return readStoredText(f.text);
}

QString orMissing(const QString& text, int n, int L)
{
    return text.isEmpty() ? lang_missing_text(n, L) : text;
}

bool openBoth(LanguageFiles& f)
{
    // Without a language file (the build tools) every text is missing; nothing to open.
    if (languageFilePath.isEmpty())
        return false;
    f.index.setFileName(languageFilePath);
    f.text.setFileName(languageFilePath + QStringLiteral("00"));
    return f.index.open(QIODevice::ReadOnly) && f.text.open(QIODevice::ReadOnly);
}

// Runs `body` on the pair opened for this one call, then closes it.
QString selfContained(int n, int L, const std::function<QString(LanguageFiles&)>& body)
{
    LanguageFiles own;
    const QString text = openBoth(own) ? body(own) : QString();
    return orMissing(text, n, L);
}

} // namespace

QString lang_missing_text(int n, int L)
{
    return QStringLiteral("?(%1,%2)").arg(n).arg(L);
}

QString lang_replace_placeholders(
    const QString& text, const QString& s1, const QString& s2, const QString& s3, const QString& s4)
{
    const QString* inserts[] = { &s1, &s2, &s3, &s4 };
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (i + 2 < text.size() && text[i] == u'#' && text[i + 1] == u'#' && text[i + 2] >= u'1'
            && text[i + 2] <= u'4') {
            result += *inserts[text[i + 2].unicode() - u'1'];
            i += 3;
        } else {
            result += text[i];
            ++i;
        }
    }
    return result;
}

QString lang_get_text(int n, int L)
{
    return selfContained(n, L, [&](LanguageFiles& f) { return lookup(f, n, L, true); });
}

QString lang_get_text_params(
    int n, int L, const QString& s1, const QString& s2, const QString& s3, const QString& s4)
{
    return selfContained(n, L,
        [&](LanguageFiles& f) { return lang_replace_placeholders(lookup(f, n, L, true), s1, s2, s3, s4); });
}

bool lang_open_files()
{
    LanguageFiles& f = openedFiles();
    lang_close_files();
    if (!openBoth(f))
        return false;
    if (!readRecord(f, 0) || f.record[0] != kLanguageFileMagic)
        return false;
    // The stamp is read through the text file's position, as every later read is.
    if (!f.text.seek(0) || f.text.size() < 4)
        return false;
    return lang_read_int32() == f.record[1];
}

void lang_close_files()
{
    openedFiles().index.close();
    openedFiles().text.close();
}

QString lang_get_text_opened(int n, int L)
{
    return orMissing(lookup(openedFiles(), n, L, true), n, L);
}

QString lang_get_text_opened_exact(int n, int L)
{
    return orMissing(lookup(openedFiles(), n, L, false), n, L);
}

QString lang_get_text_params_opened(
    int n, int L, const QString& s1, const QString& s2, const QString& s3, const QString& s4)
{
    return orMissing(lang_replace_placeholders(lookup(openedFiles(), n, L, true), s1, s2, s3, s4), n, L);
}

bool lang_test_file(const QString& path)
{
    const QString remembered = languageFilePath;
    languageFilePath = path;
    const bool valid = lang_open_files();
    lang_close_files();
    languageFilePath = remembered;
    return valid;
}

qint32 lang_read_int32()
{
    QFile& text = openedFiles().text;
    std::optional<ByteReader> reader = readAt(text, text.pos(), 4);
    return reader ? reader->i32() : 0;
}

QString lang_read_string()
{
    return readStoredText(openedFiles().text);
}
