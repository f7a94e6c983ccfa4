// The project settings dialog as the program opens it: what is prepared before it is shown and
// what the changed settings require after OK.
#include "ui/projectsetup/project_settings_commands.h"

#include "editor/editor_commands.h"
#include "formats/library/symbib_container.h"
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_slot.h"
#include "model/copy_buffer_a.h"
#include "model/crossref_addresses.h"
#include "model/designation_links.h"
#include "model/e_global.h"
#include "model/file_helpers.h"
#include "model/project_document.h"
#include "model/translation_slots.h"
#include "render/page_view.h"
#include "render/page_view_services.h"
#include "render/picture_cache.h"
#include "session/autosave.h"
#include "session/project_session.h"
#include "ui/projectsetup/designation_combos.h"
#include "ui/projectsetup/project_settings_form.h"
#include "ui/shell/open_document_ui.h"

#include <algorithm>
#include <cerrno>

namespace
{

constexpr int kLibrariesTab = 2;

// What the settings were before the dialog, to see what OK changed.
struct SettingsBefore {
    bool undoRedoPerSida = false;
    std::array<QString, 11> libraries;
    qint32 saveMinutes = 0;
    std::array<qint32, kTranslationSlots> translationLang {};
    bool useInstLocCrossRef = false;
    bool useInstLocWirename = false;
};

// Cross references named by place are relinked when the project turns that on or off; wire names
// lose their places when it is turned off for them.
void relinkReferences(const SettingsBefore& before, const projectSetting_Memory& now)
{
    if (before.useInstLocCrossRef && !now.useInstLocCrossRef)
        clear_crossRef_instLoc();
    else if (!before.useInstLocCrossRef && now.useInstLocCrossRef)
        link_crossRef_partners(0, 0, QString());
    if (before.useInstLocWirename && !now.useInstLocWirename)
        clear_pageWire_instLoc();
}

// True when slot n must be loaded again: its path changed, or the slot holds another file than
// its path names (the dialog loaded a library at once that the user then chose not to keep).
bool slotOutOfStep(const SettingsBefore& before, int n)
{
    const QString& path = doc().projectSetting.symbolDatabas_A1[size_t(n)];
    if (path != before.libraries[size_t(n)])
        return true;
    return !path.isEmpty() && !container_slot_is_current(make_database_path_absolute(path), n);
}

// Loads again every slot that is out of step with its path and empties the slots whose path
// was cleared. True when any library was loaded.
bool reloadChangedLibraries(const SettingsBefore& before)
{
    symbib_reset_caches();
    clear_bitmap_cache();
    lastDrawnLibraryObject = {};
    bool loaded = false;
    for (int n = 1; n <= 10; ++n) {
        if (!slotOutOfStep(before, n))
            continue;
        symbib_reset_slot(n);
        const QString& path = doc().projectSetting.symbolDatabas_A1[size_t(n)];
        if (!path.isEmpty())
            loaded = symbib_open_slot(n, make_database_path_absolute(path), true) || loaded;
    }
    return loaded;
}

bool anUnchangedSlotIsLinked(const SettingsBefore& before)
{
    for (int n = 1; n <= 10; ++n)
        if (!slotOutOfStep(before, n) && !doc().projectSetting.symbolDatabas_A1[size_t(n)].isEmpty())
            return true;
    return false;
}

bool anySlotOutOfStep(const SettingsBefore& before)
{
    for (int n = 1; n <= 10; ++n)
        if (slotOutOfStep(before, n))
            return true;
    return false;
}

} // namespace

bool projektSettings_dialog(bool isNew)
{
    projectSetting_Memory& s = doc().projectSetting;
    // 1-2.
    cancel_tool();
    SettingsBefore before;
    if (!isNew) {
        before.undoRedoPerSida = s.undoRedoPerSida;
        before.libraries = s.symbolDatabas_A1;
    }
    before.saveMinutes = s.save_option_minutes;
    before.translationLang = s.translationLang;
    before.useInstLocCrossRef = s.useInstLocCrossRef;
    before.useInstLocWirename = s.useInstLocWirename;
    // 3-5.
    TprojectSettings& form = projectSettingsForm();
    form.helpContext = 120;
    if (isNew)
        projectSettings_select_tab(kLibrariesTab);
    form.applyTexts();
    fill_instLocFunc_combos();
    form.FormShow();
    if (form.showCentred() != 1)
        return false;

    // After OK: 1-2.
    clear_ritHuvud_grid_cache();
    if (!isNew)
        relinkReferences(before, s);
    // 3.
    const pageSetting_Memory& page = doc().pageSetting;
    const qint32 pageRow = isNew ? 0 : page.ref_nuSida;
    const qint32 list = isNew ? 0 : page.ref_NuLista;
    const qint32 listId = isNew ? 0 : page.ref_NuListaID;
    // 4. The project is saved and opened again; when it cannot be saved it stays open as it is
    //    and the settings are applied to it below.
    bool reopened = false;
    if (isNew || s.undoRedoPerSida != before.undoRedoPerSida) {
        // While another save runs this one is refused without a word: it is said here.
        const bool anotherSave = doc().saveInProgress;
        if (save_projekt(false)) {
            // The undo files of the other way of keeping undo steps are gone; the choice stays.
            const bool perPage = s.undoRedoPerSida;
            delete_page_undoFiles();
            s.undoRedoPerSida = perPage;
            reopened = open_projekt(s.nuBibliotek, s.nuProjekt, isNew);
        } else if (anotherSave) {
            show_project_not_saved(s.nuBibliotek + s.nuProjekt + projectExtension, EBUSY);
        }
        // A save that failed otherwise has said which file and why.
    }
    // 5.
    if (!reopened && !doc().projectFolder.isEmpty()) {
        if (anySlotOutOfStep(before)) {
            // A slot only emptied loads nothing; the libraries left in the other slots stay.
            const bool reloaded = reloadChangedLibraries(before);
            doc().libraryLoaded = reloaded || (doc().libraryLoaded && anUnchangedSlotIsLinked(before));
        }
        if (s.symbolDatabas_A1 != before.libraries || s.translationLang != before.translationLang)
            translation_build_lib_slot_map();
        if (s.translationLang[size_t(std::clamp(s.useTranslation, 0, kTranslationSlots - 1))] == 0)
            s.useTranslation = 0;
        if (s.save_option_minutes != before.saveMinutes)
            arm_save_timers();
        projektChanged(true);
        apply_project_settings_to_ui();
        add_page_node(0);
    }
    // 6. The page opens again where the user looked at it.
    if (pageRow > 0 && !doc().projectFolder.isEmpty()) {
        const ViewRect view = shown_view();
        oppnaSida(1, 0, 1, list, listId, pageRow, 1);
        if (doc().pageSetting.ref_nuSida == pageRow)
            show_view(view);
    }
    return true;
}
