// Program folder resolution.
#include "platform/program_folder.h"

#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace
{

// Adds a slash only when the path lacks one, so "/srv/q" becomes "/srv/q/" while the root "/"
// stays as it is; an empty path would become "/".
QString withSlash(QString path)
{
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

} // namespace

// Works in two passes, folders first and then files. One failed folder or copy does not end the
// work: the rest is still attempted and the result is false. Only a user folder that cannot be
// made stops it at once.
bool seedProgramFolder(const QString& shippedFolder, const QString& userFolder)
{
    const QDir source(shippedFolder);
    if (!QDir().mkpath(userFolder))
        return false;
    bool ok = true;
    // Folders are made even when they hold no file yet: a project's Data and Bitmap folders
    // must be there for it to open.
    QDirIterator folders(shippedFolder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    // The call stands before "&& ok" so that it still runs after an earlier failure; the other way
    // round, the first failure would skip the remaining folders.
    while (folders.hasNext())
        ok = QDir(userFolder).mkpath(source.relativeFilePath(folders.next())) && ok;
    QDirIterator it(shippedFolder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // Both conditions must hold: an executable file with a suffix, such as "run.sh", is still
        // copied.
        const QFileInfo info(file);
        // The executable itself and build leftovers are not run-time files.
        if (info.isExecutable() && info.suffix().isEmpty())
            continue;
        // The path below the shipped folder is kept: "Font/a.ttf" there becomes "Font/a.ttf" below
        // the user folder.
        const QString relative = source.relativeFilePath(file);
        const QString target = QDir(userFolder).filePath(relative);
        if (QFileInfo::exists(target))
            continue;
        QDir().mkpath(QFileInfo(target).absolutePath());
        ok = copyFileAtomically(file, target) && ok;
    }
    return ok;
}

QString resolveProgramFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("QUELT_PROGRAM_FOLDER");
    // A relative value is resolved against the current directory. This folder is neither checked
    // nor seeded, and an empty variable counts as unset.
    if (!fromEnvironment.isEmpty())
        return withSlash(QDir(fromEnvironment).absolutePath());

    const QString executableFolder = QCoreApplication::applicationDirPath();
    const QFileInfo folderInfo(executableFolder);
    // A read-only installation fails this test even with the settings file present, and so goes on
    // to the per-user folder.
    if (folderInfo.isWritable() && QFileInfo::exists(QDir(executableFolder).filePath(kSettingsFileName)))
        return withSlash(executableFolder);

    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The settings file marks a seeded folder: while it is there, later starts copy nothing.
    if (!QFileInfo::exists(QDir(userFolder).filePath(kSettingsFileName)))
        seedProgramFolder(executableFolder, userFolder);
    return withSlash(userFolder);
}

QString fatalStartupMessage(int nr, const QString& detail)
{
    struct Lines {
        const char* swedish;
        const char* english;
        const char* label;
        const char* swedishAction;
        const char* englishAction;
    };
    // The order is the message number: nr 1 reads entry 0, nr 4 entry 3.
    static const Lines kMessages[4] = {
        { "Ingen giltig inställningsfil.", "Invalid settings file.", "Inställningsfil/Settings file: ",
            "Ta bort filen och installera om Quelt.", "Remove the file and re-install Quelt." },
        { "Inställningsfilen kunde inte läsas.", "The settings file could not be read.",
            "Inställningsfil/Settings file: ", "Ta bort filen och installera om Quelt.",
            "Remove the file and re-install Quelt." },
        { "Ingen giltig språkfil.", "Invalid language file.", "Språkfil/Language file: ",
            "Ta bort filen och installera om Quelt.", "Remove the file and re-install Quelt." },
        { "Inget giltigt språkindex.", "Invalid language index.",
            "Språkindex/Language index: ", "Installera om Quelt.", "Re-install Quelt." },
    };
    // Keeps the index inside the table; other numbers give an empty string.
    if (nr < 1 || nr > 4)
        return {};
    const Lines& m = kMessages[nr - 1];
    // The empty strings become blank lines between the blocks once joined.
    return QStringList { QStringLiteral("* FEL/ERROR *"), QString(), QString::fromUtf8(m.swedish),
        QString::fromUtf8(m.english), QString(), QString::fromUtf8(m.label) + detail, QString(),
        QString::fromUtf8(m.swedishAction), QString::fromUtf8(m.englishAction) }
        .join(QLatin1Char('\n'));
}
