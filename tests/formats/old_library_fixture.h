// Test helpers: the two files of an old-format library of a given version, built byte by byte.
#pragma once

#include "formats/library/symbib_upgrade.h"

#include <QByteArray>
#include <QtEndian>
#include <cstring>

inline void putInt(QByteArray& b, qint64 at, qint32 v)
{
    qToLittleEndian(v, b.data() + at);
}

// Record 0 (the header), record 1 and two deleted records in the record size of the version.
inline QByteArray recordFile(const symbibOldVersion& v, qint32 recordMarker = 9997)
{
    const int size = symbibUpgrade_record_size(v);
    QByteArray b(4 * size, '\0');
    putInt(b, 0, 7); // save counter
    putInt(b, 8, recordMarker);
    for (int k = 0; k < 3; ++k)
        putInt(b, 12 + 4 * k, v[size_t(k)]);
    for (int k = 0; k < 5; ++k)
        putInt(b, 24 + 4 * k, 11 + k);
    for (int k = 0; k < 3; ++k)
        putInt(b, 216 + 4 * k, 21 + k);
    const QByteArray description = "Old library \xe5";
    b[263] = char(description.size());
    std::memcpy(b.data() + 264, description.constData(), size_t(description.size()));
    const double created = 40000.5;
    std::memcpy(b.data() + 592, &created, 8);
    return b;
}

inline QByteArray byteFile(const symbibOldVersion& v, qint32 count = 0)
{
    QByteArray b(20, '\0');
    putInt(b, 0, 9998);
    for (int k = 0; k < 3; ++k)
        putInt(b, 4 + 4 * k, v[size_t(k)]);
    putInt(b, 16, count);
    return b + QByteArray(40, '\x01');
}

// The byte file of an old library: items appended little-endian; positions are offsets from its
// start.
struct OldByteFile {
    QByteArray bytes;

    qint32 pos() const { return qint32(bytes.size()); }
    OldByteFile& i32(qint32 v)
    {
        bytes.append(4, '\0');
        putInt(bytes, bytes.size() - 4, v);
        return *this;
    }
    OldByteFile& u8(quint8 v)
    {
        bytes.append(char(v));
        return *this;
    }
    OldByteFile& text(const QByteArray& t)
    {
        u8(quint8(t.size()));
        bytes.append(t);
        return *this;
    }
    OldByteFile& longText(const QByteArray& t)
    {
        i32(qint32(t.size()));
        bytes.append(t);
        return *this;
    }
    // An object's type byte and an element that carries only its type.
    OldByteFile& objectHead(qint32 typ) { return u8(quint8(typ)).u8(1).i32(typ); }
    OldByteFile& date(qint32 year, quint8 month, quint8 day)
    {
        return i32(year).u8(month).u8(day).u8(10).u8(20).u8(30);
    }
    // The head of a variant's graphics, as the old program wrote it for object r.
    OldByteFile& variantHead(qint32 r) { return u8(0).i32(r).u8(200).u8(0).u8(0).u8(2).u8(9).u8(9).u8(0).u8(0).u8(0).u8(0); }
    // Elements: a line between two points, a text with its height, angle and text.
    OldByteFile& line(qint32 typ, qint32 x1, qint32 y1, qint32 x2, qint32 y2)
    {
        return u8(2 | 4).i32(typ).i32(x1).i32(y1).i32(x2).i32(y2);
    }
    OldByteFile& textElement(qint32 typ, qint32 x, qint32 y, qint32 height, qint32 angle, const QByteArray& t)
    {
        return u8(2 | 8 | 16 | 64).i32(typ).i32(x).i32(y).i32(height).u8(4).i32(angle).text(t);
    }
    OldByteFile& end() { return u8(0); }
};

// An old record of the version's size: its type, name and description.
inline QByteArray oldRecord(const symbibOldVersion& v, qint32 typ, const QByteArray& name,
    const QByteArray& description = {})
{
    QByteArray b(symbibUpgrade_record_size(v), '\0');
    putInt(b, 228, typ);
    b[232] = char(name.size());
    std::memcpy(b.data() + 233, name.constData(), size_t(name.size()));
    b[263] = char(description.size());
    std::memcpy(b.data() + 264, description.constData(), size_t(description.size()));
    const double created = 41000.5;
    std::memcpy(b.data() + 592, &created, 8);
    return b;
}

inline QByteArray withInt(QByteArray record, qint64 at, qint32 value)
{
    putInt(record, at, value);
    return record;
}

// A picture's bytes: a PNG signature is all a stored picture is checked for.
inline QByteArray oldPictureBytes()
{
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + QByteArray("picture data");
}

