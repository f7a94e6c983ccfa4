// Atomic file replacement through a temporary file and rename, and renames that never replace
// a file. Written on the POSIX calls themselves, so that a failure keeps the system's reason.
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <linux/openat2.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <system_error>
#include <unistd.h>
#include <utility>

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

// The folder below which every write reaches its file from one descriptor of the folder, opened
// when it was anchored: its path as the program names it (cleaned, no trailing "/") and the
// descriptor; -1 while nothing is anchored.
// With sub-folders named, only the files directly in the folder and those below these
// sub-folders are reached from the descriptor; every other path goes as it stands.
struct WriteAnchor {
    QByteArray path;
    int fd = -1;
    QList<QByteArray> subFolders;
};
WriteAnchor writeAnchor;

// Whether `relative` (a path below the anchored folder) is one the anchor covers.
bool coveredByAnchor(const QByteArray& relative)
{
    if (writeAnchor.subFolders.isEmpty() || !relative.contains('/'))
        return true;
    return std::any_of(writeAnchor.subFolders.begin(), writeAnchor.subFolders.end(),
        [&relative](const QByteArray& sub) { return relative.startsWith(sub + '/'); });
}

// The path of `path` below the anchored folder, its parts separated by "/"; nothing when no
// folder is anchored or `path` does not lie below it (or below the sub-folders it covers).
// "." and ".." are taken away by the letters of the path, before anything is looked up.
std::optional<QByteArray> belowAnchor(const QByteArray& path)
{
    if (writeAnchor.fd < 0)
        return std::nullopt;
    const QByteArray clean = QFile::encodeName(QDir::cleanPath(QFile::decodeName(path)));
    if (!clean.startsWith(writeAnchor.path + '/') || clean.size() == writeAnchor.path.size() + 1)
        return std::nullopt;
    QByteArray relative = clean.mid(writeAnchor.path.size() + 1);
    if (!coveredByAnchor(relative))
        return std::nullopt;
    return relative;
}

