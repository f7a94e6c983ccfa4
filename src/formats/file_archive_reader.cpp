// Reading the file archives of versions 1.2.0 to 1.2.10. Their items are one byte per boolean,
// 32-bit little-endian integers and strings of a count byte and 8-bit characters; the list and
// undo files of the pages come as rows of items, which are laid out again into the fixed-size
// records of that version's files. The project file, the pictures and the libraries' byte
// files are carried whole.
#include "formats/archive_item_list.h"
#include "formats/archive_restore.h"
#include "formats/project_archive.h"
#include "model/e_global.h"
#include "model/file_helpers.h"
#include "model/number_helpers.h"
#include "model/time_stamps.h"
#include "platform/byte_stream.h"

#include <QDate>
#include <QtEndian>
#include <cstring>

namespace
{

enum class FieldKind { Integer, Flag, Text, Char, Date, Number };

struct RowField {
    int offset = 0;
    FieldKind kind = FieldKind::Integer;
    int capacity = 0; // characters of a text
};

struct RowLayout {
    int size = 0;
    QList<RowField> fields;
    int leastItemBytes = 0; // the fewest archive bytes one row can take
};

int fieldBytes(const RowField& f)
{
    switch (f.kind) {
    case FieldKind::Integer:
        return 4;
    case FieldKind::Flag:
        return 1;
    case FieldKind::Char:
        return 2;
    case FieldKind::Date:
    case FieldKind::Number:
        return 8;
    case FieldKind::Text:
        return f.capacity + 1;
    }
    return 0;
}

// A row layout written as "offset kind[capacity] [xN]; ..." (I integer, F flag, Tn text of n
// characters, C character, D date, N number; xN repeats the field at consecutive positions).
RowLayout makeLayout(int size, const char* text)
{
    RowLayout layout;
    layout.size = size;
    for (const QString& part : QString::fromLatin1(text).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList words = part.simplified().split(QLatin1Char(' '));
        RowField field;
        field.offset = words.value(0).toInt();
        const QString kind = words.value(1);
        const QChar k = kind.isEmpty() ? QChar() : kind[0];
        field.kind = k == u'I' ? FieldKind::Integer
            : k == u'F'        ? FieldKind::Flag
            : k == u'C'        ? FieldKind::Char
            : k == u'D'        ? FieldKind::Date
            : k == u'N'        ? FieldKind::Number
                               : FieldKind::Text;
        field.capacity = field.kind == FieldKind::Text ? kind.mid(1).toInt() : 0;
        const int repeat = words.size() > 2 ? words[2].mid(1).toInt() : 1;
        for (int i = 0; i < repeat; ++i) {
            layout.fields.append(field);
            layout.leastItemBytes += field.kind == FieldKind::Integer ? 4 : 1;
            field.offset += fieldBytes(field);
        }
    }
    return layout;
}

// The 15 entries that close an engraving row: entry i (1 to 15) has an integer at base + 4i
// for each of the four bases, the entries one after the other.
RowLayout withEntries(RowLayout layout, std::initializer_list<int> bases)
{
    for (int i = 1; i <= 15; ++i) {
        for (int base : bases) {
            layout.fields.append({ base + 4 * i, FieldKind::Integer, 0 });
            layout.leastItemBytes += 4;
        }
    }
    return layout;
}

constexpr const char* kList17A
    = "0 I; 4 F; 8 I; 12 T40; 53 T255 x10; 2616 I; 2624 N; 2632 T30; 2664 N; 2672 T30 x2; 2736 D";
constexpr const char* kList12A
    = "0 I x4; 16 T10 x3; 49 T50; 100 T80; 184 I; 188 T30 x3; 281 T10; 292 I; 296 C x2; "
      "300 T40 x2; 382 T255; 638 T10 x4; 682 T20; 703 T62; 766 T30 x2; 828 T20; 852 I; "
      "856 C x2; 860 T10; 871 T30";
constexpr const char* kList15Head
    = "0 I x11; 44 F; 45 T10 x3; 78 T40; 119 T50; 172 I x3; 184 T40; 228 I; 232 T50 x15; "
      "997 T40 x2; 1079 T15; 1096 I x2";

// Every row layout of the page files, by the name of its list and version.
struct Layouts {
    RowLayout undo = makeLayout(316, "0 I x7; 28 T255; 284 I x3; 296 F; 300 I x4");
    RowLayout list10 = makeLayout(1000,
        "0 I; 4 T10; 16 I x4; 32 T20; 53 T50; 104 I x3; 116 T10 x2; 138 T40 x2; 220 T10; 232 I x4; 248 T20; "
        "269 T50; 320 I x3; 332 T10 x2; 354 T40 x2; 436 T16; 453 T30 x3; 546 T10; 557 T40 x2; 640 I; 644 "
        "T20; "
        "665 T80; 746 T10 x4; 790 T20; 811 T62; 874 T30 x2; 936 T20; 957 T10; 968 T30");
    RowLayout list11 = makeLayout(1148,
        "0 I; 4 T10 x3; 37 T50; 88 T80; 172 I; 176 T50; 228 I x2; 236 T30 x3; 329 T10; 340 I; 344 C x2; "
        "348 T40 x2; 430 T255; 686 T10 x4; 730 T20; 751 T62; 814 T30 x2; 876 T20; 900 I; 904 C x2; 908 T10; "
        "919 T30; 950 T11 x2; 974 T10; 985 T50; 1036 I x3; 1048 T11 x2; 1072 T10; 1083 T50; 1136 I x3");
    RowLayout list12A = makeLayout(904, kList12A);
    RowLayout list12B = makeLayout(500,
        "0 I x2; 8 T10 x3; 41 T20; 62 T40; 103 T50; 156 I x3; 168 T40; 209 T10 x3; 242 T20; 263 T40; 304 "
        "T50; "
        "356 I x3; 368 T40; 409 T10; 420 T16; 437 T50; 488 I x3");
    RowLayout list12One = makeLayout(1396,
        (QByteArray(kList12A)
            + "; 902 T10 x3; 935 T20; 956 T40; 997 T50; 1048 I x3; 1060 T40; 1101 T10 x3; 1134 T20; 1155 "
              "T40; "
              "1196 T50; 1248 I x3; 1260 T40; 1301 T10; 1312 I; 1316 T16; 1333 T50; 1384 I x3")
            .constData());
    RowLayout list13_119 = makeLayout(736,
        "0 I; 4 T10 x3; 37 T50; 88 I x4; 104 T40; 148 I x2; 156 T50; 207 T40; 248 T30; 279 T40 x2; 361 T50 "
        "x2; "
        "464 I; 472 D x3; 496 I x3; 508 T20; 529 T62; 592 T30; 624 N; 632 T30 x2; 694 T20; 716 I x2; 724 "
        "T10");
    RowLayout list13_1210 = makeLayout(776,
        "0 I; 4 T10 x3; 37 T50; 88 I x4; 104 T40; 148 I x2; 156 T50; 207 T40; 248 T30; 279 T40 x2; 361 T50 "
        "x2; "
        "464 I; 468 T10; 480 D x3; 504 I x3; 516 T20; 537 T62; 600 T30; 632 N; 640 T30; 692 T30; 723 T20; "
        "744 I x2; 752 T10 x2");
    RowLayout list14 = makeLayout(464,
        "0 I; 4 T8; 13 T50; 64 T200; 265 T16; 282 T8; 291 T40; 332 I; 336 T12; 349 T50; 400 I x3; 412 T50");
    RowLayout list15_113
        = withEntries(makeLayout(1376, (QByteArray(kList15Head) + "; 1104 T15 x2").constData()),
            { 1132, 1192, 1252, 1312 });
    RowLayout list15_1210
        = withEntries(makeLayout(1388, (QByteArray(kList15Head) + "; 1104 T10; 1115 T15 x2").constData()),
            { 1144, 1204, 1264, 1324 });
    RowLayout list17A = makeLayout(2744, kList17A);
    RowLayout list17A_1210 = makeLayout(2832, (QByteArray(kList17A) + "; 2744 T20; 2765 T62").constData());
    RowLayout list17B = makeLayout(640,
        "0 I x4; 16 N; 24 I; 28 T50; 79 T40; 120 T30; 151 T40 x2; 233 T50 x2; 336 I; 344 D x3; 368 I x3; "
        "380 T20; 401 T62; 464 T30 x3; 557 T20; 580 I x2; 588 T10; 600 I; 604 T30");
    RowLayout list17B_1210 = makeLayout(656,
        "0 I x4; 16 N; 24 I; 28 T50; 79 T40; 120 T30; 151 T40 x2; 233 T50 x2; 336 I; 340 T10; 352 D x3; "
        "376 I x3; 388 T20; 409 T62; 472 T30 x3; 565 T20; 588 I x2; 596 T10 x2; 620 I; 624 T30");
    RowLayout list18 = makeLayout(
        344, "0 I; 4 T10 x3; 37 T50; 88 I x3; 100 T40; 141 T50; 192 I x3; 204 T10 x2; 226 T15; 242 T100");
    RowLayout list19 = makeLayout(312, "0 I x4; 16 T30; 47 T255; 304 I x2");
    RowLayout list19_1210 = makeLayout(324, "0 I x3; 12 T10; 24 I; 28 T30; 59 T255; 316 I x2");
    RowLayout list70 = makeLayout(308, "0 I x4; 16 T30; 47 T255; 304 I");
    RowLayout list70_1210 = makeLayout(320, "0 I x3; 12 T10; 24 I; 28 T30; 59 T255; 316 I");
    RowLayout list71B = makeLayout(472,
        "0 I x5; 24 N; 32 I; 36 T30 x3; 129 T10 x2; 151 T20; 172 I; 176 T10; 188 I x3; 200 T20; 221 T62; "
        "284 T30 x2; 352 D; 360 I; 364 T30; 395 T40; 436 T30");
    RowLayout list72B = makeLayout(712,
        "0 I x5; 24 N; 32 I; 36 T30 x3; 129 T10; 140 I x2; 148 C x2; 152 T40; 193 T255; 449 T10; 460 I x3; "
        "472 T20; 493 T62; 556 T30 x2; 624 D; 632 T10; 644 I; 648 T30 x2");
    // Before 1.2.10 the integer at 8 is not in the archive and stays 0.
    RowLayout list73A
        = makeLayout(224, "0 I x2; 12 T10 x3; 48 I; 52 T16; 72 I x3; 84 T40 x2; 168 D x3; 192 T8 x3");
    RowLayout list73A_1210
        = makeLayout(224, "0 I x3; 12 T10 x3; 48 I; 52 T16; 72 I x3; 84 T40 x2; 168 D x3; 192 T8 x3");
    RowLayout list74 = makeLayout(592,
        "0 I x4; 16 T50; 67 T40; 108 T30; 139 T40 x2; 221 T50 x2; 324 I; 328 D x3; 352 I x3; 364 T20; 385 "
        "T62; "
        "448 T30; 480 N; 488 T30 x2; 550 T20; 572 I x2; 580 T10");
    RowLayout list74_1210 = makeLayout(640,
        "0 I x4; 16 T50; 67 T40; 108 T30; 139 T40 x2; 221 T50 x2; 324 I; 328 T10; 344 D x3; 368 I x3; 380 "
        "T20; "
        "401 T62; 464 T30; 496 N; 504 T30; 535 T20; 556 T30; 587 T20; 608 I x2; 616 T10 x2");
    // Library records: the common fields, then what the later forms add.
    RowLayout library624b = makeLayout(
        624, "0 I x58; 232 T30; 263 T255; 519 T2; 524 I x3; 536 F; 540 I x12; 588 F; 592 D x3; 616 I; 620 F");
    RowLayout library632 = makeLayout(632,
        "0 I x58; 232 T30; 263 T255; 519 T2; 524 I x3; 536 F; 540 I x12; 588 F; 592 D x3; 616 I; 620 F x4; "
        "624 I x2");
};

const Layouts& layouts()
{
    static const Layouts all;
    return all;
}

constexpr quint8 kListEndTag = 121;
constexpr quint8 kUndoEndTag = 120;
constexpr quint8 kLibraryRecordsEnd = 250;
constexpr quint8 kLibraryBytesTag = 251;
constexpr quint8 kFontFileTag = 252;

// An old date value: days since 30 December 1899, the fraction the time of day; 0 for none.
double daysOf(const QDateTime& at)
{
    if (!at.isValid())
        return 0;
    return double(QDate(1899, 12, 30).daysTo(at.date())) + at.time().msecsSinceStartOfDay() / 86400000.0;
}

class FileItems
{
public:
    FileItems(const QByteArray& image, const ArchiveVersion& version)
        : version(version)
        , m_image(image)
        , m_in(image)
    {
    }

