// The factories of the form inventory test for the forms of the shell, the project files, the
// library dialogs, the pages and the layout objects: each makes the form as the program shows it.
#include "form_inventory.h"
#include "layout/dimension_dialog.h"
#include "model/error_service.h"
#include "model/program_settings.h"
#include "model/question_service.h"
#include "model/symbib_state.h"
#include "ui/dialogs/insert_makro_form.h"
#include "ui/error_window.h"
#include "ui/form_base.h"
#include "ui/layout/dimension_form.h"
#include "ui/layout/edit_revision_form.h"
#include "ui/layout/gravyr2layout.h"
#include "ui/layout/select_komp.h"
#include "ui/layout/select_komp_layout.h"
#include "ui/layout/select_layout.h"
#include "ui/layout/select_skena.h"
#include "ui/library/library_kind_forms.h"
#include "ui/library/library_properties_form.h"
#include "ui/library/preview_form.h"
#include "ui/library/search_symbib_form.h"
#include "ui/library/symbol_properties_form.h"
#include "ui/main_window_widget.h"
#include "ui/modal_runner.h"
#include "ui/pages/edit_grid_form.h"
#include "ui/pages/ptree_form.h"
#include "ui/print/utskrifts_form.h"
#include "ui/progress_window.h"
#include "ui/question_window.h"
#include "ui/shell/comp_setting_form.h"
#include "ui/shell/file_menu_form.h"
#include "ui/shell/log_panel.h"
#include "ui/shell/main_window.h"
#include "ui/shell/max_test_form.h"
#include "ui/shell/new_project_form.h"
#include "ui/shell/project_archive_form.h"
#include "ui/shell/project_restore_form.h"
#include "ui/shell/splash_form.h"
#include "ui/shell/ui_language.h"

#include <QPrinter>

