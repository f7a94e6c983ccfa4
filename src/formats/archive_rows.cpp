// File archive items, row layouts and the list pages, undo files and libraries of file
// archives.
#include "formats/archive_rows.h"

#include "formats/project_archive.h"
#include "model/e_global.h"
#include "model/number_helpers.h"
#include "model/time_stamps.h"

#include <QDate>
#include <QtEndian>
#include <cstring>

namespace
{

// Gives the bytes a field takes in the converted row, not in the archive. RowLayout::add uses it
// to place repeated fields, and row_layout_faults uses it to find fields that overlap or leave the
// row.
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
    // A text is stored as a length byte followed by room for `capacity` characters, so T40 takes
    // 41 bytes.
    case FieldKind::Text:
        return f.capacity + 1;
    case FieldKind::SkipFlag:
    case FieldKind::SkipText:
    case FieldKind::SkipInteger:
    // An arrows field reads its count from an integer that another field has put at the same
    // offset, so it claims no bytes of its own. The skip kinds use up archive bytes but leave
    // nothing in the row.
    case FieldKind::Arrows:
        return 0;
    }
    return 0;
}

// An old date value: days since 30 December 1899, the fraction the time of day; 0 for none.
double daysOf(const QDateTime& at)
{
    if (!at.isValid())
        return 0;
    // Noon on 1 January 1900 gives 2.5: two whole days after the base date plus 43200000 of the
    // day's 86400000 milliseconds.
    return double(QDate(1899, 12, 30).daysTo(at.date())) + at.time().msecsSinceStartOfDay() / 86400000.0;
}

// A dimension row holds at most this many arrows.
constexpr int kMaxArrows = 100;

// Each part reads "offset kind repeat". "53 T255 x10" is ten texts of 256 bytes each from byte 53
// to 2612, and the integer after them starts at 2616. Bytes between fields belong to no field and
// stay 0. The order of the parts is the order in which the archive holds the values, so parts must
// not be sorted or moved.
constexpr const char* kList17A = "0 I; 4 F; 8 I; 12 T40; 53 T255 x10; 2616 I; 2624 N; 2632 T30; 2664 N; "
                                 "2672 T30 x2; 2736 D";
// Used for two row sizes. The last text ends at byte 902, which is where list12One goes on with
// its further fields, while list12A rounds the row up to 904.
constexpr const char* kList12A = "0 I x4; 16 T10 x3; 49 T50; 100 T80; 184 I; 188 T30 x3; 281 T10; 292 I; "
                                 "296 C x2; 300 T40 x2; 382 T255; 638 T10 x4; 682 T20; 703 T62; 766 T30 x2; "
                                 "828 T20; 852 I; 856 C x2; 860 T10; 871 T30";
// Head and body are separate so that the flag at 44 can be added between them. It has to be read
// after the eleven integers and before the first text.
constexpr const char* kList15Head = "0 I x11";
constexpr const char* kList15Body = "45 T10 x3; 78 T40; 119 T50; 172 I x3; 184 T40; 228 I; 232 T50 x15; "
                                    "997 T40 x2; 1079 T15; 1096 I x2";
constexpr const char* kLibrary = "0 I x58; 232 T30; 263 T255; 519 T2; 524 I x3; 536 F; 540 I x12; 588 F; "
                                 "592 D x3";