    ByteReader& in() { return m_in; }
    bool ok() const { return m_in.ok(); }
    bool fail()
    {
        m_in.fail();
        return false;
    }
    bool flag() { return m_in.u8() == 1; }
    bool expectByte(quint8 value) { return m_in.u8() == value ? m_in.ok() : fail(); }
    bool expectI32(qint32 value) { return m_in.i32() == value ? m_in.ok() : fail(); }

    // A count byte and that many 8-bit characters.
    QByteArray string()
    {
        QByteArray bytes;
        m_in.readBytes(m_in.u8(), bytes);
        return bytes;
    }

    // An embedded file: its size (none at or below 0), its bytes and the tag.
    bool embedded(const QString& path, quint8 tag, qint32 librarySlot = 0, bool fontFile = false)
    {
        const qint32 size = qMax(m_in.i32(), 0);
        if (!m_in.ok() || size > m_in.remaining())
            return fail();
        const qint64 start = m_in.pos();
        m_in.skip(size);
        if (!expectByte(tag))
            return false;
        const QByteArray bytes = QByteArray::fromRawData(m_image.constData() + start, size);
        return list.add(path, bytes, false, librarySlot, fontFile) ? true : fail();
    }

    // A table of rows: its row count, each row's items laid out into a record, the end tag.
    bool table(const QString& path, const RowLayout& layout, quint8 tag, qint32 librarySlot = 0)
    {
        const qint32 rows = m_in.i32();
        if (!m_in.ok() || rows < 0 || qint64(rows) * layout.leastItemBytes > m_in.remaining())
            return fail();
        QByteArray out(qsizetype(rows) * layout.size, '\0');
        for (qint32 r = 0; r < rows && m_in.ok(); ++r)
            readRow(layout, out.data() + qsizetype(r) * layout.size);
        if (!expectByte(tag))
            return false;
        return list.add(path, out, true, librarySlot) ? true : fail();
    }

