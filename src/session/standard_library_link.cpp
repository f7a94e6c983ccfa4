// Linking the shipped Standard library into a new project.
#include "session/standard_library_link.h"

#include "formats/library/drawing_head_properties.h"
#include "formats/library/symbib_container.h"
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_slot.h"
#include "formats/library_file_probes.h"
#include "model/bib_id.h"
#include "model/error_service.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/symbib_types.h"
#include "session/project_settings_slots.h"

namespace
{

constexpr int kLibraryNotOpened = 1;
constexpr int kNoFreeSlotError = 1648;

// The symbols a project places by default, by their kind, and the setting that names each.
struct SpecialSymbol {
    qint32 typ;
    // A pointer to member, so one loop in takeDefaults can fill a different settings field for
    // each row; another default symbol needs only another row in the table.
    qint32 projectSetting_Memory::*setting;
};
const SpecialSymbol kSpecialSymbols[] = { { 80, &projectSetting_Memory::blackbox_symbol_bibID },
    { 142, &projectSetting_Memory::terminal_symbol_bibID },
    { 144, &projectSetting_Memory::cable_symbol_bibID },
    { 158, &projectSetting_Memory::crossRef_symbol_bibID },
    { 160, &projectSetting_Memory::wireName_symbol_bibID },
    { 162, &projectSetting_Memory::wireSpec_symbol_bibID },
    { 164, &projectSetting_Memory::rev_symbol_bibID } };

// `setting` takes `id` when it names no object yet.
void fillEmpty(qint32& setting, qint32 id)
{
    // Zero means unset. Because a filled setting is left alone, the lowest record wins: with cable
    // symbols at records 5 and 9, the setting keeps the id of record 5, and a value set before the
    // link outlasts both.
    if (setting == 0)
        setting = id;
}

// The defaults of the project's settings that are still empty, from the first object of each
// kind in slot n.
void takeDefaults(int n)
{
    projectSetting_Memory& settings = doc().projectSetting;
    // Record 0 is the library's own header entry, not an object, so the scan begins at 1.
    for (int record = 1; record < symbibSlot(n).entryCount(); ++record) {
        const symbolBib_v200 h = symbib_get_symbolBib(n, record);
        // The id carries the slot as well as the record, so it holds only while the library stays
        // in slot n.
        const qint32 id = bibID_make(n, record);
        if (h.typ == symbibTyp_drawingHeader) {
            const qint32 pageType = drawing_head_from_header(h).pageType;
            // The page type is read from the library file and used as an index, so it is bounded
            // by the array first; type 0 takes no default.
            if (pageType > 0 && pageType < qint32(settings.pageHeaderFil.size()))
                fillEmpty(settings.pageHeaderFil[size_t(pageType)], id);
        }
        for (const SpecialSymbol& s : kSpecialSymbols) {
            if (h.typ == s.typ)
                fillEmpty(settings.*s.setting, id);
        }
    }
}

} // namespace

QString standard_library_path()
{
    return programSettings().databaseFolder + kStandardLibraryFile;
}

bool link_standard_library()
{
    const QString path = standard_library_path();
    if (!projectSettings_library_usable(path))
        return false;
    projectSetting_Memory& settings = doc().projectSetting;
    int slot = 1;
    // Slots count from 1. With slots 1 and 2 taken the search stops at 3; with all taken it ends
    // at kProjectLibrarySlots + 1, which the next test catches.
    while (slot <= kProjectLibrarySlots && !settings.symbolDatabas_A1[size_t(slot)].isEmpty())
        ++slot;
    if (slot > kProjectLibrarySlots) {
        errorMsg().text1 = path;
        errorMsg().visa(kNoFreeSlotError);
        return false;
    }
    symbib_reset_slot(slot);
    if (!symbib_open_slot(slot, path, true)) {
        symbib_reset_slot(slot);
        symbib_reset_caches();
        errorMsg().text1 = path;
        errorMsg().visa(kLibraryNotOpened);
        return false;
    }
    symbib_reset_caches();
    // The path is entered only after the open succeeded, because a non-empty path is what marks a
    // slot as taken; after a failure the slot still counts as free.
    settings.symbolDatabas_A1[size_t(slot)] = path;
    settings.symbolDatabas_ID1[size_t(slot)] = symbib_read_file_stamp(path);
    // This reads the objects through the slot, so it must come after the open.
    takeDefaults(slot);
    return true;
}
