// Reading archives: the version table, the stream layout's faults, and the restore
// information file.
#include "formats/archive_restore.h"
#include "formats/typed_archive_fixture.h"
#include "model/number_helpers.h"
#include "platform/byte_stream.h"
#include "support/resident_memory.h"

#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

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
        seen << item.relativePath + "=" + QString::fromLatin1(item.bytes)
                + (item.librarySlot ? QString::number(item.librarySlot) : QString());
    EXPECT_EQ(seen,
        (QStringList {
            "P.qlp=PROJECT", "Data/P1.qlp21=L1", "Data/P2.qlp21=L2", "Bitmap/a.png=PNG", "[2]P.qld=LIB2" }));
}

TEST(ArchiveRestore, AnArchiveCutAnywhereIsRefused)
{
    const QByteArray image = sampleArchive();
    for (qsizetype size = 0; size < image.size(); ++size)
        EXPECT_FALSE(read_stream_archive(image.left(size))) << size;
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

namespace
{

// A file archive of 1.2.x assembled item by item: one byte per flag, 32-bit integers, strings
// of a count byte and 8-bit characters.
class FileArchiveBytes
{
public:
    FileArchiveBytes(int patch, bool libraries, bool font)
    {
        for (quint8 b : { 123, 1, 2 })
            out.writeU8(b);
        out.writeU8(quint8(patch));
        out.writeBool(libraries);
        out.writeBool(font);
        string("Old");
    }
    void string(const QByteArray& text)
    {
        out.writeU8(quint8(text.size()));
        out.writeBytes(text);
    }
    void file(const QByteArray& bytes, quint8 tag) { embedded(out, bytes, tag); }
    // One row of the kinds given (I integer, F flag, T text, C character, D date, N number), each
    // item holding a value of its place: integers their index, texts "t" + index.
    void row(const char* kinds)
    {
        for (int i = 0; kinds[i]; ++i) {
            switch (kinds[i]) {
            case 'I':
                out.writeI32(i);
                break;
            case 'F':
                out.writeBool(true);
                break;
            case 'C':
                out.writeU8('c');
                break;
            case 'D': // a stamp at even places, one a character short at odd ones
                string(i % 2 ? "2012123123595" : "20121231235959");
                break;
            case 'N': // two and a half written with a comma, or no number
                string(i % 4 == 3 ? "2,5" : "1.2.3");
                break;
            default:
                string("t" + QByteArray::number(i));
            }
        }
    }
    ByteWriter out;
};

// Row kinds in archive order: the undo file, list 17 "A" (2744, then 2832 bytes), list 73 "A".
constexpr const char* kUndoRow = "IIIIIIITIIIFIIII";
constexpr const char* kList17ARow = "IFITTTTTTTTTTTINTNTTD";
constexpr const char* kList17ARow1210 = "IFITTTTTTTTTTTINTNTTDTT";
constexpr const char* kList17BRow = "IIIINITTTTTTTIDDDIIITTTTTTTIIIIT";
constexpr const char* kList17BRow1210 = "IIIINITTTTTTTITDDDIIITTTTTTTIITTIT";
constexpr const char* kList73ARow = "IITTTITIIITTDDDTTT";
constexpr const char* kList73ARow1210 = "IIITTTITIIITTDDDTTT";

qint32 intAt(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<qint32>(bytes.constData() + offset);
}

double doubleAt(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<double>(bytes.constData() + offset);
}

QByteArray textAt(const QByteArray& bytes, int offset)
{
    return bytes.mid(offset + 1, quint8(bytes[offset]));
}

const ArchiveItem* itemOf(const ArchiveContents& contents, const QString& path)
{
    for (const ArchiveItem& item : contents.items) {
        if (item.relativePath == path)
            return &item;
    }
    return nullptr;
}

// A 1.2.x archive: the project file; page 1 a circuit page with its undo file, page 2 a parts
// list (one "A" row, no "B" rows), page 3 absent, page 4 the table of pages; a picture; the
// library (in slot 3 for 1.2.10) and the font file.
QByteArray fileArchive(int patch)
{
    const bool v1210 = patch >= 10;
    FileArchiveBytes a(patch, true, true);
    a.file("PROJECT", 120);
    a.out.writeI32(4);
    a.out.writeBool(true); // undo files included
    a.out.writeBool(true);
    a.out.writeI32(1);
    a.out.writeI32(1);
    a.row(kUndoRow);
    a.out.writeU8(120);
    a.out.writeBool(true);
    a.out.writeI32(17);
    a.out.writeI32(1);
    a.row(v1210 ? kList17ARow1210 : kList17ARow);
    a.out.writeU8(121);
    a.out.writeI32(0);
    a.out.writeU8(121);
    a.out.writeBool(false);
    a.out.writeBool(true);
    a.out.writeI32(73);
    a.out.writeI32(1);
    a.row(v1210 ? kList73ARow1210 : kList73ARow);
    a.out.writeU8(121);
    a.file("PAGES", 121);
    a.out.writeU8(203);
    a.out.writeU8(245);
    a.string("m.bmp");
    a.file("BMP", 246);
    a.out.writeU8(247);
    // The library: its records, then its byte file (at slot 3's place in 1.2.10).
    const auto library = [&] {
        a.out.writeI32(1);
        a.row(patch >= 8
                ? "IIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIITTTIIIFIIIIIIIIIIIIFDDDIFFFFII"
                : "IIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIITTTIIIFIIIIIIIIIIIIFDDDIF");
        a.out.writeU8(250);
        a.file("LIBBYTES", 251);
    };
    if (v1210) {
        for (int slot = 1; slot <= 10; ++slot) {
            a.out.writeI32(slot == 3 ? 32001 : 32002);
            if (slot == 3)
                library();
        }
        a.out.writeI32(32003);
    } else {
        library();
    }
    a.file("FONT", 252);
    a.out.writeI32(346224);
    return a.out.data();
}

} // namespace

TEST(ArchiveRestore, TheRowLayoutsOfOldListFilesAreSound)
{
    EXPECT_EQ(archive_row_layout_faults(), QStringList());
}

TEST(ArchiveRestore, FileArchivesOfEach12VersionConvertTheirRows)
{
    struct Case {
        int patch;
        int list17A, list17B; // row sizes
        bool listPageRecorded; // the table of pages is generated anew
        const char* library;
        int librarySize;
    };
    const Case cases[] = { { 5, 2744, 640, true, "Old.qld", 624 }, { 8, 2744, 640, true, "[1]Old.qld", 632 },
        { 9, 2744, 640, false, "[1]Old.qld", 632 }, { 10, 2832, 656, false, "[3]Old.qld", 632 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.patch);
        const QByteArray image = fileArchive(c.patch);
        const std::optional<ArchiveContents> contents = read_file_archive(image);
        ASSERT_TRUE(contents);
        EXPECT_EQ(contents->projectName, QStringLiteral("Old"));
        QStringList paths;
        for (const ArchiveItem& item : contents->items)
            paths << item.relativePath;
        const QString library = QString::fromLatin1(c.library);
        EXPECT_EQ(paths,
            (QStringList { "Old.qlp", "Data/P1.qlp20", "Data/P2A.qlp21", "Data/P2B.qlp21", "Data/P4A.qlp21",
                "Data/P4B.qlp21", "Bitmap/m.bmp", library, library + "00", "Old.qlf" }));
        EXPECT_EQ(contents->listPages, c.listPageRecorded ? QList<qint32> { 4 } : QList<qint32> {});

        const QByteArray undo = itemOf(*contents, "Data/P1.qlp20")->bytes;
        ASSERT_EQ(undo.size(), 316);
        EXPECT_EQ(intAt(undo, 24), 6);
        EXPECT_EQ(textAt(undo, 28), "t7");
        EXPECT_EQ(undo[296], 1);
        EXPECT_EQ(intAt(undo, 312), 15);

        const QByteArray parts = itemOf(*contents, "Data/P2A.qlp21")->bytes;
        ASSERT_EQ(parts.size(), c.list17A);
        EXPECT_EQ(parts[4], 1);
        EXPECT_EQ(textAt(parts, 53 + 256 * 9), "t13");
        EXPECT_EQ(doubleAt(parts, 2624), 2.5);
        EXPECT_EQ(doubleAt(parts, 2664), kInvalidDecimal);
        // 31 December 2012, 23:59:59 in days since 30 December 1899.
        EXPECT_NEAR(doubleAt(parts, 2736), 41274.0 + 86399.0 / 86400.0, 1e-9);
        if (c.patch >= 10) {
            EXPECT_EQ(textAt(parts, 2765), "t22");
        }
        EXPECT_TRUE(itemOf(*contents, "Data/P2B.qlp21")->bytes.isEmpty()); // no rows, no bytes

        const QByteArray pages = itemOf(*contents, "Data/P4A.qlp21")->bytes;
        ASSERT_EQ(pages.size(), 224);
        EXPECT_EQ(intAt(pages, 8), c.patch >= 10 ? 2 : 0); // not in the archive before 1.2.10
        // The third item of the row is a stamp one character short: no moment.
        EXPECT_EQ(doubleAt(pages, c.patch >= 10 ? 168 : 176), 0);
        EXPECT_EQ(itemOf(*contents, "Data/P4B.qlp21")->bytes, "PAGES");

        const ArchiveItem* records = itemOf(*contents, library);
        ASSERT_EQ(records->bytes.size(), c.librarySize);
        EXPECT_EQ(records->librarySlot, c.patch >= 10 ? 3 : 1);
        EXPECT_EQ(textAt(records->bytes, 519), "t6"); // cut to its two characters
        EXPECT_EQ(itemOf(*contents, library + "00")->bytes, "LIBBYTES");
        EXPECT_TRUE(itemOf(*contents, "Old.qlf")->fontFile);

        for (qsizetype size = 0; size < image.size(); size += 7)
            EXPECT_FALSE(read_file_archive(image.left(size))) << size;
    }
}

TEST(ArchiveRestore, FileArchivesRefuseUnknownSubKindsAndOtherVersions)
{
    for (const qint32 subKind : { 12001, 12002 }) {
        FileArchiveBytes a(9, false, false);
        a.file("PROJECT", 120);
        a.out.writeI32(1);
        a.out.writeBool(false);
        a.out.writeBool(true);
        a.out.writeI32(12);
        a.out.writeI32(subKind);
        a.out.writeI32(0); // one table without rows
        a.out.writeU8(121);
        a.out.writeU8(203);
        a.out.writeU8(247);
        a.out.writeI32(346224);
        const std::optional<ArchiveContents> contents = read_file_archive(a.out.data());
        EXPECT_EQ(bool(contents), subKind == 12001) << subKind;
    }
    QByteArray other = fileArchive(5);
    other[2] = 1; // 1.1.5: an archive of typed files
    EXPECT_FALSE(read_file_archive(other));
    EXPECT_FALSE(read_file_archive(sampleArchive()));
}

namespace
{

// A 1.1.9 archive whose texts hold two picture objects (the second without a name) and an
// unused row, whose cross references hold a row with installation and location references,
// and whose dimensions hold a row of `arrows` arrows; `pictureCount` as the archive states it.
QByteArray typedArchive(int arrows, qint32 pictureCount = 2)
{
    using typedarchive::items;
    return typedarchive::Archive(1, 9, [&](int family, ByteWriter& out) {
        switch (family) {
        case 6:
            out.writeI32(4);
            typedarchive::headerRow(out, "FIIIITIIIII", 2);
            items(out, "FIIIITIIIII", { { 2, "11" }, { 5, "p.bmp" } });
            out.writeBool(false); // not in use: one byte
            items(out, "FIIIITIIIII", { { 2, "11" }, { 5, "" } });
            out.writeU8(106);
            out.writeI32(pictureCount);
            out.writeI32(3); // the file of p.bmp; none for the picture without a name
            out.writeBytes("BMP");
            out.writeU8(106);
            return true;
        case 7:
            out.writeI32(2);
            typedarchive::headerRow(out, "FFFFIIITIIIIIII", 8);
            items(out, "FFFFIIITIIIIIII", { { 4, "55" }, { 5, "66" } });
            out.writeU8(107);
            return true;
        case 15: {
            out.writeI32(2);
            typedarchive::headerRow(out, "FIIIIIIIFFIIIIIIIII", 1);
            const QByteArray kinds
                = "FIIIIIIIFFIIIIIIII" + typedarchive::repeat("FIII", qMax(arrows, 0)) + "I";
            items(out, kinds.constData(), { { 17, QByteArray::number(arrows) } });
            out.writeU8(115);
            return true;
        }
        default:
            return false;
        }
    }).out.data();
}

} // namespace

TEST(ArchiveRestore, TypedArchivesLayOutTheirTables)
{
    const QByteArray image = typedArchive(3);
    const std::optional<ArchiveContents> contents = read_typed_archive(image, QStringLiteral("/p"));
    ASSERT_TRUE(contents);
    const QByteArray texts = itemOf(*contents, "Old.qlp06")->bytes;
    ASSERT_EQ(texts.size(), 4 * 296);
    EXPECT_EQ(textAt(texts, 296 + 20), "p.bmp");
    EXPECT_EQ(texts.mid(2 * 296, 296), QByteArray(296, '\0')); // the unused row
    EXPECT_EQ(itemOf(*contents, "Bitmap/p.bmp")->bytes, "BMP");

    const QByteArray crossRefs = itemOf(*contents, "Old.qlp07")->bytes;
    ASSERT_EQ(crossRefs.size(), 2 * 56);
    EXPECT_EQ(intAt(crossRefs, 56 + 4), 0); // installation and location: read, stored as 0
    EXPECT_EQ(intAt(crossRefs, 56 + 8), 0);
    EXPECT_EQ(intAt(crossRefs, 56 + 12), 6);
    EXPECT_EQ(textAt(crossRefs, 56 + 16), "t7");

    const QByteArray dimensions = itemOf(*contents, "Old.qlp15")->bytes;
    ASSERT_EQ(dimensions.size(), 2 * 1372);
    const char* row = dimensions.constData() + 1372;
    EXPECT_EQ(qFromLittleEndian<qint32>(row + 64), 3);
    EXPECT_EQ(row[68], 1); // arrow 1: its flag, then its three integers
    EXPECT_EQ(qFromLittleEndian<qint32>(row + 168), 19);
    EXPECT_EQ(qFromLittleEndian<qint32>(row + 568), 20);
    EXPECT_EQ(qFromLittleEndian<qint32>(row + 972), 25); // arrow 2's third integer
    EXPECT_EQ(qFromLittleEndian<qint32>(row + 976), 29); // arrow 3's
    EXPECT_EQ(qFromLittleEndian<qint32>(row + 1368), 30); // read right after the third arrow

    const QByteArray settings = itemOf(*contents, "Old.qlp")->bytes;
    ASSERT_EQ(settings.size(), 4216);
    EXPECT_EQ(intAt(settings, 0), 1); // the archive's version
    EXPECT_EQ(intAt(settings, 8), 9);
    EXPECT_EQ(intAt(settings, 12), typedarchive::kProjId);
    EXPECT_EQ(textAt(settings, 1706), "Tahoma"); // the font of the time is not taken

    // More arrows than a row holds, and a picture count that does not match, are refused.
    EXPECT_FALSE(read_typed_archive(typedArchive(101), QStringLiteral("/p")));
    EXPECT_FALSE(read_typed_archive(typedArchive(3, 3), QStringLiteral("/p")));
    for (qsizetype size = 0; size < image.size(); size += 11)
        EXPECT_FALSE(read_typed_archive(image.left(size), QStringLiteral("/p"))) << size;
}

TEST(ArchiveRestore, TypedArchivesRestoreTheirLibraryBesideTheProject)
{
    struct Case {
        int minor, patch;
        int recordSize;
        bool stamped; // marked as version 1.0.5 for the library upgrade
    };
    const Case cases[] = { { 0, 5, 616, false }, { 1, 0, 616, true }, { 1, 4, 616, true },
        { 1, 5, 624, false }, { 1, 8, 624, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("1.%1.%2").arg(c.minor).arg(c.patch).toStdString());
        const QByteArray image = typedarchive::Archive(c.minor, c.patch, {}, true).out.data();
        const std::optional<ArchiveContents> contents = read_typed_archive(image, QStringLiteral("/p"));
        ASSERT_TRUE(contents);
        const QByteArray records = itemOf(*contents, "Old.qld")->bytes;
        const QByteArray bytes = itemOf(*contents, "Old.qld00")->bytes;
        ASSERT_EQ(records.size(), c.recordSize);
        ASSERT_EQ(bytes.size(), 20);
        EXPECT_EQ(intAt(records, 12), c.stamped ? 1 : 3);
        EXPECT_EQ(intAt(records, 16), c.stamped ? 0 : 4);
        EXPECT_EQ(intAt(bytes, 4), c.stamped ? 1 : 0x62626262);
        EXPECT_EQ(intAt(bytes, 12), c.stamped ? 5 : 0x62626262);
        EXPECT_EQ(itemOf(*contents, "Old.qld")->librarySlot, 0); // these archives leave no information
        // The settings name the restored library and its byte file.
        const QByteArray settings = itemOf(*contents, "Old.qlp")->bytes;
        EXPECT_EQ(textAt(settings, 302), "/p/Old/Old.qld");
        EXPECT_EQ(textAt(settings, 558), "/p/Old/Old.qld00");
    }
    // The byte file in the archive is too short to carry the stamp: refused.
    QByteArray cut = typedarchive::Archive(1, 0, {}, true).out.data();
    const qsizetype byteFile = cut.lastIndexOf(QByteArray("\x14\0\0\0", 4));
    ASSERT_GT(byteFile, 0);
    cut.replace(byteFile, 4 + 20, QByteArray("\x08\0\0\0", 4) + QByteArray(8, 'b'));
    EXPECT_FALSE(read_typed_archive(cut, QStringLiteral("/p")));
}

// A table whose rows would convert to more than a restore allows is refused as too large
// before they are laid out: 400,000 unused dimension rows take one byte each in the archive
// and 1,372 each converted (549 MB). A name that is no plain file name and a damaged entry
// are told as such.
TEST(ArchiveRestore, ARefusedArchiveTellsWhy)
{
    constexpr qint32 kRows = 400000;
    const QByteArray huge = typedarchive::Archive(1, 9, [](int family, ByteWriter& out) {
        if (family != 15)
            return false;
        out.writeI32(kRows);
        typedarchive::headerRow(out, "FIIIIIIIFFIIIIIIIII", 1);
        out.writeBytes(QByteArray(kRows - 1, '\0')); // not in use: one byte each
        out.writeU8(115);
        return true;
    }).out.data();
    ASSERT_LT(huge.size(), 1 << 20);
    QByteArray outside = sampleArchive();
    const qsizetype name = outside.indexOf(QByteArray("\xf5\x05\x00", 3)) + 3; // a picture's name
    ASSERT_GT(name, 3);
    outside.replace(name, 10, QByteArray(".\0.\0/\0x\0y\0", 10)); // "a.png" becomes "../xy"
    QByteArray cut = sampleArchive();
    cut.chop(1);

    struct Case {
        const char* name;
        std::function<std::optional<ArchiveContents>(ArchiveFault*)> read;
        ArchiveFaultKind kind;
        QString faultName;
    };
    const Case cases[] = {
        { "rows past the bound", [&](ArchiveFault* f) { return read_typed_archive(huge, "/nowhere", f); },
            ArchiveFaultKind::TooLarge, {} },
        { "a picture named out of the folder",
            [&](ArchiveFault* f) { return read_stream_archive(outside, f); }, ArchiveFaultKind::NameNotPlain,
            QStringLiteral("../xy") },
        { "an archive cut short", [&](ArchiveFault* f) { return read_stream_archive(cut, f); },
            ArchiveFaultKind::Damaged, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool peakKnown = resetPeakResidentMemory();
        const double before = residentKilobytes();
        ArchiveFault fault;
        EXPECT_FALSE(c.read(&fault));
        EXPECT_EQ(fault.kind, c.kind);
        EXPECT_EQ(fault.name, c.faultName);
        if (peakKnown) {
            EXPECT_LT(peakResidentKilobytes() - before, 64 * 1024) << "kB more at the peak";
        }
    }
}
