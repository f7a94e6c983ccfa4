// Start-up and shut-down of the program.
#include "ui/shell/startup.h"

#include "analysis/circuit_page_analysis.h"
#include "editor/click_dispatch.h"
#include "editor/edit_symbol_properties.h"
#include "editor/editor_commands.h"
#include "editor/editor_services.h"
#include "editor/grips.h"
#include "editor/layout_object_stores.h"
#include "editor/library_element_edit.h"
#include "editor/object_dialog_view.h"
#include "editor/property_dialog_view.h"
#include "editor/undo_steps.h"
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_search_lists.h"
#include "formats/library/symbib_slot.h"
#include "formats/library/symbib_slot_access.h"
#include "formats/settings_byte_file.h"
#include "formats/web_address_file.h"
#include "layout/annotation_service_impl.h"
#include "layout/dimension_dialog.h"
#include "layout/layout_object_stores_impl.h"
#include "layout/revision_marks.h"
#include "lists/list_service_impl.h"
#include "lists/lista_tables.h"
#include "model/annotation_service.h"
#include "model/computer_settings.h"
#include "model/e_global.h"
#include "model/editor_state.h"
#include "model/file_helpers.h"
#include "model/language_texts.h"
#include "model/layout_service.h"
#include "model/page_settings.h"
#include "model/placed_object_editing.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "model/translation_slots.h"
#include "platform/instance_lock.h"
#include "platform/keyboard.h"
#include "platform/pending_events.h"
#include "platform/program_folder.h"
#include "platform/shell.h"
#include "platform/startup_timing.h"
#include "platform/stored_color.h"
#include "render/drawing_surface.h"
#include "render/edit_pointer.h"
#include "render/font_metrics.h"
#include "render/navigation_marker.h"
#include "render/page_open.h"
#include "render/page_redraw.h"
#include "render/page_view.h"
#include "render/page_view_services.h"
#include "render/status_panels.h"
#include "session/autosave.h"
#include "session/project_session.h"
#include "session/recent_files.h"
#include "session/session_services.h"
#include "session/symbib_session.h"
#include "session/version_check.h"
#include "ui/analysis/logg_form.h"
#include "ui/dialogs/cable_name_change_form.h"
#include "ui/dialogs/conn_form.h"
#include "ui/dialogs/edit_symbol_form.h"
#include "ui/dialogs/insert_makro_form.h"
#include "ui/dialogs/io_terminal_forms.h"
#include "ui/dialogs/makro_besk_form.h"
#include "ui/dialogs/object_property_forms.h"
#include "ui/dialogs/property_dialogs_ui.h"
#include "ui/dialogs/small_text_forms.h"
#include "ui/dialogs/symbol_id_search_form.h"
#include "ui/error_window.h"
#include "ui/layout/dimension_form.h"
#include "ui/layout/dimension_popup.h"
#include "ui/layout/edit_revision_form.h"
#include "ui/layout/gravyr2layout.h"
#include "ui/layout/layout_service_ui.h"
#include "ui/layout/select_komp.h"
#include "ui/layout/select_komp_layout.h"
#include "ui/layout/select_layout.h"
#include "ui/layout/select_skena.h"
#include "ui/library/component_import_form.h"
#include "ui/library/drawing_head_form.h"
#include "ui/library/library_commands.h"
#include "ui/library/library_import_form.h"
#include "ui/library/library_object_form.h"
#include "ui/library/library_properties_form.h"
#include "ui/library/preview_form.h"
#include "ui/library/search_symbib_form.h"
#include "ui/library/symbol_properties_form.h"
#include "ui/main_window_widget.h"
#include "ui/message_windows.h"
#include "ui/modal_runner.h"
#include "ui/pages/drawing_area.h"
#include "ui/pages/list_page_properties_form.h"
#include "ui/pages/navigation_marker_view.h"
#include "ui/pages/page_list_editor.h"
#include "ui/pages/project_tree_view.h"
#include "ui/pages/ptree_form.h"
#include "ui/print/print_commands.h"
#include "ui/progress_window.h"
#include "ui/projectsetup/designation_description_form.h"
#include "ui/projectsetup/designation_editor.h"
#include "ui/projectsetup/io_list_editor.h"
#include "ui/projectsetup/project_dbs_form.h"
#include "ui/projectsetup/project_settings_form.h"
#include "ui/projectsetup/translation_languages.h"
#include "ui/question_window.h"
#include "ui/shell/command_dispatch.h"
#include "ui/shell/comp_setting_form.h"
#include "ui/shell/display_translation.h"
#include "ui/shell/editor_windows_ui.h"
#include "ui/shell/file_menu_form.h"
#include "ui/shell/log_panel.h"
#include "ui/shell/main_form_popups.h"
#include "ui/shell/main_form_timers.h"
#include "ui/shell/main_window.h"
#include "ui/shell/menu_commands.h"
#include "ui/shell/new_project_form.h"
#include "ui/shell/open_document_ui.h"
#include "ui/shell/project_archive_form.h"
#include "ui/shell/project_restore_form.h"
#include "ui/shell/session_services_ui.h"
#include "ui/shell/shortcuts.h"
#include "ui/shell/splash_form.h"
#include "ui/shell/startup_layout.h"
#include "ui/shell/ui_language.h"
#include "ui/shell/undo_commands_ui.h"
#include "ui/wheel_focus_guard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QThreadPool>
#include <QTimer>
#include <QTreeWidget>
#include <cstdlib>

