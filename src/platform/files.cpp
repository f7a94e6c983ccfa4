// Atomic file replacement through a temporary file and rename, and renames that never replace
// a file. Written on the POSIX calls themselves, so that a failure keeps the system's reason.
#include "platform/files.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// A temporary file is named after its target: "<name>.<6 letters or digits>.part".
constexpr int kRandomLength = 6;
const char kTemporarySuffix[] = ".part";
// What a temporary name adds to its target's name: the dot, the letters and the suffix.
constexpr qsizetype kTemporaryAddedBytes = 1 + kRandomLength + qsizetype(sizeof kTemporarySuffix) - 1;
// The longest file name, in bytes, of the file systems the program writes to.
constexpr qsizetype kMaxNameBytes = NAME_MAX;

mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray randomPart()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray part(kRandomLength, '\0');
    for (char& c : part)
        c = letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return part;
}

// The start of a temporary name for `target`: the target itself, or, when the target's file
// name leaves no room for what a temporary name adds, its folder and as much of the name as
// fits, never cutting a UTF-8 sequence.
QByteArray temporaryStem(const QByteArray& target)
{
    const qsizetype nameStart = target.lastIndexOf('/') + 1;
    const qsizetype room = kMaxNameBytes - kTemporaryAddedBytes;
    if (target.size() - nameStart <= room)
        return target;
    qsizetype end = nameStart + room;
    while (end > nameStart && (quint8(target.at(end)) & 0xC0) == 0x80)
        --end;
    return target.left(end);
}

// What a temporary name holds of its target's name; whether that may be only its beginning
// in `cut`: a name within 3 bytes of the longest, as a cut that never splits a UTF-8 letter
// leaves it. Empty when `fileName` is no temporary name.
QString temporaryNameStem(const QString& fileName, bool& cut)
{
    if (!isUnfinishedWriteName(fileName))
        return {};
    cut = QFile::encodeName(fileName).size() > kMaxNameBytes - 4;
    return fileName.chopped(kTemporaryAddedBytes);
}

// Creates a new, private temporary file beside `target`; its descriptor, or -1 with errno.
int createTemporaryBeside(const QByteArray& target, QByteArray& name)
{
    const QByteArray stem = temporaryStem(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = stem + '.' + randomPart() + kTemporarySuffix;
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, const char* data, qsizetype left)
{
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    return writeAll(fd, bytes.constData(), bytes.size());
}

// Writes `size` bytes that start `offset` bytes into the file in pieces, each pushed to disk
// before `betweenPieces` is called, so that the final flush has little left to wait for.
bool writeInPieces(
    int fd, const char* data, qsizetype size, qint64 offset, const std::function<void()>& betweenPieces)
{
    for (qsizetype at = 0; at < size; at += kFileWritePieceBytes) {
        const qsizetype n = std::min(kFileWritePieceBytes, size - at);
        if (!writeAll(fd, data + at, n))
            return false;
        // Only a head start for the flush that follows the last piece, which alone decides.
        ::sync_file_range(fd, offset + at, n,
            SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
        betweenPieces();
    }
    return true;
}

bool readWholeFile(const QString& path, QByteArray& bytes, int* error)
{
    QFile in(path);
    if (!openRegularFile(in, error))
        return false;
    bytes = in.readAll();
    if (in.error() != QFileDevice::NoError) {
        if (error)
            *error = EIO;
        return false;
    }
    return true;
}

bool failWith(int* error, int code)
{
    if (error)
        *error = code;
    return false;
}

} // namespace

FileReplacement::FileReplacement(const QString& path)
    : m_path(path)
{
}

FileReplacement::~FileReplacement()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
}

bool FileReplacement::fail(int code)
{
    m_error = code != 0 ? code : EIO;
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    m_temporary.clear();
    return false;
}

bool FileReplacement::write(const QByteArray& bytes, const std::function<void()>& betweenPieces)
{
    return open() && append(bytes.constData(), bytes.size(), betweenPieces) && finish();
}

bool FileReplacement::open()
{
    if (m_error != 0 || m_fd >= 0 || !m_temporary.isEmpty())
        return fail(m_error != 0 ? m_error : EINVAL);
    const QByteArray target = QFile::encodeName(m_path);
    struct stat existing {
    };
    const bool exists = ::lstat(target.constData(), &existing) == 0;
    // A name the file system cannot hold fails here, not only at the rename.
    if (!exists && errno != ENOENT)
        return fail(errno);
    const bool isFile = exists && S_ISREG(existing.st_mode);
    if (exists && S_ISDIR(existing.st_mode))
        return fail(EISDIR);
    // A file the user made read-only is not replaced behind their back.
    if (isFile && ::access(target.constData(), W_OK) != 0)
        return fail(errno);
    m_fd = createTemporaryBeside(target, m_temporary);
    if (m_fd < 0) {
        m_temporary.clear();
        return fail(errno);
    }
    m_written = 0;
    const mode_t mode = isFile ? existing.st_mode & 07777 : 0666 & ~currentUmask();
    if (::fchmod(m_fd, mode) != 0)
        return fail(errno);
    return true;
}

bool FileReplacement::append(const char* data, qsizetype size, const std::function<void()>& betweenPieces)
{
    if (m_error != 0 || m_fd < 0)
        return fail(m_error != 0 ? m_error : EINVAL);
    if (!(betweenPieces ? writeInPieces(m_fd, data, size, m_written, betweenPieces)
                        : writeAll(m_fd, data, size)))
        return fail(errno);
    m_written += size;
    return true;
}