// Every row layout of the list files, the undo files and the libraries, by list and version.
struct Layouts {
    // The size given first is the length of one record in the written file. It must cover the last
    // field, here the four integers from 300 to 315.
    RowLayout undo = rowLayout(316, "0 I x7; 28 T255; 284 I x3; 296 F; 300 I x4");
    RowLayout list10 = rowLayout(1000,
        "0 I; 4 T10; 16 I x4; 32 T20; 53 T50; 104 I x3; 116 T10 x2; 138 T40 x2; 220 T10; 232 I x4; "
        "248 T20; 269 T50; 320 I x3; 332 T10 x2; 354 T40 x2; 436 T16; 453 T30 x3; 546 T10; 557 T40 x2; "
        "640 I; 644 T20; 665 T80; 746 T10 x4; 790 T20; 811 T62; 874 T30 x2; 936 T20; 957 T10; 968 T30");
    RowLayout list11 = rowLayout(1148,
        "0 I; 4 T10 x3; 37 T50; 88 T80; 172 I; 176 T50; 228 I x2; 236 T30 x3; 329 T10; 340 I; 344 C x2; "
        "348 T40 x2; 430 T255; 686 T10 x4; 730 T20; 751 T62; 814 T30 x2; 876 T20; 900 I; 904 C x2; "
        "908 T10; 919 T30; 950 T11 x2; 974 T10; 985 T50; 1036 I x3; 1048 T11 x2; 1072 T10; 1083 T50; "
        "1136 I x3");
    RowLayout list12A = rowLayout(904, kList12A);
    RowLayout list12B = rowLayout(500,
        "0 I x2; 8 T10 x3; 41 T20; 62 T40; 103 T50; 156 I x3; 168 T40; 209 T10 x3; 242 T20; 263 T40; "
        "304 T50; 356 I x3; 368 T40; 409 T10; 420 T16; 437 T50; 488 I x3");
    RowLayout list12One = rowLayout(1396, kList12A)
                              .add("902 T10 x3; 935 T20; 956 T40; 997 T50; 1048 I x3; 1060 T40; 1101 T10 x3; "
                                   "1134 T20; 1155 T40; 1196 T50; 1248 I x3; 1260 T40; 1301 T10; 1312 I; "
                                   "1316 T16; 1333 T50; 1384 I x3");
    RowLayout list13_103 = rowLayout(728,
        "0 I; 4 T10 x3; 37 T50; 88 I x3; 100 T40; 144 I x2; 152 T50; 203 T40; 244 T30; 275 T40 x2; "
        "357 T50 x2; 460 I; 464 D x3; 488 I x3; 500 T20; 521 T62; 584 T30; 616 N; 624 T30 x2; 686 T20; "
        "708 I x2; 716 T10");
    // One integer more than list13_103, at 100, moves the texts after it by 4 bytes. The dates
    // move by 8, from 464 to 472, which keeps them on a multiple of 8.
    RowLayout list13_119 = rowLayout(736,
        "0 I; 4 T10 x3; 37 T50; 88 I x4; 104 T40; 148 I x2; 156 T50; 207 T40; 248 T30; 279 T40 x2; "
        "361 T50 x2; 464 I; 472 D x3; 496 I x3; 508 T20; 529 T62; 592 T30; 624 N; 632 T30 x2; 694 T20; "
        "716 I x2; 724 T10");
    RowLayout list13_1210 = rowLayout(776,
        "0 I; 4 T10 x3; 37 T50; 88 I x4; 104 T40; 148 I x2; 156 T50; 207 T40; 248 T30; 279 T40 x2; "
        "361 T50 x2; 464 I; 468 T10; 480 D x3; 504 I x3; 516 T20; 537 T62; 600 T30; 632 N; 640 T30; "
        "692 T30; 723 T20; 744 I x2; 752 T10 x2");
    RowLayout list14 = rowLayout(464,
        "0 I; 4 T8; 13 T50; 64 T200; 265 T16; 282 T8; 291 T40; 332 I; 336 T12; 349 T50; 400 I x3; "
        "412 T50");
    // 1.1.3 adds the flag at 44; 1.2.10 a text at 1104.
    RowLayout list15_103 = rowLayout(1376, kList15Head)
                               .add(kList15Body)
                               .add("1104 T15 x2")
                               .entries(15, { 1132, 1192, 1252, 1312 });
    RowLayout list15_113 = rowLayout(1376, kList15Head)
                               .add("44 F")
                               .add(kList15Body)
                               .add("1104 T15 x2")
                               .entries(15, { 1132, 1192, 1252, 1312 });
    // The additional text of 11 bytes moves the two T15 texts to 1115, so they end at 1147. The
    // entries then start at 1148, and the row grows by 12 bytes to 1388.
    RowLayout list15_1210 = rowLayout(1388, kList15Head)
                                .add("44 F")
                                .add(kList15Body)
                                .add("1104 T10; 1115 T15 x2")
                                .entries(15, { 1144, 1204, 1264, 1324 });
    RowLayout list17A = rowLayout(2744, kList17A);
    RowLayout list17A_1210 = rowLayout(2832, kList17A).add("2744 T20; 2765 T62");
    RowLayout list17B = rowLayout(640,
        "0 I x4; 16 N; 24 I; 28 T50; 79 T40; 120 T30; 151 T40 x2; 233 T50 x2; 336 I; 344 D x3; 368 I x3; "
        "380 T20; 401 T62; 464 T30 x3; 557 T20; 580 I x2; 588 T10; 600 I; 604 T30");
    RowLayout list17B_1210 = rowLayout(656,
        "0 I x4; 16 N; 24 I; 28 T50; 79 T40; 120 T30; 151 T40 x2; 233 T50 x2; 336 I; 340 T10; 352 D x3; "
        "376 I x3; 388 T20; 409 T62; 472 T30 x3; 565 T20; 588 I x2; 596 T10 x2; 620 I; 624 T30");
    RowLayout list18 = rowLayout(
        344, "0 I; 4 T10 x3; 37 T50; 88 I x3; 100 T40; 141 T50; 192 I x3; 204 T10 x2; 226 T15; 242 T100");
    RowLayout list19 = rowLayout(312, "0 I x4; 16 T30; 47 T255; 304 I x2");
    RowLayout list19_1210 = rowLayout(324, "0 I x3; 12 T10; 24 I; 28 T30; 59 T255; 316 I x2");
    RowLayout list70 = rowLayout(308, "0 I x4; 16 T30; 47 T255; 304 I");
    RowLayout list70_1210 = rowLayout(320, "0 I x3; 12 T10; 24 I; 28 T30; 59 T255; 316 I");
    RowLayout list71B = rowLayout(472,
        "0 I x5; 24 N; 32 I; 36 T30 x3; 129 T10 x2; 151 T20; 172 I; 176 T10; 188 I x3; 200 T20; 221 T62; "
        "284 T30 x2; 352 D; 360 I; 364 T30; 395 T40; 436 T30");
    RowLayout list72B = rowLayout(712,
        "0 I x5; 24 N; 32 I; 36 T30 x3; 129 T10; 140 I x2; 148 C x2; 152 T40; 193 T255; 449 T10; "
        "460 I x3; 472 T20; 493 T62; 556 T30 x2; 624 D; 632 T10; 644 I; 648 T30 x2");
    // Before 1.2.10 the integer at 8 is not in the archive and stays 0.
    RowLayout list73A
        = rowLayout(224, "0 I x2; 12 T10 x3; 48 I; 52 T16; 72 I x3; 84 T40 x2; 168 D x3; 192 T8 x3");
    RowLayout list73A_1210
        = rowLayout(224, "0 I x3; 12 T10 x3; 48 I; 52 T16; 72 I x3; 84 T40 x2; 168 D x3; 192 T8 x3");
    RowLayout list74 = rowLayout(592,
        "0 I x4; 16 T50; 67 T40; 108 T30; 139 T40 x2; 221 T50 x2; 324 I; 328 D x3; 352 I x3; 364 T20; "
        "385 T62; 448 T30; 480 N; 488 T30 x2; 550 T20; 572 I x2; 580 T10");
    RowLayout list74_1210 = rowLayout(640,
        "0 I x4; 16 T50; 67 T40; 108 T30; 139 T40 x2; 221 T50 x2; 324 I; 328 T10; 344 D x3; 368 I x3; "
        "380 T20; 401 T62; 464 T30; 496 N; 504 T30; 535 T20; 556 T30; 587 T20; 608 I x2; 616 T10 x2");
    // Library records: the common fields, then what the later forms add.
    RowLayout library616 = rowLayout(616, kLibrary);
    RowLayout library624 = rowLayout(624, kLibrary).add("616 I");
    // The same record size as library624, but with a flag at 620 that is read from the archive.
    // Picking the wrong one of the two would shift everything read after the first record by one
    // byte.
    RowLayout library624b = rowLayout(624, kLibrary).add("616 I; 620 F");
    RowLayout library632 = rowLayout(632, kLibrary).add("616 I; 620 F x4; 624 I x2");
};

