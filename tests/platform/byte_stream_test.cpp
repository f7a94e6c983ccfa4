// Byte reader and writer: round trips, short reads and refused strings.
#include "platform/byte_stream.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ByteStream, RoundTripsEveryType)
{
    ByteWriter w;
    w.writeU8(0xFE);
    w.writeBool(true);
    w.writeI16(-2);
    w.writeI32(-123456789);
    w.writeI64(Q_INT64_C(-9000000000));
    w.writeDouble(2.5);
    ASSERT_TRUE(w.writeString16(QStringLiteral("Å¤x")));
    ASSERT_TRUE(w.ok());

    ByteReader r(w.data());
    EXPECT_EQ(r.u8(), 0xFE);
    EXPECT_TRUE(r.boolean());
    EXPECT_EQ(r.i16(), -2);
    EXPECT_EQ(r.i32(), -123456789);
    EXPECT_EQ(r.i64(), Q_INT64_C(-9000000000));
    EXPECT_EQ(r.f64(), 2.5);
    EXPECT_EQ(r.string16(), QStringLiteral("Å¤x"));
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.atEnd());
}

TEST(ByteStream, IsLittleEndian)
{
    ByteWriter w;
    w.writeI32(0x01020304);
    EXPECT_EQ(w.data(), QByteArray("\x04\x03\x02\x01", 4));
}

TEST(ByteStream, ShortReadsFailAndStayFailed)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"three bytes for an int32", QByteArray("\x01\x02\x03", 3)},
        // A string count of 5 units with only 2 units present.
        {"string count past the end", QByteArray("\x05\x00" "a\0b\0", 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ByteReader r(c.bytes);
        QString s;
        qint32 v = 7;
        if (c.bytes.size() > 4) {
            EXPECT_FALSE(r.readString16(s));
            EXPECT_TRUE(s.isEmpty());
        } else {
            EXPECT_FALSE(r.readI32(v));
            EXPECT_EQ(v, 0);
        }
        EXPECT_FALSE(r.ok());
        quint8 b = 1;
        EXPECT_FALSE(r.readU8(b));  // failed for good, even where a byte is left
    }
}

TEST(ByteStream, HugeCountsFailWithoutAllocating)
{
    ByteWriter w;
    w.writeI32(0x7FFFFFFF);
    ByteReader r(w.data());
    QString s;
    EXPECT_FALSE(r.readString32(s));
    ByteReader neg(QByteArray("\xFF\xFF\xFF\xFF", 4));
    EXPECT_FALSE(neg.readString32(s));
    ByteReader bytes(QByteArray(3, 'x'));
    QByteArray out;
    EXPECT_FALSE(bytes.readBytes(-1, out));
}

TEST(ByteStream, RefusesStringsLongerThanSixteenBits)
{
    ByteWriter w;
    EXPECT_TRUE(w.writeString16(QString(65535, QLatin1Char('a'))));
    const qint64 before = w.size();
    EXPECT_FALSE(w.writeString16(QString(65536, QLatin1Char('a'))));
    EXPECT_EQ(w.size(), before);
    EXPECT_FALSE(w.ok());
}

TEST(ByteStream, FailedWriterNeverReplacesTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.bin"));
    ByteWriter good;
    good.writeI32(42);
    ASSERT_TRUE(good.saveAtomically(path));

    ByteWriter bad;
    bad.writeI32(7);
    bad.fail();
    EXPECT_FALSE(bad.saveAtomically(path));
    auto r = ByteReader::fromFile(path);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->i32(), 42);
    EXPECT_FALSE(ByteReader::fromFile(dir.filePath(QStringLiteral("missing"))).has_value());
}

TEST(ByteStream, ReadsEveryByteOfFilesSmallAndLarge)
{
    // Sizes below, at and beyond the size from which the file's buffer is taken in 2 MiB pages.
    const qint64 sizes[] = { 0, 1, (4 << 20) - 1, 4 << 20, (9 << 20) + 12345 };
    QTemporaryDir dir;
    for (const qint64 size : sizes) {
        SCOPED_TRACE(size);
        QByteArray bytes(size, Qt::Uninitialized);
        for (qint64 i = 0; i < size; ++i)
            bytes[i] = char((i * 131 + i / 4093) & 0xFF);
        const QString path = dir.filePath(QStringLiteral("f%1.bin").arg(size));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), size);
        file.close();
        const auto r = ByteReader::fromFile(path);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->size(), size);
        EXPECT_TRUE(r->data() == bytes);
    }
}