QueltStartup queltStartup;

namespace
{

// Runs the main form's show, resize and close handlers.
class MainFormEvents : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* form = qobject_cast<TMain_form*>(watched);
        if (!form)
            return false;
        if (event->type() == QEvent::Close) {
            if (!FormClose()) {
                event->ignore();
                return true;
            }
        } else if (event->type() == QEvent::Resize && form->quelt_program_started) {
            cancel_tool();
        }
        return false;
    }
};

// The forms made at start: the message and progress windows, which start-up itself may show.
// The tree and log windows belong to the main form and are created with it. Every other form
// is made when it is first shown.
QWidget* createErrorMsg()
{
    return &errorWindow();
}
QWidget* createEMessage()
{
    return &questionWindow();
}
QWidget* createUtskriftProgress()
{
    return &progressWindow();
}
QWidget* mainFormTree()
{
    return queltStartup.mainForm ? queltStartup.mainForm->treeForm() : nullptr;
}
QWidget* mainFormLog()
{
    return queltStartup.mainForm ? queltStartup.mainForm->logForm() : nullptr;
}

void showFatalMessage(int nr, const QString& detail)
{
    ModalRunner::showPlainMessage(QStringLiteral("Quelt"), fatalStartupMessage(nr, detail));
    queltStartup.startupFailed = true;
}

bool olderThan204(const SettingsFileVersion& v)
{
    return v.major == 2 && v.minor == 0 && v.build < 4;
}

QList<QRect> workAreas(const MonitorList& monitors)
{
    QList<QRect> areas;
    for (const MonitorInfo& m : monitors)
        areas.append(m.workArea);
    return areas;
}

void colourTree(QTreeWidget* tree, quint32 stored)
{
    if (!tree)
        return;
    QPalette p = tree->palette();
    p.setColor(QPalette::Base, StoredColor::toQColor(stored));
    tree->setPalette(p);
}

QWidget* topLevelNamed(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name)
            return w;
    }
    return nullptr;
}

// Opens the popup menu a right click on the drawing area chose, prepared for what was hit.
void show_drawing_popup(TMain_form& form, const DrawingPopup& popup, const QPoint& globalPos)
{
    MainFormPopups& popups = main_form_popups(form);
    QMenu* menu = popups.menu(popup.menu);
    if (!menu)
        return;
    popups.prepare(popup.menu, popup.family);
    if (popup.menu == QLatin1String("mattsattningPopup"))
        prepare_dimension_popup(popups, popup);
    menu->popup(globalPos);
}

// The drawing area shows the drawing surface and moves the view with its scroll bars; the
// window's rescale timer sizes the surface once a resize settles.
void installDrawingArea(TMain_form& form)
{
    DrawingArea* area = form.drawingArea();
    area->attachScrollBars(
        form.controlAs<QScrollBar>(Control::ScrollBarH), form.controlAs<QScrollBar>(Control::ScrollBarV));
    area->installRepaintRequest();
    attach_navigation_marker(*area);
    attach_edit_pointer(*area);
    QObject::connect(form.rescaleTimer(), &QTimer::timeout, area, &DrawingArea::skaleraNu);
    QObject::connect(area, &DrawingArea::sizeChanged, form.rescaleTimer(), qOverload<>(&QTimer::start));
    area->setPopupRequest([&form](const DrawingPopup& popup, const QPoint& globalPos) {
        show_drawing_popup(form, popup, globalPos);
    });
    if (MainFormTimers* timers = mainFormTimers())
        area->setDoubleClickTimer(&timers->dubbelklick);
    area->installMoveOkTimer();
}

// What core code and the computer settings command reach of the main window, what the session
// flows need of the windows, and the window following the open document.
// The project tree built again, the open page selected in it.
void rebuildProjectTree()
{
    add_page_node(0);
    if (doc().pageSetting.ref_nuSida >= 1)
        select_page_node();
}

// A change of the display language reaches the component lists, the library search and caches,
// the trees, the status bar and the open page, which is opened again in the new language.
void installDisplayTranslationActions()
{
    DisplayTranslationActions& actions = display_translation_actions();
    actions.resetComponentLists = reset_symbib_all;
    actions.resetLibrarySearch = searchSymbib_reset_lists;
    actions.resetLibraryCaches = symbib_reset_caches;
    actions.rebuildProjectTree = rebuildProjectTree;
    actions.updateLibraryTreeTexts = symbib_tree_update_texts;
    actions.refreshStatusBar = [] { update_statusBar(true); };
    actions.reopenPage
        = [](int pageRow, int listSheet, int listId) { oppnaSida(1, 0, 1, listSheet, listId, pageRow, 1); };
    actions.redrawScreen = [] { ritaOm(1, false); };
}

