// Restoring a project from an archive: the archive is read and checked whole, then its files
// are written into a new project folder, which goes again when the restore fails or is
// cancelled.
#include "session/project_restore.h"

#include "formats/archive_restore.h"
#include "model/e_global.h"
#include "model/error_service.h"
#include "model/progress_service.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{

// The project folder's sub-folders a restore creates; the open creates the backup folder.
const QStringList restoreSubFolders
    = { QStringLiteral("dxfOutput"), QStringLiteral("Bitmap"), QStringLiteral("pdfOutput"),
          QStringLiteral("Data"), QStringLiteral("qlaOutput"), QStringLiteral("xlsOutput") };

RestoreResult fail(const QString& archivePath, const QString& versionText = {})
{
    errorMsg().text1 = archivePath;
    errorMsg().text2 = versionText;
    errorMsg().visa(kArchiveRestoreError);
    return RestoreResult::Failed;
}

// Creates the sub-folders of the new project folder.
bool createSubFolders(const QString& folder)
{
    QDir dir;
    for (const QString& sub : restoreSubFolders) {
        if (!dir.mkdir(folder + QLatin1Char('/') + sub))
            return false;
    }
    return true;
}

// Writes the archive's files into the new folder with a progress step after each; false on a
// write failure, and `cancelled` when the user pressed cancel.
bool writeContents(const ArchiveContents& contents, const QString& folder, bool& cancelled)
{
    TutskriftProgress& progress = utskriftProgress();
    progress.utskriftTyp = kRestoreProgressJob;
    progress.setMaximum(ProgressBar::prep1, qMax(1, int(contents.items.size())));
    progress.visaForm();
    RestoreInfo info;
    info.listPages = contents.listPages;
    bool written = true;
    for (const ArchiveItem& item : contents.items) {
        const QString path = folder + item.relativePath;
        if (!writeNewFileAtomically(path, item.bytes)) {
            written = false;
            break;
        }
        if (item.librarySlot > 0)
            info.libraryPaths[item.librarySlot] = path;
        if (item.fontFile)
            info.fontFile = path;
        progress.prep1_new_stepIt(1);
        if (progress.isCancelled()) {
            cancelled = true;
            break;
        }
    }
    progress.taBortForm();
    return written && !cancelled && write_restore_info(folder, info);
}

} // namespace

RestoreResult restore_archive_file(const QString& archivePath, const QString& directory, QString& projectPath)
{
    projectPath.clear();
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly))
        return RestoreResult::NotAnArchive;
    if (file.size() > kMaxArchiveBytes)
        return fail(archivePath);
    const QByteArray image = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(archivePath);
    file.close();
    const std::optional<ArchiveVersion> version = archive_version_of(image);
    if (!version)
        return RestoreResult::NotAnArchive;
    std::optional<ArchiveContents> contents;
    switch (archive_family(*version)) {
    case ArchiveFamily::Rejected:
        return fail(archivePath, archive_version_text(*version));
    case ArchiveFamily::FileArchive:
        contents = version->minor == 2 ? read_file_archive(image) : read_typed_archive(image, directory);
        break;
    case ArchiveFamily::StreamArchive:
        contents = read_stream_archive(image);
        break;
    }
    if (!contents)
        return fail(archivePath);
    const QString folder = restore_project_folder(directory, contents->projectName);
    // A folder that is there already, whatever it holds, is never written into.
    if (QFileInfo::exists(folder) || !QDir().mkdir(folder))
        return fail(archivePath);
    if (!createSubFolders(folder)) {
        QDir(folder).removeRecursively();
        return fail(archivePath);
    }
    bool cancelled = false;
    if (!writeContents(*contents, folder + QLatin1Char('/'), cancelled)) {
        QDir(folder).removeRecursively();
        return cancelled ? RestoreResult::Cancelled : fail(archivePath);
    }
    projectPath = folder + QLatin1Char('/') + contents->projectName + projectExtension;
    return RestoreResult::Restored;
}
