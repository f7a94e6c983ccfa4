// Restoring a project from an archive: the archive is judged whole from its entries' heads,
// then its files are copied piece by piece into a new project folder, which goes again when
// the restore fails or is cancelled. A refusal says why.
#include "session/project_restore.h"

#include "formats/archive_restore.h"
#include "model/e_global.h"
#include "model/error_service.h"
#include "model/file_helpers.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/progress_service.h"
#include "platform/files.h"
#include "platform/mapped_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace
{

// "##1 is not created: ##2 is a symbolic link, ..."
constexpr int kLinkOnWayText = 13706;

// The project folder's sub-folders a restore creates; the open creates the backup folder.
const QStringList restoreSubFolders
    = { QStringLiteral("dxfOutput"), QStringLiteral("Bitmap"), QStringLiteral("pdfOutput"),
          QStringLiteral("Data"), QStringLiteral("qlaOutput"), QStringLiteral("xlsOutput") };

QString reasonText(int number, const QString& first, const QString& second = {})
{
    return lang_get_text_params(number, programSettings().languageIndex, first, second);
}

// The first symbolic link on the way from the folder `from` down to `path`, both included;
// empty when there is none or `path` does not lie below `from`.
QString linkOnWay(const QString& from, const QString& path)
{
    QString at = QDir::cleanPath(from);
    const QString target = QDir::cleanPath(path);
    if (!target.startsWith(at))
        return {};
    if (QFileInfo(at).isSymLink())
        return at;
    for (const QString& part : target.mid(at.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        at += QLatin1Char('/') + part;
        if (QFileInfo(at).isSymLink())
            return at;
    }
    return {};
}

// Why a restore failed: the file or folder and the system's reason, or the symbolic link that
// took a folder's place on its way down from `from` (the system then tells of a missing folder
// or of no right where the link leads).
QString notWritten(int text, const QString& path, const QString& reason, const QString& from)
{
    const QString link = linkOnWay(from, path);
    if (!link.isEmpty())
        return reasonText(kLinkOnWayText, QDir::toNativeSeparators(path), QDir::toNativeSeparators(link));
    return reasonText(text, QDir::toNativeSeparators(path), reason);
}

QString fileNotWritten(const QString& path, int code, const QString& from)
{
    return notWritten(12946, path, file_failure_reason(code), from);
}

QString folderNotCreated(const QString& path, int code, const QString& from)
{
    return notWritten(12947, path, folder_creation_failure_reason(path, code), from);
}

// The archive became shorter while it was read: another program changed it.
QString shortenedText(const QFile& archive)
{
    return reasonText(12960, QString::number(archive.size()));
}

QString megabytes(qint64 bytes)
{
    return QString::number(bytes >> 20);
}

// The reason a reader gave for refusing the archive.
QString faultText(const ArchiveFault& fault)
{
    switch (fault.kind) {
    case ArchiveFaultKind::NameNotPlain:
        return reasonText(12942, fault.name);
    case ArchiveFaultKind::TooLarge:
        return reasonText(12941, megabytes(kMaxConvertedArchiveBytes));
    case ArchiveFaultKind::Damaged:
        break;
    }
    return reasonText(12943, QString::number(fault.position));
}

// Error 52: text1 the archive, text2 the version of an archive of a version no restore reads,
// text3 the reason.
RestoreResult fail(const QString& archivePath, const QString& reason, const QString& versionText = {})
{
    errorMsg().text1 = archivePath;
    errorMsg().text2 = versionText;
    errorMsg().text3 = reason;
    errorMsg().visa(kArchiveRestoreError);
    return RestoreResult::Failed;
}

// Creates one folder that must not be there yet; false with the system's error number.
bool createFolder(const QString& path, int& code)
{
    std::error_code error;
    if (std::filesystem::create_directory(
            std::filesystem::path(QFile::encodeName(path).toStdString()), error))
        return true;
    // No error code means the folder was there already.
    code = error ? error.value() : EEXIST;
    return false;
}

// The archive's bytes as the readers see them: the file mapped into memory, so that only the
// pages a reader looks at (the heads of the entries and the rows it converts) are read, never
// the embedded files themselves, which the restore copies from the file a piece at a time. An
// archive that another program shortens meanwhile reads as zeros past its new end, and
// shortened() says so.
class ArchiveImage
{
public:
    explicit ArchiveImage(const QFile& file)
        : m_map(file)
    {
    }

    const QByteArray& bytes() const { return m_map.bytes(); }
    bool shortened() const { return m_map.shortened(); }

    // Where `item`'s bytes start in the archive when they are the archive's own, else -1 (the
    // bytes of a converted file).
    qint64 offsetOf(const ArchiveItem& item) const
    {
        const QByteArray& image = m_map.bytes();
        const quintptr begin = quintptr(image.constData());
        const quintptr at = quintptr(item.bytes.constData());
        if (item.bytes.isEmpty() || at < begin || at >= begin + quintptr(image.size()))
            return -1;
        return qint64(at - begin);
    }

private:
    MappedFile m_map;
};

// Copies `size` bytes from `offset` of the archive into the new file `path`, a piece at a time,
// as writeNewFileAtomically writes a file: nothing is left of it when the copy fails.
bool copyArchivePart(QFile& archive, qint64 offset, qint64 size, const QString& path, int& code)
{
    if (QFileInfo::exists(path) || isSymbolicLink(path)) {
        code = EEXIST;
        return false;
    }
    FileReplacement out(path);
    if (!out.open() || !archive.seek(offset)) {
        code = out.error() != 0 ? out.error() : EIO;
        return false;
    }
    QByteArray piece(qsizetype(std::min<qint64>(size, kFileWritePieceBytes)), Qt::Uninitialized);
    for (qint64 left = size; left > 0;) {
        const qint64 read = archive.read(piece.data(), std::min<qint64>(left, piece.size()));
        // An archive that shrank since it was judged is not read on.
        if (read <= 0) {
            code = EIO;
            return false;
        }
        if (!out.append(piece.constData(), qsizetype(read))) {
            code = out.error();
            return false;
        }
        left -= read;
    }
    if (!out.finish() || !out.commit()) {
        code = out.error();
        return false;
    }
    return true;
}

// Creates the sub-folders of the new project folder; the reason of a failure to `reason`.
bool createSubFolders(const QString& folder, QString& reason)
{
    for (const QString& sub : restoreSubFolders) {
        const QString path = folder + QLatin1Char('/') + sub;
        int code = 0;
        if (!createFolder(path, code)) {
            reason = folderNotCreated(path, code, folder);
            return false;
        }
    }
    return true;
}

// Writes the archive's files into the new folder with a progress step after each; false on a
// write failure (its reason to `reason`), and `cancelled` when the user pressed cancel.
bool writeContents(const ArchiveContents& contents, const ArchiveImage& image, QFile& archive,
    const QString& folder, bool& cancelled, QString& reason)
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
        const qint64 offset = image.offsetOf(item);
        int code = 0;
        written = offset >= 0 ? copyArchivePart(archive, offset, item.bytes.size(), path, code)
                              : writeNewFileAtomically(path, item.bytes, &code);
        if (!written) {
            reason = image.shortened() ? shortenedText(archive) : fileNotWritten(path, code, folder);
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
    if (!written || cancelled)
        return false;
    int code = 0;
    if (!write_restore_info(folder, info, &code)) {
        reason = fileNotWritten(restore_info_path(folder), code, folder);
        return false;
    }
    return true;
}

} // namespace

RestoreResult restore_archive_file(const QString& archivePath, const QString& directory, QString& projectPath)
{
    projectPath.clear();
    QFile file(archivePath);
    if (!openRegularFile(file))
        return RestoreResult::NotAnArchive;
    if (file.size() > kMaxArchiveBytes)
        return fail(archivePath, reasonText(12940, megabytes(kMaxArchiveBytes)));
    const ArchiveImage image(file);
    if (image.bytes().isEmpty() && file.size() > 0)
        return fail(archivePath, reasonText(12961, file_failure_reason(errno)));
    const std::optional<ArchiveVersion> version = archive_version_of(image.bytes());
    if (image.shortened())
        return fail(archivePath, shortenedText(file));
    if (!version)
        return RestoreResult::NotAnArchive;
    std::optional<ArchiveContents> contents;
    ArchiveFault fault;
    switch (archive_family(*version)) {
    case ArchiveFamily::Rejected: {
        const QString versionText = archive_version_text(*version);
        return fail(archivePath, reasonText(12944, versionText), versionText);
    }
    case ArchiveFamily::FileArchive:
        contents = version->minor == 2 ? read_file_archive(image.bytes(), &fault)
                                       : read_typed_archive(image.bytes(), directory, &fault);
        break;
    case ArchiveFamily::StreamArchive:
        contents = read_stream_archive(image.bytes(), &fault);
        break;
    }
    // Whatever the readers made of an archive that shrank under them is not used.
    if (image.shortened())
        return fail(archivePath, shortenedText(file));
    if (!contents)
        return fail(archivePath, faultText(fault));
    const QString folder = restore_project_folder(directory, contents->projectName);
    // A folder that is there already, whatever it holds, is never written into.
    int code = 0;
    if (!createFolder(folder, code)) {
        fail(archivePath, folderNotCreated(folder, code, directory));
        return RestoreResult::FolderRefused;
    }
    QString reason;
    if (!createSubFolders(folder, reason)) {
        QDir(folder).removeRecursively();
        return fail(archivePath, reason);
    }
    bool cancelled = false;
    if (!writeContents(*contents, image, file, folder + QLatin1Char('/'), cancelled, reason)) {
        QDir(folder).removeRecursively();
        return cancelled ? RestoreResult::Cancelled : fail(archivePath, reason);
    }
    projectPath = folder + QLatin1Char('/') + contents->projectName + projectExtension;
    return RestoreResult::Restored;
}