void installShellHooks(TMain_form& form)
{
    setMainWindowWidget(&form);
    installSessionServices(&sessionServicesUi());
    installCommandLock(&commandLockUi());
    installUndoCommandsView(&undoCommandsUi());
    editorWindowsUi().setDrawingArea(form.drawingArea());
    installEditorWindows(&editorWindowsUi());
    installObjectDialogView(&objectDialogsUi());
    installPropertyDialogView(&propertyDialogsUi());
    installLayoutObjectStores(&layoutObjectStoresImpl());
    installPlacedSymbolEditing();
    installGripCollection();
    installLibraryObjectPaste(symbib_object_paste_command);
    installCircuitAnalysis(&circuitAnalysisService());
    install_list_service();
    install_annotation_service();
    install_revision_dialog();
    install_dimension_dialog();
    install_layout_service();
    QObject::connect(&doc(), &ProjectDocument::modifiedChanged, &form, show_save_state);
    QObject::connect(&doc(), &ProjectDocument::saveEnabledChanged, &form, show_save_state);
    // The ribbon and menu tools of the kind of page that the drawing area shows, and undo and
    // redo for the steps of that page (opening another page may have emptied the list).
    QObject::connect(&doc(), &ProjectDocument::pageViewChanged, &form, [&form] {
        const PageToolsInput in = currentPageToolsInput();
        form.show_page_tools(in.circuit, in.layout, in.list, in.libraryObject);
        set_undo_captions();
    });
    follow_open_document(&form);
    install_command_dispatch(form);
    install_log_panel(form);
    installDrawingArea(form);
    attach_project_tree_views(form);
    install_main_form_keys(form).resetWindowLayout = reset_window_layout;
    ComputerSettingsActions& actions = computer_settings_actions();
    actions.cancelTool = cancel_tool;
    actions.showHelp = show_help_context;
    actions.applyShortcutsToMenus = [&form] { apply_shortcuts_to_menus(form); };
    actions.applyUiLanguage = [] {
        apply_ui_language(programSettings().languageIndex, false);
        // The language pass gives undo and redo their general captions; name the steps again.
        set_undo_captions();
    };
    // The menu bar follows its setting at once, not only at the next start.
    actions.programFormResized = [&form] {
        form.setShowMenuBar(programSettings().computerSetting.show_menuBar);
        form.program_form_resized(true);
    };
    actions.colorProjectTrees = [&form] {
        colourTree(form.treeForm()->projektMMTree, programSettings().computerSetting.color_project_tree);
        colourTree(form.controlAs<QTreeWidget>(QStringLiteral("projektMMTree")),
            programSettings().computerSetting.color_project_tree);
    };
    actions.setApplicationFont = [] {
        set_application_font(
            true, doc().projectSetting.font, programSettings().computerSetting.quelt_use_font_size);
    };
    // The open page is drawn again with the new colours, its findings not logged again.
    actions.reopenPage = reopen_open_page;
    actions.rebuildLibraryTree = symbib_tree_rebuild;
    actions.rebuildProjectTree = rebuildProjectTree;
    actions.armSaveTimers = arm_save_timers;
    actions.librarySearchVisible = searchSymbib_visible;
    actions.hideLibrarySearch = searchSymbib_hide;
    installDisplayTranslationActions();
}

} // namespace

