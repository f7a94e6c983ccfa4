// Reading the file archives of versions 1.0.3 to 1.1.9 into the typed files of their version:
// the settings record, one table per record family (rows not in use carry only their flag), the
// page list with each page's own files, the pictures of the texts, the library and the font
// file. The open of the restored project then upgrades the typed files.
#include "formats/archive_restore.h"
#include "formats/archive_rows.h"
#include "formats/project_archive.h"
#include "model/e_global.h"
#include "model/file_helpers.h"

#include <QtEndian>
#include <cstring>
#include <list>

namespace
{

// The layout group of a version (minor * 100 + patch): versions sharing a settings record.
int settingsGroup(int v)
{
    if (v <= 5)
        return 100 + v; // 1.0.3, 1.0.4, 1.0.5
    if (v == 6 || v == 100)
        return 106;
    if (v <= 102)
        return 111;
    if (v <= 104)
        return 113;
    if (v <= 106)
        return 115;
    if (v <= 108)
        return 117;
    return 119;
}

QString fields(const char* pattern, int a)
{
    return QString::fromLatin1(pattern).arg(a);
}

// The settings record of the archive's version: the layout of the items and the record size.
// `libraries`: the archive holds the library, so the record names the restored one instead.
RowLayout settingsLayout(int v, bool libraries, int& fontOffset, int& libraryOffset)
{
    const int g = settingsGroup(v);
    const bool old = g == 103;
    const int sizes[] = { 3976, 4008, 4036, 4048, 4056, 4068, 4108, 4120, 4216 };
    const int groups[] = { 103, 104, 105, 106, 111, 113, 115, 117, 119 };
    int size = 0;
    for (int i = 0; i < 9; ++i) {
        if (groups[i] == g)
            size = sizes[i];
    }
    // A 1.1.7 archive carries the items of 1.1.8 (the reference prefix and the column and row
    // references): it is restored into the record of 1.1.8, which keeps them.
    QStringList parts { QStringLiteral("12 I") };
    if (g >= 104)
        parts << QStringLiteral("293 T8");
    libraryOffset = old ? 703 : 302;
    parts << (libraries ? QStringLiteral("S; S")
                        : fields("%1 T255; %2 T255", libraryOffset).arg(libraryOffset + 256));
    parts << fields("%1 I x80", old ? 1216 : 816);
    const int arrows = old ? 3 : 10;
    const int base = old ? 1536 : 1136;
    for (int i = 0; i < arrows; ++i)
        parts << QStringLiteral("%1 I; %2 I; %3 T14")
                     .arg(base + 4 * i)
                     .arg(base + 4 * arrows + 4 * i)
                     .arg(base + 8 * arrows + 15 * i);
    parts << fields("%1 T5", old ? 1605 : 1366);
    parts << (old      ? QStringLiteral("1611 F x4")
            : g <= 105 ? QStringLiteral("1372 F x4")
                       : QStringLiteral("1373 F x3"));
    parts << fields("%1 I x4", old ? 1616 : 1376) << fields("%1 T1 x8", old ? 1632 : 1392);
    parts << (old ? QStringLiteral("1648 I x6") : QStringLiteral("1408 I x7"));
    if (g >= 104) {
        for (int i = 0; i < 6; ++i)
            parts << QStringLiteral("%1 I; %2 T40").arg(1436 + 4 * i).arg(1460 + 41 * i);
    }
    fontOffset = old ? 1672 : 1706;
    parts << QStringLiteral("S"); // the font of the time; the record gets the default font
    parts << fields("%1 T40 x20", old ? 1928 : 1962) << fields("%1 T40 x10", old ? 2748 : 2782);
    parts << fields("%1 I", old ? 3160 : 3192);
    parts << (old      ? QStringLiteral("3164 T30")
            : g == 119 ? QStringLiteral("3196 T60")
                       : QStringLiteral("3196 T30"));
    const int shift = old ? -32 : g == 119 ? 30 : 0; // the offsets below, against 1.0.4
    for (const auto& [offset, pattern] : { std::pair { 3227, "%1 T30 x3" }, { 3320, "%1 T10" },
             { 3331, "%1 T50 x5" }, { 3586, "%1 T50 x5" }, { 3841, "%1 T40 x4" } })
        parts << fields(pattern, offset + shift);
    const int late = g == 119 ? 30 : 0;
    if (g >= 105)
        parts << fields("%1 T4 x4", 4005 + late) << fields("%1 T3 x2", 4025 + late)
              << fields("%1 F", 4033 + late);
    if (g >= 106)
        parts << fields("%1 T10", 4034 + late);
    const int integers = g == 111 ? 2 : g == 113 ? 5 : g >= 115 ? 14 : 0;
    if (integers > 0)
        parts << QStringLiteral("%1 I x%2").arg(g == 119 ? 4076 : 4048).arg(integers);
    if (g >= 115)
        parts << fields("%1 T1 x2", 4104 + 28 * (g == 119));
    if (g >= 117)
        parts << fields("%1 T6", 4108 + 28 * (g == 119)) + fields("; %1 F x2", 4115 + 28 * (g == 119));
    if (g == 119)
        parts << QStringLiteral("4145 T50; 4196 I x5");
    return rowLayout(size, parts.join(QStringLiteral("; ")).toLatin1().constData());
}

void putShortString(char* at, int capacity, const QByteArray& text)
{
    const int n = int(qMin<qsizetype>(text.size(), capacity));
    at[0] = char(n);
    std::memcpy(at + 1, text.constData(), size_t(n));
}

QString layoutSymbolBlocks()
{
    QStringList parts;
    for (int k = 0; k < 9; ++k) {
        const int b = 48 + 68 * k;
        parts << QStringLiteral("%1 F; %2 F; %3 I; %4 I; %5 T40; %6 I x3")
                     .arg(b)
                     .arg(b + 1)
                     .arg(b + 4)
                     .arg(b + 8)
                     .arg(b + 12)
                     .arg(b + 56);
    }
    return parts.join(QStringLiteral("; "));
}

// The tables of the record families, by their file's extension.
struct Tables {
    RowLayout designation = rowLayout(53, "0 F; 1 T10; 12 T40");
    RowLayout pageSymbol484 = rowLayout(484, "0 F; 1 F x6; X; X; 12 I x3; 24 T10; 36 I x9", true)
                                  .entries(20, { 68, 148 })
                                  .add("232 I x4; 248 T8; 260 I; 264 I; 268 I x50; 468 I x4");
    RowLayout pageSymbol540 = RowLayout(pageSymbol484).add("484 I; 488 F x50").resized(540);
    RowLayout pageSymbol620 = RowLayout(pageSymbol540).add("540 I x20").resized(620);
    RowLayout grafik = rowLayout(32, "0 F; 4 I x7", true);
    RowLayout text = rowLayout(296, "0 F; 4 I x4; 20 T255; 276 I x5", true);
    // The installation and location references are read and stored as 0.
    RowLayout crossRef = rowLayout(56, "0 F; 1 F; X; X; U; U; 12 I; 16 T10; 28 I x7", true);
    RowLayout wire = rowLayout(60, "0 F; 1 F; 4 I x5; 24 T16; 44 I x4", true);
    RowLayout wireSpec = rowLayout(140, "0 F; 1 F; 4 I x7; 32 T80; 116 I x6", true);
    RowLayout cable = rowLayout(
        136, "0 F; X; X; 3 F; 4 I; 8 I; 12 T10; 24 I x3; 36 T80; 120 I; 124 F; 125 F; 128 I; 132 I", true);
    RowLayout cablePart = rowLayout(52, "0 F; 1 F; 4 I x12", true);
    RowLayout engraving = rowLayout(824, "0 F; 4 I x3; 16 T50 x15; 781 T40", true);
    RowLayout dimension = rowLayout(1372, "0 F; 4 I x7; 32 F; 33 F; 36 I x8; 64 A; 1368 I", true);
    RowLayout ioList = rowLayout(156, "0 F; 1 F; 4 I x3; 16 T10; 27 T10; 38 T15; 54 T100", true);
    RowLayout layoutSymbol664 = rowLayout(664, "0 F; 1 F; 2 F; 4 I x11", true)
                                    .add(layoutSymbolBlocks().toLatin1().constData())
                                    .add("660 I");
    RowLayout layoutSymbol668 = RowLayout(layoutSymbol664).add("664 F").resized(668);
    RowLayout duct = rowLayout(44, "0 F; 4 I x10", true);
    RowLayout rail = rowLayout(36, "0 F; 4 I x8", true);
    RowLayout layoutEngraving = rowLayout(40, "0 F; 4 I x6; 36 I", true);
    RowLayout revision
        = rowLayout(364, "0 F; 4 I x5; 24 T16; 41 T8; 50 T40; 91 T8; 100 T50; 151 T200; 360 I", true);
    RowLayout logic = rowLayout(48, "0 F; 1 F; 4 I; 8 I; 12 T20; 36 I x3", true);
    RowLayout connection = rowLayout(32, "0 F; 4 I x7", true);
    // A page list row after its leading flag; the three stamps only after the first row.
    RowLayout pageHead = rowLayout(224, "1 F; 4 I x13; 56 T40; 97 T40; 138 F; 140 I");
    RowLayout pageStamps = rowLayout(224, "144 D x3");
    RowLayout pageTail = rowLayout(224, "168 T8; 177 T8; 186 T8; 196 I x2");
};

const Tables& tables()
{
    static const Tables all;
    return all;
}

constexpr quint8 kPageListTag = 103;
constexpr quint8 kTextTag = 106;
constexpr qint32 kPictureObject = 11;

QString tableName(const QString& name, int extension)
{
    return name + QStringLiteral(".qlp%1").arg(extension, 2, 10, QLatin1Char('0'));
}

// The page list and, inside it, each used page's own files.
bool readPageList(FileItems& items, const QString& name)
{
    const Tables& t = tables();
    ByteReader& in = items.in();
    // Archives up to 1.1.2 carry the fields of the 208-byte record, but the typed files of every
    // version an archive can hold have 224-byte page records: the last 20 bytes stay 0.
    const int recordSize = 224;
    const qint32 rows = qMax(in.i32(), 0);
    if (!in.ok() || rows > in.remaining() || !items.list.roomFor(qint64(rows) * recordSize))
        return items.fail();
    QByteArray out(qsizetype(rows) * recordSize, '\0');
    for (qint32 i = 1; i <= rows && in.ok(); ++i) {
        char* row = out.data() + qsizetype(i - 1) * recordSize;
        const bool used = items.flag();
        if (!used && i > 1)
            continue; // a record of zeros
        row[0] = used ? 1 : 0;
        if (!items.readFields(t.pageHead, row) || (i > 1 && !items.readFields(t.pageStamps, row))
            || !items.readFields(t.pageTail, row))
            return false;
        if (i == 1 || !used)
            continue;
        const int page = i - 1;
        const qint32 type = qFromLittleEndian<qint32>(row + 20);
        const QString prefix = QStringLiteral("Data/P") + QString::number(page);
        bool converted = true;
        if (type == 1)
            converted = items.table(prefix + QStringLiteral(".qlp10"), t.logic, 110)
                && items.table(prefix + QStringLiteral(".qlp11"), t.connection, 111);
        else if (type == 2)
            converted = items.table(prefix + QStringLiteral(".qlp05"), t.grafik, 105);
        else
            converted = read_archive_list_page(items, page, type);
        if (!converted)
            return items.fail();
    }
    if (!items.expectByte(kPageListTag))
        return false;
    return items.list.add(tableName(name, 3), out, true) ? true : items.fail();
}

// The texts, then the count of picture objects and a file for each that has a name.
bool readTexts(FileItems& items, const QString& name)
{
    QByteArray records;
    if (!items.table(tableName(name, 6), tables().text, kTextTag, 0, &records))
        return false;
    QList<QString> pictures;
    for (qsizetype at = 0; at + 296 <= records.size(); at += 296) {
        if (qFromLittleEndian<qint32>(records.constData() + at + 8) == kPictureObject)
            pictures << QString::fromLatin1(records.mid(at + 21, quint8(records[at + 20])));
    }
    if (items.in().i32() != pictures.size())
        return items.fail();
    for (const QString& picture : std::as_const(pictures)) {
        if (picture.isEmpty())
            continue; // no file for a picture without a name
        if (!items.list.plainName(picture) || !items.embedded(QStringLiteral("Bitmap/") + picture, kTextTag))
            return items.fail();
    }
    return items.ok();
}

bool readSettings(FileItems& items, const QString& name, const QString& folder, bool libraries)
{
    int fontOffset = 0;
    int libraryOffset = 0;
    const RowLayout layout = settingsLayout(items.v(), libraries, fontOffset, libraryOffset);
    QByteArray record(layout.size, '\0');
    if (!items.readFields(layout, record.data()) || !items.expectByte(1))
        return false;
    char* r = record.data();
    // The record of a 1.1.7 archive is that of 1.1.8 (settingsLayout), and says so.
    const qint32 patch = items.v() == 107 ? 8 : items.version.patch;
    qToLittleEndian<qint32>(items.version.major, r);
    qToLittleEndian<qint32>(items.version.minor, r + 4);
    qToLittleEndian<qint32>(patch, r + 8);
    putShortString(r + fontOffset, 255, "Tahoma");
    if (libraries) {
        const QByteArray library = (folder + name + libraryExtension).toLatin1();
        putShortString(r + libraryOffset, 255, library);
        putShortString(r + libraryOffset + 256, 255, library + "00");
    }
    return items.list.add(name + projectExtension, record, true) ? true : items.fail();
}

// A 1.0.3 archive carries no layout engravings, while the typed files of 1.0.3 hold their
// table: it gets its header row, which holds the project's id as the settings do.
bool addLayoutEngravingHeader(FileItems& items, const QString& name)
{
    QByteArray settings;
    for (const ArchiveItem& item : std::as_const(items.list.items)) {
        if (item.relativePath == name + projectExtension)
            settings = item.bytes;
    }
    QByteArray header(40, '\0');
    qToLittleEndian<qint32>(qFromLittleEndian<qint32>(settings.constData() + 12), header.data() + 8);
    return items.list.add(tableName(name, 23), header, true) ? true : items.fail();
}

// Marks a library restored from an archive of 1.0.6 to 1.1.4 (its records in the 616-byte form)
// as version 1.0.5, which the library upgrade starts from: the version at integers 3 to 5 of the
// record file and at integers 1 to 3 of the byte file.
bool stampLibrary105(FileItems& items, const QString& name)
{
    QByteArray* records = nullptr;
    QByteArray* bytes = nullptr;
    for (ArchiveItem& item : items.list.items) {
        if (item.relativePath == name + libraryExtension)
            records = &item.bytes;
        else if (item.relativePath == name + libraryExtension + QStringLiteral("00"))
            bytes = &item.bytes;
    }
    if (!records || !bytes || records->size() < 24 || bytes->size() < 16)
        return items.fail();
    const qint32 version[] = { 1, 0, 5 };
    for (int i = 0; i < 3; ++i) {
        qToLittleEndian<qint32>(version[i], records->data() + 12 + 4 * i);
        qToLittleEndian<qint32>(version[i], bytes->data() + 4 + 4 * i);
    }
    return true;
}

} // namespace

