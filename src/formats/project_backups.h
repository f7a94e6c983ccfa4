// Replacing a project file with a new image while keeping the previous files as numbered,
// rotating backups in the project's "Backup" folder.
#pragma once

#include <QByteArray>
#include <QString>

// The backup numbered `number` of the project file `projectFile`: the project's "Backup"
// folder, the project file's name, "~" and the number in decimal.
QString projectBackupPath(const QString& projectFile, qint64 number);

// Writes `image` as the new `projectFile`. The image is written completely to a temporary
// file next to the project file first; only then is the previous project file kept as backup
// number `counter`, backup number `counter - keep` deleted (when counter >= keep) and the
// temporary file renamed over the project file. When any step before that rename fails
// (temporary file not writable, no "Backup" folder, ...) the result is false and the project
// file and every backup are as they were. The first save of a project makes no backup.
bool replaceProjectFileWithBackup(
    const QString& projectFile, const QByteArray& image, qint32 counter, qint32 keep);
