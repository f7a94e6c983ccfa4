// File operations the formats rely on: atomic replace, copy, rename that never replaces,
// removal and folder creation. No write ever goes through a symbolic link: a link where a file
// is written is replaced by the new file, so that a link placed in a project folder cannot
// make the program write over a file somewhere else. Below the anchored folder (the open
// project's) every file is reached from the folder's descriptor opened once, folder by folder,
// and a link on the way refuses the operation, however late it was put there. A failure
// reports the system's error number (errno) when asked.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <sys/types.h>
#include <vector>

// The size of the pieces of a write that steps a progress window: each takes well under the
// window's repaint interval to reach the disk, even on a busy one.
inline constexpr qsizetype kFileWritePieceBytes = 512 * 1024;

// Where a file operation failed: the file and the system's error number (0 when the failure
// was not the file system's).
struct FileFailure {
    QString path;
    int code = 0;
};

class FolderFlushBatch;

// A file being replaced: the new content goes to a temporary file beside it, flushed to disk,
// and takes the file's name only at commit(). Until then the file keeps what it held; a write
// that is not committed leaves nothing behind. A new file gets the mode the user's umask
// gives, a replaced file keeps its own mode.
class FileReplacement
{
public:
    explicit FileReplacement(const QString& path);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Writes the whole new content and flushes it to disk; false on any failure. Given
    // `betweenPieces`, the content goes out in pieces of kFileWritePieceBytes, each pushed to
    // disk and followed by a call of it (a progress window's step during a long write); the
    // bytes are the same.
    bool write(const QByteArray& bytes, const std::function<void()>& betweenPieces = {});
    // The same write in parts, for content made while it is written, so that a large file never
    // stands whole in memory: open() makes the temporary file, each append() adds to it (given
    // `betweenPieces`, in pieces as write() cuts them, counted from the file's start when each
    // part but the last is a whole number of pieces), finish() flushes it to disk.
    bool open();
    bool append(const char* data, qsizetype size, const std::function<void()>& betweenPieces = {});
    bool finish();
    // Renames the written file over the target (a link there is replaced, not followed) and
    // flushes the folder, so that the new name survives a power cut; given a batch, the batch
    // flushes the folder later.
    bool commit(FolderFlushBatch* batch = nullptr);
    // The system's error number of the step that failed; 0 while nothing failed.
    int error() const { return m_error; }
    const QString& path() const { return m_path; }

private:
    bool fail(int code);

    QString m_path;
    int m_folder = -1; // the target's folder, reached by open()
    QByteArray m_name; // the target's name in m_folder
    QByteArray m_temporary; // the temporary file's name in m_folder; empty when there is none
    int m_fd = -1;
    int m_error = 0;
    qint64 m_written = 0; // bytes appended to the temporary file
};

// Writes `bytes` to a temporary file in the folder of `path`, flushes it to disk and renames
// it over `path`. On any failure `path` keeps what it held before, false is returned and
// `error` (when given) gets the system's error number. `betweenPieces` as FileReplacement::write.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, int* error = nullptr,
    const std::function<void()>& betweenPieces = {});
// The files a job writes through it leave the flush of their folder to it: each file is on disk
// whole before it takes its name, and the names reach the disk when the batch ends (or when it
// holds kMaxFolders folders and takes another). A job that writes many files into a few folders
// then waits for the disk once per file, not twice. After a power cut before the batch's end, a
// name may still show the file it replaced, whole. Only the files written through the batch are
// held: every other save made meanwhile flushes its folder at once.
class FolderFlushBatch
{
public:
    static constexpr int kMaxFolders = 32;
    FolderFlushBatch() = default;
    ~FolderFlushBatch();
    FolderFlushBatch(const FolderFlushBatch&) = delete;
    FolderFlushBatch& operator=(const FolderFlushBatch&) = delete;
    // Takes the folder of descriptor `folder` to flush at the end, once however many files went
    // into it; false when it cannot be held (the caller then flushes it itself).
    bool hold(int folder);
    // Writes `bytes` over `path` as writeFileAtomically does, the folder's flush left to the batch.
    bool writeFile(const QString& path, const QByteArray& bytes, int* error = nullptr);
    // Flushes the folders held so far and lets them go.
    void flush();
    // The folders held now.
    int heldFolders() const { return int(m_folders.size()); }

private:
    struct Held {
        dev_t device;
        ino_t inode;
        int fd;
    };
    std::vector<Held> m_folders;
};

// A lock that this process holds on the file `path` (made when missing) for as long as it
// lives: another process that asks for it meanwhile, through this class or QLockFile, is
// refused. The file is reached as the writes reach it, and its folder is held from the take:
// the release removes the file only in that folder and only while the name there is still the
// file locked here. A folder swapped for a link, or a lock file that another holder put in the
// place of this one, is left alone.
class HeldFileLock
{
public:
    HeldFileLock() = default;
    ~HeldFileLock() { release(); }
    HeldFileLock(const HeldFileLock&) = delete;
    HeldFileLock& operator=(const HeldFileLock&) = delete;
    // False when another process holds the lock or the file cannot be made.
    bool take(const QString& path);
    bool isHeld() const { return m_fd >= 0; }
    void release();

private:
    int m_folder = -1;
    QByteArray m_name;
    int m_fd = -1;
};

