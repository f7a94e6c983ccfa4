// Reading archives: the version table, the stream layout's faults, and the restore
// information file.
#include "formats/archive_restore.h"
#include "platform/byte_stream.h"

#include <gtest/gtest.h>

namespace
{

void embedded(ByteWriter& out, const QByteArray& bytes, quint8 tag)
{
    out.writeI32(qint32(bytes.size()));
    out.writeBytes(bytes);
    out.writeU8(tag);
}

// A 2.3.2 archive of project "P": a list page, a list of one table, a picture and the library
// of slot 2.
QByteArray sampleArchive()
{
    ByteWriter out;
    for (quint8 b : { 123, 2, 3, 2, 1 })
        out.writeU8(b);
    out.writeString16(QStringLiteral("P"));
    embedded(out, "PROJECT", 120);
    out.writeI32(2);
    out.writeBool(false);
    out.writeBool(true);
    out.writeI32(10);
    embedded(out, "L1", 110);
    out.writeBool(true);
    out.writeI32(12);
    out.writeI32(12001);
    embedded(out, "L2", 112);
    out.writeU8(203);
    out.writeU8(245);
    out.writeString16(QStringLiteral("a.png"));
    embedded(out, "PNG", 246);
    out.writeU8(247);
    for (int n = 1; n <= 10; ++n) {
        out.writeI32(n == 2 ? 32001 : 32002);
        if (n == 2)
            embedded(out, "LIB", 80);
    }
    out.writeI32(32003);
    out.writeI32(346224);
    return out.data();
}

} // namespace

TEST(ArchiveRestore, TheVersionTableSortsEveryVersionIntoItsFamily)
{
    using F = ArchiveFamily;
    struct Case {
        ArchiveVersion v;
        F family;
    };
    const Case cases[] = { { { 1, 0, 2 }, F::Rejected }, { { 1, 0, 3 }, F::FileArchive },
        { { 1, 0, 6 }, F::FileArchive }, { { 1, 0, 7 }, F::Rejected }, { { 1, 1, 0 }, F::FileArchive },
        { { 1, 1, 9 }, F::FileArchive }, { { 1, 1, 10 }, F::Rejected }, { { 1, 2, 10 }, F::FileArchive },
        { { 1, 2, 11 }, F::Rejected }, { { 1, 3, 0 }, F::Rejected }, { { 2, 0, 0 }, F::StreamArchive },
        { { 2, 0, 6 }, F::StreamArchive }, { { 2, 0, 7 }, F::Rejected }, { { 2, 3, 9 }, F::StreamArchive },
        { { 2, 4, 0 }, F::Rejected }, { { 3, 0, 0 }, F::Rejected } };
    for (const Case& c : cases)
        EXPECT_EQ(archive_family(c.v), c.family) << archive_version_text(c.v).toStdString();
}

TEST(ArchiveRestore, TheStreamLayoutGivesEachFileItsPlace)
{
    const QByteArray image = sampleArchive();
    const std::optional<ArchiveContents> contents = read_stream_archive(image);
    ASSERT_TRUE(contents);
    EXPECT_EQ(contents->projectName, QStringLiteral("P"));
    EXPECT_TRUE(contents->withLibraries);
    QStringList seen;
    for (const ArchiveItem& item : contents->items)
        seen << item.relativePath + "=" + QString::fromLatin1(item.bytes.toByteArray())
                + (item.librarySlot ? QString::number(item.librarySlot) : QString());
    EXPECT_EQ(seen,
        (QStringList {
            "P.qlp=PROJECT", "Data/P1.qlp21=L1", "Data/P2.qlp21=L2", "Bitmap/a.png=PNG", "[2]P.qld=LIB2" }));
}

TEST(ArchiveRestore, AnArchiveCutAnywhereOrLengthenedIsRefused)
{
    const QByteArray image = sampleArchive();
    for (qsizetype size = 0; size < image.size(); ++size)
        EXPECT_FALSE(read_stream_archive(image.left(size))) << size;
    EXPECT_FALSE(read_stream_archive(image + '\0'));
}

