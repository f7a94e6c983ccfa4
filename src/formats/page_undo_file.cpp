// Writing and reading the undo list of one page in its per-page undo file.
#include "formats/page_undo_file.h"

#include "formats/copy_record_files.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/undo_list.h"
#include "platform/byte_stream.h"
#include "platform/files.h"

#include <QFile>
#include <vector>

namespace
{

// The file starts with the stream-format magic; the records follow it.
constexpr qint64 kFirstRecord = 4;

bool isPageUndoFile(const QString& path)
{
    return doc().projectSetting.undoRedoPerSida && !path.isEmpty() && path != programSettings().undoFileName;
}

} // namespace

bool save_page_undoFile(const QString& path)
{
    if (!isPageUndoFile(path) || undoList().empty())
        return true;
    ByteWriter writer;
    writer.writeI32(kCopyRecordStreamMagic);
    for (const copyRecord_Memory& r : undoList())
        if (!write_copyRecord_stream(writer, r))
            return false;
    return writer.ok() && writeFileAtomically(path, writer.data());
}

bool load_page_undoFile(const QString& path)
{
    QFile file(path);
    std::vector<copyRecord_Memory> records;
    const bool read = openRegularFile(file) && read_copyRecord_file_all(file.readAll(), kFirstRecord, records)
        && !records.empty() && records.front().typ == doc().projectSetting.projID;
    if (!read) {
        reset_undoList();
        return false;
    }
    undoList() = std::move(records);
    return true;
}
