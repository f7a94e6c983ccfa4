// The list of files an archive reader collects: each path once, and a bound on the bytes the
// converted files may take, so that a crafted archive cannot claim the whole memory.
#pragma once

#include "formats/archive_restore.h"
#include "model/file_helpers.h"

#include <QSet>

class ArchiveItemList
{
public:
    // False when the path is there already or the converted bytes would pass the bound (a
    // fault of its own kind).
    bool add(const QString& relativePath, const QByteArray& bytes, bool converted, qint32 librarySlot = 0,
        bool fontFile = false)
    {
        if (m_paths.contains(relativePath))
            return false;
        if (converted) {
            m_converted += bytes.size();
            if (m_converted > kMaxConvertedArchiveBytes)
                return refuse({ ArchiveFaultKind::TooLarge, {}, 0 });
        }
        m_paths.insert(relativePath);
        items.append({ relativePath, bytes, librarySlot, fontFile });
        return true;
    }

    // Whether `bytes` more converted bytes stay within the bound; false, and the fault kept,
    // when they would not. Asked before rows are laid out, so that a count cannot claim the
    // memory before add() refuses the result.
    bool roomFor(qint64 bytes)
    {
        return m_converted + bytes <= kMaxConvertedArchiveBytes
            || refuse({ ArchiveFaultKind::TooLarge, {}, 0 });
    }

    // Whether a name the archive gives can be a file name inside the project folder; false,
    // and the fault kept, when it could lead elsewhere.
    bool plainName(const QString& name)
    {
        return is_plain_file_name(name) || refuse({ ArchiveFaultKind::NameNotPlain, name, 0 });
    }

    // Gives the reason of a refusal to `fault` (when asked): the first fault of its own kind,
    // else a damage found where the reading stopped, at `position`.
    void tell(ArchiveFault* fault, qint64 position) const
    {
        if (fault)
            *fault = m_fault.value_or(ArchiveFault { ArchiveFaultKind::Damaged, {}, position });
    }

    QList<ArchiveItem> items;

private:
    bool refuse(const ArchiveFault& fault)
    {
        if (!m_fault)
            m_fault = fault;
        return false;
    }

    std::optional<ArchiveFault> m_fault;
    QSet<QString> m_paths;
    qint64 m_converted = 0;
};
