// Menu command handlers of the main form: new project, save, save as, archive, print and help. The
// handlers of the imports, the editors and the translations are filled in by
// the work on those subsystems; until then they do nothing. The getting-started document and
// the About window come with start-up (shell/startup.cpp, shell/splash_form.cpp).
#include "ui/shell/menu_commands.h"

#include "editor/editor_commands.h"
#include "editor/symbol_editor_open.h"
#include "editor/symbol_editor_store.h"
#include "formats/library/symbib_container.h"
#include "formats/library/symbib_slot.h"
#include "formats/library/symbib_variant_texts.h"
#include "model/column_store.h"
#include "model/e_global.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/question_service.h"
#include "model/symbib_state.h"
#include "platform/help.h"
#include "render/page_open.h"
#include "render/page_view_services.h"
#include "session/project_session.h"
#include "session/symbib_library_edit.h"
#include "session/symbib_session.h"
#include "ui/dialogs/component_assignment_form.h"
#include "ui/error_window.h"
#include "ui/form_base.h"
#include "ui/library/component_import_form.h"
#include "ui/library/component_table_form.h"
#include "ui/library/library_commands.h"
#include "ui/library/library_import_form.h"
#include "ui/main_window_widget.h"
#include "ui/message_layout.h"
#include "ui/modal_runner.h"
#include "ui/pages/page_dialogs.h"
#include "ui/print/print_commands.h"
#include "ui/projectsetup/designation_editor.h"
#include "ui/projectsetup/io_list_editor.h"
#include "ui/projectsetup/project_settings_commands.h"
#include "ui/shell/main_form_timers.h"
#include "ui/shell/new_project_form.h"
#include "ui/shell/project_archive_form.h"
#include "ui/shell/project_commands.h"
#include "ui/translation/translation_editor.h"

#include <QCheckBox>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>

namespace
{

// Text 3 names the help folder of a language, relative to the program folder.
constexpr int kHelpFolderText = 3;
constexpr int kTranslateProjectText = 11150; // the caption of the panel button that opens it
constexpr int kTranslateLibraryText = 11158;

bool projectMode()
{
    return !doc().projectFolder.isEmpty();
}

bool libraryMode()
{
    return !openSymbibPath.isEmpty();
}

// A library that has never been saved carries the untitled-library name as its path.
bool libraryUntitled()
{
    return openSymbibPath == lang_get_text(31, programSettings().languageIndex);
}

// Writes the open library to its own file, an untitled one through the save-as dialog; false
// when it was not written.
bool saveOpenLibrary()
{
    return libraryUntitled() ? symbib_save_as() : symbib_save_open_library();
}

} // namespace

void project_new()
{
    TnewProject& form = newProject();
    form.helpContext = 100;
    form.applyTexts();
    if (!projekt_ask_save_changes(true) || !symbib_ask_save_changes(true))
        return;
    // Taken before the close: with nothing remembered the open project's parent folder.
    form.bibliotek->setText(last_dialog_folder(DialogFolder::NewProject));
    close_document();
    clear_project_lists();
    form.newProj->clear();
    // Each new project is asked anew whether it takes the Standard library; unasked it takes none.
    form.standardLibrary->setChecked(false);
    // The cursor stands in the name: the folder is the one remembered, the name is new.
    form.newProj->setFocus();
    if (show_dialog_centred(form) != 1)
        return;
    if (!save_projekt(false))
        return;
    if (open_projekt(doc().projectSetting.nuBibliotek, doc().projectSetting.nuProjekt, true))
        projektSettings_dialog(true);
}

void menu_sparaClick()
{
    if (libraryMode()) {
        if (!doc().modified)
            return;
        show_save_state(false); // no second save while this one runs
        // The symbol in the editor goes into the library first; a picture has nothing to store.
        bool saved = true;
        const qint32 object = symbolEditor().openSymbibObjekt;
        const int variant = symbolEditor().openSymbibVariant;
        const bool storeSymbol = openSymbibObjectType != 0 && openSymbibObjectType != 199 && symbolEditChanged;
        if (storeSymbol)
            saved = symbib_store_symbol(1, true);
        if (saved)
            saved = saveOpenLibrary();
        symbib_set_changed(!saved);
        if (saved && storeSymbol && object > 0)
            symbib_symbol_stored(object, variant);
        return;
    }
    if (projectMode())
        save_projekt(false);
}

void menu_sparaSomClick()
{
    if (libraryMode()) {
        // The symbol in the editor goes into the library before the library is written.
        if (symbib_ask_save_changes(false) && symbib_save_as())
            symbib_set_changed(false);
        return;
    }
    if (projectMode()) {
        if (projekt_ask_save_changes(true))
            save_projekt_as();
    }
}

