// Bringing the main window into line with the open project or library.
#include "ui/shell/open_document_ui.h"

#include "editor/grips.h"
#include "editor/undo_steps.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_slot.h"
#include "formats/project_settings_block.h"
#include "lists/lista_pages.h"
#include "model/e_global.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "model/symbib_state.h"
#include "model/translation_slots.h"
#include "render/font_metrics.h"
#include "render/page_view_services.h"
#include "render/project_tree.h"
#include "render/status_panels.h"
#include "session/project_session.h"
#include "session/recent_files.h"
#include "ui/analysis/logg_form.h"
#include "ui/library/library_commands.h"
#include "ui/main_window_widget.h"
#include "ui/number_edit.h"
#include "ui/pages/new_edit_page_form.h"
#include "ui/pages/ptree_form.h"
#include "ui/shell/file_menu_form.h"
#include "ui/shell/main_form_timers.h"
#include "ui/shell/main_window.h"
#include "ui/shell/page_tools.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <cmath>

OpenDocumentUi openDocumentUi;

namespace
{

constexpr int kCaptionNothingOpen = 90;
constexpr int kCaptionProject = 91;
constexpr int kCaptionLibrary = 93;
constexpr int kFavouriteSymbolDefault = 262;
constexpr int kRibbonTabWidth = 165;

TMain_form* mainForm()
{
    return qobject_cast<TMain_form*>(mainWindowWidget());
}

void setShown(TMain_form& form, Control c, bool shown)
{
    form.setControlVisible(c, shown);
}

void setEnabled(TMain_form& form, Control c, bool enabled)
{
    form.setControlEnabled(c, enabled);
}

using enum Control;

const Control kProjectControls[] = {
    menuBar_print_proj,
    menuBar_projektSettings,
    menuBar_export,
    menuBar_projektCheck,
    menuBar_Arkivera,
    menu2panelSelect,
    sok116_panel,
    menuBar_Page,
    Comp117_panel,
    IOtabell115_panel,
    menuBar_ioTabell,
    instlocFunc120_panel,
    menuBar_editFuncInstLoc,
    transProj_panel,
    menuBar_editTransProj,
};
const Control kLibraryControls[] = {
    menuBar_bibSettings,
    menuBar_importDB,
    menuBar_newSymbol,
    menuBar_openSymbol,
    menuBar_storeSymbol,
    insertConn_panel,
    insertMainSpegel_panel,
    insert_spegelConn_panel,
    insertDIP_panel,
    insertKompLista_panel,
    insert_IOconn_panel,
    insert_IOpunkt_panel,
    insert_kommentar_panel,
    insert_Symbolnamn_panel,
    insert_logiknamn_panel,
    insert_korsreferens_panel,
    menu1Sep3,
    Comp117_symbib_panel,
    importKomponenter_panel,
    menuBar_importComp, // with its panel: the import needs a library open for editing
};

void applyVisibility(TMain_form& form, bool project, bool library)
{
    for (Control c : kProjectControls)
        setShown(form, c, project);
    for (Control c : kLibraryControls)
        setShown(form, c, library);
    const bool translatable = library && symbibSlot(1).entryCount() > 2;
    setShown(form, transSymbib_panel, translatable);
    setShown(form, menuBar_editTransSymbib, translatable);
    if (TformXMenu* menu = form.fileMenu())
        menu->setDocumentMode(project, library);
    // Through the window, so that a document opened under the command lock has them enabled
    // once the lock ends.
    setEnabled(form, saveAsFile_Panel, project || library);
    // Save follows the modified state, also when it did not change; Save As and the component
    // editor need a document.
    show_save_state(doc().modified);
    setEnabled(form, menuBar_sparaSom, project || library);
    setEnabled(form, menuBar_compEdit, project || library);
    // The third ribbon tab closes the gap the project tab leaves.
    if (auto* third = form.controlAs<QWidget>(menu3panelSelect))
        third->move((project ? 2 : 1) * kRibbonTabWidth, third->y());
    if (!project && form.visibleMenuPanel() == 2)
        form.select_menuPanel(1);
    // Paste needs something to paste into: the page tools again for what is open now.
    const PageToolsInput now = currentPageToolsInput();
    form.show_page_tools(now.circuit, now.layout, now.list, now.libraryObject);
    // The log's Update runs the project check, which needs a project.
    QList<QPushButton*> updates { form.controlAs<QPushButton>(QStringLiteral("loggUpdate")) };
    if (form.logForm())
        updates.append(form.logForm()->loggUpdate);
    for (QPushButton* update : updates)
        if (update)
            update->setEnabled(project);
}

void setTreeImages(TMain_form& form, bool library)
{
    // The library tree and the project tree share the widgets; their pictures differ.
    QList<QTreeWidget*> trees;
    if (auto* docked = form.controlAs<QTreeWidget>(projektMMTree))
        trees.append(docked);
    if (form.treeForm() && form.treeForm()->projektMMTree)
        trees.append(form.treeForm()->projektMMTree);
    for (QTreeWidget* tree : trees) {
        // Both trees show their levels: the library's objects hang three levels deep below their
        // groups, the project's pages below installations, locations, functions and lists.
        tree->setIndentation(library ? 20 : 35);
        tree->setRootIsDecorated(true);
        tree->setProperty("imageList", library ? QStringLiteral("symbibImage") : QStringLiteral("tradImage"));
    }
}

void addOpenDocumentToRecentFiles(bool project, bool library)
{
    if (project) {
        add_recent_file(1, doc().projectSetting.nuBibliotek, doc().projectSetting.nuProjekt);
    } else if (library && openSymbibPath != untitledSymbibName) {
        const QFileInfo file(openSymbibPath);
        add_recent_file(4, file.absolutePath() + QLatin1Char('/'), file.completeBaseName());
    } else {
        return;
    }
    load_recent_files();
}

void setDefaultGridSteps()
{
    const QString mark = openDocumentUi.kommaTecken;
    const char* const whole[5] = { "10", "5", "2", "1", "0" };
    const char* const tenths[5] = { "0", "0", "5", "0", "5" };
    const qint32 steps[5] = { 100000, 50000, 25000, 10000, 5000 };
    for (int i = 0; i < 5; ++i)
        openDocumentUi.gridSteps[i] = { QLatin1String(whole[i]) + mark + QLatin1String(tenths[i]), steps[i] };
}

// Lengths read in the default length unit of library 1: the project's first library, or the
// library open on its own; "?" while it names none. The status bar shows lengths in it too.
void refreshLengthUnit(bool project)
{
    const QString unit = project && doc().projectSetting.symbolDatabas_A1[1].isEmpty()
        ? QString()
        : symbib_get_default_enhet_name(1);
    openDocumentUi.unitText = unit.isEmpty() ? QStringLiteral("?") : unit;
    projectUnitText = openDocumentUi.unitText;
}

} // namespace

