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
