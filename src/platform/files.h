// File operations the formats rely on: atomic replace, copy, rename that never replaces.
#pragma once

#include <QByteArray>
#include <QString>

// Writes `bytes` to a temporary file in the folder of `path`, flushes it to disk and renames
// it over `path`. On any failure `path` keeps what it held before and false is returned.
bool writeFileAtomically(const QString& path, const QByteArray& bytes);
// Whether writeFileAtomically could replace `path` now: the file (when it exists) is writable
// and a temporary file can be made beside it. Nothing is changed.
bool canReplaceFile(const QString& path);

// Copies a file, replacing the target atomically; false when the source cannot be read.
bool copyFileAtomically(const QString& source, const QString& target);

// Writes a file that must not exist yet: the bytes go to a temporary file in the same folder,
// flushed to disk, which then takes the name only when no file holds it. The new file gets the
// mode the user's umask gives. False, with nothing left behind, on any failure.
bool writeNewFileAtomically(const QString& target, const QByteArray& bytes);

// Renames `source` to `target` only when `target` does not exist.
bool renameNoReplace(const QString& source, const QString& target);
