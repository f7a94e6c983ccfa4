// The running program's version (the CMake project's VERSION).
#pragma once

#include <QString>
#include <QtGlobal>

inline constexpr qint32 kQueltVersionMajor = 2;
inline constexpr qint32 kQueltVersionMinor = 3;
inline constexpr qint32 kQueltVersionBuild = 2;

// "2.3.2".
inline QString programVersionText()
{
    return QStringLiteral("%1.%2.%3").arg(kQueltVersionMajor).arg(kQueltVersionMinor).arg(kQueltVersionBuild);
}