namespace
{

// Writes `bytes` to `path`; false when the file could not be written whole.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

TEST(ByteStream, StreamedFileReadsAsInOnePieceWhateverThePieceSize)
{
    // Items of every kind, and texts and byte runs longer than the smaller pieces, so that
    // items start and end at every place in a piece and some are larger than one.
    ByteWriter w;
    for (int k = 0; k < 300; ++k) {
        w.writeU8(quint8(k));
        w.writeI32(k * 100003);
        w.writeI64(qint64(k) << 33);
        w.writeDouble(k / 7.0);
        ASSERT_TRUE(w.writeString16(QString(k % 40, QChar(u'a' + k % 26))));
        w.writeI16(qint16(-k));
        w.writeBytes(QByteArray(k * 13 % 700, char(k)));
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("items.bin"));
    ASSERT_TRUE(writeFile(path, w.data()));
    for (const qint64 piece : { qint64(1), qint64(5), qint64(64), qint64(4096), ByteReader::kStreamPieceBytes }) {
        SCOPED_TRACE(piece);
        ByteReader whole(w.data());
        std::optional<ByteReader> streamed = ByteReader::streamFile(path, piece);
        ASSERT_TRUE(streamed.has_value());
        EXPECT_EQ(streamed->size(), whole.size());
        for (int k = 0; k < 300; ++k) {
            ASSERT_EQ(streamed->u8(), whole.u8()) << k;
            ASSERT_EQ(streamed->i32(), whole.i32()) << k;
            ASSERT_EQ(streamed->i64(), whole.i64()) << k;
            ASSERT_EQ(streamed->f64(), whole.f64()) << k;
            ASSERT_EQ(streamed->string16(), whole.string16()) << k;
            ASSERT_EQ(streamed->i16(), whole.i16()) << k;
            const qint64 run = k * 13 % 700;
            if (k % 2 == 0) {
                QByteArray a, b;
                ASSERT_TRUE(streamed->readBytes(run, a));
                ASSERT_TRUE(whole.readBytes(run, b));
                ASSERT_EQ(a, b) << k;
            } else {
                ASSERT_TRUE(streamed->skip(run));
                ASSERT_TRUE(whole.skip(run));
            }
            ASSERT_EQ(streamed->pos(), whole.pos());
        }
        EXPECT_TRUE(streamed->atEnd());
        EXPECT_TRUE(streamed->ok());
        // Back to the start, past the pieces read, and on again.
        ASSERT_TRUE(streamed->seek(1));
        EXPECT_EQ(streamed->i32(), 0);
        EXPECT_TRUE(streamed->ok());
        EXPECT_EQ(streamed->u8(), 0);
        EXPECT_FALSE(streamed->seek(w.size() + 1));
        EXPECT_FALSE(streamed->ok());
    }
}

TEST(ByteStream, StreamedFileCutShortOrGrownWhileItIsRead)
{
    // The file changes after its first piece was read: a read past its new end fails and the
    // reader stays failed, a file that grew is read to its new end, and a count larger than
    // the file fails without a buffer of its size.
    struct Case {
        const char* name;
        qint64 newSize; // the file's size once changed
        qint64 readTo; // the end of the last i32 read
        bool read; // whether it was read
    };
    const Case cases[] = {
        { "cut inside the next piece, read before the cut", 6000, 6000, true },
        { "cut inside the next piece, read across the cut", 6002, 6004, false },
        { "cut to nothing", 0, 5000, false },
        { "grown", 14000, 14000, true },
        { "grown, read past the new end", 14000, 14004, false },
    };
    const qint64 piece = 4096;
    const qint64 size = 12000;
    QByteArray bytes(14000, Qt::Uninitialized);
    for (qint64 i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 + i / 251);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("changing.bin"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeFile(path, bytes.left(size)));
        std::optional<ByteReader> r = ByteReader::streamFile(path, piece);
        ASSERT_TRUE(r.has_value());
        const qint32 first = r->i32();
        EXPECT_EQ(first, qFromLittleEndian<qint32>(bytes.constData()));
        if (c.newSize < size) {
            ASSERT_TRUE(QFile::resize(path, c.newSize));
        } else {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::Append));
            ASSERT_EQ(file.write(bytes.mid(size, c.newSize - size)), c.newSize - size);
        }
        r->skip(c.readTo - 8); // may fail where the file was cut
        const qint32 last = r->i32();
        EXPECT_EQ(r->ok(), c.read);
        EXPECT_EQ(last, c.read ? qFromLittleEndian<qint32>(bytes.constData() + c.readTo - 4) : 0);
        EXPECT_EQ(r->u8(), 0); // failed for good, or at the end
        EXPECT_FALSE(r->ok());
    }
    ASSERT_TRUE(writeFile(path, bytes));
    std::optional<ByteReader> r = ByteReader::streamFile(path, piece);
    ASSERT_TRUE(r.has_value());
    QByteArray out;
    EXPECT_FALSE(r->readBytes(qint64(1) << 40, out));
    EXPECT_FALSE(r->ok());
    EXPECT_FALSE(ByteReader::streamFile(dir.filePath(QStringLiteral("missing"))).has_value());
}
