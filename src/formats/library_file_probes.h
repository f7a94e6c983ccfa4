// Probes of library files made before they are loaded: the identity stamp and version of a
// container file, whether a file is a library of either format, and names read straight from
// the record file of an old-format library. A short, foreign or unreadable file gives the
// neutral result; nothing is read past a file's end.
#pragma once

#include <QString>
#include <QtGlobal>

inline constexpr qint32 oldLibrary_recordSize = 632;
inline constexpr qint32 oldLibrary_marker = 9997;
inline constexpr qint32 oldLibrary_companionMarker = 9998;

// Results of symbib_check_file_version.
inline constexpr int symbibFileVersion_same = 0;
inline constexpr int symbibFileVersion_invalid = 1;
inline constexpr int symbibFileVersion_older = 2;
inline constexpr int symbibFileVersion_newer = 3;

// The 11th integer of a container file; 0 when there is none.
qint32 symbib_read_file_stamp(const QString& path);
// Mode 2: true when the file is a container library or an old-format library.
bool symbib_check_file(const QString& path, int mode);
// Integers 4 to 6 of a container file when its 3rd is the magic number; 0.0.0 otherwise.
void read_version_from_file(const QString& path, qint32& major, qint32& minor, qint32& build);
int symbib_check_file_version(
    qint32 major, qint32 minor, qint32 build, const QString& path, QString& versionText);

// The name of the id's record in an old-format record file (empty path: the project's path of
// the id's library), with the library prefix where the user shows it.
QString symbib_get_objekt_name_old(const QString& path, qint32 id);
// The name of a currency (192) record of an old-format record file; with the flag followed by
// ", " and its description.
QString valuta_get_name_old(bool flag, const QString& path, qint32 id);