// The layout texts are parsed once, on the first call. Later calls share the same constant object,
// so references to its layouts stay valid while the program runs.
const Layouts& layouts()
{
    static const Layouts all;
    return all;
}

// These bytes close each block in the archive. They are compared after the last row or the last
// embedded byte, so a layout that read too much or too little shows up there as a mismatch.
constexpr quint8 kListEndTag = 121;
constexpr quint8 kUndoEndTag = 120;
constexpr quint8 kLibraryRecordsEnd = 250;
constexpr quint8 kLibraryBytesTag = 251;

} // namespace

// Parses layout text and appends its fields after those already present, which lets a layout be
// built from a common part and additions. Besides the fields it adds up leastItemBytes, the fewest
// archive bytes one row can take. An unknown kind letter is taken as a text, so a typing error in
// a layout does not stop the program here.
RowLayout& RowLayout::add(const char* text)
{
    for (const QString& part : QString::fromLatin1(text).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList words = part.simplified().split(QLatin1Char(' '));
        RowField field;
        // X, S and U stand for values that are in the archive but not in the row, so they come
        // without an offset and without a repeat.
        if (words[0] == QLatin1String("X") || words[0] == QLatin1String("S")
            || words[0] == QLatin1String("U")) {
            field.kind = words[0] == QLatin1String("X") ? FieldKind::SkipFlag
                : words[0] == QLatin1String("S")        ? FieldKind::SkipText
                                                        : FieldKind::SkipInteger;
            fields.append(field);
            // A skipped text counts as 1 because an empty one is still stored with its length
            // byte.
            leastItemBytes += field.kind == FieldKind::SkipInteger ? 4 : 1;
            continue;
        }
        field.offset = words.value(0).toInt();
        const QString kind = words.value(1);
        const QChar k = kind.isEmpty() ? QChar() : kind[0];
        field.kind = k == u'I' ? FieldKind::Integer
            : k == u'F'        ? FieldKind::Flag
            : k == u'C'        ? FieldKind::Char
            : k == u'D'        ? FieldKind::Date
            : k == u'N'        ? FieldKind::Number
            : k == u'A'        ? FieldKind::Arrows
                               : FieldKind::Text;
        field.capacity = field.kind == FieldKind::Text ? kind.mid(1).toInt() : 0;
        // The letter before the number is dropped, so "x3" gives 3. Without a third word the field
        // occurs once.
        const int repeat = words.size() > 2 ? words[2].mid(1).toInt() : 1;
        for (int i = 0; i < repeat; ++i) {
            fields.append(field);
            // Dates and numbers take 8 bytes in the row but count as 1 here, since the archive
            // holds them as texts that may be empty. Arrows count as 0 because there may be none.
            // Setting any of these too high would make FileItems::table refuse sound archives.
            leastItemBytes += field.kind == FieldKind::Integer ? 4 : field.kind == FieldKind::Arrows ? 0 : 1;
            // "4 T10 x3" gives the offsets 4, 15 and 26, and the next field can start at 37.
            field.offset += fieldBytes(field);
        }
    }
    return *this;
}

