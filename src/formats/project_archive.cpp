// Writing project archives and pruning the archive folder.
#include "formats/project_archive.h"

#include "model/column_store.h"
#include "model/e_global.h"
#include "model/error_service.h"
#include "model/file_helpers.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "model/time_stamps.h"
#include "platform/byte_stream.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <limits>

namespace
{

QString projectBase()
{
    return doc().projectSetting.nuBibliotek;
}

// An embedded file: int32 size, the file's bytes, the tag byte.
// Appends the file at `path` as one item; false, with the file and the system's reason in
// `failure`, when it cannot be read whole (a FIFO or a device is not read at all).
bool appendEmbeddedFile(ByteWriter& out, const QString& path, quint8 tag, FileFailure& failure)
{
    QFile file(path);
    failure = FileFailure { path, 0 };
    if (!openRegularFile(file, &failure.code))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        failure.code = EIO;
        return false;
    }
    if (bytes.size() > std::numeric_limits<qint32>::max()) {
        failure.code = EFBIG;
        return false;
    }
    out.writeI32(static_cast<qint32>(bytes.size()));
    out.writeBytes(bytes);
    out.writeU8(tag);
    return true;
}

// The files one page row carries in the archive: the sub-kind written before them (0 for
// none), and the suffixes with their tag. Rows of other page types carry nothing.
struct PageFiles {
    qint32 subKind = 0;
    QStringList suffixes;
    quint8 tag = 0;
};

PageFiles pageFilesOf(qint32 type, qint32 listInfoMisc)
{
    const QString cache = QStringLiteral(".qlp21");
    const QStringList twoTables = { QStringLiteral("A") + cache, QStringLiteral("B") + cache };
    if ((type >= 10 && type <= 11) || (type >= 13 && type <= 19) || (type >= 70 && type <= 79 && type != 73))
        return { 0, { cache }, quint8(type + 100) };
    if (type == 73)
        return { 0, twoTables, 173 };
    if (type == 12) {
        // A list of one table unless it is marked as two; the restore knows no other kind.
        if (listInfoMisc == 0)
            return { kArchiveList12TwoTables, twoTables, 112 };
        return { kArchiveList12OneTable, { cache }, 112 };
    }
    return {};
}

void writePageBlock(ByteWriter& out)
{
    const QString prefix = projectBase() + QStringLiteral("Data/P");
    const int rows = doc().store.table(StoreFamily::pageSummary).rowCount();
    out.writeI32(qMax(rows - 1, 0));
    out.writeBool(false); // undo files are never archived
    for (int r = 1; r < rows; ++r) {
        const pageSummary page = get_pageSummary(r);
        if (!page.aktiv) {
            out.writeBool(false);
            continue;
        }
        const PageFiles files = pageFilesOf(page.typ, page.list_infoMisc);
        QList<QByteArray> contents;
        bool complete = true;
        for (const QString& suffix : files.suffixes) {
            QFile file(prefix + QString::number(r) + suffix);
            if (!openRegularFile(file)) {
                complete = false;
                break;
            }
            contents.append(file.readAll());
            if (file.error() != QFileDevice::NoError
                || contents.last().size() > std::numeric_limits<qint32>::max())
                complete = false;
        }
        if (!complete) {
            // The page itself lives in the project file; only its list cache is missing, and
            // the list is generated anew from the project when it is opened.
            qWarning("Archive: the list cache of page row %d is missing and is left out", r);
            out.writeBool(false);
            continue;
        }
        out.writeBool(true);
        out.writeI32(page.typ);
        if (files.subKind != 0)
            out.writeI32(files.subKind);
        for (const QByteArray& bytes : contents) {
            out.writeI32(static_cast<qint32>(bytes.size()));
            out.writeBytes(bytes);
            out.writeU8(files.tag);
        }
    }
    out.writeU8(kArchivePageBlockEnd);
}

bool writePictureBlock(ByteWriter& out, const QStringList& pictures, FileFailure& failure)
{
    const QString folder = projectBase() + QStringLiteral("Bitmap/");
    for (const QString& name : pictures) {
        out.writeU8(kArchivePictureStart);
        if (!out.writeString16(name) || !appendEmbeddedFile(out, folder + name, kArchivePictureTag, failure))
            return false;
    }
    out.writeU8(kArchivePictureBlockEnd);
    return true;
}

bool writeLibraryBlock(ByteWriter& out, FileFailure& failure)
{
    for (int n = 1; n <= 10; ++n) {
        const QString path = doc().projectSetting.symbolDatabas_A1[n];
        if (path.isEmpty()) {
            out.writeI32(kArchiveLibraryEmpty);
            continue;
        }
        out.writeI32(kArchiveLibraryPresent);
        if (!appendEmbeddedFile(out, make_database_path_absolute(path), kArchiveLibraryTag, failure))
            return false;
    }
    out.writeI32(kArchiveLibraryBlockEnd);
    return true;
}

} // namespace

