// The ten library slots while the project settings dialog is open.
#include "session/project_settings_slots.h"

#include "formats/library/symbib_container.h"
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_slot.h"
#include "formats/library_file_probes.h"
#include "model/error_service.h"
#include "model/file_helpers.h"
#include "model/program_settings.h"
#include "model/program_version.h"
#include "model/project_document.h"

namespace
{

// Holds the working copy of the project's library paths during a settings edit, and keeps the
// document and the loaded libraries in step with it. Loading the slots comes first, since it takes
// the snapshot that a cancel returns to. A change acts at once on the working copy, the document
// and the loaded library, while a clear touches the working copy alone until apply writes it to
// the document.
constexpr int kLibraryNotOpened = 1;
constexpr int kLibraryInvalid = 542;
constexpr int kLibraryOlder = 549;
constexpr int kLibraryNewer = 111;
constexpr int kLibraryFileCheckMode = 2;

// Empties slot n and loads it from `path` (made absolute); true when it loaded.
bool reloadSlot(int n, const QString& path)
{
    // The slot is emptied before the open, so a failed load does not leave the previous library in
    // it.
    symbib_reset_slot(n);
    const bool loaded = symbib_open_slot(n, make_database_path_absolute(path), true);
    symbib_reset_caches();
    return loaded;
}

} // namespace

ProjectSettingsSlots& projectSettingsSlots()
{
    static ProjectSettingsSlots slots;
    return slots;
}

QString projectSettings_slot_text(const QString& path)
{
    QString name;
    if (get_name_in_folder(programSettings().databaseFolder, path, name))
        return name;
    return path;
}

bool projectSettings_library_usable(const QString& path)
{
    TerrorMsg& error = errorMsg();
    // Set before the checks, so that each refusal below names the file.
    error.text1 = path;
    if (!symbib_check_file(path, kLibraryFileCheckMode)) {
        error.visa(kLibraryInvalid);
        return false;
    }
    QString versionText;
    const int version = symbib_check_file_version(
        kQueltVersionMajor, kQueltVersionMinor, kQueltVersionBuild, path, versionText);
    error.text2 = versionText;
    switch (version) {
    case symbibFileVersion_same:
        return true;
    case symbibFileVersion_older:
        error.visa(kLibraryOlder);
        return false;
    case symbibFileVersion_newer:
        error.visa(kLibraryNewer);
        return false;
    default:
        error.visa(kLibraryInvalid);
        return false;
    }
}

void projectSettings_load_slots()
{
    ProjectSettingsSlots& slots = projectSettingsSlots();
    // Slots count from 1, so index 0 is not used here.
    for (int n = 1; n <= kProjectLibrarySlots; ++n) {
        slots.current[n] = doc().projectSetting.symbolDatabas_A1[n];
        slots.original[n] = slots.current[n];
    }
}

SlotChange projectSettings_change_slot(int n, const QString& path)
{
    // The range and empty tests come first: they refuse without a message, and nothing has been
    // changed yet.
    if (n < 1 || n > kProjectLibrarySlots || path.isEmpty() || !projectSettings_library_usable(path))
        return SlotChange::Refused;
    projectSettingsSlots().current[n] = path;
    doc().projectSetting.symbolDatabas_A1[n] = path;
    // After LoadFailed the new path stays in both the working copy and the document; a cancel puts
    // the old one back.
    return reloadSlot(n, path) ? SlotChange::Loaded : SlotChange::LoadFailed;
}

void projectSettings_clear_slot(int n)
{
    if (n >= 1 && n <= kProjectLibrarySlots)
        projectSettingsSlots().current[n].clear();
}

// Writes the working copy to the document without loading anything; a path whose file fails the
// check is stored as empty, while the working copy keeps it.
void projectSettings_apply_current_DB()
{
    const ProjectSettingsSlots& slots = projectSettingsSlots();
    for (int n = 1; n <= kProjectLibrarySlots; ++n) {
        const QString& path = slots.current[n];
        const bool usable
            = !path.isEmpty() && symbib_check_file(make_database_path_absolute(path), kLibraryFileCheckMode);
        doc().projectSetting.symbolDatabas_A1[n] = usable ? path : QString();
    }
}

void projectSettings_cancel_slots()
{
    const ProjectSettingsSlots& slots = projectSettingsSlots();
    for (int n = 1; n <= kProjectLibrarySlots; ++n) {
        const QString& before = slots.original[n];
        doc().projectSetting.symbolDatabas_A1[n] = before;
        // Only the slots that differ are reloaded: going from A to B and then back to A compares
        // equal, and A was already loaded by the last change.
        if (slots.current[n] == before)
            continue;
        // A slot that was empty stays empty: there is nothing to load.
        if (before.isEmpty()) {
            symbib_reset_slot(n);
            symbib_reset_caches();
        } else if (!reloadSlot(n, before)) {
            // The document keeps the old path even though its library did not open, and the loop
            // goes on with the next slot.
            errorMsg().text1 = make_database_path_absolute(before);
            errorMsg().visa(kLibraryNotOpened);
        }
    }
}