std::optional<ArchiveContents> read_typed_archive(
    const QByteArray& image, const QString& directory, ArchiveFault* fault)
{
    const std::optional<ArchiveVersion> version = archive_version_of(image);
    if (!version || archive_family(*version) != ArchiveFamily::FileArchive || version->minor > 1)
        return std::nullopt;
    FileItems items(image, *version);
    ByteReader& in = items.in();
    in.seek(4);
    ArchiveContents contents;
    contents.withLibraries = items.flag();
    const bool withFont = items.flag();
    contents.projectName = QString::fromLatin1(items.string());
    if (!in.ok() || !items.list.plainName(contents.projectName)) {
        items.list.tell(fault, in.pos());
        return std::nullopt;
    }
    const QString& name = contents.projectName;
    const QString folder = restore_project_folder(directory, name) + QLatin1Char('/');
    const Tables& t = tables();
    const int v = items.v();
    const auto table = [&](int extension, const RowLayout& layout) {
        return items.table(tableName(name, extension), layout, quint8(100 + extension));
    };
    bool read = readSettings(items, name, folder, contents.withLibraries) && table(0, t.designation)
        && table(1, t.designation) && table(2, t.designation) && readPageList(items, name)
        && table(4,
            v <= 5         ? t.pageSymbol484
                : v <= 102 ? t.pageSymbol540
                           : t.pageSymbol620)
        && table(5, t.grafik) && readTexts(items, name) && table(7, t.crossRef) && table(8, t.wire)
        && table(9, t.wireSpec) && table(12, t.cable) && table(13, t.cablePart) && table(14, t.engraving)
        && table(15, t.dimension) && table(16, t.ioList)
        && table(17, v <= 102 ? t.layoutSymbol664 : t.layoutSymbol668) && table(18, t.duct)
        && table(19, t.rail)
        && (v <= 3 ? addLayoutEngravingHeader(items, name)
                   : (table(23, t.layoutEngraving) && table(24, t.revision)));
    const bool stamped = v >= 6 && v <= 104; // 1.0.6 to 1.1.4
    read = read
        && (!contents.withLibraries
            || (read_archive_library(items, name, 0) && (!stamped || stampLibrary105(items, name))))
        && (!withFont || items.embedded(name + QStringLiteral(".qlf"), kArchiveFontFileTag))
        && items.expectI32(kArchiveEndValue);
    if (!read) {
        items.list.tell(fault, in.pos());
        return std::nullopt;
    }
    contents.items = std::move(items.list.items);
    return contents;
}