const QList<StartupFormEntry>& startupForms()
{
    static const QList<StartupFormEntry> forms = {
        { "TeditClipboard", nullptr },
        { "TeditTranslation", nullptr },
        { "TformMaxTest", nullptr },
        { "TeditDesc", nullptr },
        // From here on each form is followed by a splash step.
        { "TqueltDebug", nullptr },
        { "TprojectDBs", nullptr },
        { "TeditPages", nullptr },
        { "TformXMenu", nullptr },
        { "TpTree", mainFormTree },
        { "TloggForm", mainFormLog },
        { "TinsertMakro", nullptr },
        { "TmakroBesk", nullptr },
        { "TerrorMsg", createErrorMsg },
        { "TeditBitmap", nullptr },
        { "TconnForm", nullptr },
        { "TcompSettingForm", nullptr },
        { "TeMessage", createEMessage },
        { "TritH_prop", nullptr },
        { "TsymBibProp", nullptr },
        { "Tsymbib_symbol", nullptr },
        { "TkompSymbol", nullptr },
        { "TeditForetag", nullptr },
        { "TeditKomponent", nullptr },
        { "TeditValuta", nullptr },
        { "TsearchSymbib", nullptr },
        { "TeditKompGroup", nullptr },
        { "TeditSymLayoutU", nullptr },
        { "TskenaEgenskaper", nullptr },
        { "TkanalEgenskaper", nullptr },
        { "TgravyrEgenskaper", nullptr },
        { "TgfxEgenskaper", nullptr },
        { "TkabelDBegenskaper", nullptr },
        { "TkabelDBtyp", nullptr },
        { "TeditEnhet", nullptr },
        { "TwireDBegenskaper", nullptr },
        { "TwireDBtyp", nullptr },
        { "TeditSymbibBitmap", nullptr },
        { "TeditPFormat", nullptr },
        { "TselectE1bitmap", nullptr },
        { "TnewProject", nullptr },
        { "TeditSymbol", nullptr },
        { "TnewEditPage", nullptr },
        { "TtextProp", nullptr },
        { "TprojectSettings", nullptr },
        { "TwireEditSpec", nullptr },
        { "TeditCable", nullptr },
        { "TcableNameChange", nullptr },
        { "TselectKomp", nullptr },
        { "TlistaEgenskaper", nullptr },
        { "TselectIOplint", nullptr },
        { "TeditCrossRef", nullptr },
        { "TPreview", nullptr },
        { "TplintFormVisa", nullptr },
        { "TblackBoxAnslutning", nullptr },
        { "TselectLayout", nullptr },
        { "TselectSkena", nullptr },
        { "TmattsattningForm", nullptr },
        { "TselectKKanal", nullptr },
        { "TselectKompLayout", nullptr },
        { "TsymbolIDsearch", nullptr },
        { "TutskriftsForm", nullptr },
        { "TutskriftProgress", createUtskriftProgress },
        { "TformArkivera", nullptr },
        { "TformRestore", nullptr },
        { "TeditIOlista", nullptr },
        { "Tgravyr2layout", nullptr },
        { "TeditRevision", nullptr },
        { "TcompEditing", nullptr },
        { "TdBimport", nullptr },
        { "TeditExtDBcomp", nullptr },
        { "TdbObjImport", nullptr },
        { "TeditGrid", nullptr },
        { "TeditInstLocFunc", nullptr },
        { "TformText", nullptr },
    };
    return forms;
}

bool printerAvailable()
{
    if (!queltStartup.printerAvailable)
        queltStartup.printerAvailable = !QPrinterInfo::availablePrinterNames().isEmpty();
    return *queltStartup.printerAvailable;
}

bool quelt_main_block(const QStringList& arguments)
{
    const StartupPhaseScope phase(StartupPhase::ApplicationAndForms);
    // Qt's raster painting splits a fill of many spans (and a large image conversion) over the
    // global thread pool, one piece per core, and waits for every piece. Each such wait lasts
    // until every helper thread has had its turn on a processor, which on a busy machine takes
    // far longer than the fill: the splash picture alone took eight threads and some sixty
    // waits. The program paints on one thread and gives the pool no work of its own, so one
    // helper thread is enough.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    // The windows of the message services, before anything can show a message.
    installMessageWindows();
    // Before any window exists, so that every number field and combo box is made under it.
    installWheelFocusGuard();
    // 1-3: the splash first, its gauge at 0 of 175, one step.
    queltStartup.splash = new TsplashScreen;
    TsplashScreen& splash = *queltStartup.splash;
    splash.show();
    splash.repaint();
    splash.resetGauge();
    splash.setGaugeMaximum(kStartupSteps);
    increaseProgressBar();
    // 4.
    QApplication::setApplicationName(QLatin1String(kProgramApplicationName));
    increaseProgressBar();
    // 5: the main form and its checks; forms 2 to 5 take no step.
    queltStartup.mainForm = new TMain_form;
    TMain_form& form = *queltStartup.mainForm;
    FormCreate(form);
    const QList<StartupFormEntry>& forms = startupForms();
    for (int i = 0; i < 4; ++i) {
        if (forms[i].create)
            queltStartup.forms.append(forms[i].create());
    }
    // 6: after a fatal message the program ends without a main window.
    if (queltStartup.startupFailed) {
        splash.hide();
        return false;
    }
    // 7.
    mainFormState.quelt_program_start_file_open.clear();
    form.setWindowTitle(QApplication::applicationName());
    // 8: forms 6 to 75, one step after each.
    for (int i = 4; i < forms.size(); ++i) {
        if (forms[i].create)
            queltStartup.forms.append(forms[i].create());
        increaseProgressBar();
    }
    // 9.
    form.quelt_program_started = true;
    quelt_program_start(arguments);
    // 10: the step count.
    processPendingEvents();
    splash.repaint();
    if (splash.pgTag() != splash.pgMax()) {
        ModalRunner::showPlainMessage(QStringLiteral("Quelt"),
            QStringLiteral("Internal error!\n\nSplash number incorrect. However, Quelt will continue.\n\n"
                           "pg.maxvalue=%1\npg.tag=%2")
                .arg(splash.pgMax())
                .arg(splash.pgTag()));
    }
    // 11: from here on the splash is the About window.
    splash.turnIntoAboutWindow();
    // 12: the main window shows; the message loop is the caller's.
    FormShow();
    if (!form.isVisible())
        form.show();
    // A floating panel that the window layout showed while this window was hidden names an
    // owner the window manager did not know yet, and would stay behind it: shown again once the
    // window stands on screen, it is kept above it.
    QTimer::singleShot(0, &form, [&form] {
        for (QWidget* panel :
            { static_cast<QWidget*>(form.treeForm()), static_cast<QWidget*>(form.logForm()) })
            if (panel && panel->isVisible()) {
                panel->hide();
                form.showFloatingPanel(*panel);
            }
    });
    form.program_form_resized(false);
    // The window has its size: the drawing surface takes it at the first idle moment, while the
    // start file waits for its timer, rather than when the rescale timer ends in the middle of
    // the open (fresh memory is slow to touch the first time). The rescale timer still runs.
    QTimer::singleShot(0, form.drawingArea(), &DrawingArea::skaleraNu);
    return true;
}

