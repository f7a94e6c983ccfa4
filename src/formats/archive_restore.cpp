// Reading project archives and the restore information file.
#include "formats/archive_restore.h"

#include "formats/archive_item_list.h"
#include "formats/project_archive.h"
#include "model/e_global.h"
#include "model/file_helpers.h"
#include "platform/byte_stream.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>

namespace
{

// The archive's items as the stream layout has them; the first fault fails the reader.
class StreamItems
{
public:
    // Only a reference to the image is kept, and the collected items point into its bytes, so the
    // image has to outlive both this reader and the items taken from it.
    explicit StreamItems(const QByteArray& image)
        : m_image(image)
        , m_in(image)
    {
    }

    ByteReader& in() { return m_in; }
    bool ok() const { return m_in.ok(); }

    // A bool is true only when its byte is 1.
    bool flag() { return m_in.u8() == 1; }

    // A mismatch fails the reader as well as the result, so callers can chain these checks with &&
    // and leave the reason to the end.
    bool expectByte(quint8 value)
    {
        if (m_in.u8() != value)
            m_in.fail();
        return m_in.ok();
    }

    bool expectI32(qint32 value)
    {
        if (m_in.i32() != value)
            m_in.fail();
        return m_in.ok();
    }

    // An embedded file: int32 size, the bytes, the tag. The bytes stay in the image.
    bool embedded(const QString& relativePath, quint8 tag, qint32 librarySlot = 0)
    {
        const qint32 size = m_in.i32();
        // Tested before the skip and before the slice is made: a size of 500 with 20 bytes left,
        // or a negative one, must not yield an item that reaches beyond the image.
        if (!m_in.ok() || size < 0 || size > m_in.remaining()) {
            m_in.fail();
            return false;
        }
        const qint64 start = m_in.pos();
        m_in.skip(size);
        if (!expectByte(tag))
            return false;
        // Passed as not converted, so these bytes do not count towards the list's bound. A path
        // that occurs twice is refused and fails the reader.
        if (!list.add(
                relativePath, QByteArray::fromRawData(m_image.constData() + start, size), false, librarySlot))
            m_in.fail();
        return m_in.ok();
    }

    ArchiveItemList list;

private:
    const QByteArray& m_image;
    ByteReader m_in;
};

// The files a present page carries after its type.
bool readPageFiles(StreamItems& items, int page, qint32 type, bool withUndoFiles)
{
    const QString prefix = QStringLiteral("Data/P") + QString::number(page);
    const QString cache = QStringLiteral(".qlp21");
    // Table A stands before table B in the stream, each with its own size and the same tag; for
    // page 7 they become Data/P7A.qlp21 and Data/P7B.qlp21.
    const auto twoTables = [&](quint8 tag) {
        return items.embedded(prefix + QStringLiteral("A") + cache, tag)
            && items.embedded(prefix + QStringLiteral("B") + cache, tag);
    };
    // Both types share the tag 101, and their file is there only when the flag at the head of the
    // section says so.
    if (type == 1 || type == 2)
        return !withUndoFiles || items.embedded(prefix + QStringLiteral(".qlp20"), 101);
    if (type == 12) {
        const qint32 subKind = items.in().i32();
        if (subKind == kArchiveList12TwoTables)
            return twoTables(112);
        if (subKind == kArchiveList12OneTable)
            return items.embedded(prefix + cache, 112);
        // With an unknown sub-kind there is no telling how many tables follow, so reading cannot
        // go on.
        items.in().fail();
        return false;
    }
    // Has to stand before the range below, which includes 73 and would read one table where two
    // are stored.
    if (type == 73)
        return twoTables(173);
    // The closing tag is the type plus 100, so 15 ends with 115 and 79 with 179, which still fits
    // a byte. Type 12 is missing from the ranges because it was dealt with above.
    if (type == 10 || type == 11 || (type >= 13 && type <= 19) || (type >= 70 && type <= 79))
        return items.embedded(prefix + cache, quint8(type + 100));
    return items.ok(); // other page types carry nothing
}

bool readPageSection(StreamItems& items)
{
    ByteReader& in = items.in();
    const qint32 pages = in.i32();
    const bool withUndoFiles = items.flag();
    // Every page takes at least its presence byte: a count beyond what is left is a fault.
    if (!in.ok() || pages < 0 || pages > in.remaining()) {
        in.fail();
        return false;
    }
    // An absent page takes only its presence byte but still uses up its number: with the flags 1,
    // 0, 1 the files belong to pages 1 and 3.
    for (int page = 1; page <= pages && in.ok(); ++page) {
        if (!items.flag())
            continue;
        const qint32 type = in.i32();
        if (!readPageFiles(items, page, type, withUndoFiles))
            return false;
    }
    return items.expectByte(kArchivePageBlockEnd);
}

// The pictures have no count. Each is announced by a start marker, and the loop ends at the first
// other byte, which must be the marker that ends the block.
bool readPictureSection(StreamItems& items)
{
    ByteReader& in = items.in();
    quint8 marker = in.u8();
    while (in.ok() && marker == kArchivePictureStart) {
        const QString name = in.string16();
        // The name is checked before it becomes part of a path. The list keeps the refused name as
        // the fault, so the caller is told that and not just that the archive is damaged.
        if (!in.ok() || !items.list.plainName(name)) {
            in.fail();
            return false;
        }
        if (!items.embedded(QStringLiteral("Bitmap/") + name, kArchivePictureTag))
            return false;
        marker = in.u8();
    }
    if (marker != kArchivePictureBlockEnd)
        in.fail();
    return in.ok();
}

// There are always ten slots, each opened by its own marker. A present library in slot 3 is listed
// as "[3]" followed by the project name and the library extension.
bool readLibrarySection(StreamItems& items, const QString& projectName)
{
    ByteReader& in = items.in();
    for (int slot = 1; slot <= 10; ++slot) {
        const qint32 marker = in.i32();
        if (marker == kArchiveLibraryEmpty)
            continue;
        const QString path = QStringLiteral("[%1]").arg(slot) + projectName + libraryExtension;
        // The file is read only after the marker has proved to be the one for a present library.
        if (marker != kArchiveLibraryPresent || !items.embedded(path, kArchiveLibraryTag, slot)) {
            in.fail();
            return false;
        }
    }
    return items.expectI32(kArchiveLibraryBlockEnd);
}

} // namespace