// The two files of an old library of version v holding, after the four records of recordFile,
// one object of each kind the conversion reads through the byte file or the record's numbers:
//  4 page format "A4", 5 component "K-1" (page format 4 as its symbol is no symbol: none),
//  6 cable type "EKK" with one row, 7 picture "LOGO" on page format 4, 8 symbol "K" (140) with
//  variant 1, 9 layout symbol "LS" with variant 1, 10 drawing header "HEAD" on page format 4
//  with variant 1, 11 wire type "RK" with one row, 12 engraving "SIGN" with its plate drawing.
struct OldLibraryFiles {
    QByteArray records;
    QByteArray bytes;
};
inline OldLibraryFiles oldLibraryWithObjects(const symbibOldVersion& v)
{
    OldLibraryFiles files { recordFile(v), byteFile(v) };
    OldByteFile data { files.bytes };
    QByteArray& records = files.records;
    // Page sizes and lengths in 1/10 mm.
    records += withInt(withInt(oldRecord(v, 189, "A4", "Portrait"), 524, 2100), 528, 2970);

    const qint32 component = data.pos();
    data.objectHead(191).text("P-100").text("24 V").text("2 A");
    QByteArray k = oldRecord(v, 191, "K-1", "Relay");
    for (auto [at, value] : { std::pair { 16, 1250 }, { 20, 500 }, { 24, 10 }, { 28, 2500 }, { 32, 1234 },
             { 36, 20 }, { 548, component } })
        putInt(k, at, value);
    records += k;

    const qint32 cable = data.pos();
    data.objectHead(195).longText("technical data").i32(2).u8(0).u8(0).text("BN").text("BK");
    data.i32(3).text("EKK").text("2x1,5").i32(150).i32(0).u8(2).u8(0).u8(0);
    data.i32(500).i32(0).i32(1000).i32(2000).date(1999, 12, 31).i32(880).i32(0);
    QByteArray c = oldRecord(v, 195, "EKK");
    for (auto [at, value] : { std::pair { 12, 1 }, { 540, 3 }, { 544, 1 }, { 548, cable } })
        putInt(c, at, value);
    records += c;

    const QByteArray picture = oldPictureBytes();
    const qint32 pictureData = data.pos();
    data.u8(199).u8(1 | 2).i32(199).i32(7).i32(0);
    data.bytes += picture;
    QByteArray p = oldRecord(v, 199, "LOGO", "Company logo");
    for (auto [at, value] : { std::pair { 16, 500 }, { 20, 300 }, { 24, 4 }, { 540, qint32(picture.size()) },
             { 544, 3 }, { 548, pictureData } })
        putInt(p, at, value);
    records += p;

    const qint32 symbol = data.pos();
    data.variantHead(8).line(1, -30, 0, 30, 0).textElement(133, -100, 0, 25, 80, "-K").end();
    QByteArray s = oldRecord(v, 140, "K", "Relay coil");
    for (auto [at, value] : { std::pair { 524, 200 }, { 528, 200 }, { 532, 25 }, { 540, 100 }, { 544, 100 },
             { 548, symbol } })
        putInt(s, at, value);
    records += s;

    const qint32 layout = data.pos();
    data.variantHead(9).line(200, 10, 10, 0, 0).line(2, 0, 0, 450, 700).end();
    records += withInt(withInt(withInt(oldRecord(v, 200, "LS", "Contactor outline"), 524, 450), 528, 700), 548,
        layout);

    const qint32 head = data.pos();
    data.variantHead(10).line(1, 0, 0, 2970, 0).textElement(800, 50, 50, 35, 0, "Title").end();
    QByteArray h = oldRecord(v, 198, "HEAD", "Frame");
    for (auto [at, value] : { std::pair { 4, 1 }, { 8, 100 }, { 12, 50 }, { 220, 4 }, { 524, 2970 },
             { 528, 2100 }, { 548, head } })
        putInt(h, at, value);
    records += h;

    const qint32 wire = data.pos();
    data.objectHead(197).longText("wire data");
    data.i32(4).i32(150).i32(0).text("RK").text("BK").text("1,5").i32(100).i32(0).i32(10).i32(20);
    data.date(2001, 2, 3).i32(0).i32(0);
    records += withInt(withInt(oldRecord(v, 197, "RK"), 12, 1), 548, wire);

    const qint32 plate = data.pos();
    data.variantHead(12).textElement(146, 0, 0, 50, 0, "MAIN SWITCH").end();
    QByteArray e = oldRecord(v, 194, "SIGN", "Main switch");
    for (auto [at, value] : { std::pair { 4, 600 }, { 8, 200 }, { 524, 700 }, { 528, 300 }, { 548, plate } })
        putInt(e, at, value);
    records += e;
    files.bytes = data.bytes;
    return files;
}
