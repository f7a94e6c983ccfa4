// The line ink file: read back as written under its stamp, and refused whole (the lines held
// left as they were) when its stamp differs or any of its bytes are damaged or missing.
#include "formats/line_ink_file.h"
#include "support/file_bytes.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

const QString kStamp = QStringLiteral("2.3.2 6.4.2 DejaVu Sans 118:300,4");

std::vector<LineInk> sampleLines()
{
    return { { 118, 412, 3, QStringLiteral("-K12") }, { 240, 1903, 0, QStringLiteral("W\u00c4rme 3 x 400 V") },
        { 65, 1, 0, QStringLiteral("   ") } };
}

bool sameLines(const std::vector<LineInk>& a, const std::vector<LineInk>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const LineInk& x, const LineInk& y) {
        return x.cellHeight == y.cellHeight && x.width == y.width && x.start == y.start && x.text == y.text;
    });
}

} // namespace

TEST(LineInkFile, IsReadBackUnderItsStampOnly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(lineInkFileName(QStringLiteral("Tahoma")));
    ASSERT_TRUE(write_line_ink_file(path, kStamp, sampleLines()));
    std::vector<LineInk> read;
    ASSERT_TRUE(read_line_ink_file(path, kStamp, read));
    EXPECT_TRUE(sameLines(read, sampleLines()));
    // Another program, Qt, font file or rendering: the lines are measured afresh.
    std::vector<LineInk> held = { { 70, 5, 1, QStringLiteral("x") } };
    EXPECT_FALSE(read_line_ink_file(path, kStamp + u'x', held));
    EXPECT_FALSE(read_line_ink_file(dir.filePath(QStringLiteral("missing")), kStamp, held));
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].text, QStringLiteral("x"));
    // A name from a project stays inside the folder.
    EXPECT_FALSE(lineInkFileName(QStringLiteral("../x")).contains(u'/'));
}

// Every shortened file, and every file with one byte changed in its numbers, is refused or
// read as lines that could have been measured; none is taken in part.
TEST(LineInkFile, RefusesADamagedFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lines"));
    ASSERT_TRUE(write_line_ink_file(path, kStamp, sampleLines()));
    const QByteArray whole = readAll(path);
    const QString damaged = dir.filePath(QStringLiteral("damaged"));
    for (qsizetype size = 0; size < whole.size(); ++size) {
        writeAll(damaged, whole.left(size));
        std::vector<LineInk> held = { { 70, 5, 1, QStringLiteral("x") } };
        EXPECT_FALSE(read_line_ink_file(damaged, kStamp, held)) << size;
        EXPECT_EQ(held.size(), 1u);
    }
    writeAll(damaged, whole + QByteArray(1, '\0'));
    std::vector<LineInk> read;
    EXPECT_FALSE(read_line_ink_file(damaged, kStamp, read));
    for (qsizetype at = 0; at < whole.size(); ++at) {
        for (const char value : { '\x00', '\x7f', '\xff' }) {
            QByteArray bytes = whole;
            if (bytes[at] == value)
                continue;
            bytes[at] = value;
            writeAll(damaged, bytes);
            read.clear();
            if (read_line_ink_file(damaged, kStamp, read)) {
                ASSERT_EQ(read.size(), sampleLines().size()) << at;
                for (const LineInk& line : read) {
                    EXPECT_GE(line.cellHeight, 1);
                    EXPECT_GE(line.width, 1);
                    EXPECT_GE(line.start, 0);
                    EXPECT_FALSE(line.text.isEmpty());
                }
            }
        }
    }
}
