// The library state the shell and the editors share, the question to save a changed library,
// and the reload of project libraries that changed on disk.
#include "session/symbib_session.h"

#include "formats/library/symbib_container.h"
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_search_lists.h"
#include "model/error_service.h"
#include "model/file_helpers.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/question_service.h"
#include "model/symbib_state.h"
#include "model/translation_slots.h"
#include "session/project_session.h"
#include "session/session_services.h"
#include "session/symbib_library_edit.h"

namespace
{

// Text 31 is the path a new library carries until it is first saved.
constexpr int kUntitledLibraryText = 31;
constexpr int kQuestionSaveNewLibrary = 12;
constexpr int kQuestionSaveLibrary = 13;
// "The library ##1 is refused: unpacked, its objects ... would take more than ##2 MB ..."
constexpr int kLibraryTooLargeError = 66;
// "The library ##1 is refused: unpacked, it would take more than ##2 MB, over ##3 times ..."
constexpr int kLibraryOutOfProportionError = 779;

bool libraryUntitled()
{
    if (!untitledSymbibName.isEmpty() && openSymbibPath == untitledSymbibName)
        return true;
    return openSymbibPath == lang_get_text(kUntitledLibraryText, programSettings().languageIndex);
}

} // namespace

bool symbib_ask_save_changes(bool ask)
{
    const bool libraryOpen = !openSymbibPath.isEmpty();
    bool result = true;
    // The symbol in the editor goes into the slot first; a picture is edited by its dialog.
    if (libraryOpen && openSymbibObjectType != 0 && openSymbibObjectType != symbibTyp_picture
        && symbolEditChanged)
        result = sessionServices().storeEditedSymbol();
    if (ask && libraryOpen && doc().modified) {
        TeMessage& question = eMessage();
        question.questionNr = libraryUntitled() ? kQuestionSaveNewLibrary : kQuestionSaveLibrary;
        question.visashowmodal();
        if (question.svar == 1) {
            const bool saved = libraryUntitled() ? symbib_save_as() : symbib_save_open_library();
            if (!saved)
                result = false;
        } else if (question.svar == 3) {
            result = false;
        }
    }
    return result;
}

bool symbib_save_as()
{
    const QString chosen = sessionServices().chooseLibrarySaveAsPath();
    if (chosen.isEmpty() || !symbib_save_as_path(chosen))
        return false;
    doc().announceOpened();
    return true;
}

void symbib_set_changed(bool flag)
{
    // A changed library keeps Save enabled, an untitled one too: its Save runs Save as.
    bool enable = flag;
    if (!openSymbibPath.isEmpty()) {
        symbolEditChanged = flag;
        doc().setModified(flag);
        // A header entry without save counter never matches the file on disk, so the slot is
        // read anew after every change.
        symbib_slot& slot = symbibSlot(1);
        if (slot.entryCount() > 0)
            slot.index[0].revision = 0;
    }
    // The search lists rebuild at every change: the save counter stays 0 once the library is
    // changed and would not tell a second change from the first.
    if (flag)
        searchSymbib_invalidate_lists();
    // Unsaved project changes keep Save enabled whatever the library says.
    if (!doc().projectFolder.isEmpty() && doc().modified)
        enable = true;
    doc().announceSaveEnabled(enable);
}

void symbib_ritHuvud_changed(QObject* sender, bool flag)
{
    (void)sender;
    symbib_set_changed(flag);
}

bool symbib_check_symbib_revision()
{
    // Slot 1 of the library open for editing is the one being changed here: never reloaded.
    if (!openSymbibPath.isEmpty())
        return false;
    bool reloaded = false;
    for (int n = 1; n <= symbib_slot_count; ++n) {
        const QString stored = doc().projectSetting.symbolDatabas_A1[size_t(n)];
        if (stored.isEmpty())
            continue;
        const symbolBib_v200 header = symbib_get_symbolBib(n, 0);
        if (header.status != symbib_container_magic)
            continue;
        const QString path = make_database_path_absolute(stored);
        qint32 onDisk = 0;
        if (container_check_header(path, header.start_E1[5], header.revision, onDisk))
            continue;
        symbib_open_slot(n, path, true);
        reloaded = true;
    }
    if (reloaded) {
        symbib_reset_caches();
        sessionServices().clearPageCaches();
        translation_build_lib_slot_map();
    }
    return reloaded;
}

void show_library_too_large(const QString& library, SymbibOpenFailure failure)
{
    errorMsg().text1 = library;
    if (failure == SymbibOpenFailure::OutOfProportion) {
        errorMsg().text2 = QString::number(symbib_unpack_ratio_from >> 20);
        errorMsg().text3 = QString::number(symbib_max_unpack_ratio);
        show_error_over_progress(kLibraryOutOfProportionError);
    } else {
        errorMsg().text2 = QString::number(symbib_max_stream_bytes >> 20);
        show_error_over_progress(kLibraryTooLargeError);
    }
}