    ArchiveVersion version;
    ArchiveItemList list;
    QList<qint32> listPages;

private:
    void readRow(const RowLayout& layout, char* row)
    {
        for (const RowField& f : layout.fields) {
            char* at = row + f.offset;
            switch (f.kind) {
            case FieldKind::Integer:
                qToLittleEndian<qint32>(m_in.i32(), at);
                break;
            case FieldKind::Flag:
                *at = flag() ? 1 : 0;
                break;
            case FieldKind::Char:
                at[0] = 1;
                at[1] = char(m_in.u8());
                break;
            case FieldKind::Text: {
                const QByteArray text = string();
                const int n = int(qMin<qsizetype>(text.size(), f.capacity));
                at[0] = char(n);
                std::memcpy(at + 1, text.constData(), size_t(n));
                break;
            }
            case FieldKind::Date:
                qToLittleEndian<double>(daysOf(parse_time_stamp_text(QString::fromLatin1(string()))), at);
                break;
            case FieldKind::Number:
                qToLittleEndian<double>(parse_decimal_text(QString::fromLatin1(string())), at);
                break;
            }
        }
    }

    const QByteArray& m_image;
    ByteReader m_in;
};

// The list file or files of a list page by its type; nothing is read for a type without list.
bool readListPage(FileItems& items, int page, qint32 type)
{
    const Layouts& l = layouts();
    const bool v1210 = items.version.patch >= 10;
    const QString prefix = QStringLiteral("Data/P") + QString::number(page);
    const QString cache = QStringLiteral(".qlp21");
    const auto one
        = [&](const RowLayout& layout) { return items.table(prefix + cache, layout, kListEndTag); };
    const auto two = [&](const RowLayout& a, const RowLayout& b) {
        return items.table(prefix + QStringLiteral("A") + cache, a, kListEndTag)
            && items.table(prefix + QStringLiteral("B") + cache, b, kListEndTag);
    };
    switch (type) {
    case 10:
    case 16:
        return one(l.list10);
    case 11:
        return one(l.list11);
    case 12:
        if (items.version.patch >= 9) {
            const qint32 subKind = items.in().i32();
            if (subKind == kArchiveList12OneTable)
                return one(l.list12One);
            if (subKind != kArchiveList12TwoTables)
                return items.fail();
        }
        return two(l.list12A, l.list12B);
    case 13:
        return one(v1210 ? l.list13_1210 : l.list13_119);
    case 14:
        return one(l.list14);
    case 15:
        return one(v1210 ? l.list15_1210 : l.list15_113);
    case 17:
        return two(v1210 ? l.list17A_1210 : l.list17A, v1210 ? l.list17B_1210 : l.list17B);
    case 18:
        return one(l.list18);
    case 19:
        return one(v1210 ? l.list19_1210 : l.list19);
    case 70:
        return one(v1210 ? l.list70_1210 : l.list70);
    case 71:
        return two(v1210 ? l.list17A_1210 : l.list17A, l.list71B);
    case 72:
        return two(v1210 ? l.list17A_1210 : l.list17A, l.list72B);
    case 73:
        if (!items.table(
                prefix + QStringLiteral("A") + cache, v1210 ? l.list73A_1210 : l.list73A, kListEndTag)
            || !items.embedded(prefix + QStringLiteral("B") + cache, kListEndTag))
            return false;
        // The table of pages of these versions is generated anew by the next open.
        if (items.version.patch <= 8) {
            if (items.listPages.size() >= kRestoredListPagesMax)
                items.listPages.last() = page;
            else
                items.listPages.append(page);
        }
        return true;
    case 74:
        return one(v1210 ? l.list74_1210 : l.list74);
    default:
        return items.ok();
    }
}

bool readPageSection(FileItems& items)
{
    ByteReader& in = items.in();
    const qint32 pages = in.i32();
    const bool withUndoFiles = items.flag();
    if (!in.ok() || pages < 0 || pages > in.remaining())
        return items.fail();
    for (int page = 1; page <= pages && in.ok(); ++page) {
        if (!items.flag())
            continue;
        const qint32 type = in.i32();
        const bool ok = (type == 1 || type == 2) && withUndoFiles
            ? items.table(QStringLiteral("Data/P%1.qlp20").arg(page), layouts().undo, kUndoEndTag)
            : readListPage(items, page, type);
        if (!ok)
            return items.fail();
    }
    return items.expectByte(kArchivePageBlockEnd);
}

bool readPictureSection(FileItems& items)
{
    ByteReader& in = items.in();
    quint8 marker = in.u8();
    while (in.ok() && marker == kArchivePictureStart) {
        const QString name = QString::fromLatin1(items.string());
        if (!in.ok() || !is_plain_file_name(name)
            || !items.embedded(QStringLiteral("Bitmap/") + name, kArchivePictureTag))
            return items.fail();
        marker = in.u8();
    }
    return marker == kArchivePictureBlockEnd ? in.ok() : items.fail();
}

// One library: its record file (converted rows) and its byte file.
bool readLibrary(FileItems& items, const QString& base, const RowLayout& form, qint32 slot)
{
    return items.table(base + libraryExtension, form, kLibraryRecordsEnd, slot)
        && items.embedded(base + libraryExtension + QStringLiteral("00"), kLibraryBytesTag);
}

bool readLibrarySection(FileItems& items, const QString& name)
{
    const Layouts& l = layouts();
    const int patch = items.version.patch;
    if (patch <= 7)
        return readLibrary(items, name, l.library624b, 1);
    if (patch <= 9)
        return readLibrary(items, QStringLiteral("[1]") + name, l.library632, 1);
    for (int slot = 1; slot <= 10; ++slot) {
        const qint32 marker = items.in().i32();
        if (marker == kArchiveLibraryEmpty)
            continue;
        if (marker != kArchiveLibraryPresent
            || !readLibrary(items, QStringLiteral("[%1]").arg(slot) + name, l.library632, slot))
            return items.fail();
    }
    return items.expectI32(kArchiveLibraryBlockEnd);
}

} // namespace

