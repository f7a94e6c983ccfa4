// The list of files an archive reader collects: each path once, and a bound on the bytes the
// converted files may take, so that a crafted archive cannot claim the whole memory.
#pragma once

#include "formats/archive_restore.h"

#include <QSet>

class ArchiveItemList
{
public:
    // Converted rows are larger than the items they are read from; the restored files of one
    // archive never come near this.
    static constexpr qint64 kMaxConvertedBytes = qint64(512) << 20;

    // False when the path is there already or the converted bytes would pass the bound.
    bool add(const QString& relativePath, const QByteArray& bytes, bool converted, qint32 librarySlot = 0,
        bool fontFile = false)
    {
        if (m_paths.contains(relativePath))
            return false;
        if (converted) {
            m_converted += bytes.size();
            if (m_converted > kMaxConvertedBytes)
                return false;
        }
        m_paths.insert(relativePath);
        items.append({ relativePath, bytes, librarySlot, fontFile });
        return true;
    }

    QList<ArchiveItem> items;

private:
    QSet<QString> m_paths;
    qint64 m_converted = 0;
};
