// Writes a small spreadsheet file of the BIFF8 kind: one worksheet whose cells are texts (kept
// in the shared string table) or numbers, inside a compound file of 512-byte sectors. The
// workbook stream is padded to 4096 bytes so that it lives in ordinary sectors.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <QtEndian>
#include <cstring>

namespace xls_bytes
{

// Builds the bytes of the workbook in memory, low byte first. The small writers append fixed-width
// numbers, and record() frames a body with its type and length. workbookStream() strings such
// records into a globals part followed by the sheet part, and workbook() wraps that stream in
// header, allocation table and directory. Positions tie the parts together: the globals hold the
// sheet's byte offset, the cells hold indexes into the string table, and the directory and
// allocation table hold sector numbers, so a change of order or size must be carried into them.
inline void u16(QByteArray& b, quint16 v)
{
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}
inline void u32(QByteArray& b, quint32 v)
{
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}
// The length field has 16 bits and leaves out the four bytes of type and length, so a body may
// hold at most 65535 bytes; longer ones are not split.
inline void record(QByteArray& b, quint16 type, const QByteArray& body)
{
    u16(b, type);
    u16(b, quint16(body.size()));
    b.append(body);
}
inline QByteArray bof(quint16 kind)
{
    QByteArray r;
    u16(r, 0x0600);
    u16(r, kind);
    u16(r, 0x0DBB);
    u16(r, 0x07CC);
    u32(r, 0);
    u32(r, 6);
    return r;
}

// The workbook stream of one sheet "Sheet1": a cell holding a QString becomes a text, a number
// a floating-point value, an invalid QVariant an empty cell.
inline QByteArray workbookStream(const QList<QList<QVariant>>& rows)
{
    QStringList strings;
    // The sheet is built before the globals because walking its cells fills `strings`, which the
    // string table in the globals needs complete.
    QByteArray sheet;
    int columns = 0;
    for (const auto& row : rows)
        columns = std::max(columns, int(row.size()));
    record(sheet, 0x0809, bof(0x0010));
    QByteArray dim;
    u32(dim, 0);
    // Both bounds are one past the last used index: two rows, the widest of three cells, give 2
    // and 3.
    u32(dim, quint32(rows.size()));
    u16(dim, 0);
    u16(dim, quint16(columns));
    u16(dim, 0);
    record(sheet, 0x0200, dim);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            const QVariant& v = rows[r][c];
            QByteArray cell;
            u16(cell, quint16(r));
            u16(cell, quint16(c));
            u16(cell, 0);
            if (v.typeId() == QMetaType::QString) {
                // The index is taken before the text is appended, so the first text gets 0. Equal
                // texts are not merged, which is why the table's two counts below are the same.
                u32(cell, quint32(strings.size()));
                strings << v.toString();
                record(sheet, 0x00FD, cell);
            } else if (v.isValid()) {
                const double d = v.toDouble();
                char bytes[8];
                std::memcpy(bytes, &d, 8);
                cell.append(bytes, 8);
                record(sheet, 0x0203, cell);
            }
        }
    }
    record(sheet, 0x000A, {});

    QByteArray sst;
    u32(sst, quint32(strings.size()));
    u32(sst, quint32(strings.size()));
    for (const QString& s : strings) {
        // Counts UTF-16 units, not bytes.
        u16(sst, quint16(s.size()));
        sst.append(char(1)); // UTF-16 characters
        for (QChar ch : s)
            u16(sst, ch.unicode());
    }
    const QByteArray name = QByteArrayLiteral("Sheet1");
    QByteArray globals;
    record(globals, 0x0809, bof(0x0005));
    QByteArray codepage;
    u16(codepage, 1200);
    record(globals, 0x0042, codepage);
    const int boundSheetAt = globals.size();
    QByteArray bound;
    u32(bound, 0); // the sheet's offset, set below
    u16(bound, 0);
    bound.append(char(name.size()));
    bound.append(char(0));
    bound.append(name);
    record(globals, 0x0085, bound);
    record(globals, 0x00FC, sst);
    record(globals, 0x000A, {});
    const quint32 sheetAt = quint32(globals.size());
    // The offset is known only once the globals are complete, as the sheet follows them directly.
    // The 4 skips the record's type and length to reach the first field of its body.
    qToLittleEndian(sheetAt, globals.data() + boundSheetAt + 4);
    QByteArray stream = globals + sheet;
    if (stream.size() < 4096)
        stream.append(QByteArray(4096 - stream.size(), '\0'));
    return stream;
}

