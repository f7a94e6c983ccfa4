// What identifies one version of a file's contents: its device and inode, its size and its
// modification and status-change times. A reader that keeps a file's bytes compares stamps to
// know whether the file was replaced or rewritten since.
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

struct FileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at `path`; nullopt when there is no such file.
std::optional<FileStamp> fileStamp(const QString& path);
