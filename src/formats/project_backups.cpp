// Rotating backups of the project file and the replacement of the file through a temporary one.
#include "formats/project_backups.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>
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
// that it stays the project file until the new one has replaced it.
bool keepPreviousFile(const QString& projectFile, const QString& keptName)
{
    QFile::remove(keptName);
    const QByteArray from = QFile::encodeName(projectFile);
    const QByteArray to = QFile::encodeName(keptName);
    if (::link(from.constData(), to.constData()) == 0)
        return true;
    // File systems without hard links: a copy serves as well.
    return QFile::copy(projectFile, keptName);
}

} // namespace

bool replaceProjectFileWithBackup(
    const QString& projectFile, const QByteArray& image, qint32 counter, qint32 keep)
{
    QSaveFile file(projectFile);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(image) != image.size() || !file.flush() || ::fsync(file.handle()) != 0) {
        file.cancelWriting();
        return false;
    }

    const QString backup = projectBackupPath(projectFile, counter);
    const QString keptName = backup + QStringLiteral(".part");
    const bool hasPrevious = QFileInfo::exists(projectFile);
    if (hasPrevious && !keepPreviousFile(projectFile, keptName)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (hasPrevious)
            QFile::remove(keptName);
        return false;
    }

    // The new project file is in place; only now are the backups changed.
    if (qint64(counter) >= qint64(keep))
        QFile::remove(projectBackupPath(projectFile, qint64(counter) - qint64(keep)));
    if (hasPrevious) {
        const QByteArray from = QFile::encodeName(keptName);
        const QByteArray to = QFile::encodeName(backup);
        if (std::rename(from.constData(), to.constData()) != 0)
            QFile::remove(keptName);
    }
    return true;
}