// Opens the folder `relative` below the anchored folder (empty for the anchored folder itself)
// one part at a time, each part opened in the folder before it and never followed when it is a
// symbolic link. With `create`, a missing part is made. The descriptor, or -1 with the reason
// in `error`: kLinkOnPathError for a link on the way.
int walkBelowAnchor(const QByteArray& relative, bool create, int& error)
{
    int fd = ::fcntl(writeAnchor.fd, F_DUPFD_CLOEXEC, 0);
    if (fd < 0) {
        error = errno;
        return -1;
    }
    for (const QByteArray& part : relative.split('/')) {
        if (part.isEmpty())
            continue;
        const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
        int next = ::openat(fd, part.constData(), flags);
        if (next < 0 && errno == ENOENT && create
            && (::mkdirat(fd, part.constData(), 0777) == 0 || errno == EEXIST))
            next = ::openat(fd, part.constData(), flags);
        if (next < 0) {
            error = errno;
            struct stat info {
            };
            if (error == ELOOP
                || (::fstatat(fd, part.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0
                    && S_ISLNK(info.st_mode)))
                error = kLinkOnPathError;
            ::close(fd);
            return -1;
        }
        ::close(fd);
        fd = next;
    }
    return fd;
}

// Opens the folder `relative` below the anchored folder as walkBelowAnchor does; in one call
// where the kernel resolves a path beneath a folder without following links.
int openBelowAnchor(const QByteArray& relative, int& error)
{
#ifdef SYS_openat2
    if (!relative.isEmpty()) {
        open_how how {};
        how.flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
        how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
        const int fd = int(::syscall(SYS_openat2, writeAnchor.fd, relative.constData(), &how, sizeof how));
        if (fd >= 0)
            return fd;
        // A kernel without the call, or one that a sandbox keeps from it, walks instead.
        if (errno != ENOSYS && errno != EPERM && errno != EINVAL && errno != E2BIG) {
            error = errno == ELOOP || errno == EXDEV ? kLinkOnPathError : errno;
            return -1;
        }
    }
#endif
    return walkBelowAnchor(relative, false, error);
}

// A name in a folder held open: every file is made, replaced, renamed and removed by its name
// in its folder's descriptor, so that the folder is looked up once, and below the anchored
// folder without following a link.
struct FolderEntry {
    FolderEntry() = default;
    FolderEntry(const FolderEntry&) = delete;
    FolderEntry& operator=(const FolderEntry&) = delete;
    ~FolderEntry()
    {
        if (folder >= 0)
            ::close(folder);
    }
    int folder = -1;
    QByteArray name;
};

// Opens the folder of `path` into `entry`; false with the reason in `error`. A folder outside
// the anchored one is opened by its path as it stands.
bool reachEntry(const QByteArray& path, FolderEntry& entry, int& error)
{
    if (const std::optional<QByteArray> relative = belowAnchor(path)) {
        const qsizetype slash = relative->lastIndexOf('/');
        entry.name = relative->mid(slash + 1);
        entry.folder = openBelowAnchor(slash < 0 ? QByteArray() : relative->left(slash), error);
        return entry.folder >= 0;
    }
    entry.name = path.mid(path.lastIndexOf('/') + 1);
    if (entry.name.isEmpty() || entry.name == "." || entry.name == "..") {
        error = EISDIR;
        return false;
    }
    entry.folder = ::open(folderOf(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (entry.folder < 0)
        error = errno;
    return entry.folder >= 0;
}

bool reachEntry(const QString& path, FolderEntry& entry, int& error)
{
    return reachEntry(QFile::encodeName(path), entry, error);
}

// Renames within reached folders only when the target name is free.
bool renameNoReplaceAt(int fromFolder, const char* from, int toFolder, const char* to)
{
#ifdef RENAME_NOREPLACE
    if (::renameat2(fromFolder, from, toFolder, to, RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
#endif
    // File systems without renameat2: a hard link fails when the target exists.
    if (::linkat(fromFolder, from, toFolder, to, 0) != 0)
        return false;
    return ::unlinkat(fromFolder, from, 0) == 0;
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

// Creates a new, private temporary file for `target` in the folder `folder`; its descriptor,
// or -1 with errno.
int createTemporaryIn(int folder, const QByteArray& target, QByteArray& name)
{
    const QByteArray stem = temporaryStem(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = stem + '.' + randomPart() + kTemporarySuffix;
        const int fd
            = ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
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

// Makes `change` (a rename or a second name, false with errno) from the name `source` to the
// name `target`, each in its reached folder. On failure errno holds the reason too.
bool changeBetween(const QString& source, const QString& target, int* error,
    bool (*change)(int fromFolder, const char* from, int toFolder, const char* to))
{
    FolderEntry from;
    FolderEntry to;
    int code = 0;
    if (!reachEntry(source, from, code) || !reachEntry(target, to, code)) {
        errno = code;
        return failWith(error, code);
    }
    if (change(from.folder, from.name.constData(), to.folder, to.name.constData()))
        return true;
    return failWith(error, errno);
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
        ::unlinkat(m_folder, m_temporary.constData(), 0);
    if (m_folder >= 0)
        ::close(m_folder);
}

bool FileReplacement::fail(int code)
{
    m_error = code != 0 ? code : EIO;
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.isEmpty())
        ::unlinkat(m_folder, m_temporary.constData(), 0);
    m_temporary.clear();
    return false;
}

bool FileReplacement::write(const QByteArray& bytes, const std::function<void()>& betweenPieces)
{
    return open() && append(bytes.constData(), bytes.size(), betweenPieces) && finish();
}

bool FileReplacement::open()
{
    if (m_error != 0 || m_fd >= 0 || !m_temporary.isEmpty() || m_folder >= 0)
        return fail(m_error != 0 ? m_error : EINVAL);
    FolderEntry entry;
    int error = 0;
    if (!reachEntry(m_path, entry, error))
        return fail(error);
    // The folder stays held until the commit: the file takes its name in the folder reached
    // now, whatever that folder's path leads to meanwhile.
    std::swap(m_folder, entry.folder);
    m_name = entry.name;
    struct stat existing {
    };
    const bool exists = ::fstatat(m_folder, m_name.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
    // A name the file system cannot hold fails here, not only at the rename.
    if (!exists && errno != ENOENT)
        return fail(errno);
    const bool isFile = exists && S_ISREG(existing.st_mode);
    if (exists && S_ISDIR(existing.st_mode))
        return fail(EISDIR);
    // A file the user made read-only is not replaced behind their back.
    if (isFile && ::faccessat(m_folder, m_name.constData(), W_OK, 0) != 0)
        return fail(errno);
    m_fd = createTemporaryIn(m_folder, m_name, m_temporary);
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

bool FileReplacement::commit(FolderFlushBatch* batch)
{
    // Nothing is renamed that was not written and flushed whole.
    if (m_error != 0 || m_temporary.isEmpty() || m_fd >= 0)
        return fail(m_error != 0 ? m_error : EINVAL);
    if (::renameat(m_folder, m_temporary.constData(), m_folder, m_name.constData()) != 0)
        return fail(errno);
    m_temporary.clear();
    // The rename is done; a folder that cannot be flushed does not undo it.
    if (!batch || !batch->hold(m_folder))
        ::fsync(m_folder);
    return true;
}

namespace
{

// The whole replacement of writeFileAtomically; given a batch, the folder's flush is left to it.
bool replaceWhole(const QString& path, const QByteArray& bytes, int* error,
    const std::function<void()>& betweenPieces, FolderFlushBatch* batch)
{
    FileReplacement file(path);
    if (file.write(bytes, betweenPieces) && file.commit(batch))
        return true;
    return failWith(error, file.error());
}

} // namespace

FolderFlushBatch::~FolderFlushBatch()
{
    flush();
}

bool FolderFlushBatch::writeFile(const QString& path, const QByteArray& bytes, int* error)
{
    return replaceWhole(path, bytes, error, {}, this);
}

bool FolderFlushBatch::hold(int folder)
{
    struct stat status {
    };
    if (::fstat(folder, &status) != 0)
        return false;
    for (const Held& held : m_folders) {
        if (held.device == status.st_dev && held.inode == status.st_ino)
            return true;
    }
    // The descriptors held stay few: a job writing into many folders flushes them in groups.
    if (int(m_folders.size()) >= kMaxFolders)
        flush();
    const int fd = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (fd < 0)
        return false;
    m_folders.push_back({ status.st_dev, status.st_ino, fd });
    return true;
}

void FolderFlushBatch::flush()
{
    for (const Held& held : m_folders) {
        ::fsync(held.fd);
        ::close(held.fd);
    }
    m_folders.clear();
}

bool writeFileAtomically(
    const QString& path, const QByteArray& bytes, int* error, const std::function<void()>& betweenPieces)
{
    return replaceWhole(path, bytes, error, betweenPieces, nullptr);
}

bool canReplaceFile(const QString& path, int* error)
{
    // The replacement's own checks and its temporary file, which goes with it unwritten.
    FileReplacement probe(path);
    if (probe.open())
        return true;
    return failWith(error, probe.error());
}

bool copyFileAtomically(const QString& source, const QString& target, int* error)
{
    QByteArray bytes;
    return readWholeFile(source, bytes, error) && writeFileAtomically(target, bytes, error);
}

bool writeNewFileAtomically(const QString& target, const QByteArray& bytes, int* error)
{
    FolderEntry entry;
    int code = 0;
    if (!reachEntry(target, entry, code))
        return failWith(error, code);
    struct stat existing {
    };
    if (::fstatat(entry.folder, entry.name.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0)
        return failWith(error, EEXIST);
    QByteArray temporary;
    const int fd = createTemporaryIn(entry.folder, entry.name, temporary);
    if (fd < 0)
        return failWith(error, errno);
    bool ok = ::fchmod(fd, 0666 & ~currentUmask()) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    code = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        code = errno;
    }
    if (ok && !renameNoReplaceAt(entry.folder, temporary.constData(), entry.folder, entry.name.constData())) {
        ok = false;
        code = errno;
    }
    if (!ok) {
        ::unlinkat(entry.folder, temporary.constData(), 0);
        return failWith(error, code != 0 ? code : EIO);
    }
    ::fsync(entry.folder);
    return true;
}

bool copyFileNoReplace(const QString& source, const QString& target, int* error)
{
    QByteArray bytes;
    return readWholeFile(source, bytes, error) && writeNewFileAtomically(target, bytes, error);
}

bool renameNoReplace(const QString& source, const QString& target, int* error)
{
    return changeBetween(source, target, error, renameNoReplaceAt);
}

bool renameFile(const QString& source, const QString& target, int* error)
{
    return changeBetween(
        source, target, error, [](int fromFolder, const char* from, int toFolder, const char* to) {
            return ::renameat(fromFolder, from, toFolder, to) == 0;
        });
}

bool linkFile(const QString& source, const QString& target, int* error)
{
    return changeBetween(
        source, target, error, [](int fromFolder, const char* from, int toFolder, const char* to) {
            return ::linkat(fromFolder, from, toFolder, to, 0) == 0;
        });
}

bool removeFile(const QString& path, int* error)
{
    FolderEntry entry;
    int code = 0;
    if (!reachEntry(path, entry, code))
        return failWith(error, code);
    if (::unlinkat(entry.folder, entry.name.constData(), 0) == 0)
        return true;
    return failWith(error, errno);
}

bool HeldFileLock::take(const QString& path)
{
    release();
    FolderEntry entry;
    int code = 0;
    if (!reachEntry(path, entry, code))
        return false;
    // A holder that lets go between our open and our lock removes the name first: the file
    // locked must still be the one of that name, or the take starts again.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int fd
            = ::openat(entry.folder, entry.name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return false;
        }
        struct stat locked {
        };
        struct stat named {
        };
        if (::fstat(fd, &locked) == 0
            && ::fstatat(entry.folder, entry.name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
            && locked.st_dev == named.st_dev && locked.st_ino == named.st_ino) {
            m_fd = fd;
            m_folder = std::exchange(entry.folder, -1);
            m_name = entry.name;
            return true;
        }
        ::close(fd);
    }
    return false;
}

void HeldFileLock::release()
{
    if (m_fd < 0)
        return;
    struct stat locked {
    };
    struct stat named {
    };
    if (::fstat(m_fd, &locked) == 0
        && ::fstatat(m_folder, m_name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
        && locked.st_dev == named.st_dev && locked.st_ino == named.st_ino)
        ::unlinkat(m_folder, m_name.constData(), 0);
    ::close(m_fd);
    ::close(m_folder);
    m_fd = m_folder = -1;
    m_name.clear();
}

bool createFolders(const QString& path, int* error)
{
    const QByteArray name = QFile::encodeName(path);
    if (const std::optional<QByteArray> relative = belowAnchor(name)) {
        int code = 0;
        const int fd = walkBelowAnchor(*relative, true, code);
        if (fd < 0)
            return failWith(error, code);
        ::close(fd);
        return true;
    }
    std::error_code code;
    std::filesystem::create_directories(std::filesystem::path(name.toStdString()), code);
    if (code)
        return failWith(error, code.value());
    return true;
}

bool anchorWritesBelow(const QString& folder, int* error, const QStringList& onlySubFolders)
{
    releaseWriteAnchor();
    const QByteArray path = QFile::encodeName(QDir::cleanPath(folder));
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return failWith(error, errno);
    writeAnchor = { path, fd, {} };
    for (const QString& sub : onlySubFolders)
        writeAnchor.subFolders << QFile::encodeName(sub);
    return true;
}

void releaseWriteAnchor()
{
    if (writeAnchor.fd >= 0)
        ::close(writeAnchor.fd);
    writeAnchor = {};
}

QString anchoredPathNow(const QString& path)
{
    const std::optional<QByteArray> relative = belowAnchor(QFile::encodeName(path));
    if (!relative)
        return path;
    // The kernel keeps the present path of every open folder.
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(writeAnchor.fd);
    std::array<char, PATH_MAX> place {};
    const ssize_t length = ::readlink(link.constData(), place.data(), place.size() - 1);
    if (length <= 0 || place[0] != '/')
        return path;
    const QByteArray folder(place.data(), length);
    // A folder that was removed meanwhile is named with " (deleted)" after it.
    if (folder.endsWith(" (deleted)"))
        return path;
    return QFile::decodeName(folder + '/' + *relative);
}

QString linkOnPathBelowAnchor(const QString& path)
{
    const std::optional<QByteArray> relative = belowAnchor(QFile::encodeName(path));
    if (!relative)
        return {};
    int fd = ::fcntl(writeAnchor.fd, F_DUPFD_CLOEXEC, 0);
    QByteArray reached = writeAnchor.path;
    for (const QByteArray& part : relative->split('/')) {
        if (fd < 0 || part.isEmpty())
            break;
        reached += '/' + part;
        struct stat info {
        };
        if (::fstatat(fd, part.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode)) {
            ::close(fd);
            return QFile::decodeName(reached);
        }
        const int next = ::openat(fd, part.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(fd);
        fd = next;
    }
    if (fd >= 0)
        ::close(fd);
    return {};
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

bool openRegularFile(QFile& file, int* error, QIODevice::OpenMode extra)
{
    // A file below the anchored folder is read from the folder the anchor holds, never through
    // a folder that became a link since: what a link leads to is no file of the project's.
    FolderEntry entry;
    QByteArray name = QFile::encodeName(file.fileName());
    if (belowAnchor(name)) {
        int code = 0;
        if (!reachEntry(name, entry, code))
            return failWith(error, code);
        name = entry.name;
    }
    const int folder = entry.folder >= 0 ? entry.folder : AT_FDCWD;
    struct stat info {
    };
    // A device is judged by its name before it is opened: opening some devices has effects.
    if (::fstatat(folder, name.constData(), &info, 0) != 0)
        return failWith(error, errno);
    if (!S_ISREG(info.st_mode))
        return failWith(error, S_ISDIR(info.st_mode) ? EISDIR : kNotARegularFileError);
    // Without waiting: the name may have become a FIFO since it was looked at.
    const int access = extra.testFlag(QIODevice::WriteOnly) ? O_RDWR : O_RDONLY;
    const int fd = ::openat(folder, name.constData(), access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return failWith(error, errno);
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || flags < 0
        || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int code = S_ISREG(info.st_mode) ? errno : kNotARegularFileError;
        ::close(fd);
        return failWith(error, code);
    }
    if (!file.open(fd, QIODevice::ReadOnly | extra, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failWith(error, EIO);
    }
    return true;
}

namespace
{

// The first link to a folder or to nothing below the open folder `fd`, whose path is `path`;
// empty when there is none. Takes `fd`. Each entry's type comes with its name, so an ordinary
// file costs no look-up: an output folder holds thousands of them.
QByteArray findLinkedFolderIn(int fd, const QByteArray& path)
{
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return {};
    }
    QByteArray found;
    while (found.isEmpty()) {
        const dirent* entry = ::readdir(dir);
        if (!entry)
            break;
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        unsigned char type = entry->d_type;
        if (type == DT_UNKNOWN) {
            struct stat info {
            };
            if (::fstatat(::dirfd(dir), name, &info, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            type = S_ISLNK(info.st_mode) ? DT_LNK : S_ISDIR(info.st_mode) ? DT_DIR : DT_REG;
        }
        if (type == DT_LNK) {
            struct stat target {
            };
            if (::fstatat(::dirfd(dir), name, &target, 0) != 0 || S_ISDIR(target.st_mode))
                found = path + '/' + name;
        } else if (type == DT_DIR) {
            // Never entered through a link: the walk ends on any tree.
            const int below = ::openat(::dirfd(dir), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (below >= 0)
                found = findLinkedFolderIn(below, path + '/' + name);
        }
    }
    ::closedir(dir);
    return found;
}

} // namespace

QString findLinkedFolderBelow(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return {};
    return QFile::decodeName(findLinkedFolderIn(fd, path));
}

bool isSymbolicLink(const QString& path)
{
    struct stat info {
    };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool syncFolder(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    int error = 0;
    const std::optional<QByteArray> relative = belowAnchor(path);
    const int fd = relative ? openBelowAnchor(*relative, error)
                            : ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}