// Adds integers that lie in the row as one array per base but come from the archive entry by
// entry. With two bases the reading order is entry 1 of both arrays, then entry 2 of both. Entries
// count from 1, so the first integer lies 4 bytes after its base.
RowLayout& RowLayout::entries(int count, std::initializer_list<int> bases)
{
    for (int i = 1; i <= count; ++i) {
        for (int base : bases) {
            fields.append({ base + 4 * i, FieldKind::Integer, 0 });
            leastItemBytes += 4;
        }
    }
    return *this;
}

RowLayout rowLayout(int size, const char* text, bool compressed)
{
    RowLayout layout;
    layout.size = size;
    layout.compressed = compressed;
    return layout.add(text);
}

FileItems::FileItems(const QByteArray& image, const ArchiveVersion& version)
    : version(version)
    , m_image(image)
    , m_in(image)
{
}

// Reads a length byte and then that many bytes, so a text has at most 255. A failed read is not
// reported here; callers find it through m_in.ok().
QByteArray FileItems::string()
{
    QByteArray bytes;
    m_in.readBytes(m_in.u8(), bytes);
    return bytes;
}

// Takes over a file that the archive holds as it is: a 32-bit size, the bytes, then the closing
// tag. A negative size is read as 0 and gives an empty file.
bool FileItems::embedded(const QString& path, quint8 tag, qint32 librarySlot, bool fontFile)
{
    const qint32 size = qMax(m_in.i32(), 0);
    // Must come before the skip and the pointer arithmetic below, as it guarantees that start +
    // size lies inside the image.
    if (!m_in.ok() || size > m_in.remaining())
        return fail();
    const qint64 start = m_in.pos();
    m_in.skip(size);
    if (!expectByte(tag))
        return false;
    // Positions of m_in are offsets into m_image, so the bytes can be referred to in place without
    // a copy.
    const QByteArray bytes = QByteArray::fromRawData(m_image.constData() + start, size);
    return list.add(path, bytes, false, librarySlot, fontFile) ? true : fail();
}

