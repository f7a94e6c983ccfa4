// Writing the project file of the current version.
#include "formats/project_file_writer.h"

#include "model/column_store.h"
#include "model/e_global.h"
#include "platform/byte_stream.h"
#include "formats/project_backups.h"
#include "formats/project_file_sections.h"
#include "formats/project_settings_block.h"

std::optional<QByteArray> build_project_file_image()
{
    columnTable& connections = projectColumnStore.table(StoreFamily::pageConnection);
    if (connections.rowCount() > 0)
        connections.ints(1)[0] = projectSetting.projID;

    // One stream serves every save: a large project's file then reuses memory that is
    // already mapped instead of faulting in fresh pages at each save.
    static ByteWriter projectWriteStream;
    ByteWriter& out = projectWriteStream;
    out.clear();
    out.writeI32(kProjectFileVersionA);
    out.writeI32(kProjectFileVersionB);
    out.writeI32(kProjectFileVersionC);
    out.writeI32(kProjectFileMarker);
    out.writeBool(false); // libraries included: only archives carry them
    out.writeString16(projectSetting.nuProjekt);
    write_project_settings_block(out, projectSetting);
    for (const SectionLayout& section : projectFileSections()) {
        if (!writeProjectSection(out, section, projectSetting))
            return std::nullopt;
    }
    out.writeI32(kProjectFileEndValue);
    if (!out.ok())
        return std::nullopt;
    return out.data();
}

int write_project_file(const QString& path)
{
    const std::optional<QByteArray> image = build_project_file_image();
    if (!image || image->size() < 4)
        return kProjectWriteError;
    if (!replaceProjectFileWithBackup(
            path, *image, projectSetting.backup_counter, projectSetting.backup_save_number_of_files))
        return kProjectWriteError;
    ++projectSetting.backup_counter;
    return 0;
}