void FormCreate(TMain_form& form)
{
    std::srand(unsigned(QDateTime::currentMSecsSinceEpoch()));
    mainFormState = MainFormState();
    form.setRestoreBounds(QRect(kNoRestoreBounds, 0, 0, 0));
    viewScale = { 0.0001L, 0.0001L, 0.0001L };
    logMarkerPoint.x = -1;
    // The program folder, the settings file in it, and the names derived from it.
    set_program_folders(resolveProgramFolder());
    settingsByteFile.path = programSettings().settingsFilePath;
    programSettings().computerSetting.commandAntal = 0; // no shortcut works until the settings are read
    queltStartup.printerAvailable.reset();
    programSettings().languageIndex = kLanguageIndexUnset;
    create_lista_tables();
    form.quelt_program_started = false;
    queltStartup.startupFailed = false;
    textout_initiate_FontBitmap();
    form.installEventFilter(new MainFormEvents(&form));
    installShellHooks(form);
    // Every instance takes the instance lock as it starts, whatever it goes on to open, so
    // that an instance started later sees this one (question 68, no start file).
    second_instance_running();

    // The settings file: a settings file at all (1), of a version read here (2).
    const StartupPhaseScope phase(StartupPhase::SettingsAndLanguage);
    const SettingsProbe probe = probe_computer_settings();
    if (probe.status == SettingsFileStatus::CannotOpen || probe.status == SettingsFileStatus::BadMagic) {
        showFatalMessage(1, programSettings().settingsFilePath);
    } else if (!isAcceptedSettingsVersion(probe.version)
        || read_computer_settings() != SettingsFileStatus::Ok) {
        showFatalMessage(2, programSettings().settingsFilePath);
    }
    // The language file pair (3) and the language column chosen (4).
    if (!queltStartup.startupFailed && !lang_open_files())
        showFatalMessage(3, languageFilePath);
    lang_close_files();
    if (!queltStartup.startupFailed
        && (programSettings().languageIndex < 1 || programSettings().languageIndex > kLanguageColumns))
        showFatalMessage(4, QString::number(programSettings().languageIndex));
    // The web server address has a file of its own beside the settings file.
    programSettings().versionServerAddress = read_web_address_file(web_address_file_path());
    set_version_addresses(programSettings().versionServerAddress);
    // The ten library slots, empty, and the lookups of core reading them.
    symbib_reset_state();
    installSymbibSlotAccess();
}