std::optional<ArchiveContents> read_file_archive(const QByteArray& image)
{
    const std::optional<ArchiveVersion> version = archive_version_of(image);
    if (!version || archive_family(*version) != ArchiveFamily::FileArchive || version->minor != 2)
        return std::nullopt;
    FileItems items(image, *version);
    ByteReader& in = items.in();
    in.seek(4);
    ArchiveContents contents;
    contents.withLibraries = items.flag();
    const bool withFont = items.flag();
    contents.projectName = QString::fromLatin1(items.string());
    if (!in.ok() || !is_plain_file_name(contents.projectName))
        return std::nullopt;
    const QString& name = contents.projectName;
    const bool read = items.embedded(name + projectExtension, kArchiveProjectFileTag)
        && readPageSection(items) && readPictureSection(items)
        && (!contents.withLibraries || readLibrarySection(items, name))
        && (!withFont || items.embedded(name + QStringLiteral(".qlf"), kFontFileTag, 0, true))
        && items.expectI32(kArchiveEndValue);
    if (!read)
        return std::nullopt;
    contents.items = std::move(items.list.items);
    contents.listPages = std::move(items.listPages);
    return contents;
}

QStringList archive_row_layout_faults()
{
    QStringList faults;
    const Layouts& l = layouts();
    const std::pair<const char*, const RowLayout*> all[] = { { "undo", &l.undo }, { "10", &l.list10 },
        { "11", &l.list11 }, { "12A", &l.list12A }, { "12B", &l.list12B }, { "12 one", &l.list12One },
        { "13 119", &l.list13_119 }, { "13 1210", &l.list13_1210 }, { "14", &l.list14 },
        { "15 113", &l.list15_113 }, { "15 1210", &l.list15_1210 }, { "17A", &l.list17A },
        { "17A 1210", &l.list17A_1210 }, { "17B", &l.list17B }, { "17B 1210", &l.list17B_1210 },
        { "18", &l.list18 }, { "19", &l.list19 }, { "19 1210", &l.list19_1210 }, { "70", &l.list70 },
        { "70 1210", &l.list70_1210 }, { "71B", &l.list71B }, { "72B", &l.list72B }, { "73A", &l.list73A },
        { "73A 1210", &l.list73A_1210 }, { "74", &l.list74 }, { "74 1210", &l.list74_1210 },
        { "library 624b", &l.library624b }, { "library 632", &l.library632 } };
    for (const auto& [what, layout] : all) {
        QByteArray used(layout->size, '\0');
        for (const RowField& f : layout->fields) {
            const int end = f.offset + fieldBytes(f);
            if (f.offset < 0 || end > layout->size) {
                faults << QStringLiteral("%1: field at %2 outside the row")
                              .arg(QLatin1String(what))
                              .arg(f.offset);
                continue;
            }
            for (int b = f.offset; b < end; ++b) {
                if (used[b])
                    faults << QStringLiteral("%1: fields overlap at %2").arg(QLatin1String(what)).arg(b);
                used[b] = 1;
            }
        }
    }
    return faults;
}
