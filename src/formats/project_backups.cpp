// Rotating backups of the project file and the replacement of the file through a temporary one.
#include "formats/project_backups.h"

#include "platform/files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <unistd.h>

namespace
{

// The longest file name, in bytes, of the file systems the program writes to.
constexpr qsizetype kMaxNameBytes = NAME_MAX;
// The room a cut backup name leaves for its number: any qint64 in decimal, its sign included.
constexpr qsizetype kMaxNumberChars = 20;
// Hexadecimal digits of the hash that marks a cut backup name.
constexpr qsizetype kNameHashDigits = 8;
// The suffix of the new file of an unfinished save kept as a backup; as long as
// kKeptBackupSuffix, so that a backup name that takes one takes the other.
const QString kUnfinishedSaveSuffix = QStringLiteral(".kept");

qsizetype nameBytes(const QString& name)
{
    return QFile::encodeName(name).size();
}

// As much of `text` as fits in `bytes` bytes of the file system's encoding, never cutting a
// UTF-8 sequence.
QString cutToBytes(const QString& text, qsizetype bytes)
{
    const QByteArray encoded = QFile::encodeName(text);
    if (encoded.size() <= bytes)
        return text;
    qsizetype end = bytes;
    while (end > 0 && (quint8(encoded.at(end)) & 0xC0) == 0x80)
        --end;
    return QFile::decodeName(encoded.left(end));
}

// How the backups of a project file too long for its backup names begin: as much of the name
// as leaves room for the rest, "~" and a hash of the whole name.
QString cutBackupStem(const QString& projectFileName)
{
    const QByteArray hash
        = QCryptographicHash::hash(QFile::encodeName(projectFileName), QCryptographicHash::Sha256)
              .toHex()
              .left(kNameHashDigits);
    const qsizetype room
        = kMaxNameBytes - kKeptBackupSuffix.size() - 1 - kMaxNumberChars - 1 - kNameHashDigits;
    return cutToBytes(projectFileName, room) + QLatin1Char('~') + QLatin1String(hash);
}

// The name of backup `number` in the "Backup" folder: the whole name where it fits with
// kKeptBackupSuffix, so that the names of shorter projects stay as they always were.
QString backupFileName(const QString& projectFileName, qint64 number)
{
    const QString whole = projectFileName + QLatin1Char('~') + QString::number(number);
    if (nameBytes(whole + kKeptBackupSuffix) <= kMaxNameBytes)
        return whole;
    return cutBackupStem(projectFileName) + QLatin1Char('~') + QString::number(number);
}

} // namespace

QString projectBackupPath(const QString& projectFile, qint64 number)
{
    const QFileInfo info(projectFile);
    return info.path() + QStringLiteral("/Backup/") + backupFileName(info.fileName(), number);
}

qint64 projectBackupNumber(const QString& entry, const QString& projectFileName)
{
    const qsizetype tilde = entry.lastIndexOf(QLatin1Char('~'));
    const QStringView digits = QStringView(entry).mid(tilde + 1);
    if (tilde < 0 || digits.isEmpty() || digits.size() > 18)
        return -1;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    }
    const qint64 number = digits.toLongLong();
    // Only the name the save gives that number: no leading zeros, the cut form only where the
    // whole name does not fit.
    return backupFileName(projectFileName, number) == entry ? number : -1;
}

namespace
{

// Gives the current project file a second name in the "Backup" folder without moving it, so
// that it stays the project file until the new one has replaced it. A project file that is a
// link is kept by its bytes: a second name of the link would show whatever the link points to
// later, not the project as it was.
bool keepPreviousFile(
    const QString& projectFile, const QString& keptName, int& error, const std::function<void()>& step)
{
    step();
    removeFile(keptName);
    if (!isSymbolicLink(projectFile)) {
        step();
        if (linkFile(projectFile, keptName, &error))
            return true;
        // File systems without hard links: a copy serves as well; anything else is the reason.
        if (error != EPERM && error != EXDEV && error != EMLINK && error != ENOSYS && error != EOPNOTSUPP)
            return false;
    }
    step();
    return copyFileNoReplace(projectFile, keptName, &error);
}

// Removes every backup of `projectFile` numbered `last` or lower.
void removeBackupsUpTo(const QString& projectFile, qint64 last, const std::function<void()>& step)
{
    const QFileInfo info(projectFile);
    const QDir backups(info.path() + QStringLiteral("/Backup"));
    for (const QString& entry : backups.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const qint64 number = projectBackupNumber(entry, info.fileName());
        if (number >= 0 && number <= last) {
            step();
            removeFile(backups.filePath(entry));
        }
    }
}

bool failed(FileFailure* failure, const QString& path, int code)
{
    if (failure)
        *failure = { path, code };
    return false;
}

} // namespace