void quelt_program_start(const QStringList& arguments)
{
    TMain_form& form = *queltStartup.mainForm;
    // 1-2.
    form.titleLabel()->setText(QStringLiteral("Quelt"));
    mainFormState.appDeactivated = false;
    quelt_screen_size_low = true;
    increaseProgressBar();
    // 3-5: folders, extensions and work-file names are set with the program folder.
    doc().saveInProgress = false;
    increaseProgressBar();
    editorState().editCable_nextFreePart = false;
    increaseProgressBar();
    increaseProgressBar();
    // 6: the activate and deactivate hooks.
    auto* timers = new MainFormTimers(&form);
    timers->hookActivate();
    increaseProgressBar();
    timers->hookDeactivate();
    increaseProgressBar();
    // 7.
    mainFormState.form_moveOK = false;
    increaseProgressBar();
    increaseProgressBar();
    // 8: the user-interface language, 86 steps.
    {
        const StartupPhaseScope phase(StartupPhase::SettingsAndLanguage);
        apply_ui_language(programSettings().languageIndex, true, [] { increaseProgressBar(); });
    }
    // 9-10.
    doc().lastOpenedPageRef = -1;
    doc().pageSetting.previousSida.clear();
    doc().pageSetting.nextSida.clear();
    increaseProgressBar();
    // 11: the drawing surface's cursor.
    if (QWidget* tavla = form.drawingSurface())
        tavla->setCursor(Qt::CrossCursor);
    increaseProgressBar();
    // 12.
    close_page_view();
    make_sincos_tables();
    increaseProgressBar();
    // 13: a project or library named on the command line.
    queltStartup.commandLineKind = 0;
    if (!arguments.isEmpty()) {
        QString name;
        QString folder;
        QString extension;
        // A relative name is taken from the folder the program was started in.
        const QString argument = QDir::cleanPath(QDir::current().absoluteFilePath(arguments.first()));
        const fileKind kind = split_file_path(argument, name, folder, extension);
        queltStartup.commandLineKind = kind;
        queltStartup.commandLineFolder = folder;
        if (kind == fileKind_project)
            name += projectExtension;
        else if (kind == fileKind_library)
            name += libraryExtension;
        else
            name.clear();
        queltStartup.commandLineName = name;
    }
    // 14: the window-layout block, read and applied to the forms.
    {
        const StartupPhaseScope phase(StartupPhase::SettingsAndLanguage);
        const SettingsProbe probe = probe_computer_settings();
        queltStartup.settingsVersion = probe.version;
        if (probe.status == SettingsFileStatus::Ok && probe.version.major == 2) {
            set_default_window_layout();
            const SettingsFileStatus status = read_window_layout(probe.version);
            if (status != SettingsFileStatus::UnknownVersion) {
                applyWindowLayout(form, settingsFileState.windowLayout, olderThan204(probe.version));
                mainFormState.queltform_lastMinPosX = programSettings().computerSetting.open_left;
                mainFormState.queltform_lastMinPosY = programSettings().computerSetting.open_top;
                mainFormState.queltform_lastMinWidth = programSettings().computerSetting.open_width;
                mainFormState.queltform_lastMinHeight = programSettings().computerSetting.open_height;
            }
            if (status != SettingsFileStatus::Ok && status != SettingsFileStatus::UnknownVersion) {
                errorMsg().text1 = programSettings().settingsFilePath;
                errorMsg().text2 = read_failure_reason(programSettings().settingsFilePath);
                errorMsg().visa(62);
            }
        }
    }
    // 15: shortcuts on the menu items, and the window laid out.
    apply_shortcuts_to_menus(form);
    form.setShowMenuBar(programSettings().computerSetting.show_menuBar);
    increaseProgressBar();
    // 16.
    install_project_session(form);
    load_recent_files();
    increaseProgressBar();
    // 17.
    form.quelt_program_started = true;
    cancel_tool();
    increaseProgressBar();
    // 18.
    if (programSettings().computerSetting.internet_kontrollera_ny_version)
        arm_version_check_timer();
    increaseProgressBar();
    // The table of languages before anything opens a project: an open names the drawing page
    // types in the interface language, which it finds by its code in that table, and keeps the
    // names of the other languages' translation slots only when it knows the interface's.
    computer_settings_actions().colorProjectTrees();
    translation_fill_languages_mem();
    translation_send_memCodes_to_comboBoxes();
    // 19-20.
    first_start_offers();
    set_caps_lock(programSettings().computerSetting.capsLockFocus);
    increaseProgressBar();
    // 21: the start file: the command-line file, else the newest recent file unless another
    // instance already runs (it has that file open).
    if (queltStartup.commandLineKind >= 1) {
        mainFormState.quelt_program_start_file_open
            = queltStartup.commandLineFolder + queltStartup.commandLineName;
    } else {
        const QList<RecentFile> recent = recent_files_to_show();
        if (!recent.isEmpty() && !second_instance_running())
            mainFormState.quelt_program_start_file_open = recent.first().path();
    }
    // 24: the first rescale of the drawing surface, which also hands the remembered tool-menu
    // place to moveMenyStartup.
    form.rescaleTimer()->start();
    increaseProgressBar();
}

void FormShow()
{
    TMain_form& form = *queltStartup.mainForm;
    MainFormTimers* timers = mainFormTimers();
    if (!mainFormState.quelt_program_start_file_open.isEmpty() && timers)
        timers->openFileOnStart.start();
    if (keyboardCtrlHeld()) {
        QApplication::beep();
        reset_window_layout();
        return;
    }
    const computerSettingRecord_Memory& s = programSettings().computerSetting;
    if (!s.startup_window_remember) {
        form.maximize_Now(0);
        return;
    }
    const MonitorList monitors = form.monitors();
    if (s.open_maximized) {
        if (s.open_monitor >= 0 && s.open_monitor < monitors.size()) {
            form.maximize_Now(s.open_monitor);
            if (s.open_monitor >= 1) {
                const QRect w = form.geometry();
                form.setRestoreBounds(QRect(w.left() + w.width() / 5, w.top() + w.height() / 5,
                    w.width() - 2 * (w.width() / 5), w.height() - 2 * (w.height() / 5)));
            }
        } else {
            form.maximize_Now(0);
        }
        return;
    }
    const QRect desktop = desktopRect(monitors);
    const bool onDesktop = s.open_left >= desktop.left() && s.open_left <= desktop.left() + desktop.width()
        && s.open_top >= desktop.top() && s.open_top <= desktop.top() + desktop.height();
    if (!onDesktop) {
        form.maximize_Now(0);
        return;
    }
    // A remembered place at the very edge of the desktop is pulled onto a screen.
    form.setGeometry(
        clampRectToScreens(QRect(s.open_left, s.open_top, s.open_width, s.open_height), workAreas(monitors)));
}

