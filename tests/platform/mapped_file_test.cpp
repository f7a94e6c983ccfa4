// A mapped file that another program shortens reads as zeros past its new end and says it was
// shortened, instead of ending the program.
#include "platform/mapped_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(MappedFile, AFileShortenedWhileMappedReadsZerosAndSaysSo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("archive.bin"));
    const QByteArray content(5 * 4096 + 123, 'x');
    // Rewritten in place: the mapped file stays the same file.
    const auto writeContent = [&] {
        QFile out(path);
        return out.open(QIODevice::WriteOnly) && out.write(content) == content.size();
    };
    ASSERT_TRUE(writeContent());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    struct Case {
        const char* name;
        qint64 shortenTo; // -1: left as it is
    };
    const Case cases[] = {
        { "left alone", -1 },
        { "cut inside its first page", 100 },
        { "cut to nothing", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeContent());
        const MappedFile map(file);
        ASSERT_EQ(map.bytes().size(), content.size());
        EXPECT_EQ(map.mappedSize(), content.size());
        EXPECT_EQ(map.bytes().left(10), QByteArray(10, 'x'));
        if (c.shortenTo >= 0) {
            ASSERT_TRUE(QFile::resize(path, c.shortenTo));
        }
        // Every page is read, the lost ones too.
        qint64 ones = 0;
        for (const char byte : map.bytes())
            ones += byte == 'x' ? 1 : 0;
        if (c.shortenTo < 0) {
            EXPECT_EQ(ones, content.size());
            EXPECT_FALSE(map.shortened());
        } else {
            EXPECT_LE(ones, 4096);
            EXPECT_TRUE(map.shortened());
        }
    }
    // A fresh mapping of the shortened file is whole again.
    const MappedFile again(file);
    EXPECT_EQ(again.bytes(), QByteArray());
    EXPECT_FALSE(again.shortened());
}
