// The files of a typed-file project packed into one fuzz input: entries of a selector byte, a
// 16-bit length and the file's bytes. The selector picks the file from kFuzzV1Files.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Below the project folder; the project is named "Old".
inline const QStringList kFuzzV1Files = {
    QStringLiteral("Old.qlp"),
    QStringLiteral("Old.qlp00"),
    QStringLiteral("Old.qlp01"),
    QStringLiteral("Old.qlp02"),
    QStringLiteral("Old.qlp03"),
    QStringLiteral("Old.qlp04"),
    QStringLiteral("Old.qlp05"),
    QStringLiteral("Old.qlp06"),
    QStringLiteral("Old.qlp07"),
    QStringLiteral("Old.qlp08"),
    QStringLiteral("Old.qlp09"),
    QStringLiteral("Old.qlp12"),
    QStringLiteral("Old.qlp13"),
    QStringLiteral("Old.qlp14"),
    QStringLiteral("Old.qlp15"),
    QStringLiteral("Old.qlp16"),
    QStringLiteral("Old.qlp17"),
    QStringLiteral("Old.qlp18"),
    QStringLiteral("Old.qlp19"),
    QStringLiteral("Old.qlp23"),
    QStringLiteral("Old.qlp24"),
    QStringLiteral("Data/P1.qlp10"),
    QStringLiteral("Data/P1.qlp11"),
    QStringLiteral("Data/P2.qlp05"),
    QStringLiteral("Data/P3.qlp21"),
    QStringLiteral("Data/P4.qlp10"),
    QStringLiteral("Data/P4.qlp11"),
};