bool FormClose()
{
    TMain_form* form = queltStartup.mainForm;
    if (!form || !form->quelt_program_started)
        return true;
    if (QWidget* fileMenu = topLevelNamed(QStringLiteral("TformXMenu")); fileMenu && fileMenu->isVisible())
        fileMenu->hide();
    processPendingEvents();
    if (doc().pageModified && doc().pageSetting.ref_nuSida > 0 && doc().pageSetting.nuSidaTyp >= 1
        && doc().pageSetting.nuSidaTyp <= 9)
        stamp_page_modified(doc().pageSetting.ref_nuSida);
    bool close = true;
    if (!doc().projectFolder.isEmpty())
        close = projekt_ask_save_changes(true);
    else if (!openSymbibPath.isEmpty())
        close = symbib_ask_save_changes(true);
    processPendingEvents();
    if (!close)
        return false;
    fillWindowLayoutFromForms(*form, settingsFileState.windowLayout, programSettings().computerSetting);
    tbW_spara_computer_settings();
    close_document();
    for (const QString& path :
        { programSettings().macroLayoutTempFile, programSettings().tbWorkFile + QStringLiteral(".BMP"),
            programSettings().tbWorkFile + QStringLiteral(".JPG") }) {
        if (QFile::exists(path))
            QFile::remove(path);
    }
    form->quelt_program_started = false;
    textout_free_FontBitmap();
    programInstanceLock().release();
    return true;
}

void reset_window_layout()
{
    TMain_form& form = *queltStartup.mainForm;
    mainFormState.queltform_lastMinPosX = 150;
    mainFormState.queltform_lastMinPosY = 150;
    mainFormState.queltform_lastMinWidth = 600;
    mainFormState.queltform_lastMinHeight = 500;
    form.setRestoreBounds(QRect(150, 150, 600, 500));
    form.restore_Now();
    form.treeForm()->setGeometry(150, 100, 200, 500);
    form.show_pTree_form(true);
    form.loggForm_floatWindow();
    form.logForm()->setGeometry(200, 400, 850, 150);
}

void open_getting_started()
{
    const QString document
        = programSettings().programFolder + lang_get_text(4, programSettings().languageIndex);
    // A language without a document of its own falls back to that of the fallback column.
    if (programSettings().languageIndex != kFallbackLanguageColumn && !manualLanguageWarned) {
        const QString fallback = programSettings().programFolder + lang_get_text(4, kFallbackLanguageColumn);
        if (fallback == document) {
            manualLanguageWarned = true;
            errorMsg().visa(50);
        }
    }
    if (!Shell::openFile(document)) {
        errorMsg().text1 = document;
        errorMsg().visa(kHelpPageNotOpened);
    }
}

void first_start_offers()
{
    if (!programSettings().computerSetting.firstTime)
        return;
    eMessage().questionNr = 53;
    eMessage().visashowmodal();
    if (eMessage().svar == 1)
        open_getting_started();
    eMessage().questionNr = 57;
    eMessage().visashowmodal();
    if (eMessage().svar == 1)
        open_projekt(programSettings().programFolder + QStringLiteral("Example/Example1/"),
            QStringLiteral("Example1"), 0);
    programSettings().computerSetting.firstTime = false;
}

void end_quelt_program()
{
    installSessionServices(nullptr);
    installCommandLock(nullptr);
    installUndoCommandsView(nullptr);
    installEditorWindows(nullptr);
    installObjectDialogView(nullptr);
    installPropertyDialogView(nullptr);
    installLayoutObjectStores(nullptr);
    installPlacedObjectEditing(nullptr);
    installLibraryObjectPaste(nullptr);
    installCircuitAnalysis(nullptr);
    installListService(nullptr);
    installAnnotationService(nullptr);
    installRevisionDialogView(nullptr);
    installDimensionDialogView(nullptr);
    installLayoutService(nullptr);
    install_screen_redraw_end({});
    uninstallMessageWindows();
    setMainWindowWidget(nullptr);
    computer_settings_actions() = ComputerSettingsActions();
    // No window outlives the application object.
    destroyCompSettingForm();
    destroyLibraryObjectForms();
    destroyDrawingHeadForm();
    destroySymbolPropertiesForm();
    destroyLibraryPropertiesForm();
    destroySearchSymbib();
    destroyPreviewForm();
    destroyInsertMakro();
    destroyConnForm();
    destroyEditSymbolForm();
    destroyObjectPropertyForms();
    destroySelectLayout();
    destroySelectSkena();
    destroyGravyr2layout();
    destroySelectKomp();
    destroySelectKompLayout();
    destroyDBimport();
    destroyDbObjImport();
    destroyCableNameChangeForm();
    destroySymbolIDsearch();
    destroyIoTerminalForms();
    destroySmallTextForms();
    destroyPropertyDialogForms();
    destroyNewProject();
    destroyProjectSettingsForm();
    destroyEditDesc();
    destroyFormArkivera();
    destroyFormRestore();
    destroyMakroBesk();
    destroyUtskriftsForm();
    delete queltStartup.mainForm;
    delete queltStartup.splash;
    queltStartup = QueltStartup();
    mainFormState = MainFormState();
    programInstanceLock().release();
}

