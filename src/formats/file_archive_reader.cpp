// Reading the file archives of versions 1.2.0 to 1.2.10: the project file whole, then the
// pages' list and undo files as rows of items, the pictures, the libraries and the font file.
#include "formats/archive_restore.h"
#include "formats/archive_rows.h"
#include "formats/project_archive.h"
#include "model/e_global.h"
#include "model/file_helpers.h"

namespace
{

// Turns a whole archive image into an ArchiveContents, or into nothing when a part does not match.
// read_file_archive accepts only minor version 2 of the file archive family, then lets one
// FileItems walk the image from front to back. The section readers share its read position, so
// they must run in the order in which the parts are stored. A section that stops early would leave
// the next one reading from the wrong place, so a failure ends the whole read.
bool readPageSection(FileItems& items)
{
    ByteReader& in = items.in();
    const qint32 pages = in.i32();
    const bool withUndoFiles = items.flag();
    // The count bounds the loop below, so one that is negative or larger than the bytes left is
    // refused first; zero pages are valid.
    if (!in.ok() || pages < 0 || pages > in.remaining())
        return items.fail();
    for (int page = 1; page <= pages && in.ok(); ++page) {
        // A page without data still uses up its number, so the pages after it keep theirs.
        if (!items.flag())
            continue;
        const qint32 type = in.i32();
        // Types 1 and 2 are undo files only when the section's flag says so; without it they are
        // read as list pages like the other types.
        const bool ok = (type == 1 || type == 2) && withUndoFiles ? read_archive_undo_file(items, page)
                                                                  : read_archive_list_page(items, page, type);
        if (!ok)
            return items.fail();
    }
    return items.expectByte(kArchivePageBlockEnd);
}

bool readPictureSection(FileItems& items)
{
    ByteReader& in = items.in();
    quint8 marker = in.u8();
    // Each picture is announced by a start marker; the first different marker ends the loop and
    // must be the block end.
    while (in.ok() && marker == kArchivePictureStart) {
        const QString name = QString::fromLatin1(items.string());
        // The name comes from the archive, so it is checked before it becomes part of a path.
        if (!in.ok() || !items.list.plainName(name)
            || !items.embedded(QStringLiteral("Bitmap/") + name, kArchivePictureTag))
            return items.fail();
        marker = in.u8();
    }
    return marker == kArchivePictureBlockEnd ? in.ok() : items.fail();
}

bool readLibrarySection(FileItems& items, const QString& name)
{
    const int patch = items.version.patch;
    // Patches up to 7 hold one library under the plain project name, patches 8 and 9 hold one
    // under "[1]", and later ones hold ten slots, each led by a marker that tells whether it is
    // filled.
    if (patch <= 7)
        return read_archive_library(items, name, 1);
    if (patch <= 9)
        return read_archive_library(items, QStringLiteral("[1]") + name, 1);
    for (int slot = 1; slot <= 10; ++slot) {
        const qint32 marker = items.in().i32();
        if (marker == kArchiveLibraryEmpty)
            continue;
        if (marker != kArchiveLibraryPresent
            || !read_archive_library(items, QStringLiteral("[%1]").arg(slot) + name, slot))
            return items.fail();
    }
    return items.expectI32(kArchiveLibraryBlockEnd);
}

} // namespace

std::optional<ArchiveContents> read_file_archive(const QByteArray& image, ArchiveFault* fault)
{
    const std::optional<ArchiveVersion> version = archive_version_of(image);
    if (!version || archive_family(*version) != ArchiveFamily::FileArchive || version->minor != 2)
        return std::nullopt;
    FileItems items(image, *version);
    ByteReader& in = items.in();
    in.seek(4);
    ArchiveContents contents;
    contents.withLibraries = items.flag();
    const bool withFont = items.flag();
    contents.projectName = QString::fromLatin1(items.string());
    const QString& name = contents.projectName;
    // The && chain fixes the reading order and stops at the first failure, so in.pos() below is
    // where reading ended.
    const bool read = in.ok() && items.list.plainName(name)
        && items.embedded(name + projectExtension, kArchiveProjectFileTag) && readPageSection(items)
        && readPictureSection(items) && (!contents.withLibraries || readLibrarySection(items, name))
        && (!withFont || items.embedded(name + QStringLiteral(".qlf"), kArchiveFontFileTag, 0, true))
        && items.expectI32(kArchiveEndValue);
    if (!read) {
        items.list.tell(fault, in.pos());
        return std::nullopt;
    }
    contents.items = std::move(items.list.items);
    contents.listPages = std::move(items.listPages);
    return contents;
}
