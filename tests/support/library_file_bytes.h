// Library files built byte by byte for tests: little-endian integers and the head of a library
// container with its version and stamp.
#pragma once

#include "platform/byte_stream.h"

#include <QByteArray>
#include <initializer_list>

inline constexpr qint32 kLibraryContainerMagic = 1745619922; // third integer of a container

inline QByteArray libraryInts(std::initializer_list<qint32> values)
{
    ByteWriter out;
    for (qint32 v : values)
        out.writeI32(v);
    return out.data();
}

// Two integers, the magic number, the version (major, minor, build), four reserved integers
// and the library's stamp.
inline QByteArray libraryContainerHead(qint32 major, qint32 minor, qint32 build, qint32 stamp)
{
    return libraryInts({ 7, 12, kLibraryContainerMagic, major, minor, build, 0, 0, 0, 0, stamp });
}
