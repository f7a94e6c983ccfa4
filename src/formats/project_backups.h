// Replacing a project file with a new image while keeping the previous files as numbered,
// rotating backups in the project's "Backup" folder.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

struct FileFailure;

// The name a previous project file has in the "Backup" folder while a save is under way.
inline const QString kKeptBackupSuffix = QStringLiteral(".part");

// The backup numbered `number` of the project file `projectFile`: the project's "Backup"
// folder, the project file's name, "~" and the number in decimal. Where that name with
// kKeptBackupSuffix would not fit the file system (a project name of some 240 characters),
// the project file's name is cut and marked with 8 hexadecimal digits of a hash of the whole
// name, so that the names of two projects that begin alike stay apart.
QString projectBackupPath(const QString& projectFile, qint64 number);
// The number of the backup named `entry` (a name in the "Backup" folder) of the project file
// named `projectFileName`; -1 when `entry` is no backup of it.
qint64 projectBackupNumber(const QString& entry, const QString& projectFileName);

// Writes `image` as the new `projectFile`. The image is written completely to a temporary
// file next to the project file first; only then is the previous project file kept under the
// name of backup number `counter` with kKeptBackupSuffix, the temporary file renamed over the
// project file, every backup numbered `counter - keep` or lower deleted (when keep > 0) and
// the kept file given its number. When any step before that rename fails (temporary file not
// writable, no "Backup" folder, ...) the result is false, `failure` (when given) names the
// file and the system's reason, and the project file and every backup are as they were. The
// first save of a project makes no backup. A project file that is a symbolic link is replaced
// by the new file; its backup holds the bytes the link showed. `beforeEachStep`, when given,
// is called before each step that changes a file or a folder (tests stop the save there).
bool replaceProjectFileWithBackup(const QString& projectFile, const QByteArray& image, qint32 counter,
    qint32 keep, FileFailure* failure = nullptr, const std::function<void()>& beforeEachStep = {});

// Moves the temporary file `temporary` of an unfinished save of `projectFile` into the
// "Backup" folder, where no save and no rotation removes it: backup number `number` (or the
// first higher number free) with the suffix ".kept". The new path, or empty with `failure`
// set when the file could not be moved.
QString keepUnfinishedSaveAsBackup(
    const QString& projectFile, const QString& temporary, qint64 number, FileFailure* failure = nullptr);

// The temporary files of the project file `name` in the project folder `folder` (ending with
// "/") that are not older than the project file (the clock of file times may not move between
// two quick writes): a save killed before giving its new file the project file's name left
// them, whole or cut short. remove_unfinished_save_files removes them; the caller settles
// them first.
QStringList unfinished_project_files_newer_than_project(const QString& folder, const QString& name);

// Clears up what writes that never finished (a program killed in the middle of a save) left in
// the project folder `folder` (ending with "/") of the project `name`: the temporary files of
// the project file (but those in `spared`) and of the files in "Data" and "Backup" go. A
// previous project file kept in "Backup" that never got its backup number gets it now when no
// backup holds that number: the save had already removed the oldest backup, so the kept file
// may be the only one left.
void remove_unfinished_save_files(const QString& folder, const QString& name, const QStringList& spared = {});
