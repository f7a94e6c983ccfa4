// Language file compiler: reads the readable text sources (data/lang/*.txt) and writes the
// binary language file pair the program reads, the index file and the same path + "00".
//
//   langc --out <index file> <source file>...
//
// A source line is "<text number> <column> <text>", fields separated by blanks or tabs; the
// text runs to the end of the line. Blank lines and lines starting with "#" are comments. In a
// text, "\n" is a line break, "\t" a tab, "\s" a blank (for a blank the editor would strip at
// the end of a line) and "\\" a backslash. Every number needs a text in column 2, the fallback
// language; a (number, column) given twice, in one file or in two, is an error.
#include "platform/byte_stream.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>

namespace
{

constexpr qint32 kMagic = 1156346;
constexpr int kColumns = 12;
constexpr int kFallbackColumn = 2;
// Far above any text number in use; keeps a typing slip from making a huge index file.
constexpr int kMaxTextNumber = 99999;

struct SourceText {
    QString text;
    QString where; // "file:line", for messages
};

using TextKey = std::pair<int, int>; // (number, column)

void report(const QString& message)
{
    std::fprintf(stderr, "langc: %s\n", qPrintable(message));
}

// Expands the escapes of a source text; nullopt on an unknown escape.
std::optional<QString> unescape(const QString& raw)
{
    QString out;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != u'\\') {
            out += raw[i];
            continue;
        }
        if (++i >= raw.size())
            return std::nullopt;
        switch (raw[i].unicode()) {
        case u'n':
            out += u'\n';
            break;
        case u't':
            out += u'\t';
            break;
        case u's':
            out += u' ';
            break;
        case u'\\':
            out += u'\\';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

// Reads one source file into `texts`; false after reporting the first fault of each line.
bool readSource(const QString& path, std::map<TextKey, SourceText>& texts)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        report(QStringLiteral("cannot read %1").arg(path));
        return false;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString content = decoder.decode(file.readAll());
    if (decoder.hasError()) {
        report(QStringLiteral("%1: not valid UTF-8").arg(path));
        return false;
    }
    bool ok = true;
    const QStringList lines = content.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QString where = QStringLiteral("%1:%2").arg(path).arg(i + 1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        // Split off the number and the column; the rest, after its separating blanks, is the text.
        static const QRegularExpression row(QStringLiteral("^\\s*(\\d+)\\s+(\\d+)\\s+(.*?)\\s*$"));
        const QRegularExpressionMatch m = row.match(line);
        if (!m.hasMatch()) {
            report(QStringLiteral("%1: expected \"<number> <column> <text>\"").arg(where));
            ok = false;
            continue;
        }
        const int number = m.captured(1).toInt();
        const int column = m.captured(2).toInt();
        const std::optional<QString> text = unescape(m.captured(3));
        if (number < 1 || number > kMaxTextNumber) {
            report(QStringLiteral("%1: text number %2 outside 1 to %3")
                       .arg(where)
                       .arg(number)
                       .arg(kMaxTextNumber));
            ok = false;
        } else if (column < 1 || column > kColumns) {
            report(QStringLiteral("%1: column %2 outside 1 to %3").arg(where).arg(column).arg(kColumns));
            ok = false;
        } else if (!text || text->isEmpty() || text->size() > 0xFFFF) {
            report(QStringLiteral("%1: bad text (empty, too long or an unknown \\ escape)").arg(where));
            ok = false;
        } else if (const auto found = texts.find({ number, column }); found != texts.end()) {
            report(QStringLiteral("%1: text %2 column %3 already given at %4")
                       .arg(where)
                       .arg(number)
                       .arg(column)
                       .arg(found->second.where));
            ok = false;
        } else {
            texts[{ number, column }] = { *text, where };
        }
    }
    return ok;
}

bool everyNumberHasFallback(const std::map<TextKey, SourceText>& texts)
{
    bool ok = true;
    for (const auto& [key, source] : texts) {
        if (!texts.count({ key.first, kFallbackColumn })) {
            report(QStringLiteral("%1: text %2 has no text in column %3")
                       .arg(source.where)
                       .arg(key.first)
                       .arg(kFallbackColumn));
            ok = false;
        }
    }
    return ok;
}

// A stamp derived from the texts (FNV-1a), so the same sources always give the same files.
qint32 stampOf(const QByteArray& bytes)
{
    quint32 hash = 2166136261u;
    for (char c : bytes)
        hash = (hash ^ quint8(c)) * 16777619u;
    return qint32(hash);
}

bool writePair(const QString& indexPath, const std::map<TextKey, SourceText>& texts)
{
    // Text file body: each distinct text once; equal texts share their offset.
    ByteWriter body;
    std::map<QString, qint32> offsetOf;
    std::map<TextKey, qint32> offsets;
    int lastNumber = 0;
    for (const auto& [key, source] : texts) {
        auto [it, added] = offsetOf.try_emplace(source.text, qint32(4 + body.size()));
        if (added)
            body.writeString16(source.text);
        offsets[key] = it->second;
        lastNumber = std::max(lastNumber, key.first);
    }
    const qint32 stamp = stampOf(body.data());

    ByteWriter text;
    text.writeI32(stamp);
    text.writeBytes(body.data());

    ByteWriter index;
    for (int n = 0; n <= lastNumber; ++n) {
        for (int c = 1; c <= kColumns; ++c) {
            qint32 value = 0;
            if (n == 0)
                value = c == 1 ? kMagic : c == 2 ? stamp : 0;
            else if (const auto found = offsets.find({ n, c }); found != offsets.end())
                value = found->second;
            index.writeI32(value);
        }
    }
    if (!text.saveAtomically(indexPath + QStringLiteral("00")) || !index.saveAtomically(indexPath)) {
        report(QStringLiteral("cannot write %1").arg(indexPath));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    if (args.size() < 3 || args[0] != QStringLiteral("--out")) {
        report(QStringLiteral("usage: langc --out <index file> <source file>..."));
        return 2;
    }
    const QString out = args[1];
    std::map<TextKey, SourceText> texts;
    bool ok = true;
    for (qsizetype i = 2; i < args.size(); ++i)
        ok = readSource(args[i], texts) && ok;
    ok = ok && everyNumberHasFallback(texts);
    return ok && writePair(out, texts) ? 0 : 1;
}
