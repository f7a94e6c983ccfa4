// The project lock file: a five-line UTF-8 text in the project's "Data" folder that tells other
// installations who holds the project open and since when; and the identity of this
// installation and process that its first line carries.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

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

// Who holds a lock: its first line is the installation's identity, a space and the id of the
// process that wrote it. Locks of earlier versions carry the identity alone (process 0).
struct LockHolder {
    QString installation;
    qint64 process = 0;
};
LockHolder parse_lock_holder(const QString& firstLine);
// The first line of a lock written by this process.
QString own_lock_holder_line();
// Which process ids are running instances of the program; an empty probe restores the real
// one (tests stand in their own).
void setInstanceProcessProbe(std::function<bool(qint64 pid)> probe);

// folder + "Data/" + name + ".qlp22".
QString projectLockFilePath(const QString& folder, const QString& name);

// The five lines of a lock written by this installation now.
QByteArray make_lock_file_text(const QDateTime& now);
// Up to five lines of a lock file's text; missing lines are empty.
QStringList read_lock_file_lines(const QByteArray& bytes);

// Writes the lock of the open project (nuBibliotek, nuProjekt) as one complete file; true only
// when the lock is on disk afterwards (`error`, when given, gets the system's reason
// otherwise). The lock of another running instance of this installation (opened here after
// question 68) stays as it is: that instance removes it.
bool write_lock_file(int* error = nullptr);
// Whether the complete lock at `path` was written by another running instance of this
// installation.
bool lock_held_by_other_instance(const QString& path);
// Whether the project whose lock is at `path` is open elsewhere, asking nothing and taking no
// lock: a complete lock of another installation, or of this one held by another running
// process.
bool project_held_elsewhere(const QString& path);
// True when the open of the project whose lock is at `path` may go on: no lock, an incomplete
// lock, or this installation's own lock that no other running instance holds. Another
// installation's lock shows error 47 and gives false; this installation's lock held by
// another running instance (the process the lock names, or any second instance for a lock
// that names none) asks question 68, naming the project, and gives true only for yes.
bool check_lock_file(const QString& path);
// Deletes the open project's lock when this process wrote it (same installation, same process).
// Nothing when no project is open; the lock of another installation or of another instance
// stays where it is.
void remove_lock_file();
