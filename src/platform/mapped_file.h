// A file mapped read-only into memory, safe against another program shortening the file while
// it is mapped: the pages it lost read as zeros and the mapping says it was shortened, where a
// plain mapping would end the program with SIGBUS.
#pragma once

#include <QByteArray>
#include <QtGlobal>

class QFile;

class MappedFile
{
public:
    // Maps the whole of `file`, a regular file open for reading; bytes() stays empty when the
    // file is empty or cannot be mapped.
    explicit MappedFile(const QFile& file);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // The file's bytes as they were when it was mapped; valid while this object lives.
    const QByteArray& bytes() const { return m_bytes; }
    // True when the file is now shorter than it was when it was mapped, or a read of the
    // mapping reached past its new end (and got zeros): what was read from it cannot be trusted.
    bool shortened() const;
    // The file's size when it was mapped.
    qint64 mappedSize() const { return m_size; }

private:
    int m_handle = -1;
    qint64 m_size = 0;
    int m_guard = -1; // the slot of the fault guard that covers the mapping
    QByteArray m_bytes;
};
