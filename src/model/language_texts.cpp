// Language text lookup. The bytes of the pair are kept as last read, with the stamps of both
// files; every lookup checks the stamps and reads the files again when either was replaced or
// rewritten (or was written just before it was read), so a lookup answers from the pair as it
// stands on disk, at the cost of two status calls instead of opening and reading both files.
// A long run that looks texts up by the thousand holds the pair: its lookups check the stamps
// once, at the first of them, and then answer from the bytes read then.
// Reads are checked against the sizes, so a damaged pair yields the missing-text marker and
// never a read outside either file. A self-contained lookup keeps a position of its own, so one
// made while the opened protocol runs leaves that protocol's position alone.
#include "model/language_texts.h"
#include "model/object_caption.h"

#include "platform/byte_stream.h"
#include "platform/file_stamp.h"
#include "platform/files.h"

#include <QDateTime>
#include <QFile>
#include <array>
#include <functional>
#include <optional>

QString languageFilePath;

namespace
{

constexpr qint64 kRecordSize = 4 * kLanguageColumns;

// A file modified this recently before it was read may be rewritten within the resolution of
// the file system's clock and keep its stamp; its bytes are not kept.
constexpr qint64 kSettledNs = 2'000'000'000;

// One file of the pair as last read, the stamp it had then, and whether it had settled: not
// modified for a while before the read, so that any later write gives it another stamp.
struct FileImage {
    QString path;
    std::optional<FileStamp> stamp;
    QByteArray bytes;
    bool settled = false;
    // Read (or found unchanged) while the pair is held: lookups take the bytes unchecked.
    bool held = false;
};

// How many LanguagePairHeld live.
int pairHolds = 0;

// The file's bytes as they stand now: those kept when its stamp is unchanged since a settled
// read, else read again. Nullopt when the file does not exist or cannot be read.
std::optional<QByteArray> currentBytes(FileImage& image, const QString& path)
{
    if (pairHolds > 0 && image.held && image.path == path)
        return image.bytes;
    const std::optional<FileStamp> stamp = fileStamp(path);
    if (!stamp)
        return std::nullopt;
    if (image.settled && image.path == path && image.stamp == stamp) {
        image.held = pairHolds > 0;
        return image.bytes;
    }
    const qint64 readAtNs = QDateTime::currentMSecsSinceEpoch() * 1'000'000;
    QFile file(path);
    if (!openRegularFile(file))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (bytes.size() != stamp->size)
        return std::nullopt;
    image = { path, stamp, bytes, stamp->modifiedNs < readAtNs - kSettledNs, pairHolds > 0 };
    return bytes;
}

// The index and text files of the pair.
FileImage& indexImage()
{
    static FileImage image;
    return image;
}
FileImage& textImage()
{
    static FileImage image;
    return image;
}

// A file of a lookup: its bytes when it could be opened, and a read position.
struct OpenedFile {
    bool open = false;
    QByteArray bytes;
    qint64 position = 0;
    qint64 size() const { return bytes.size(); }
};

// The two files of a lookup and the last index record read.
struct LanguageFiles {
    OpenedFile index;
    OpenedFile text;
    std::array<qint32, kLanguageColumns> record {};
};

// The files of the opened protocol.
LanguageFiles& openedFiles()
{
    static LanguageFiles state;
    return state;
}

// Reads exactly `count` bytes at `offset` and leaves the position after them; fails when the
// file is shorter.
std::optional<ByteReader> readAt(OpenedFile& file, qint64 offset, qint64 count)
{
    if (!file.open || offset < 0 || count < 0 || offset > file.size() - count)
        return std::nullopt;
    file.position = offset + count;
    return ByteReader(file.bytes.mid(offset, count));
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
QString readStoredText(OpenedFile& text)
{
    const qint64 start = text.position;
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

// Moves the text file's position to `offset` within the file.
bool seekText(OpenedFile& text, qint64 offset)
{
    if (!text.open || offset < 0 || offset > text.size())
        return false;
    text.position = offset;
    return true;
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
    if (offset <= 0 || !seekText(f.text, offset))
        return {};
    return readStoredText(f.text);
}

QString orMissing(const QString& text, int n, int L)
{
    return text.isEmpty() ? lang_missing_text(n, L) : text;
}

void openFile(OpenedFile& file, FileImage& image, const QString& path)
{
    const std::optional<QByteArray> bytes = currentBytes(image, path);
    file.open = bytes.has_value();
    file.bytes = bytes.value_or(QByteArray());
    file.position = 0;
}

bool openBoth(LanguageFiles& f)
{
    // Without a language file (the build tools) every text is missing; nothing to open.
    if (languageFilePath.isEmpty())
        return false;
    openFile(f.index, indexImage(), languageFilePath);
    if (!f.index.open)
        return false;
    openFile(f.text, textImage(), languageFilePath + QStringLiteral("00"));
    return f.text.open;
}

void closeFile(OpenedFile& file)
{
    file = OpenedFile();
}

// Runs `body` on the pair opened for this one call.
QString selfContained(int n, int L, const std::function<QString(LanguageFiles&)>& body)
{
    LanguageFiles own;
    const QString text = openBoth(own) ? body(own) : QString();
    return orMissing(text, n, L);
}

} // namespace

LanguagePairHeld::LanguagePairHeld()
{
    ++pairHolds;
}

LanguagePairHeld::~LanguagePairHeld()
{
    // The next lookup checks the stamps again.
    if (--pairHolds == 0)
        indexImage().held = textImage().held = false;
}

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

namespace
{

constexpr int kSwedishColumn = 1;
constexpr int kNewNeuterCaption = 12705;

// The last parts of the Swedish object nouns that are neuter ("ett symbolbibliotek"); a compound
// takes the gender of its last part.
const char16_t* const kSwedishNeuterEndings[] = { u"bibliotek", u"objekt", u"schema", u"företag",
    u"format", u"huvud", u"blad", u"parti", u"namn", u"projekt" };

bool isObjectCaption(int n)
{
    return (n >= 1200 && n <= 1203) || n == 1370 || n == 2233;
}

} // namespace

int lang_object_caption(int n, int L, QString& noun)
{
    if (L != kSwedishColumn || !isObjectCaption(n) || noun.isEmpty())
        return n;
    if (noun.size() < 2 || !noun.at(1).isUpper())
        noun[0] = noun.at(0).toLower();
    if (n != 1200 && n != 1203 && n != 1370)
        return n;
    for (const char16_t* ending : kSwedishNeuterEndings)
        if (noun.endsWith(QStringView(ending)))
            return kNewNeuterCaption;
    return n;
}

QString lang_get_text(int n, int L)
{
    return selfContained(n, L, [&](LanguageFiles& f) { return lookup(f, n, L, true); });
}

QString lang_get_text_params(
    int n, int L, const QString& s1, const QString& s2, const QString& s3, const QString& s4)
{
    QString noun = s1;
    const int text = lang_object_caption(n, L, noun);
    return selfContained(text, L, [&](LanguageFiles& f) {
        return lang_replace_placeholders(lookup(f, text, L, true), noun, s2, s3, s4);
    });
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
    if (!seekText(f.text, 0) || f.text.size() < 4)
        return false;
    return lang_read_int32() == f.record[1];
}

void lang_close_files()
{
    closeFile(openedFiles().index);
    closeFile(openedFiles().text);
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
    QString noun = s1;
    const int text = lang_object_caption(n, L, noun);
    return orMissing(lang_replace_placeholders(lookup(openedFiles(), text, L, true), noun, s2, s3, s4), text, L);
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
    OpenedFile& text = openedFiles().text;
    std::optional<ByteReader> reader = readAt(text, text.position, 4);
    return reader ? reader->i32() : 0;
}

QString lang_read_string()
{
    return readStoredText(openedFiles().text);
}
