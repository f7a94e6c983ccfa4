// The reader of project files (".qlp"): recognises the version from the header, reads files
// of versions 1.2.0 to 2.3.2 into projectSetting and the column store.
#pragma once

#include <QByteArray>
#include <QString>

class ByteReader;

// The error the open reports when the project file could not be read.
inline constexpr int kProjectReadError = 8;

// Reads the project file folder + name (the folder alone when name is empty). With
// settingsOnly only the header and the settings block are read. major, minor and build get
// the version of the header (0, 0, 0 when the file cannot be opened or carries no project
// file marker). Returns 0 when read, else error 8; after a failed read the store is empty and
// projectSetting holds the project defaults. A header without the marker (version 0.0.0)
// reads nothing and leaves the store as it was; a major version above 2 empties the store and
// reads nothing: in both cases the caller judges the version.
int read_project_file(const QString& folder, const QString& name, bool settingsOnly, qint32& major,
    qint32& minor, qint32& build);

// The same for a file already in memory.
int read_project_file_bytes(
    const QByteArray& bytes, bool settingsOnly, qint32& major, qint32& minor, qint32& build);

// The same from the reader's position 0 on (a file read as it is walked).
int read_project_file_from(ByteReader& in, bool settingsOnly, qint32& major, qint32& minor, qint32& build);
