// File stamps from the file's status.
#include "platform/file_stamp.h"

#include <QFile>
#include <sys/stat.h>

std::optional<FileStamp> fileStamp(const QString& path)
{
    struct stat status {
    };
    // stat follows symbolic links, so a link gets its target's stamp; a folder or device gives
    // nullopt.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    // Seconds and nanoseconds join in one integer: 2 s and 5 ns give 2000000005.
    const auto nanoseconds
        = [](const timespec& t) { return qint64(t.tv_sec) * 1000000000 + qint64(t.tv_nsec); };
    return FileStamp { quint64(status.st_dev), quint64(status.st_ino), qint64(status.st_size),
        nanoseconds(status.st_mtim), nanoseconds(status.st_ctim) };
}
