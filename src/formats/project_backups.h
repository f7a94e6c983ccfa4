// Replacing a project file with a new image while keeping the previous files as numbered,
// rotating backups in the project's "Backup" folder.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct FileFailure;

// The name a previous project file has in the "Backup" folder while a save is under way.
inline const QString kKeptBackupSuffix = QStringLiteral(".part");

// The backup numbered `number` of the project file `projectFile`: the project's "Backup"
// folder, the project file's name, "~" and the number in decimal.
QString projectBackupPath(const QString& projectFile, qint64 number);

// Writes `image` as the new `projectFile`. The image is written completely to a temporary
// file next to the project file first; only then is the previous project file kept as backup
// number `counter`, backup number `counter - keep` deleted (when counter >= keep) and the
// temporary file renamed over the project file. When any step before that rename fails
// (temporary file not writable, no "Backup" folder, ...) the result is false, `failure` (when
// given) names the file and the system's reason, and the project file and every backup are as
// they were. The first save of a project makes no backup. A project file that is a symbolic
// link is replaced by the new file; its backup holds the bytes the link showed.
bool replaceProjectFileWithBackup(const QString& projectFile, const QByteArray& image, qint32 counter,
    qint32 keep, FileFailure* failure = nullptr);

// The temporary files of the project file `name` in the project folder `folder` (ending with
// "/") that are newer than the project file: a save killed after writing its new file whole
// and before giving it the project file's name left it. remove_unfinished_save_files removes
// them; the caller names them first.
QStringList unfinished_project_files_newer_than_project(const QString& folder, const QString& name);

// Clears up what writes that never finished (a program killed in the middle of a save) left in
// the project folder `folder` (ending with "/") of the project `name`: the temporary files of
// the project file and of the files in "Data" and "Backup" go. A previous project file kept in
// "Backup" that never got its backup number gets it now when no backup holds that number: the
// save had already removed the oldest backup, so the kept file may be the only one left.
void remove_unfinished_save_files(const QString& folder, const QString& name);