// Converts a row count, the rows and a closing tag into one file of fixed-size records. The file
// is added to the list only after the tag has matched, so a damaged table leaves no partial item.
// A negative count is read as 0 and gives an empty file.
bool FileItems::table(
    const QString& path, const RowLayout& layout, quint8 tag, qint32 librarySlot, QByteArray* records)
{
    const qint32 rows = qMax(m_in.i32(), 0);
    // An unused row of a compressed table is nothing but its flag, so only 1 byte per row can be
    // demanded.
    const int leastRowBytes = layout.compressed ? 1 : layout.leastItemBytes;
    // Both bounds are tested before the buffer is allocated, so a false count cannot request huge
    // memory. An undo row needs at least 58 bytes in the archive and 316 in the file: 1000 rows
    // require 58000 bytes left to read and room for 316000. The products are taken in 64 bits
    // because a large count times the row size would overflow 32.
    if (!m_in.ok() || qint64(rows) * leastRowBytes > m_in.remaining()
        || !list.roomFor(qint64(rows) * layout.size))
        return fail();
    // The zeros matter: the gaps between fields, the unfilled rest of short texts and the unused
    // compressed rows are never written afterwards.
    QByteArray out(qsizetype(rows) * layout.size, '\0');
    RowLayout rest = layout; // a used row of a compressed table after its leading flag
    if (layout.compressed && !rest.fields.isEmpty())
        rest.fields.removeFirst();
    for (qint32 r = 0; r < rows && m_in.ok(); ++r) {
        char* row = out.data() + qsizetype(r) * layout.size;
        if (!layout.compressed) {
            readFields(layout, row);
            continue;
        }
        // The leading flag decides; an unused row after the first is a record of zeros.
        const bool used = flag();
        // The first row is read in full even when its flag is 0. For later rows a 0 flag means
        // that no fields follow, and reading them would take the next row's bytes.
        if (!used && r > 0)
            continue;
        row[0] = used ? 1 : 0;
        readFields(rest, row);
    }
    // Checked even for a table without rows, since the tag follows the count in that case too.
    if (!expectByte(tag))
        return false;
    if (records)
        *records = out;
    return list.add(path, out, true, librarySlot) ? true : fail();
}