// Whether writeFileAtomically could replace `path` now: a file there (not a link) is writable
// and a temporary file can be made beside it. Nothing is changed.
bool canReplaceFile(const QString& path, int* error = nullptr);

// Copies a file, replacing the target atomically; false when the source cannot be read.
bool copyFileAtomically(const QString& source, const QString& target, int* error = nullptr);

// Writes a file that must not exist yet: the bytes go to a temporary file in the same folder,
// flushed to disk, which then takes the name only when no file (and no link) holds it. The
// new file gets the mode the user's umask gives. False, with nothing left behind, on any
// failure.
bool writeNewFileAtomically(const QString& target, const QByteArray& bytes, int* error = nullptr);
// Copies `source` to `target` only when nothing holds the name `target`, as writeNewFileAtomically.
bool copyFileNoReplace(const QString& source, const QString& target, int* error = nullptr);

// Renames `source` to `target` only when `target` does not exist.
bool renameNoReplace(const QString& source, const QString& target, int* error = nullptr);
// Renames `source` to `target`, replacing a file there.
bool renameFile(const QString& source, const QString& target, int* error = nullptr);
// Gives the file `source` the second name `target` (a hard link); fails where `target` exists.
bool linkFile(const QString& source, const QString& target, int* error = nullptr);
// Removes the file (or the link itself) `path`; false when there is none.
bool removeFile(const QString& path, int* error = nullptr);
// Creates the folder `path` and those above it that are missing; true when it is there.
bool createFolders(const QString& path, int* error = nullptr);

// The error number of an operation below the anchored folder refused because a folder on its
// way is a symbolic link. It lies beyond the system's error numbers.
inline constexpr int kLinkOnPathError = 0x10001;
// Anchors the writes to `folder` (the open project's): from now until releaseWriteAnchor(), each
// of the operations above on a path below it, and openRegularFile, reaches the file from this
// one descriptor of the folder, folder by folder, and refuses a symbolic link on the way with
// kLinkOnPathError. A link that takes a folder's place after this call is refused at the write
// or read itself. Given `onlySubFolders` (names of sub-folders of `folder`), only the files
// directly in `folder` and those below these sub-folders are anchored: the folder of a library
// may be any folder of the user's, whose other sub-folders are no business of the program.
// False when the folder cannot be opened; nothing is anchored then.
bool anchorWritesBelow(const QString& folder, int* error = nullptr, const QStringList& onlySubFolders = {});
void releaseWriteAnchor();
// Where `path` below the anchored folder stands now: the anchored folder's present place (it
// may have been moved, and a link or another folder put under its old name) followed by the
// rest of `path`. Any other path, and one whose folder's place cannot be read, as it is.
QString anchoredPathNow(const QString& path);
// The first symbolic link on the way from the anchored folder to `path`, `path` itself
// included; empty when there is none or `path` is not below the anchored folder.
QString linkOnPathBelowAnchor(const QString& path);

// Whether `fileName` (a name without folder) is the temporary file of a write that never
// finished: a FileReplacement of a program killed before its commit.
bool isUnfinishedWriteName(const QString& fileName);
// Whether `fileName` is the temporary file of a write of the file named `targetName` (both
// names without folder). A temporary name whose target name is too long for the file system
// begins with as much of the target name as fits.
bool isUnfinishedWriteOf(const QString& fileName, const QString& targetName);
// Whether `fileName` is the temporary file of a write of a file whose name begins with
// `targetStart`.
bool isUnfinishedWriteStartingWith(const QString& fileName, const QString& targetStart);

// The error number of a file that is no ordinary file and no folder: a FIFO, a device or a
// socket. It lies beyond the system's error numbers.
inline constexpr int kNotARegularFileError = 0x10000;
// Opens `file` (its name set) for reading only when its name leads to an ordinary file. The
// open never waits: a FIFO or a device is not read (a FIFO is let go at once, a device is not
// opened at all) and gives kNotARegularFileError. False, with the error number in `error`,
// when the file cannot be read. The file is opened by its descriptor, so that `file` has no
// name once open: whatever is done by name (remove, rename) takes the path. A reader with a
// buffer of its own opens it unbuffered (QIODevice::Unbuffered in `extra`); one that changes
// the file in place opens it for writing too (QIODevice::WriteOnly in `extra`). A file below the
// anchored folder is reached as the writes reach it: a folder on its way that became a link
// gives kLinkOnPathError.
bool openRegularFile(QFile& file, int* error = nullptr, QIODevice::OpenMode extra = {});

// The first symbolic link at any depth below `folder` (the folder itself not counted) that
// leads to a folder or to nothing; empty when there is none. Writes into such a folder would
// land outside `folder`.
QString findLinkedFolderBelow(const QString& folder);
// Whether `path` is a symbolic link (a dangling one too).
bool isSymbolicLink(const QString& path);
// Flushes the folder's entries (names made, renamed or removed) to disk.
bool syncFolder(const QString& folder);