bool FileReplacement::finish()
{
    if (m_error != 0 || m_fd < 0)
        return fail(m_error != 0 ? m_error : EINVAL);
    if (::fsync(m_fd) != 0)
        return fail(errno);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        return fail(errno);
    return true;
}

bool FileReplacement::commit()
{
    // Nothing is renamed that was not written and flushed whole.
    if (m_error != 0 || m_temporary.isEmpty() || m_fd >= 0)
        return fail(m_error != 0 ? m_error : EINVAL);
    const QByteArray target = QFile::encodeName(m_path);
    if (::rename(m_temporary.constData(), target.constData()) != 0)
        return fail(errno);
    m_temporary.clear();
    // The rename is done; a folder that cannot be flushed does not undo it.
    syncFolder(QFile::decodeName(folderOf(target)));
    return true;
}

bool writeFileAtomically(
    const QString& path, const QByteArray& bytes, int* error, const std::function<void()>& betweenPieces)
{
    FileReplacement file(path);
    if (file.write(bytes, betweenPieces) && file.commit())
        return true;
    return failWith(error, file.error());
}

bool canReplaceFile(const QString& path, int* error)
{
    const QByteArray target = QFile::encodeName(path);
    struct stat existing {
    };
    if (::lstat(target.constData(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode))
            return failWith(error, EISDIR);
        if (S_ISREG(existing.st_mode) && ::access(target.constData(), W_OK) != 0)
            return failWith(error, errno);
    } else if (errno != ENOENT) {
        return failWith(error, errno);
    }
    QByteArray name;
    const int fd = createTemporaryBeside(target, name);
    if (fd < 0)
        return failWith(error, errno);
    ::close(fd);
    ::unlink(name.constData());
    return true;
}

bool copyFileAtomically(const QString& source, const QString& target, int* error)
{
    QByteArray bytes;
    return readWholeFile(source, bytes, error) && writeFileAtomically(target, bytes, error);
}

bool writeNewFileAtomically(const QString& target, const QByteArray& bytes, int* error)
{
    if (QFileInfo(target).exists() || isSymbolicLink(target))
        return failWith(error, EEXIST);
    const QByteArray name = QFile::encodeName(target);
    QByteArray temporary;
    const int fd = createTemporaryBeside(name, temporary);
    if (fd < 0)
        return failWith(error, errno);
    bool ok = ::fchmod(fd, 0666 & ~currentUmask()) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    int code = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        code = errno;
    }
    if (ok && !renameNoReplace(QFile::decodeName(temporary), target)) {
        ok = false;
        code = errno;
    }
    if (!ok) {
        ::unlink(temporary.constData());
        return failWith(error, code != 0 ? code : EIO);
    }
    syncFolder(QFile::decodeName(folderOf(name)));
    return true;
}

bool copyFileNoReplace(const QString& source, const QString& target, int* error)
{
    QByteArray bytes;
    return readWholeFile(source, bytes, error) && writeNewFileAtomically(target, bytes, error);
}

bool renameNoReplace(const QString& source, const QString& target)
{
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(target);
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
#endif
    // File systems without renameat2: a hard link fails when the target exists.
    if (::link(from.constData(), to.constData()) != 0)
        return false;
    return ::unlink(from.constData()) == 0;
}

bool isUnfinishedWriteName(const QString& fileName)
{
    static const QRegularExpression pattern(
        QStringLiteral("^.+\\.[A-Za-z0-9]{%1}%2$")
            .arg(kRandomLength)
            .arg(QRegularExpression::escape(QLatin1String(kTemporarySuffix))));
    return pattern.match(fileName).hasMatch();
}

bool isUnfinishedWriteOf(const QString& fileName, const QString& targetName)
{
    bool cut = false;
    const QString stem = temporaryNameStem(fileName, cut);
    return !stem.isEmpty() && (cut ? targetName.startsWith(stem) : stem == targetName);
}

bool isUnfinishedWriteStartingWith(const QString& fileName, const QString& targetStart)
{
    bool cut = false;
    const QString stem = temporaryNameStem(fileName, cut);
    return !stem.isEmpty() && (stem.startsWith(targetStart) || (cut && targetStart.startsWith(stem)));
}

bool openRegularFile(QFile& file, int* error)
{
    const QByteArray name = QFile::encodeName(file.fileName());
    struct stat info {
    };
    // A device is judged by its name before it is opened: opening some devices has effects.
    if (::stat(name.constData(), &info) != 0)
        return failWith(error, errno);
    if (!S_ISREG(info.st_mode))
        return failWith(error, S_ISDIR(info.st_mode) ? EISDIR : kNotARegularFileError);
    // Without waiting: the name may have become a FIFO since it was looked at.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return failWith(error, errno);
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || flags < 0
        || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int code = S_ISREG(info.st_mode) ? errno : kNotARegularFileError;
        ::close(fd);
        return failWith(error, code);
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failWith(error, EIO);
    }
    return true;
}

QString findLinkedFolderBelow(const QString& folder)
{
    // The walk never enters a link, so it ends on any tree. Ordinary files are not listed: a
    // link that leads nowhere is listed with the system entries.
    QDirIterator it(
        folder, QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo& info = it.fileInfo();
        if (info.isSymLink() && (info.isDir() || !info.exists()))
            return path;
    }
    return {};
}

bool isSymbolicLink(const QString& path)
{
    struct stat info {
    };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}