bool replaceProjectFileWithBackup(const QString& projectFile, const QByteArray& image, qint32 counter,
    qint32 keep, FileFailure* failure, const std::function<void()>& beforeEachStep)
{
    const std::function<void()> step = beforeEachStep ? beforeEachStep : std::function<void()>([] {});
    FileReplacement file(projectFile);
    // Written in two halves: a save stopped between them leaves a temporary file cut short,
    // which the next open must tell from a whole one.
    const qsizetype half = image.size() / 2;
    step();
    bool written = file.open();
    if (written) {
        step();
        written = file.append(image.constData(), half);
    }
    if (written) {
        step();
        written = file.append(image.constData() + half, image.size() - half);
    }
    if (written) {
        step();
        written = file.finish();
    }
    if (!written)
        return failed(failure, projectFile, file.error());

    const QString backup = projectBackupPath(projectFile, counter);
    const QString keptName = backup + kKeptBackupSuffix;
    const bool hasPrevious = QFileInfo::exists(projectFile) || isSymbolicLink(projectFile);
    int error = 0;
    if (hasPrevious && !keepPreviousFile(projectFile, keptName, error, step))
        return failed(failure, keptName, error);
    step();
    if (!file.commit()) {
        if (hasPrevious)
            removeFile(keptName);
        return failed(failure, projectFile, file.error());
    }

    // The new project file is in place; only now are the backups changed. Every backup beyond
    // the number kept goes, also those a stopped save or a lower number kept left.
    if (keep > 0)
        removeBackupsUpTo(projectFile, qint64(counter) - qint64(keep), step);
    if (hasPrevious) {
        step();
        // A rename between two names of one file does nothing: a backup of this number that
        // the open made of a stopped save's kept file is the same file as the kept one.
        if (!renameFile(keptName, backup) || QFileInfo::exists(keptName)) {
            step();
            removeFile(keptName);
        }
        step();
        syncFolder(QFileInfo(backup).path());
    }
    return true;
}

QString keepUnfinishedSaveAsBackup(
    const QString& projectFile, const QString& temporary, qint64 number, FileFailure* failure)
{
    QString target;
    int error = EEXIST;
    for (qint64 n = std::max<qint64>(number, 0); error == EEXIST && n < number + 1000; ++n) {
        target = projectBackupPath(projectFile, n) + kUnfinishedSaveSuffix;
        if (renameNoReplace(temporary, target)) {
            syncFolder(QFileInfo(target).path());
            return target;
        }
        error = errno;
    }
    failed(failure, target, error);
    return {};
}

QStringList unfinished_project_files_newer_than_project(const QString& folder, const QString& name)
{
    const QString projectFile = name + QStringLiteral(".qlp");
    const QFileInfo project(folder + projectFile);
    QStringList newer;
    const QDir dir(folder);
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (isUnfinishedWriteOf(entry.fileName(), projectFile) && !entry.isSymLink()
            && (!project.exists() || entry.lastModified() >= project.lastModified()))
            newer.append(entry.filePath());
    }
    return newer;
}

void remove_unfinished_save_files(const QString& folder, const QString& name, const QStringList& spared)
{
    const QString projectFile = name + QStringLiteral(".qlp");
    // A kept previous file is the name of its backup with kKeptBackupSuffix.
    const auto isKept = [&](const QString& entry) {
        return entry.endsWith(kKeptBackupSuffix)
            && projectBackupNumber(entry.chopped(kKeptBackupSuffix.size()), projectFile) >= 0;
    };
    const auto removeWhere = [](const QString& path, const std::function<bool(const QString&)>& unfinished) {
        const QDir dir(path);
        for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (unfinished(entry))
                removeFile(dir.filePath(entry));
        }
    };
    QStringList sparedNames;
    for (const QString& path : spared)
        sparedNames.append(QFileInfo(path).fileName());
    removeWhere(folder, [&](const QString& entry) {
        return isUnfinishedWriteOf(entry, projectFile) && !sparedNames.contains(entry);
    });
    removeWhere(
        folder + QStringLiteral("Data"), [](const QString& entry) { return isUnfinishedWriteName(entry); });
    const QString backups = folder + QStringLiteral("Backup");
    // The temporary files first: a kept file's copy that never finished is no kept file.
    const QString cutStem = cutBackupStem(projectFile);
    removeWhere(backups, [&](const QString& entry) {
        return !isKept(entry)
            && (isUnfinishedWriteStartingWith(entry, projectFile + QLatin1Char('~'))
                || isUnfinishedWriteStartingWith(entry, cutStem + QLatin1Char('~')));
    });
    // A kept file takes its number unless a backup has it; one beside its backup goes.
    removeWhere(backups, [&](const QString& entry) {
        if (!isKept(entry))
            return false;
        const QString keptPath = backups + QLatin1Char('/') + entry;
        if (renameNoReplace(keptPath, keptPath.chopped(kKeptBackupSuffix.size()))) {
            syncFolder(backups);
            return false;
        }
        return errno == EEXIST;
    });
}
