// Writes language file pairs as the seeds of the language files fuzz target, in its input
// layout: two bytes (little endian) with the index file's length, the index file, then the
// text file. One small valid pair, and one whose index points at texts cut by the file's end.
#include "model/language_texts.h"
#include "platform/byte_stream.h"

#include <QFile>
#include <cstdio>

namespace
{

void addText(ByteWriter& text, const QString& value)
{
    text.writeU16(quint16(value.size()));
    text.writeUtf16Units(value);
}

// Record 0 holds the magic and the stamp; record n the text offsets of columns 1 and 2.
QByteArray pairInput(const std::vector<std::array<qint32, 2>>& records, const QByteArray& text)
{
    ByteWriter index;
    for (const auto& r : records) {
        index.writeI32(r[0]);
        index.writeI32(r[1]);
        for (int c = 3; c <= kLanguageColumns; ++c)
            index.writeI32(0);
    }
    ByteWriter input;
    input.writeU16(quint16(index.size()));
    input.writeBytes(index.data());
    input.writeBytes(text);
    return input.take();
}

bool writeSeed(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_language_files_seeds <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    const qint32 stamp = 4711;
    ByteWriter text;
    text.writeI32(stamp); // 0
    addText(text, QStringLiteral("Open")); // 4
    addText(text, QStringLiteral("Öppna")); // 14
    addText(text, QStringLiteral("File ##1 of ##2")); // 26
    const QByteArray valid = pairInput({ { kLanguageFileMagic, stamp }, { 14, 4 }, { 0, 26 } }, text.data());

    ByteWriter cut;
    cut.writeI32(stamp);
    cut.writeU16(40); // 40 units announced, 3 follow
    cut.writeUtf16Units(QStringLiteral("abc"));
    const QByteArray damaged
        = pairInput({ { kLanguageFileMagic, stamp }, { 4, 4 }, { 0, 9999 }, { -1, 2 } }, cut.data());

    if (!writeSeed(folder + QStringLiteral("valid.bin"), valid)
        || !writeSeed(folder + QStringLiteral("damaged.bin"), damaged)) {
        std::fprintf(stderr, "make_language_files_seeds: cannot write the seeds\n");
        return 1;
    }
    return 0;
}