void importDB()
{
    if (!libraryMode() || !symbib_valid_slot(1))
        return;
    // The symbol in the editor goes into the library first, so that the import and the library
    // agree on it; it opens again afterwards, where the user left it.
    cancel_tool();
    if (!symbib_ask_save_changes(false))
        return;
    const qint32 object = symbolEditor().openSymbibObjekt;
    const int variant = symbolEditor().openSymbibVariant;
    TdbObjImport& form = dbObjImport();
    form.run();
    if (form.importerat_objekt) {
        symbib_set_changed(true);
        symbib_tree_rebuild();
    }
    update_statusBar(true);
    if (object > 0)
        symbib_oppnaSymbol(false, false, object, variant);
}

void mnu_print_now()
{
    if (projectMode()) {
        print_open_page_command();
        return;
    }
    if (libraryMode() && symbolEditor().openSymbibObjekt > 0)
        print_library_object();
}

void projektSettings()
{
    if (projectMode())
        projektSettings_dialog(false);
}

void utskriftProjekt(int jobType)
{
    if (projectMode())
        run_print_command(jobType);
}

void mnu_Arkivera()
{
    if (projectMode())
        archive_projekt_dialog();
}

void mnu_CompClick()
{
    if (projectMode()) {
        compEditing().run();
        return;
    }
    if (libraryMode() && symbib_valid_slot(1) && editExtDBcomp().run())
        symbib_tree_rebuild();
}

void mnu_IOtabell()
{
    if (!projectMode())
        return;
    TeditIOlista& form = editIOlista();
    form.FormShow();
    // The IO texts shown on the open page follow the edit.
    if (form.showCentred() == 1 && doc().pageSetting.ref_nuSida > 0)
        reopen_page_keep_view();
}

void instlocFunc120Click()
{
    if (!projectMode())
        return;
    // The editor works on the saved project: unsaved changes are saved first (answer 3 of the
    // question gives up).
    if (doc().modified) {
        TeMessage& question = eMessage();
        question.questionNr = 64;
        question.visashowmodal();
        if (question.svar == 3 || !save_projekt(true))
            return;
    }
    TeditInstLocFunc& editor = editInstLocFunc();
    editor.applyTexts();
    editor.FormShow();
    editor.setResult(0);
    editor.showCentred();
    if (editor.changed)
        save_projekt(true);
    // The project tree and the open page show the designations: both are built again.
    if (editor.updateTreeView || editor.updateCurrentPage) {
        doc().announcePagesChanged();
        reopen_open_page();
    }
}

// Imports components from a file into the library open for editing; stored components mark the
// library changed and show in its tree.
void importeraKOmponenter()
{
    if (!libraryMode() || !symbib_valid_slot(1))
        return;
    if (dBimport().run()) {
        symbib_set_changed(true);
        symbib_tree_rebuild();
    }
}

// Opens the translation editor over the open project's or library's texts; after OK the project
// or library is marked changed and the tree and the page shown follow the new texts.
void translation_edit_project()
{
    TeditTranslation form(mainWindowWidget());
    form.symbib = false;
    form.setWindowTitle(lang_get_text(kTranslateProjectText, programSettings().languageIndex));
    form.loadTexts();
    if (form.showCentred() != 1)
        return;
    if (form.projectTreeNeedUpdate)
        doc().announcePagesChanged();
    projektChanged(true);
    // The open page shows its texts in the translation now stored.
    reopen_open_page();
}

void translation_edit_symbib()
{
    // The texts of the symbol open in the editor are read from the library and may be written
    // back into it: a changed library gets the editor's symbol first.
    const SymbolEditorState& editor = symbolEditor();
    const qint32 openId = editor.openSymbibObjekt;
    const int openVariant = editor.openSymbibVariant;
    const bool symbolOpen = openId > 0 && openSymbibObjectType != 0 && openSymbibObjectType != 199;
    if (symbolOpen && doc().modified && !symbib_store_symbol(1, true))
        return;
    TeditTranslation form(mainWindowWidget());
    form.symbib = true;
    form.setWindowTitle(lang_get_text(kTranslateLibraryText, programSettings().languageIndex));
    form.loadTexts();
    if (form.showCentred() != 1)
        return;
    symbib_set_changed(true);
    // The editor shows the symbol with the texts just written, not the ones it opened with.
    if (symbolOpen && symbib_type_carries_translations(openSymbibObjectType))
        symbib_oppnaSymbol(false, true, openId, openVariant);
}

void show_help_context(int context)
{
    const ProgramSettings& settings = programSettings();
    const QString languageFolder
        = settings.programFolder + lang_get_text(kHelpFolderText, settings.languageIndex);
    const QString fallbackFolder
        = settings.programFolder + lang_get_text(kHelpFolderText, kFallbackLanguageColumn);
    QString page;
    if (Help::open(languageFolder, fallbackFolder, context, &page))
        return;
    errorMsg().text1 = page;
    errorMsg().visa(kHelpPageNotOpened);
}