QString open_document_caption()
{
    const QString program = QStringLiteral("Quelt");
    if (!doc().projectFolder.isEmpty()) {
        QString folder = doc().projectSetting.nuBibliotek;
        if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
            folder.chop(1);
        return lang_get_text_params(kCaptionProject, programSettings().languageIndex, program, folder);
    }
    if (!openSymbibPath.isEmpty())
        return lang_get_text_params(
            kCaptionLibrary, programSettings().languageIndex, program, openSymbibPath);
    return lang_get_text_params(kCaptionNothingOpen, programSettings().languageIndex, program);
}

int edit_decimals()
{
    return doc().projectFolder.isEmpty() ? 4 : qBound(0, doc().projectSetting.dec_digits, 4);
}

void show_edit_decimals(NumberEdit* edit)
{
    edit->setShownDecimals(edit_decimals());
}

void clear_user_symbol_hints()
{
    TMain_form* form = mainForm();
    if (!form)
        return;
    for (int i = 1; i <= 6; ++i) {
        if (auto* panel = form->controlAs<QWidget>(userSymbolPanel(i - 1)))
            panel->setToolTip(QString());
    }
}

void apply_project_settings_to_ui()
{
    // Library 1 may have been chosen or changed in the project settings.
    if (!doc().projectFolder.isEmpty())
        refreshLengthUnit(true);
    if (TMain_form* form = mainForm()) {
        for (int i = 1; i <= 6; ++i) {
            auto* panel = form->controlAs<QWidget>(userSymbolPanel(i - 1));
            if (!panel)
                continue;
            const QString& hint = doc().projectSetting.user_symbol_bibID_hint[i];
            panel->setToolTip(!hint.isEmpty() && doc().projectSetting.user_symbol_bibID[i] > 0
                    ? hint
                    : lang_get_text_params(
                        kFavouriteSymbolDefault, programSettings().languageIndex, QString::number(i)));
        }
    }
    doc().projectSetting.dec_digits = qBound(0, doc().projectSetting.dec_digits, 4);
    const QString names[5] = { doc().projectSetting.grName1, doc().projectSetting.grName2,
        doc().projectSetting.grName3, doc().projectSetting.grName4, doc().projectSetting.grName5 };
    const qint32 values[5] = { doc().projectSetting.grValue1, doc().projectSetting.grValue2,
        doc().projectSetting.grValue3, doc().projectSetting.grValue4, doc().projectSetting.grValue5 };
    for (int i = 0; i < 5; ++i)
        openDocumentUi.gridSteps[i] = { names[i], values[i] };
}

