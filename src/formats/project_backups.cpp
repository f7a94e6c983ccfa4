// Rotating backups of the project file and the replacement of the file through a temporary one.
#include "formats/project_backups.h"

#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <unistd.h>

QString projectBackupPath(const QString& projectFile, qint64 number)
{
    const QFileInfo info(projectFile);
    return info.path() + QStringLiteral("/Backup/") + info.fileName() + QLatin1Char('~')
        + QString::number(number);
}

namespace
{

// Gives the current project file a second name in the "Backup" folder without moving it, so
// that it stays the project file until the new one has replaced it. A project file that is a
// link is kept by its bytes: a second name of the link would show whatever the link points to
// later, not the project as it was.
bool keepPreviousFile(const QString& projectFile, const QString& keptName, int& error)
{
    QFile::remove(keptName);
    if (!isSymbolicLink(projectFile)) {
        const QByteArray from = QFile::encodeName(projectFile);
        const QByteArray to = QFile::encodeName(keptName);
        if (::link(from.constData(), to.constData()) == 0)
            return true;
        error = errno;
        // File systems without hard links: a copy serves as well; anything else is the reason.
        if (error != EPERM && error != EXDEV && error != EMLINK && error != ENOSYS && error != EOPNOTSUPP)
            return false;
    }
    return copyFileNoReplace(projectFile, keptName, &error);
}

bool failed(FileFailure* failure, const QString& path, int code)
{
    if (failure)
        *failure = { path, code };
    return false;
}

} // namespace

bool replaceProjectFileWithBackup(
    const QString& projectFile, const QByteArray& image, qint32 counter, qint32 keep, FileFailure* failure)
{
    FileReplacement file(projectFile);
    if (!file.write(image))
        return failed(failure, projectFile, file.error());

    const QString backup = projectBackupPath(projectFile, counter);
    const QString keptName = backup + kKeptBackupSuffix;
    const bool hasPrevious = QFileInfo::exists(projectFile) || isSymbolicLink(projectFile);
    int error = 0;
    if (hasPrevious && !keepPreviousFile(projectFile, keptName, error))
        return failed(failure, keptName, error);
    if (!file.commit()) {
        if (hasPrevious)
            QFile::remove(keptName);
        return failed(failure, projectFile, file.error());
    }

    // The new project file is in place; only now are the backups changed.
    if (qint64(counter) >= qint64(keep))
        QFile::remove(projectBackupPath(projectFile, qint64(counter) - qint64(keep)));
    if (hasPrevious) {
        const QByteArray from = QFile::encodeName(keptName);
        const QByteArray to = QFile::encodeName(backup);
        if (std::rename(from.constData(), to.constData()) != 0)
            QFile::remove(keptName);
        syncFolder(QFileInfo(backup).path());
    }
    return true;
}

QStringList unfinished_project_files_newer_than_project(const QString& folder, const QString& name)
{
    const QString projectFile = name + QStringLiteral(".qlp");
    const QFileInfo project(folder + projectFile);
    QStringList newer;
    const QDir dir(folder);
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (isUnfinishedWriteOf(entry.fileName(), projectFile) && !entry.isSymLink()
            && (!project.exists() || entry.lastModified() > project.lastModified()))
            newer.append(entry.filePath());
    }
    return newer;
}

void remove_unfinished_save_files(const QString& folder, const QString& name)
{
    const QString projectFile = name + QStringLiteral(".qlp");
    // A kept previous file is "<project file>~<counter>.part".
    const QRegularExpression kept(QLatin1Char('^') + QRegularExpression::escape(projectFile)
        + QStringLiteral("~[0-9]+") + QRegularExpression::escape(kKeptBackupSuffix) + QLatin1Char('$'));
    const auto removeWhere = [](const QString& path, const std::function<bool(const QString&)>& unfinished) {
        const QDir dir(path);
        for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (unfinished(entry))
                QFile::remove(dir.filePath(entry));
        }
    };
    removeWhere(folder, [&](const QString& entry) { return isUnfinishedWriteOf(entry, projectFile); });
    removeWhere(
        folder + QStringLiteral("Data"), [](const QString& entry) { return isUnfinishedWriteName(entry); });
    const QString backups = folder + QStringLiteral("Backup");
    // The temporary files first: a kept file's copy that never finished is no kept file.
    removeWhere(backups, [&](const QString& entry) {
        return !kept.match(entry).hasMatch()
            && isUnfinishedWriteStartingWith(entry, projectFile + QLatin1Char('~'));
    });
    // A kept file takes its number unless a backup has it; one beside its backup goes.
    removeWhere(backups, [&](const QString& entry) {
        if (!kept.match(entry).hasMatch())
            return false;
        const QString keptPath = backups + QLatin1Char('/') + entry;
        if (renameNoReplace(keptPath, keptPath.chopped(kKeptBackupSuffix.size()))) {
            syncFolder(backups);
            return false;
        }
        return errno == EEXIST;
    });
}
