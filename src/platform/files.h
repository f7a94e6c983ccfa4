// File operations the formats rely on: atomic replace, copy, rename that never replaces.
#pragma once

#include <QByteArray>
#include <QString>

// Writes `bytes` to a temporary file in the folder of `path`, flushes it to disk and renames
// it over `path`. On any failure `path` keeps what it held before and false is returned.
bool writeFileAtomically(const QString& path, const QByteArray& bytes);

// Copies a file, replacing the target atomically; false when the source cannot be read.
bool copyFileAtomically(const QString& source, const QString& target);

// Renames `source` to `target` only when `target` does not exist.
bool renameNoReplace(const QString& source, const QString& target);