// The first four bytes decide: the start byte, then major, minor and patch. That is why
// read_archive_version reads no more than these from the file.
std::optional<ArchiveVersion> archive_version_of(const QByteArray& image)
{
    // A major version of 0 is no version: such a file is no archive either.
    if (image.size() < 4 || quint8(image[0]) != kArchiveStartByte || image[1] == 0)
        return std::nullopt;
    return ArchiveVersion { quint8(image[1]), quint8(image[2]), quint8(image[3]) };
}

std::optional<ArchiveVersion> read_archive_version(const QString& path)
{
    QFile file(path);
    if (!openRegularFile(file))
        return std::nullopt;
    // A file shorter than four bytes gives a short array and so no version, the same answer as for
    // a file that cannot be opened.
    return archive_version_of(file.read(4));
}

QString archive_version_text(const ArchiveVersion& version)
{
    return QStringLiteral("%1.%2.%3").arg(version.major).arg(version.minor).arg(version.patch);
}

ArchiveFamily archive_family(const ArchiveVersion& v)
{
    if (v.major == 1) {
        // Major 1 is known from 1.0.3 to 1.0.6, up to 1.1.9 and up to 1.2.10; 1.0.2 and 1.2.11 are
        // rejected.
        const bool known = (v.minor == 0 && v.patch >= 3 && v.patch <= 6) || (v.minor == 1 && v.patch <= 9)
            || (v.minor == 2 && v.patch <= 10);
        return known ? ArchiveFamily::FileArchive : ArchiveFamily::Rejected;
    }
    if (v.major == 2) {
        // Minor 0 is limited to patch 6, while 2.1, 2.2 and 2.3 are taken with any patch: 2.0.7 is
        // rejected, 2.3.40 is not.
        const bool known = (v.minor == 0 && v.patch <= 6) || (v.minor >= 1 && v.minor <= 3);
        return known ? ArchiveFamily::StreamArchive : ArchiveFamily::Rejected;
    }
    return ArchiveFamily::Rejected;
}

// The items refer to the bytes of `image` without copying them, so the caller keeps it alive and
// unchanged while it uses the contents. `fault` is filled only when the reading itself fails; an
// image of another family returns with it untouched.
std::optional<ArchiveContents> read_stream_archive(const QByteArray& image, ArchiveFault* fault)
{
    const std::optional<ArchiveVersion> version = archive_version_of(image);
    if (!version || archive_family(*version) != ArchiveFamily::StreamArchive)
        return std::nullopt;
    StreamItems items(image);
    ByteReader& in = items.in();
    // Skips the start byte and the three version bytes examined above.
    in.seek(4);
    ArchiveContents contents;
    contents.withLibraries = items.flag();
    contents.projectName = in.string16();
    // The order of these conditions is the order of the stream: each one moves the reader on, and
    // the first failure stops the rest. The project name is checked before it is used in the paths
    // of the project file and the libraries.
    const bool read = in.ok() && items.list.plainName(contents.projectName)
        && items.embedded(contents.projectName + projectExtension, kArchiveProjectFileTag)
        && readPageSection(items) && readPictureSection(items)
        && (!contents.withLibraries || readLibrarySection(items, contents.projectName))
        && items.expectI32(kArchiveEndValue);
    if (!read) {
        items.list.tell(fault, in.pos());
        return std::nullopt;
    }
    contents.items = std::move(items.list.items);
    return contents;
}

