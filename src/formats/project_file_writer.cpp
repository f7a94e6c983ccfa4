// Writing the project file of the current version.
#include "formats/project_file_writer.h"

#include "formats/project_backups.h"
#include "formats/project_file_sections.h"
#include "formats/project_settings_block.h"
#include "model/column_store.h"
#include "model/e_global.h"
#include "model/project_document.h"
#include "platform/byte_stream.h"
#include "platform/files.h"

namespace
{

// One stream serves every save of the open project: a large project's file then reuses memory
// that is already mapped instead of faulting in fresh pages at each save.
ByteWriter& projectWriteStream()
{
    static ByteWriter stream;
    return stream;
}

} // namespace

std::optional<QByteArray> build_project_file_image()
{
    // Column 1 is filled before the sections are written, so the image carries the current projID.
    // The row count is checked first because an empty table has no row 0 to set.
    columnTable& connections = doc().store.table(StoreFamily::pageConnection);
    if (connections.rowCount() > 0)
        connections.ints(1)[0] = doc().projectSetting.projID;

    ByteWriter& out = projectWriteStream();
    // The stream outlives the call and still holds the previous image, so each build has to empty
    // it first.
    out.clear();
    out.writeI32(kProjectFileVersionA);
    out.writeI32(kProjectFileVersionB);
    out.writeI32(kProjectFileVersionC);
    out.writeI32(kProjectFileMarker);
    out.writeBool(false); // libraries included: only archives carry them
    out.writeString16(doc().projectSetting.nuProjekt);
    write_project_settings_block(out, doc().projectSetting);
    for (const SectionLayout& section : projectFileSections()) {
        if (!writeProjectSection(out, section, doc().projectSetting))
            return std::nullopt;
    }
    out.writeI32(kProjectFileEndValue);
    // The header, the name and the settings block report nothing when they are written; this check
    // is where a failure among them ends the build.
    if (!out.ok())
        return std::nullopt;
    return out.data();
}

void release_project_file_image()
{
    projectWriteStream() = ByteWriter();
}

std::optional<QByteArray> build_project_file_image_of_version2(int minor, int build)
{
    if (!project_settings_version2_known(minor, build))
        return std::nullopt;
    // A local writer leaves the shared save stream alone, and its buffer can be handed over whole
    // at the end.
    ByteWriter out;
    for (qint32 value : { 2, minor, build, kProjectFileMarker })
        out.writeI32(value);
    out.writeBool(false);
    out.writeString16(doc().projectSetting.nuProjekt);
    write_project_settings_block_of_version2(out, doc().projectSetting, minor, build);
    for (const SectionLayout& section : projectFileSectionsOfVersion2(minor, build))
        writeProjectSection(out, section, doc().projectSetting);
    out.writeI32(kProjectFileEndValue);
    if (!out.ok())
        return std::nullopt;
    return out.take();
}

int write_project_file(const QString& path, FileFailure* failure)
{
    const std::optional<QByteArray> image = build_project_file_image();
    if (!image || image->size() < 4) {
        if (failure)
            *failure = { path, 0 };
        return kProjectWriteError;
    }
    // The counter is passed before it grows: with backup_counter 7, the previous file becomes
    // backup 7, while the settings block inside the new image already holds 8.
    if (!replaceProjectFileWithBackup(path, *image, doc().projectSetting.backup_counter,
            doc().projectSetting.backup_save_number_of_files, failure))
        return kProjectWriteError;
    // Raising the counter only after the replacement brings memory level with the stored value,
    // here 8. A failed save returns earlier and so reuses the same backup number.
    ++doc().projectSetting.backup_counter;
    return 0;
}
