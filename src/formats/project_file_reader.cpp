// Reading project files: header and version dispatch, and the driver of the current version.
#include "formats/project_file_reader.h"

#include "formats/old_length_units.h"
#include "formats/project_file_sections.h"
#include "formats/project_file_writer.h"
#include "formats/project_settings_block.h"
#include "model/column_store.h"
#include "model/designation_lookups.h"
#include "model/e_global.h"
#include "model/project_document.h"
#include "platform/byte_stream.h"

namespace
{

constexpr qint64 kCellBudgetBase = 16 * 1024 * 1024;
constexpr qint64 kCellBudgetPerByte = 4;

bool isCurrentVersion(qint32 major, qint32 minor, qint32 build)
{
    return major == kProjectFileVersionA && minor == kProjectFileVersionB && build == kProjectFileVersionC;
}

// Versions 1.2.0 to 1.2.10 are project files; earlier 1.x projects are typed files that the
// project upgrade converts.
bool isProjectFileOfVersion1(qint32 minor, qint32 build)
{
    return minor == 2 && build >= 0 && build <= 10;
}

// Wire names of 2.2.0 to 2.2.2 kept designation references without checking them: a reference
// stays only while the project names wires by designation and the designation has a name.
void checkWireNameDesignations()
{
    columnTable& wires = doc().store.table(StoreFamily::pageWire);
    const int instColumn = wires.columnIndex("inst_Ref");
    const int locColumn = wires.columnIndex("loc_Ref");
    const bool used = doc().projectSetting.useInstLocWirename;
    for (int row = 0; row < wires.rowCount(); ++row) {
        qint32& inst = wires.ints(instColumn)[row];
        qint32& loc = wires.ints(locColumn)[row];
        if (!used || inst <= 0 || get_instSummary_name(inst).isEmpty())
            inst = 0;
        if (!used || loc <= 0 || get_locSummary_name(loc).isEmpty())
            loc = 0;
    }
}

// The reader of versions 2.0.0 to 2.3.2; `in` stands at offset 12.
bool readVersion2Body(ByteReader& in, qint32 minor, qint32 build, bool settingsOnly)
{
    if (!project_settings_version2_known(minor, build) || in.i32() != kProjectFileMarker)
        return false;
    in.u8(); // libraries included: never set in a project file
    in.string16(); // project name: an opened project takes its name from the file name
    if (!in.ok() || !read_project_settings_of_version2(in, doc().projectSetting, minor, build))
        return false;
    if (settingsOnly)
        return true;
    // Far more cells than any saved project holds per byte of its file: active rows take
    // several bytes per cell, so only a damaged file of deleted rows can come near this.
    qint64 cellBudget = kCellBudgetBase + kCellBudgetPerByte * in.size();
    const bool current = isCurrentVersion(2, minor, build);
    const std::vector<SectionLayout> older
        = current ? std::vector<SectionLayout>() : projectFileSectionsOfVersion2(minor, build);
    for (const SectionLayout& section : current ? projectFileSections() : older) {
        if (!readProjectSection(in, section, cellBudget))
            return false;
    }
    if (minor == 2 && build <= 2)
        checkWireNameDesignations();
    return true;
}

// The reader of versions 1.2.0 to 1.2.10, whose texts are bytes and whose lengths are 1000
// times coarser; the file ends with the last section.
bool readVersion1(ByteReader& in, qint32 major, qint32 minor, qint32 build, bool settingsOnly)
{
    projectSetting_Memory& settings = doc().projectSetting;
    settings.prg_verA = major;
    settings.prg_verB = minor;
    settings.prg_verC = build;
    if (!in.seek(12) || in.i32() != kProjectFileMarker)
        return false;
    in.u8(); // two flags that no reader uses
    in.u8();
    read_project_byte_text(in); // the project name: an opened project takes the file's name
    if (!in.ok() || !read_project_settings_1_2(in, settings, build))
        return false;
    if (settingsOnly)
        return true;
    qint64 cellBudget = kCellBudgetBase + kCellBudgetPerByte * in.size();
    for (const SectionLayout& section : projectFileSectionsOfVersion1(build)) {
        if (!readProjectSection(in, section, cellBudget))
            return false;
    }
    scale_old_lengths_in_store();
    return true;
}

bool readVersion2(ByteReader& in, qint32 major, qint32 minor, qint32 build, bool settingsOnly)
{
    doc().projectSetting.prg_verA = major;
    doc().projectSetting.prg_verB = minor;
    doc().projectSetting.prg_verC = build;
    bool read = in.seek(12) && readVersion2Body(in, minor, build, settingsOnly);
    if (read && !settingsOnly)
        read = in.i32() == kProjectFileEndValue && in.ok();
    if (read && minor != kProjectFileVersionB)
        projektChanged(true); // to be saved in the current format
    return read;
}

} // namespace

int read_project_file_bytes(
    const QByteArray& bytes, bool settingsOnly, qint32& major, qint32& minor, qint32& build)
{
    ByteReader in(bytes);
    return read_project_file_from(in, settingsOnly, major, minor, build);
}

int read_project_file_from(ByteReader& in, bool settingsOnly, qint32& major, qint32& minor, qint32& build)
{
    major = minor = build = 0;
    const qint32 a = in.i32();
    const qint32 b = in.i32();
    const qint32 c = in.i32();
    const qint32 marker = in.i32();
    if (!in.ok())
        return kProjectReadError;
    if ((marker & 0xFF) == kProjectFileMarker) {
        major = a;
        minor = b;
        build = c;
    }
    if (major < 1)
        return 0;

    clear_project_lists();
    set_default_project_settings(doc().projectSetting);
    bool read = true;
    if (major == 1) {
        if (isProjectFileOfVersion1(minor, build))
            read = readVersion1(in, major, minor, build, settingsOnly);
    } else if (major == 2) {
        read = readVersion2(in, major, minor, build, settingsOnly);
    }
    doc().projectSetting.undoRedoPerSida = false;
    if (!read) {
        // Nothing half-read stays behind: the caller does not use the project.
        clear_project_lists();
        set_default_project_settings(doc().projectSetting);
        return kProjectReadError;
    }
    return 0;
}

int read_project_file(const QString& folder, const QString& name, bool settingsOnly, qint32& major,
    qint32& minor, qint32& build)
{
    major = minor = build = 0;
    const QString path = name.isEmpty() ? folder : folder + name;
    // Read as it is walked: a large project's file takes no buffer of its size.
    std::optional<ByteReader> file = ByteReader::streamFile(path);
    if (!file)
        return kProjectReadError;
    return read_project_file_from(*file, settingsOnly, major, minor, build);
}
