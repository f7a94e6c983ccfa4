// The project lock file: a five-line UTF-8 text in the project's "Data" folder that tells other
// installations who holds the project open and since when; and the identity of this
// installation that its first line carries.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The completion mark of the lock's fifth line; a lock without it is no lock.
inline const QString kLockCompleteMark = QStringLiteral("678910");
inline const QString kLockFileExtension = QStringLiteral(".qlp22");

// The identity of this installation: a UUID kept in the file `installation.id` of the user's
// configuration folder, created on first use. Stable across restarts, different between
// installations. When the file can neither be read nor written, an identity made for this
// run is used.
QString installationIdentity();
// Where the identity is kept; an empty path restores the default folder (tests point it into
// their own folder). Forgets the identity read so far.
void setInstallationIdentityFile(const QString& path);

// folder + "Data/" + name + ".qlp22".
QString projectLockFilePath(const QString& folder, const QString& name);

// The five lines of a lock written by this installation now.
QByteArray make_lock_file_text(const QDateTime& now);
// Up to five lines of a lock file's text; missing lines are empty.
QStringList read_lock_file_lines(const QByteArray& bytes);

// Writes the lock of the open project (nuBibliotek, nuProjekt) as one complete file; true only
// when the lock is on disk afterwards.
bool write_lock_file();
// True when the open of the project whose lock is at `path` may go on: no lock, an incomplete
// lock, or this installation's own lock with no second instance running. Another
// installation's lock shows error 47 and gives false; this installation's lock while a second
// instance runs asks question 68 and gives true only for yes.
bool check_lock_file(const QString& path);
// Deletes the open project's lock when it names this installation. Nothing when no project is
// open, and another installation's lock stays where it is.
void remove_lock_file();
