// The upgrade of libraries of the old two-file format (versions 1.x): a record file of fixed-size
// records and a byte file named after it with "00" appended. A chain of steps brings the pair from
// one old version to the next, up to 1.2.8, and the last step converts it into a current
// container under the same name, keeping the old pair under a backup name.
//
// Every step replaces a file only through a temporary file renamed over it, and stamps the
// record file before the byte file; a run that stops between the two is recognised next time
// (the record file one step ahead of the byte file) and finishes the stamp, so an interrupted
// upgrade can always be run again and ends where an uninterrupted one ends.
#pragma once

#include <QDateTime>
#include <QString>
#include <array>
#include <functional>

using symbibOldVersion = std::array<qint32, 3>; // major, minor, build

// Record sizes of the old versions.
int symbibUpgrade_record_size(const symbibOldVersion& version);

// The version the step that applies to `version` leads to; the version itself when no step
// applies. {2, 3, 2} for the conversion.
symbibOldVersion symbibUpgrade_next_version(const symbibOldVersion& version);

// Writes a version into both files (record file: 32-bit values 3 to 5; byte file: 1 to 3).
bool symbibUpgrade_set_version(const QString& path, const symbibOldVersion& version);

// Runs every step that applies, in order; true when the library needed nothing (a current
// container, or an old version no step applies to) or was converted. `now` dates the container
// and names the backups.
bool symbibUpgrade_run(const QString& path, const QDateTime& now = QDateTime::currentDateTime());

// The converted library's backup names: folder + name + " Backup " + time stamp + ".qld", and
// that followed by "00".
QString symbibUpgrade_backup_path(const QString& path, const QDateTime& now);

// Tests: called before each file is replaced or moved, with a name of the point; returning true
// makes the upgrade stop there as if the program had been ended.
void symbibUpgrade_set_interruption(std::function<bool(const QString& point)> interrupt);
