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
