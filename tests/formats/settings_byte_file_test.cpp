// Settings byte file: encodings, reads past the end, in-place overwrite, refused writes.
#include "formats/settings_byte_file.h"
#include "support/recorded_messages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Points the global settingsByteFile at a file in a temporary folder of its own for each test. The
// file does not exist until writeFile makes it. TearDown closes whatever a test left open, while
// the folder still exists, because m_dir is destroyed after TearDown.
class SettingsByteFileTest : public ::testing::Test
{
protected:
    void SetUp() override { settingsByteFile.path = m_dir.filePath(QStringLiteral("Quelt_settings.qls")); }
    void TearDown() override { byteFile_close(); }

    // Replaces the whole file. The local QFile closes on return, so the bytes are on disk before
    // byteFile_open reads them.
    void writeFile(const QByteArray& bytes)
    {
        QFile f(settingsByteFile.path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The "<missing>" text keeps a file that cannot be opened apart from an empty one.
    QByteArray fileBytes() const
    {
        QFile f(settingsByteFile.path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir m_dir;
};

// Takes ints, so values such as 0xFF can be listed without a narrowing error where char is signed;
// each is cut to one byte.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

} // namespace

TEST(SettingsByteConversions, Int32IsLowestByteFirstAndSigned)
{
    struct Case {
        qint32 value;
        std::array<quint8, 4> bytes;
    };
    // 76203423 is 0x048AC59F, so its bytes run 9F C5 8A 04. The negative values and 0x80000000
    // check that the top byte carries the sign.
    const Case cases[] = {
        { 76203423, { 0x9F, 0xC5, 0x8A, 0x04 } },
        { -1, { 0xFF, 0xFF, 0xFF, 0xFF } },
        { -2, { 0xFE, 0xFF, 0xFF, 0xFF } },
        { qint32(0x80000000), { 0x00, 0x00, 0x00, 0x80 } },
        { 256, { 0x00, 0x01, 0x00, 0x00 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(int32_to_bytes(c.value), c.bytes);
        EXPECT_EQ(bytes_to_int32(c.bytes), c.value);
    }
}

TEST_F(SettingsByteFileTest, ReadsEachEncodingFromAFixture)
{
    writeFile(bytes({
        0x01, 0x02, 0xFF, 0x00, // booleans: only 1 is true
        0x9F, 0xC5, 0x8A, 0x04, // int 76203423
        0xFE, 0xFF, 0xFF, 0xFF, // int -2
        0x03, 0x00, // string of 3 units:
        0x41, 0x00, //   'A'
        0x3D, 0xD8, 0x00, 0xDE, //   U+1F600 as a surrogate pair
        0x00, 0x00, // empty string
        0xC8, // byte 200
        0x34, 0x12, // an int with only two bytes left
    }));
    ASSERT_TRUE(byteFile_open());
    EXPECT_TRUE(byteFile_read_bool());
    EXPECT_FALSE(byteFile_read_bool());
    // This is the byte 0xFF; like the 0x02 before it, a nonzero byte other than 1 is false.
    EXPECT_FALSE(byteFile_read_bool());
    EXPECT_FALSE(byteFile_read_bool());
    EXPECT_EQ(byteFile_read_int(), 76203423);
    EXPECT_EQ(byteFile_read_int(), -2);
    // The stored count is in UTF-16 units, not characters: one for 'A' and two for the surrogate
    // pair make 3.
    EXPECT_EQ(byteFile_read_string(), QStringLiteral("A") + QString::fromUcs4(U"\U0001F600"));
    EXPECT_EQ(byteFile_read_string(), QString());
    EXPECT_EQ(byteFile_read_byte(), 200);
    // The bytes 34 12 fill the low half and the missing upper two count as zero, giving
    // 0x00001234.
    EXPECT_EQ(byteFile_read_int(), 0x1234);
    // Past the end everything reads as zero bytes.
    EXPECT_FALSE(byteFile_read_bool());
    EXPECT_EQ(byteFile_read_byte(), 0);
    EXPECT_EQ(byteFile_read_int(), 0);
    EXPECT_EQ(byteFile_read_string(), QString());
    EXPECT_EQ(byteFile_position(), 25); // reads past the end do not move on
    EXPECT_TRUE(byteFile_close());
}

TEST_F(SettingsByteFileTest, AStringCutShortIsPaddedWithZeroUnits)
{
    // Count 3, then 'A' and the low byte of 'B'; the rest is missing.
    writeFile(bytes({ 0x03, 0x00, 0x41, 0x00, 0x42 }));
    ASSERT_TRUE(byteFile_open());
    // The half unit 42 becomes 0x0042 and the third unit is zero. The explicit length 3 is needed,
    // since without it the expected string would stop at the first zero unit.
    EXPECT_EQ(byteFile_read_string(), QString::fromUtf16(u"AB\0", 3));
}

TEST_F(SettingsByteFileTest, WritesOverwriteInPlaceAndKeepTheOldTail)
{
    // Nine bytes, of which the three writes cover 1 + 2 + 4 = 7; the last two, 22 and 33, must
    // survive.
    writeFile(bytes({ 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF, 0x11, 0x22, 0x33 }));
    ASSERT_TRUE(byteFile_open());
    byteFile_write_bool(true);
    byteFile_write_string(QString());
    byteFile_write_int(-2);
    ASSERT_TRUE(byteFile_close());
    EXPECT_EQ(fileBytes(), bytes({ 0x01, 0x00, 0x00, 0xFE, 0xFF, 0xFF, 0xFF, 0x22, 0x33 }));

    // Writing past the old end makes the file longer.
    ASSERT_TRUE(byteFile_open());
    // Offset 8 is the last byte of the nine. The string takes a 2-byte count and two units, 6
    // bytes in all, so the file grows to 14.
    ASSERT_TRUE(byteFile_seek(8));
    byteFile_write_string(QString::fromUcs4(U"\U0001F600"));
    ASSERT_TRUE(byteFile_close());
    EXPECT_EQ(fileBytes(),
        bytes({ 0x01, 0x00, 0x00, 0xFE, 0xFF, 0xFF, 0xFF, 0x22, 0x02, 0x00, 0x3D, 0xD8, 0x00, 0xDE }));
    ASSERT_TRUE(byteFile_open());
    ASSERT_TRUE(byteFile_seek(8));
    EXPECT_EQ(byteFile_read_string(), QString::fromUcs4(U"\U0001F600"));
}

TEST_F(SettingsByteFileTest, AMissingFileShowsTheFixedMessage)
{
    // Has to exist before the open, so that the message is collected.
    ScopedPlainMessages shown;
    EXPECT_FALSE(byteFile_open());
    EXPECT_EQ(shown.texts, QStringList { QStringLiteral("Open ") + settingsByteFile.path + QStringLiteral(" FAILED") });
    EXPECT_FALSE(settingsByteFile.isOpen());
    EXPECT_EQ(byteFile_read_int(), 0);
}

TEST_F(SettingsByteFileTest, ARefusedStringLeavesTheFileUntouched)
{
    const QByteArray before = bytes({ 0x01, 0x02, 0x03, 0x04 });
    writeFile(before);
    ASSERT_TRUE(byteFile_open());
    // This write is valid by itself, yet it must not reach the disk either: the changes are held
    // in an image until close, and one refused write discards the lot.
    byteFile_write_int(7);
    // One unit more than a two-byte count can hold, which is 65535.
    byteFile_write_string(QString(65536, QLatin1Char('x')));
    EXPECT_FALSE(settingsByteFile.ok());
    EXPECT_FALSE(byteFile_close());
    EXPECT_EQ(fileBytes(), before);
}

TEST_F(SettingsByteFileTest, AFailedSaveIsReportedAndNothingIsHalfWritten)
{
    // A subfolder is used so that it can be removed while the fixture's own folder stays.
    QDir sub(m_dir.filePath(QStringLiteral("gone")));
    ASSERT_TRUE(sub.mkpath(QStringLiteral(".")));
    settingsByteFile.path = sub.filePath(QStringLiteral("Quelt_settings.qls"));
    writeFile(bytes({ 0x00 }));
    ASSERT_TRUE(byteFile_open());
    // Without a write, close would have nothing to save and would succeed, as the seek test below
    // shows.
    byteFile_write_int(1);
    ASSERT_TRUE(sub.removeRecursively()); // the folder vanishes before the image is saved
    EXPECT_FALSE(byteFile_close());
    EXPECT_FALSE(QFile::exists(settingsByteFile.path));
}

TEST_F(SettingsByteFileTest, ASeekOutsideTheFileFailsAndReadsGiveZeros)
{
    writeFile(bytes({ 0x05, 0x06 }));
    ASSERT_TRUE(byteFile_open());
    // The file is two bytes long, so offset 3 lies past its end. The failure then sticks: the next
    // read gives 0, not the 0x05 at the start.
    EXPECT_FALSE(byteFile_seek(3));
    EXPECT_FALSE(settingsByteFile.ok());
    EXPECT_EQ(byteFile_read_byte(), 0);
    EXPECT_TRUE(byteFile_close()); // nothing was written
    EXPECT_EQ(fileBytes(), bytes({ 0x05, 0x06 }));
}