bool RestoreInfo::isEmpty() const
{
    for (const QString& path : libraryPaths) {
        if (!path.isEmpty())
            return false;
    }
    return fontFile.isEmpty() && listPages.isEmpty();
}

QString restore_info_path(const QString& folder)
{
    // `folder` has to end with a slash, since none is added here.
    return folder + QStringLiteral("Data/RestoreInfo.info");
}

QByteArray encode_restore_info(const RestoreInfo& info)
{
    QByteArray bytes;
    const auto line = [&bytes](QChar code, const QString& value) {
        bytes += '[';
        bytes += QString(code).toLatin1();
        bytes += ']';
        // Written in the local 8-bit encoding, which decode_restore_info reads back; the two have
        // to change together.
        bytes += value.toLocal8Bit();
        bytes += "\r\n";
    };
    // A code is a single character, so slots 1 to 9 use their digit and slot 10 uses 'a'. Empty
    // slots get no line.
    for (int slot = 1; slot <= 10; ++slot) {
        if (!info.libraryPaths[slot].isEmpty())
            line(slot == 10 ? QLatin1Char('a') : QChar(u'0' + slot), info.libraryPaths[slot]);
    }
    if (!info.fontFile.isEmpty())
        line(QLatin1Char('f'), info.fontFile);
    for (qint32 page : info.listPages)
        line(QLatin1Char('g'), QString::number(page));
    return bytes;
}

bool write_restore_info(const QString& folder, const RestoreInfo& info, int* error)
{
    // With nothing to record no file is written, and that counts as success.
    if (info.isEmpty())
        return true;
    return writeFileAtomically(restore_info_path(folder), encode_restore_info(info), error);
}

bool parse_restore_info_line(const QString& line, QChar& code, QString& value)
{
    // A code without a value, such as "[f]", is refused. "[a]lib" gives the code 'a' and the value
    // "lib"; `code` and `value` are set only when the line is accepted.
    if (line.size() <= 3 || line[0] != QLatin1Char('[') || line[2] != QLatin1Char(']'))
        return false;
    const QChar c = line[1];
    if (!((c >= QLatin1Char('1') && c <= QLatin1Char('9')) || c == QLatin1Char('a') || c == QLatin1Char('f')
            || c == QLatin1Char('g')))
        return false;
    code = c;
    value = line.mid(3);
    return true;
}

RestoreInfo decode_restore_info(const QByteArray& bytes)
{
    RestoreInfo info;
    // Splitting at '\n' and dropping a '\r' takes both kinds of line end. The empty piece after
    // the last line is refused by the parser and skipped.
    for (QByteArray raw : bytes.split('\n')) {
        if (raw.endsWith('\r'))
            raw.chop(1);
        QChar code;
        QString value;
        if (!parse_restore_info_line(QString::fromLocal8Bit(raw), code, value))
            continue;
        if (code == QLatin1Char('a'))
            info.libraryPaths[10] = value;
        else if (code.isDigit())
            info.libraryPaths[code.digitValue()] = value;
        else if (code == QLatin1Char('f'))
            info.fontFile = value;
        else {
            // Compares with '0' to '9' because QChar::isDigit would also accept the digits of
            // other scripts.
            const auto digit = [&value](qsizetype i) {
                return value[i] >= QLatin1Char('0') && value[i] <= QLatin1Char('9');
            };
            qsizetype start = 0;
            while (start < value.size() && !digit(start))
                ++start;
            qsizetype end = start;
            // Takes the first run of digits and stops after nine, which always fits a qint32:
            // "x12b" gives 12 and "1234567890" gives 123456789. Without any digit the text is
            // empty, toInt gives 0 and the line is skipped.
            while (end < value.size() && digit(end) && end - start < 9)
                ++end;
            const qint32 page = value.mid(start, end - start).toInt();
            if (page <= 0)
                continue;
            // When the list is full, a further page replaces the last entry, so it never grows
            // beyond its maximum.
            if (info.listPages.size() >= kRestoredListPagesMax)
                info.listPages.last() = page;
            else
                info.listPages.append(page);
        }
    }
    return info;
}

QString restore_project_folder(const QString& directory, const QString& name)
{
    // cleanPath drops a trailing slash except at a root, hence the test before one is added:
    // "a/../b/" with the name "P" gives "b/P", without a slash at the end.
    QString folder = QDir::cleanPath(directory);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + name;
}