inline QByteArray directoryEntry(const QString& name, quint8 type, quint32 child, quint32 start, quint32 size)
{
    QByteArray e(128, '\0');
    for (int i = 0; i < name.size(); ++i)
        qToLittleEndian(quint16(name[i].unicode()), e.data() + 2 * i);
    // The length is in bytes and includes the terminating zero: "Workbook" gives 2 * (8 + 1) = 18.
    // The name field ends at byte 64, so a name may have at most 31 characters.
    qToLittleEndian(quint16(name.isEmpty() ? 0 : 2 * (name.size() + 1)), e.data() + 64);
    e[66] = char(type);
    e[67] = char(1); // black
    qToLittleEndian(quint32(0xFFFFFFFF), e.data() + 68);
    qToLittleEndian(quint32(0xFFFFFFFF), e.data() + 72);
    qToLittleEndian(child, e.data() + 76);
    qToLittleEndian(start, e.data() + 116);
    qToLittleEndian(size, e.data() + 120);
    return e;
}

// The whole file.
inline QByteArray workbook(const QList<QList<QVariant>>& rows)
{
    QByteArray stream = workbookStream(rows);
    // The outer remainder keeps a full last sector from gaining an empty one: 5000 bytes get 120
    // more, 4096 get none.
    stream.append(QByteArray((512 - stream.size() % 512) % 512, '\0'));
    const quint32 streamSectors = quint32(stream.size() / 512);
    // Sector 0 starts right after the header, so a stream of 8 sectors takes 0 to 7, the table 8
    // and the directory 9.
    const quint32 fatSector = streamSectors;
    const quint32 dirSector = streamSectors + 1;
    QByteArray header(512, '\0');
    const unsigned char magic[8] = { 0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1 };
    std::memcpy(header.data(), magic, 8);
    qToLittleEndian(quint16(0x003E), header.data() + 24);
    qToLittleEndian(quint16(3), header.data() + 26);
    qToLittleEndian(quint16(0xFFFE), header.data() + 28);
    qToLittleEndian(quint16(9), header.data() + 30);
    qToLittleEndian(quint16(6), header.data() + 32);
    qToLittleEndian(quint32(1), header.data() + 44); // FAT sectors
    qToLittleEndian(dirSector, header.data() + 48);
    qToLittleEndian(quint32(4096), header.data() + 56);
    qToLittleEndian(quint32(0xFFFFFFFE), header.data() + 60);
    qToLittleEndian(quint32(0xFFFFFFFE), header.data() + 68);
    qToLittleEndian(fatSector, header.data() + 76);
    for (int i = 1; i < 109; ++i)
        qToLittleEndian(quint32(0xFFFFFFFF), header.data() + 76 + 4 * i);
    // One sector holds 128 entries, and two go to the table and the directory, so the stream may
    // fill at most 126 sectors. Entries left at 0xFFFFFFFF are free.
    QByteArray fat(512, char(0xFF));
    // Each entry names the next sector of the stream, and the last one ends the chain.
    for (quint32 s = 0; s < streamSectors; ++s)
        qToLittleEndian(s + 1 == streamSectors ? quint32(0xFFFFFFFE) : s + 1, fat.data() + 4 * s);
    qToLittleEndian(quint32(0xFFFFFFFD), fat.data() + 4 * fatSector);
    qToLittleEndian(quint32(0xFFFFFFFE), fat.data() + 4 * dirSector);
    // The root's child 1 is the position of the "Workbook" entry; two empty entries fill up the
    // 512-byte sector.
    QByteArray dir = directoryEntry(QStringLiteral("Root Entry"), 5, 1, 0xFFFFFFFE, 0)
        + directoryEntry(QStringLiteral("Workbook"), 2, 0xFFFFFFFF, 0, quint32(stream.size()))
        + directoryEntry(QString(), 0, 0xFFFFFFFF, 0, 0) + directoryEntry(QString(), 0, 0xFFFFFFFF, 0, 0);
    return header + stream + fat + dir;
}

} // namespace xls_bytes