// Reads one row's values in layout order and stores each at its offset. The archive carries no
// field names or offsets, so one field too many or too few misplaces everything after it.
bool FileItems::readFields(const RowLayout& layout, char* row)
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
            // A character is stored like a text of length 1: the length byte, then the character.
            at[0] = 1;
            at[1] = char(m_in.u8());
            break;
        case FieldKind::Text: {
            const QByteArray text = string();
            // A longer text is cut to the field's capacity, but all of it has been read, so the
            // next field still starts at the right byte. For T10, a text of 14 bytes stores the
            // length 10 and its first ten bytes.
            const int n = int(qMin<qsizetype>(text.size(), f.capacity));
            at[0] = char(n);
            std::memcpy(at + 1, text.constData(), size_t(n));
            break;
        }
        case FieldKind::Date:
            // Dates are texts in the archive and doubles in the row. When the parsed time stamp is
            // invalid, daysOf stores 0.
            qToLittleEndian<double>(daysOf(parse_time_stamp_text(QString::fromLatin1(string()))), at);
            break;
        case FieldKind::Number:
            qToLittleEndian<double>(parse_decimal_text(QString::fromLatin1(string())), at);
            break;
        case FieldKind::SkipFlag:
            // The value is read only to move past it; the same holds for the two kinds below.
            m_in.u8();
            break;
        case FieldKind::SkipText:
            string();
            break;
        case FieldKind::SkipInteger:
            m_in.i32();
            break;
        case FieldKind::Arrows: {
            // The arrow count was read into the row at the field's offset; each arrow is a
            // flag and three integers in arrays of kMaxArrows entries.
            const qint32 arrows = qFromLittleEndian<qint32>(at);
            // The count comes from the archive and must be tested before it is used as an index.
            // The arrays adjoin, each with exactly 100 entries: flags at 68 to 167, integers from
            // 168, 568 and 968, the last ending at 1368. Arrow 101 would put its flag on the first
            // integer of the next array. The integer holding the count has to stand before this
            // field in the layout.
            if (arrows < 0 || arrows > kMaxArrows)
                return fail();
            for (int k = 1; k <= arrows && m_in.ok(); ++k) {
                row[67 + k] = flag() ? 1 : 0;
                for (int base : { 164, 564, 964 })
                    qToLittleEndian<qint32>(m_in.i32(), row + base + 4 * k);
            }
            break;
        }
        }
    }
    return m_in.ok();
}

// Picks the row layout by list type and version and writes the page's list files. v() is the minor
// version times 100 plus the patch: 1.1.3 gives 103, 1.1.9 gives 109 and 1.2.10 gives 210. The
// layout names spell the version out instead, so list15_103 is the form of 1.0.3 and serves values
// up to 102, while list15_113 starts at the value 103.
bool read_archive_list_page(FileItems& items, int page, qint32 type)
{
    const Layouts& l = layouts();
    const int v = items.v();
    const bool v1210 = v >= 210;
    const QString prefix = QStringLiteral("Data/P") + QString::number(page);
    const QString cache = QStringLiteral(".qlp21");
    const auto one
        = [&](const RowLayout& layout) { return items.table(prefix + cache, layout, kListEndTag); };
    // The A table precedes the B table in the archive, and B is not read when A fails. Page 5 gets
    // "Data/P5A.qlp21" and "Data/P5B.qlp21".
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
        // From 1.2.9 on an integer before the rows tells whether one table or two follow. Older
        // archives have no such integer and go straight to the two tables, so reading it there
        // would swallow the row count of the first.
        if (v >= 209) {
            const qint32 subKind = items.in().i32();
            if (subKind == kArchiveList12OneTable)
                return one(l.list12One);
            if (subKind != kArchiveList12TwoTables)
                return items.fail();
        }
        return two(l.list12A, l.list12B);
    case 13:
        return one(v <= 108 ? l.list13_103 : v1210 ? l.list13_1210 : l.list13_119);
    case 14:
        return one(l.list14);
    case 15:
        return one(v <= 102 ? l.list15_103 : v1210 ? l.list15_1210 : l.list15_113);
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
        // Only the A part consists of rows to convert. The B part is a file taken over unchanged,
        // closed by the same tag as a table.
        if (!items.table(
                prefix + QStringLiteral("A") + cache, v1210 ? l.list73A_1210 : l.list73A, kListEndTag)
            || !items.embedded(prefix + QStringLiteral("B") + cache, kListEndTag))
            return false;
        // The table of pages of 1.2.0 to 1.2.8 is generated anew by the next open.
        if (v >= 200 && v <= 208) {
            // The list never grows past kRestoredListPagesMax: with 1000 pages noted, the next one
            // replaces the last.
            if (items.listPages.size() >= kRestoredListPagesMax)
                items.listPages.last() = page;
            else
                items.listPages.append(page);
        }
        return true;
    case 74:
        if (v <= 102)
            return items.ok(); // the list came with 1.1.3
        return one(v1210 ? l.list74_1210 : l.list74);
    default:
        // A type without a list has no data here, so nothing is read. Returning ok() rather than
        // true still passes on a fault from an earlier read.
        return items.ok();
    }
}