namespace
{

// Filled from the settings as the computer settings command shows it.
QWidget* computerSettings()
{
    auto* form = new TcompSettingForm;
    form->FormShow();
    return form;
}

// The message windows fetch their texts each time they show a message.
void askQuestion1(QWidget* form)
{
    eMessage().questionNr = 1;
    static_cast<QuestionWindow*>(form)->FormShow(eMessage().FormShow());
}

void showError61(QWidget* form)
{
    const ScopedModalHandler closed([](QDialog&) { return 2; });
    static_cast<ErrorWindow*>(form)->visa(
        61, TerrorMsg::title(61), errorMsg().body(61), TerrorMsg::isInformation(61));
}

void layOutPdfRun(QWidget* form)
{
    static_cast<ProgressWindow*>(form)->FormShow(2);
}

// Opened with nothing open and no recent file, as at the first start.
void openFileMenu(QWidget* form)
{
    auto* menu = static_cast<TformXMenu*>(form);
    menu->setDocumentMode(false, false);
    menu->setRecentFiles({});
    menu->FormShow();
}

// The search window as a picker of a symbol to place; it fetches its texts each time it opens.
void pickSymbol(QWidget* form)
{
    const ScopedModalHandler cancelled([](QDialog&) { return 2; });
    static_cast<TsearchSymbib*>(form)->pick(11, -1);
}

QWidget* storedSymbolProperties()
{
    auto* form = new Tsymbib_symbol;
    symbibSymbolDialog dialog;
    dialog.info_sort = 1;
    const ScopedModalHandler cancelled([](QDialog&) { return 2; });
    form->run(dialog, QString());
    return form;
}

QWidget* libraryProperties()
{
    auto* form = new TsymBibProp;
    form->symbib_prop_set_mode(1);
    symBibPropDialog dialog;
    const ScopedModalHandler cancelled([](QDialog&) { return 2; });
    form->run(dialog);
    return form;
}

QWidget* pdfRunForm()
{
    // The form keeps the printer of its print runs; one serves every form the test makes.
    static QPrinter printer;
    auto* form = new TutskriftsForm(printer);
    form->utskriftsTyp = 2;
    form->antalAllaSidor = 3;
    form->antalMarkeradeSidor = 1;
    form->FormShow();
    return form;
}

// The print command shows the form anew for every run, with the page counts in the choices.
void showPrintForm(QWidget* form)
{
    static_cast<TutskriftsForm*>(form)->FormShow();
}

QWidget* newLayoutOutline()
{
    auto* form = new TselectLayout;
    const ScopedModalHandler cancelled([](QDialog&) { return 2; });
    form->runNew(0);
    return form;
}

QWidget* componentPicker()
{
    return ranCancelled<TselectKomp>([](TselectKomp& f) { return show_dialog_centred(f); });
}

// The rail and duct dialogs caption themselves each time they show.
void showRailDialog(QWidget* form)
{
    const ScopedModalHandler cancelled([](QDialog&) { return 2; });
    static_cast<TselectSkena*>(form)->run();
}

void showDuctDialog(QWidget* form)
{
    const ScopedModalHandler cancelled([](QDialog&) { return 2; });
    static_cast<TselectKKanal*>(form)->run(1200);
}

QWidget* freeEngraving()
{
    auto* form = new Tgravyr2layout;
    form->prepare();
    return form;
}

QWidget* placedSymbolPicker()
{
    return ranCancelled<TselectKompLayout>(
        [](TselectKompLayout& f) { return f.run(PickerMode::Components, 610); });
}

// The dimension dialog is made for each showing from the dimension's values.
QWidget* dimensionDialog()
{
    static TmattsattningForm dimension;
    auto* form = new TmattsattningFormWidget(dimension);
    form->FormShow();
    return form;
}

void showDimensionDialog(QWidget* form)
{
    static_cast<TmattsattningFormWidget*>(form)->FormShow();
}

void showRevisionDialog(QWidget* form)
{
    static_cast<TeditRevisionForm*>(form)->FormShow();
}

// The main window as start-up makes it: the program's main window, given its texts by the
// language pass that runs once every form exists.
QWidget* mainWindow()
{
    auto* form = new TMain_form;
    install_log_panel(*form);
    setMainWindowWidget(form);
    apply_ui_language(programSettings().languageIndex, false);
    return form;
}

const InventoryFormRegistrar registrars[] = {
    { "QuestionWindow", shown<QuestionWindow, askQuestion1>, askQuestion1 },
    { "ErrorWindow", shown<ErrorWindow, showError61>, showError61 },
    { "ProgressWindow", shown<ProgressWindow, layOutPdfRun>, layOutPdfRun },
    { "TformXMenu", shown<TformXMenu, openFileMenu> },
    { "TMain_form", mainWindow },
    { "TformMaxTest", made<TformMaxTest> },
    { "TsplashScreen", made<TsplashScreen> },
    { "TskenaEgenskaper", editingStoredObject<TskenaEgenskaper> },
    { "TkanalEgenskaper", editingStoredObject<TkanalEgenskaper> },
    { "TsearchSymbib", shown<TsearchSymbib, pickSymbol>, pickSymbol },
    { "TPreview", made<TPreview> },
    { "Tsymbib_symbol", storedSymbolProperties },
    { "TinsertMakro", made<TinsertMakro> },
    { "TsymBibProp", libraryProperties },
    { "TeditGrid", made<TeditGrid> },
    { "TutskriftsForm", pdfRunForm, showPrintForm },
    { "TpTree", made<TpTree> },
    { "TselectLayout", newLayoutOutline },
    { "TselectKomp", componentPicker },
    { "TselectSkena", shown<TselectSkena, showRailDialog>, showRailDialog },
    { "TselectKKanal", shown<TselectKKanal, showDuctDialog>, showDuctDialog },
    { "Tgravyr2layout", freeEngraving },
    { "TselectKompLayout", placedSymbolPicker },
    { "TmattsattningFormWidget", dimensionDialog, showDimensionDialog },
    { "TeditRevisionForm", shown<TeditRevisionForm, showRevisionDialog>, showRevisionDialog },
    { "TcompSettingForm", computerSettings },
    { "TnewProject", made<TnewProject> },
    { "TformArkivera", made<TformArkivera> },
    { "TformRestore", made<TformRestore> },
};

} // namespace