QStringList startup_wiring_gaps()
{
    QStringList gaps;
    const auto need = [&gaps](bool present, const QString& what) {
        if (!present)
            gaps.append(what);
    };
    need(messageWindowsInstalled(), QStringLiteral("message windows"));
    need(sessionServicesInstalled(), QStringLiteral("session services"));
    need(commandLockInstalled(), QStringLiteral("command lock"));
    need(undoCommandsViewInstalled(), QStringLiteral("undo and redo commands"));
    need(editorWindowsInstalled(), QStringLiteral("drawing editor windows"));
    need(objectDialogViewInstalled(), QStringLiteral("object dialogs"));
    need(propertyDialogViewInstalled(), QStringLiteral("text, graphic and picture dialogs"));
    need(layoutObjectStoresInstalled(), QStringLiteral("layout object stores"));
    need(placedObjectEditing() != nullptr, QStringLiteral("placed symbol editing"));
    need(screenRedrawEndInstalled(), QStringLiteral("grip points after a redraw"));
    need(libraryObjectPasteInstalled(), QStringLiteral("library object paste"));
    need(circuitAnalysisInstalled(), QStringLiteral("circuit analysis"));
    need(annotationService() != nullptr, QStringLiteral("dimensions and revision marks"));
    need(revisionDialogViewInstalled(), QStringLiteral("revision dialog"));
    need(dimensionDialogViewInstalled(), QStringLiteral("dimension dialog"));
    need(layoutService() != nullptr, QStringLiteral("layout objects"));
    for (const QString& signal : doc().unfollowedSignals())
        gaps.append(QStringLiteral("document signal ") + signal);
    need(recentFilesList().isFollowed(), QStringLiteral("recent-files list"));
    for (const QString& action : computer_settings_actions().missing())
        gaps.append(QStringLiteral("computer settings action ") + action);
    const DisplayTranslationActions& display = display_translation_actions();
    need(display.resetComponentLists && display.resetLibrarySearch && display.resetLibraryCaches
            && display.rebuildProjectTree && display.updateLibraryTreeTexts && display.refreshStatusBar
            && display.reopenPage && display.redrawScreen,
        QStringLiteral("display language actions"));
    need(versionFileAddress.isEmpty() == programSettings().versionServerAddress.isEmpty(),
        QStringLiteral("version check addresses"));

    TMain_form* form = queltStartup.mainForm;
    need(form != nullptr, QStringLiteral("main window"));
    if (!form)
        return gaps;
    need(mainWindowWidget() == form, QStringLiteral("main window widget"));
    need(bool(form->commandHandler), QStringLiteral("main window command handler"));
    need(form->fileMenu() && form->fileMenu()->commandHandler, QStringLiteral("file menu command handler"));
    need(form->treeForm() && form->treeForm()->hideDockedTree, QStringLiteral("tree window dock handler"));
    need(project_tree_views_attached(*form), QStringLiteral("project tree views"));
    need(form->logForm() && form->logForm()->hideDockedLog, QStringLiteral("log window dock handler"));
    need(bool(install_main_form_keys(*form).resetWindowLayout), QStringLiteral("window layout reset key"));
    need(drawingSurface().hasRepaintRequest(), QStringLiteral("drawing surface repaint request"));
    need(statusPanels().hasShowRequest(), QStringLiteral("status bar panels"));
    need(navigationMarker().hasShowRequest(), QStringLiteral("navigation marker"));
    need(editPointer().hasShowRequest(), QStringLiteral("edit pointer"));
    need(form->drawingArea()->scrollBarsAttached(), QStringLiteral("drawing area scroll bars"));
    need(form->drawingArea()->inputInstalled(), QStringLiteral("drawing area popups and timers"));
    need(main_form_popups(*form).object_items_connected(), QStringLiteral("object popup items"));
    need(main_form_popups(*form).library_items_connected(), QStringLiteral("library popup items"));
    for (const QString& control : form->controls().missing())
        gaps.append(QStringLiteral("control ") + control);
    return gaps;
}