// The same row layout serves every version, and only the closing tag differs from that of a list
// table.
bool read_archive_undo_file(FileItems& items, int page)
{
    return items.table(QStringLiteral("Data/P%1.qlp20").arg(page), layouts().undo, kUndoEndTag);
}

// Reads a library as two files: the converted records under the library's name, then the embedded
// bytes under the same name with "00" appended. The slot goes to the record file only.
bool read_archive_library(FileItems& items, const QString& base, qint32 slot)
{
    const Layouts& l = layouts();
    const int v = items.v();
    // By version these are: up to 1.1.4, 1.1.5 alone, 1.1.6 to 1.2.7, and 1.2.8 onwards. The rows
    // carry no mark of their form, so these limits alone decide how they are read.
    const RowLayout& form = v <= 104 ? l.library616
        : v == 105                   ? l.library624
        : v <= 207                   ? l.library624b
                                     : l.library632;
    return items.table(base + libraryExtension, form, kLibraryRecordsEnd, slot)
        && items.embedded(base + libraryExtension + QStringLiteral("00"), kLibraryBytesTag);
}

// Checks the layouts of this file and those passed in `more` by marking the bytes that each field
// claims. It reads no archive, so it can run at any time.
QStringList row_layout_faults(const QList<std::pair<QString, const RowLayout*>>& more)
{
    const Layouts& l = layouts();
    // The list is kept by hand: a layout added to Layouts is checked only once it is entered here
    // as well.
    QList<std::pair<QString, const RowLayout*>> all = { { "undo", &l.undo }, { "10", &l.list10 },
        { "11", &l.list11 }, { "12A", &l.list12A }, { "12B", &l.list12B }, { "12 one", &l.list12One },
        { "13 103", &l.list13_103 }, { "13 119", &l.list13_119 }, { "13 1210", &l.list13_1210 },
        { "14", &l.list14 }, { "15 103", &l.list15_103 }, { "15 113", &l.list15_113 },
        { "15 1210", &l.list15_1210 }, { "17A", &l.list17A }, { "17A 1210", &l.list17A_1210 },
        { "17B", &l.list17B }, { "17B 1210", &l.list17B_1210 }, { "18", &l.list18 }, { "19", &l.list19 },
        { "19 1210", &l.list19_1210 }, { "70", &l.list70 }, { "70 1210", &l.list70_1210 },
        { "71B", &l.list71B }, { "72B", &l.list72B }, { "73A", &l.list73A }, { "73A 1210", &l.list73A_1210 },
        { "74", &l.list74 }, { "74 1210", &l.list74_1210 }, { "library 616", &l.library616 },
        { "library 624", &l.library624 }, { "library 624b", &l.library624b },
        { "library 632", &l.library632 } };
    all += more;
    QStringList faults;
    for (const auto& [what, layout] : all) {
        QByteArray used(layout->size, '\0');
        for (const RowField& f : layout->fields) {
            // Skip and arrows fields end where they begin and claim nothing, so an arrows field
            // can share the offset of its count without being reported.
            const int end = f.offset + fieldBytes(f);
            if (f.offset < 0 || end > layout->size) {
                faults << QStringLiteral("%1: field at %2 outside the row").arg(what).arg(f.offset);
                // A field outside the row must not reach the marking loop, which would index past
                // the end of `used`.
                continue;
            }
            // Overlaps are reported byte by byte, so two fields that share five bytes give five
            // entries.
            for (int b = f.offset; b < end; ++b) {
                if (used[b])
                    faults << QStringLiteral("%1: fields overlap at %2").arg(what).arg(b);
                used[b] = 1;
            }
        }
    }
    return faults;
}