QString archive_file_name(const QDateTime& at)
{
    return projectBase() + QStringLiteral("qlaOutput/") + make_time_stamp_text(at) + archiveExtension;
}

QStringList collect_archive_pictures()
{
    QStringList names;
    const QString folder = projectBase() + QStringLiteral("Bitmap/");
    const int rows = doc().store.table(StoreFamily::pageText).rowCount();
    for (int r = 0; r < rows; ++r) {
        const pageText text = get_pageText(r);
        const QString& name = text.text[0];
        // A stored name only ever names a file inside the picture folder.
        if (text.typ != 11 || !is_plain_file_name(name) || names.contains(name))
            continue;
        if (file_exists(folder + name))
            names.append(name);
    }
    return names;
}

std::optional<QByteArray> build_archive_image(bool withLibraries, FileFailure* failure)
{
    FileFailure unread;
    const QStringList pictures = collect_archive_pictures();
    ByteWriter out;
    out.writeU8(kArchiveStartByte);
    out.writeU8(kArchiveVersionA);
    out.writeU8(kArchiveVersionB);
    out.writeU8(kArchiveVersionC);
    out.writeBool(withLibraries);
    const QString projectFile = projectBase() + doc().projectSetting.nuProjekt + projectExtension;
    // A project name past what the format stores is no file's failure.
    bool built = out.writeString16(doc().projectSetting.nuProjekt);
    if (built) {
        built = appendEmbeddedFile(out, projectFile, kArchiveProjectFileTag, unread);
        if (built) {
            writePageBlock(out);
            built = writePictureBlock(out, pictures, unread)
                && (!withLibraries || writeLibraryBlock(out, unread));
        }
    }
    out.writeI32(kArchiveEndValue);
    if (built && out.ok())
        return out.data();
    if (failure)
        *failure = built ? FileFailure {} : unread;
    return std::nullopt;
}

bool write_project_archive(const QString& target, bool withLibraries, bool showResult)
{
    bool written = false;
    FileFailure unread;
    int code = 0;
    if (std::optional<QByteArray> image = build_archive_image(withLibraries, &unread)) {
        // The folder belongs to every project; one that lost it still gets its archives.
        written = createFolders(QFileInfo(target).absolutePath(), &code)
            && writeNewFileAtomically(target, *image, &code);
    }
    if (!written) {
        if (unread.path.isEmpty() && show_refused_link(target, code))
            return false;
        // The archive and why: a file it takes could not be read, or it could not be written.
        const int language = programSettings().languageIndex;
        errorMsg().text1 = anchoredPathNow(target);
        errorMsg().text2 = !unread.path.isEmpty() ? lang_get_text_params(kArchiveFileNotReadText, language,
                               unread.path, file_failure_reason(unread.code))
                                                  : file_failure_reason(code);
        errorMsg().visa(kArchiveWriteError);
        return false;
    }
    const qint32 keep = programSettings().computerSetting.keep_archive_files_in_folder;
    if (keep > 0)
        prune_archives(
            projectBase() + QStringLiteral("qlaOutput"), QStringLiteral("*") + archiveExtension, keep);
    if (showResult) {
        // Where the archive is: the project's folder may have moved since it was opened, and
        // what now stands under its old name is no folder of the project's.
        errorMsg().text1 = anchoredPathNow(target);
        errorMsg().visa(kArchiveWrittenMessage);
    }
    return true;
}

bool removeArchiveFile(const QString& path)
{
    int error = 0;
    if (removeFile(path, &error))
        return true;
    show_refused_link(path, error);
    return false;
}

void prune_archives(const QString& folder, const QString& mask, qint32 keep, RemoveArchiveFile removeFile)
{
    if (keep == std::numeric_limits<qint32>::max())
        return;
    QDir dir(folder);
    dir.setNameFilters({ mask });
    dir.setFilter(QDir::Files | QDir::Hidden | QDir::System);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    for (;;) {
        const QFileInfoList entries = dir.entryInfoList();
        if (entries.size() <= keep)
            return;
        const QFileInfo* oldest = &entries.front();
        for (const QFileInfo& entry : entries) {
            if (entry.lastModified() < oldest->lastModified())
                oldest = &entry;
        }
        if (!removeFile(oldest->absoluteFilePath()))
            return; // an archive that stays ends the pruning instead of being tried again
        dir.refresh();
    }
}

bool auto_archive_projekt(bool onClose)
{
    const bool withLibraries = onClose ? programSettings().computerSetting.arkivera_projektVidAvslut_symbib
                                       : programSettings().computerSetting.arkivera_projektXminuter_symbib;
    return write_project_archive(archive_file_name(), withLibraries, false);
}
