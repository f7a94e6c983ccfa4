// The font metric table file: its layout, reading back, refusing damaged files without touching
// the table held, and file names that stay inside their folder.
#include "formats/font_metric_file.h"
#include "support/file_bytes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace
{

// The heights rise from 1 without falling and stay within 3000: the last entry, 2099, has 1 +
// 20990 / 7 = 2999 in whole numbers. The tops grow more slowly, reaching 419, so they stay below
// their heights.
FontMetricTable sampleTable()
{
    FontMetricTable table;
    table.filled = 2100;
    for (int k = 0; k < table.filled; ++k) {
        table.cellHeight[size_t(k)] = 1 + k * 10 / 7;
        table.top[size_t(k)] = k / 5;
    }
    return table;
}

// Reads the number as little-endian whatever the machine's own byte order, so the offsets can be
// checked on any platform.
qint32 int32At(const QByteArray& bytes, qint64 offset)
{
    return qFromLittleEndian<qint32>(bytes.constData() + offset);
}

void putInt32(QByteArray& bytes, qint64 offset, qint32 value)
{
    qToLittleEndian(value, bytes.data() + offset);
}

} // namespace

TEST(FontMetricFile, IsWrittenInItsLayoutAndReadBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tahoma"));
    const FontMetricTable table = sampleTable();
    ASSERT_TRUE(write_font_metric_file(path, table));
    const QByteArray bytes = readAll(path);
    ASSERT_EQ(bytes.size(), kFontMetricFileSize);
    EXPECT_EQ(int32At(bytes, 0), 2);
    EXPECT_EQ(int32At(bytes, 4), 3);
    EXPECT_EQ(int32At(bytes, 8), 0);
    EXPECT_EQ(int32At(bytes, 12), 29472403);
    // Entry k is at 16 + 8 * k, with its height first and its top four bytes later. Entry 700 is
    // thus at 5616 and 5620 and holds 1001 and 140. The number at 24024 comes right after entry
    // 3000.
    EXPECT_EQ(int32At(bytes, 16 + 8 * 700), table.cellHeight[700]);
    EXPECT_EQ(int32At(bytes, 20 + 8 * 700), table.top[700]);
    EXPECT_EQ(int32At(bytes, 16 + 8 * 3000), 0); // past the filled run
    EXPECT_EQ(int32At(bytes, 24024), 83627232);

    FontMetricTable read;
    ASSERT_TRUE(read_font_metric_file(path, read));
    EXPECT_EQ(read.filled, table.filled);
    EXPECT_EQ(read.cellHeight, table.cellHeight);
    EXPECT_EQ(read.top, table.top);
}

TEST(FontMetricFile, RefusesCutOrDamagedFilesAndKeepsTheTableHeld)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f"));
    ASSERT_TRUE(write_font_metric_file(path, sampleTable()));
    const QByteArray good = readAll(path);
    struct Case {
        const char* name;
        qint64 offset; // -1: cut the file to `value` bytes
        qint32 value;
    };
    // Each row breaks one rule. Entry 1000 set to 2 falls, because entry 999 has 1428. Entry 1 has
    // a height of 2, so a top of 100 lies below it. Entry 2500 is past the 2100 filled ones, where
    // the values have to be 0.
    const Case cases[] = {
        { "cut short", -1, 24024 },
        { "cut in the table", -1, 9000 },
        { "empty", -1, 0 },
        { "start magic", 12, 29472404 },
        { "end magic", 24024, 0 },
        { "cell height 0 in the run", 16 + 8 * 10, 0 },
        { "cell height above 3000", 16 + 8 * 10, 3001 },
        { "cell height falling", 16 + 8 * 1000, 2 },
        { "negative top", 20 + 8 * 10, -1 },
        { "top below the cell", 20 + 8 * 1, 100 },
        { "value after the run", 16 + 8 * 2500, 5 },
    };
    for (const Case& c : cases) {
        // Each case starts from the undamaged bytes, so a refusal can be put down to that one
        // change.
        QByteArray bytes = good;
        if (c.offset < 0)
            bytes.truncate(c.value);
        else
            putInt32(bytes, c.offset, c.value);
        writeAll(path, bytes);
        FontMetricTable held;
        held.filled = 1;
        // A value that is not in the sample at this place, where the height is 1, so a table that
        // was partly overwritten before the refusal would be noticed.
        held.cellHeight[0] = 77;
        const FontMetricTable before = held;
        EXPECT_FALSE(read_font_metric_file(path, held)) << c.name;
        EXPECT_EQ(held.filled, before.filled) << c.name;
        EXPECT_EQ(held.cellHeight, before.cellHeight) << c.name;
    }
    // A file longer than the layout is refused too.
    writeAll(path, good + QByteArray(4, '\0'));
    FontMetricTable held;
    EXPECT_FALSE(read_font_metric_file(path, held));
    EXPECT_FALSE(read_font_metric_file(dir.filePath(QStringLiteral("missing")), held));
}

TEST(FontMetricFile, FileNamesStayInTheirFolder)
{
    // Characters that could lead out of the folder are written as a percent sign and their
    // hexadecimal code, such as %2F for a slash. Letters, spaces, hyphens and underscores stay,
    // also a letter outside ASCII. An empty font name gives a lone percent sign, so the file name
    // is never empty.
    const struct {
        QString font;
        QString name;
    } cases[] = {
        { "Tahoma", "Tahoma" },
        { "DejaVu Sans-Bold_2", "DejaVu Sans-Bold_2" },
        { "..", "%2E%2E" },
        { "../../etc/passwd", "%2E%2E%2F%2E%2E%2Fetc%2Fpasswd" },
        { "a\\b:c", "a%5Cb%3Ac" },
        { "Å", "Å" },
        { "", "%" },
    };
    for (const auto& c : cases) {
        const QString name = fontMetricFileName(c.font);
        EXPECT_EQ(name, c.name) << c.font.toStdString();
        EXPECT_FALSE(name.contains(u'/') || name.contains(u'\\') || name.contains(QStringLiteral("..")));
    }
}