QStringList archive_row_layout_faults()
{
    const Tables& t = tables();
    QList<std::pair<QString, const RowLayout*>> more = { { "designation", &t.designation },
        { "symbol 484", &t.pageSymbol484 }, { "symbol 540", &t.pageSymbol540 },
        { "symbol 620", &t.pageSymbol620 }, { "graphics", &t.grafik }, { "text", &t.text },
        { "cross reference", &t.crossRef }, { "wire", &t.wire }, { "wire spec", &t.wireSpec },
        { "cable", &t.cable }, { "cable part", &t.cablePart }, { "engraving", &t.engraving },
        { "dimension", &t.dimension }, { "IO list", &t.ioList }, { "layout symbol 664", &t.layoutSymbol664 },
        { "layout symbol 668", &t.layoutSymbol668 }, { "duct", &t.duct }, { "rail", &t.rail },
        { "layout engraving", &t.layoutEngraving }, { "revision", &t.revision }, { "logic", &t.logic },
        { "connection", &t.connection } };
    std::list<RowLayout> settings; // kept alive while they are checked
    for (int v : { 3, 4, 5, 6, 100, 101, 103, 105, 107, 108, 109 }) {
        for (bool libraries : { false, true }) {
            int fontOffset = 0, libraryOffset = 0;
            settings.push_back(settingsLayout(v, libraries, fontOffset, libraryOffset));
            more.append({ QStringLiteral("settings %1").arg(v), &settings.back() });
        }
    }
    return row_layout_faults(more);
}