TEST(ArchiveRestore, FaultyCountsTagsAndMarkersAreRefused)
{
    const QByteArray good = sampleArchive();
    const qsizetype projectSize = 5 + 2 + 2; // after "{", version, flag and the name
    const qsizetype pageCount = projectSize + 4 + 7 + 1;
    struct Case {
        const char* what;
        qsizetype at;
        QByteArray bytes;
    };
    const Case cases[] = {
        { "negative project file size", projectSize, QByteArray("\xff\xff\xff\xff", 4) },
        { "project file size past the end", projectSize, QByteArray("\x00\x00\x00\x70", 4) },
        { "wrong project file tag", projectSize + 4 + 7, QByteArray("\x79", 1) },
        { "page count past the end", pageCount, QByteArray("\xff\xff\xff\x0f", 4) },
        { "negative page count", pageCount, QByteArray("\x00\x00\x00\x80", 4) },
        { "unknown list sub-kind", pageCount + 4 + 1 + 1 + 4 + 4 + 2 + 1 + 1 + 4,
            QByteArray("\xe3\x2e\x00\x00", 4) },
        { "version 2.0.7", 2, QByteArray("\x00\x07", 2) },
        { "file archive version", 1, QByteArray("\x01", 1) },
    };
    for (const Case& c : cases) {
        QByteArray bad = good;
        bad.replace(c.at, c.bytes.size(), c.bytes);
        EXPECT_FALSE(read_stream_archive(bad)) << c.what;
    }
    // The same file name twice would write over the first.
    QByteArray twice = good;
    const qsizetype picture = twice.indexOf(QByteArray("\xf5\x05\x00", 3));
    ASSERT_GT(picture, 0);
    const QByteArray oneRun = twice.mid(picture, 1 + 2 + 10 + 4 + 3 + 1);
    twice.insert(picture, oneRun);
    EXPECT_FALSE(read_stream_archive(twice));
}

TEST(ArchiveRestore, RestoreInformationLines)
{
    RestoreInfo info;
    info.libraryPaths[1] = QStringLiteral("/p/[1]P.qld");
    info.libraryPaths[10] = QStringLiteral("/p/[10]P.qld");
    info.fontFile = QStringLiteral("/p/P.qlf");
    info.listPages = { 7, 12 };
    const QByteArray bytes = encode_restore_info(info);
    EXPECT_EQ(bytes, "[1]/p/[1]P.qld\r\n[a]/p/[10]P.qld\r\n[f]/p/P.qlf\r\n[g]7\r\n[g]12\r\n");
    const RestoreInfo back = decode_restore_info(bytes);
    EXPECT_EQ(back.libraryPaths, info.libraryPaths);
    EXPECT_EQ(back.fontFile, info.fontFile);
    EXPECT_EQ(back.listPages, info.listPages);
    EXPECT_TRUE(RestoreInfo().isEmpty());

    // Lines of another code, too short or without brackets are ignored; a page is the first
    // run of digits.
    const RestoreInfo odd
        = decode_restore_info("[x]1\r\n[g]\r\n(1)/lib\r\n[g]page 12b\r\n[g]0\r\n[g]x\n[2]/two");
    EXPECT_EQ(odd.listPages, QList<qint32> { 12 });
    EXPECT_EQ(odd.libraryPaths[2], QStringLiteral("/two"));
    EXPECT_TRUE(odd.libraryPaths[1].isEmpty());

    // Past 1000 pages the last one takes the last place.
    QByteArray many;
    for (int page = 1; page <= 1005; ++page)
        many += "[g]" + QByteArray::number(page) + "\r\n";
    const RestoreInfo full = decode_restore_info(many);
    ASSERT_EQ(full.listPages.size(), 1000);
    EXPECT_EQ(full.listPages[998], 999);
    EXPECT_EQ(full.listPages.last(), 1005);
}