void update_ui_for_open_document()
{
    const bool project = !doc().projectFolder.isEmpty();
    const bool library = !openSymbibPath.isEmpty();
    TMain_form* form = mainForm();
    if (form)
        setTreeImages(*form, library);
    addOpenDocumentToRecentFiles(project, library);
    // The modified state is the open's own: what the open changed (a repaired table, a replaced
    // font, an older format) is still to be saved, and Save follows it below.
    if (form) {
        applyVisibility(*form, project, library);
        // Whatever tab was shown for the document before, the one now open starts on the first.
        form->select_menuPanel(1);
        form->titleLabel()->setText(open_document_caption());
        form->setWindowTitle(form->titleLabel()->text());
    }
    if (!project) {
        doc().projectSetting.nuBibliotek.clear();
        doc().projectSetting.nuProjekt.clear();
    }
    if (project) {
        // Text 6 is the interface language's code.
        set_interface_page_type_names(doc().projectSetting, projectDefaultTexts,
            language_id_of_code(lang_get_text(6, programSettings().languageIndex)));
        apply_project_settings_to_ui();
    }
    if (project || library)
        refreshLengthUnit(project);
    set_undo_captions();
    update_statusBar_document();
    if (!project && !library)
        setDefaultGridSteps();
}

void follow_open_document(QObject* context)
{
    ProjectDocument* document = &doc();
    QObject::connect(document, &ProjectDocument::opened, context, update_ui_for_open_document);
    QObject::connect(document, &ProjectDocument::closed, context, [] {
        clear_user_symbol_hints();
        // The closed project's table of pages is no longer shown: its kept snapshots go before
        // the close gives the freed memory back.
        forget_lista73_snapshots();
        // So do the lines a print measured, and the font engines their layouts hold.
        textout_forget_measured_lines();
        // A library search window kept open lists the closed project's libraries: it goes too.
        searchSymbib_hide();
        newEditPage_forget_project();
        update_ui_for_open_document();
    });
    // The project tree shows the pages: built again whenever they change.
    QObject::connect(document, &ProjectDocument::pagesChanged, context, [] { add_page_node(0); });
    // A page added to the tree, taken from it or moved in it changes the open page's previous and
    // next page: the page commands follow at once, not only at the next page open. It may also
    // change the page count a drawing header shows ("of N", the number of page nodes): the open
    // page is then drawn again. Marking pages changes the tree but not the count: no redraw.
    auto* form = qobject_cast<TMain_form*>(context);
    QObject::connect(
        &projectTree(), &ProjectTree::changed, context, [form, drawnCount = count_page_nodes()]() mutable {
            const int pageCount = count_page_nodes();
            const bool countChanged = pageCount != drawnCount;
            drawnCount = pageCount;
            const pageSetting_Memory& page = doc().pageSetting;
            if (doc().projectFolder.isEmpty() || page.ref_nuSida <= 0)
                return;
            select_page_node(false, true, page.ref_nuSida, page.ref_NuLista, page.ref_NuListaID);
            if (form) {
                const PageToolsInput now = currentPageToolsInput();
                form->show_page_tools(now.circuit, now.layout, now.list, now.libraryObject);
            }
            if (countChanged && get_pageSummary_numbers(page.ref_nuSida).aktiv)
                redraw_screen();
        });
}

void install_project_session(TMain_form& form)
{
    // The commands follow what is open from the window's first show on, not only from the
    // first open or close.
    applyVisibility(form, !doc().projectFolder.isEmpty(), !openSymbibPath.isEmpty());
    TMain_form* target = &form;
    QObject::connect(
        &recentFilesList(), &RecentFilesList::changed, &form, [target](const QList<RecentFile>& files) {
            if (TformXMenu* menu = target->fileMenu())
                menu->setRecentFiles(files);
            for (int i = 0; i < kRecentFilesInMainMenu; ++i) {
                auto* action = target->controlAs<QAction>(recentFileMenuItem(i));
                if (!action)
                    continue;
                const bool used = i < files.size();
                action->setVisible(used);
                action->setText(used ? QStringLiteral("%1  %2").arg(i + 1).arg(files[i].path()) : QString());
            }
        });
}
