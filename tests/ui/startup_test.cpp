// Start-up and shut-down run for real on the offscreen platform, in a program folder made of
// the files the build ships: the ready main window, the settings file written back at close,
// each fatal start-up message, the window placement, the dialogs' sizes and the layout reset.
#include "editor/click_state_machine.h"
#include "editor/edit_symbol_model.h"
#include "editor/editor_commands.h"
#include "editor/editor_windows.h"
#include "editor/layout_object_stores.h"
#include "editor/property_dialog_view.h"
#include "editor/tool_setters.h"
#include "editor/undo_steps.h"
#include "formats/library/symbib_slot.h"
#include "formats/settings_byte_file.h"
#include "formats/settings_file.h"
#include "formats/web_address_file.h"
#include "layout/dimension_dialog.h"
#include "layout/revision_marks.h"
#include "make_example/example_project.h"
#include "model/annotation_service.h"
#include "model/circuit_analysis_service.h"
#include "model/command_lock.h"
#include "model/computer_settings.h"
#include "model/copy_buffer_a.h"
#include "model/e_global.h"
#include "model/editor_state.h"
#include "model/language_texts.h"
#include "model/layout_service.h"
#include "model/plain_message_service.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/symbib_types.h"
#include "model/translation_slots.h"
#include "platform/byte_stream.h"
#include "platform/instance_lock.h"
#include "platform/shell.h"
#include "render/drawing_surface.h"
#include "render/output_modes.h"
#include "render/page_open.h"
#include "render/page_view.h"
#include "render/page_view_services.h"
#include "render/project_tree.h"
#include "render/status_panels.h"
#include "session/project_session.h"
#include "session/session_services.h"
#include "session/version_check.h"
#include "ui/analysis/logg_form.h"
#include "ui/column_widths.h"
#include "ui/dialogs/cable_name_change_form.h"
#include "ui/dialogs/component_assignment_form.h"
#include "ui/dialogs/conn_form.h"
#include "ui/dialogs/edit_bitmap_form.h"
#include "ui/dialogs/edit_symbol_form.h"
#include "ui/dialogs/gfx_egenskaper_form.h"
#include "ui/dialogs/insert_makro_form.h"
#include "ui/dialogs/io_terminal_forms.h"
#include "ui/dialogs/makro_besk_form.h"
#include "ui/dialogs/object_property_forms.h"
#include "ui/dialogs/small_text_forms.h"
#include "ui/dialogs/symbol_id_search_form.h"
#include "ui/dialogs/text_prop_form.h"
#include "ui/error_window.h"
#include "ui/form_base.h"
#include "ui/grid_table_view.h"
#include "ui/layout/dimension_form.h"
#include "ui/layout/gravyr2layout.h"
#include "ui/layout/select_komp.h"
#include "ui/layout/select_komp_layout.h"
#include "ui/layout/select_layout.h"
#include "ui/layout/select_skena.h"
#include "ui/library/cable_wire_type_forms.h"
#include "ui/library/component_form.h"
#include "ui/library/component_import_form.h"
#include "ui/library/component_table_form.h"
#include "ui/library/drawing_head_form.h"
#include "ui/library/layout_variant_text_form.h"
#include "ui/library/library_import_form.h"
#include "ui/library/library_object_form.h"
#include "ui/library/library_properties_form.h"
#include "ui/library/picture_form.h"
#include "ui/library/preview_form.h"
#include "ui/library/search_symbib_form.h"
#include "ui/library/select_e1bitmap_form.h"
#include "ui/library/symbol_properties_form.h"
#include "ui/main_window_widget.h"
#include "ui/message_windows.h"
#include "ui/modal_runner.h"
#include "ui/pages/drawing_area.h"
#include "ui/pages/edit_grid_form.h"
#include "ui/pages/list_page_properties_form.h"
#include "ui/pages/new_edit_page_form.h"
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
#include "ui/question_window.h"
#include "ui/shell/command_dispatch.h"
#include "ui/shell/comp_setting_form.h"
#include "ui/shell/display_translation.h"
#include "ui/shell/file_menu_form.h"
#include "ui/shell/main_form_popups.h"
#include "ui/shell/main_form_timers.h"
#include "ui/shell/main_window.h"
#include "ui/shell/menu_commands.h"
#include "ui/shell/new_project_form.h"
#include "ui/shell/project_archive_form.h"
#include "ui/shell/project_restore_form.h"
#include "ui/shell/ribbon_button.h"
#include "ui/shell/splash_form.h"
#include "ui/shell/startup.h"
#include "ui/shell/ui_language.h"
#include "ui/translation/translation_editor.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <span>

namespace
{

// Every modal window start-up showed: plain boxes by their text, questions and errors by
// their numbers.
struct ShownWindows {
    QStringList plainTexts;
    QList<int> questions;
    QList<int> errors;
};

// A line drawn on the open page with the line tool's two clicks: one undo step.
void drawLineOnOpenPage()
{
    menu_newGraphics(2);
    for (const QPoint at : { QPoint(2000000, 2000000), QPoint(2500000, 2000000) }) {
        editorState().toolCursorPoint = at;
        Tavla_Click_Enter(false);
    }
}

class StartupTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        m_folder = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(m_folder->isValid());
        const QString shipped = QStringLiteral(QUELT_PROGRAM_DIR);
        for (const char* name : { "Quelt_settings.qls", "Quelt.qll", "Quelt.qll00" })
            ASSERT_TRUE(QFile::copy(QDir(shipped).filePath(QString::fromLatin1(name)), path(name))) << name;
        qputenv("QUELT_PROGRAM_FOLDER", m_folder->path().toUtf8());
        programSettings().computerSetting = computerSettingRecord_Memory();
        resetSettingsFileState();
        // The instance lock in the test's folder: test programs running side by side are not
        // instances of one another.
        programInstanceLock() = InstanceLock(instanceLockPath());
    }

    void TearDown() override
    {
        end_quelt_program();
        setSettingsWritableProbe({});
        qunsetenv("QUELT_PROGRAM_FOLDER");
    }

    QString instanceLockPath() const { return path("instance.lock"); }

    QString path(const char* name) const { return m_folder->filePath(QString::fromLatin1(name)); }

    // Runs the main block; questions are answered `answer`, errors and boxes closed.
    bool start(ShownWindows& shown, int answer = 2, const QStringList& arguments = {})
    {
        ScopedModalHandler handler([&](QDialog& d) {
            if (auto* box = qobject_cast<QMessageBox*>(&d)) {
                shown.plainTexts.append(box->text());
                return 1;
            }
            if (auto* question = qobject_cast<QuestionWindow*>(&d)) {
                shown.questions.append(eMessage().questionNr);
                question->eMessage_answer(answer);
                return answer;
            }
            if (qobject_cast<ErrorWindow*>(&d))
                shown.errors.append(errorMsg().shownNr);
            return 1;
        });
        return quelt_main_block(arguments);
    }

    // Starts the program and opens the example project written into the program folder.
    void startWithExample(ShownWindows& shown)
    {
        ASSERT_TRUE(start(shown));
        ASSERT_TRUE(write_example_project(programSettings().programFolder));
        close_document();
        symbib_reset_state();
        ASSERT_TRUE(open_projekt(programSettings().programFolder + kExampleFolder, kExampleName, false));
    }

    void patchSettings(qint64 offset, const QByteArray& bytes)
    {
        QFile f(path("Quelt_settings.qls"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(offset);
        f.write(bytes);
    }

    std::unique_ptr<QTemporaryDir> m_folder;
};

TEST_F(StartupTest, StartsToTheMainWindowAndWritesTheSettingsBackAtClose)
{
    // Work files the close deletes.
    ShownWindows shown;
    ASSERT_TRUE(start(shown));
    TMain_form* form = queltStartup.mainForm;
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->quelt_program_started);
    // Every step taken, so no internal-error box; the shipped file is a first start.
    EXPECT_EQ(queltStartup.splash->pgTag(), kStartupSteps);
    EXPECT_TRUE(shown.plainTexts.isEmpty()) << shown.plainTexts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(shown.questions, (QList<int> { 53, 57 }));
    EXPECT_FALSE(programSettings().computerSetting.firstTime);
    EXPECT_FALSE(queltStartup.splash->isVisible());
    EXPECT_EQ(programSettings().languageIndex, 2);
    // The session flows reach the windows through the installed services, and the window
    // follows the document's announcements.
    EXPECT_TRUE(sessionServicesInstalled());
    EXPECT_EQ(mainWindowWidget(), form);
    form->titleLabel()->setText(QString());
    doc().announceClosed();
    EXPECT_EQ(form->titleLabel()->text(), QStringLiteral("Quelt"));

    // The user floats the log and closes the program.
    form->loggForm_floatWindow();
    QFile(programSettings().macroLayoutTempFile).open(QIODevice::WriteOnly);
    QFile(programSettings().tbWorkFile + QStringLiteral(".BMP")).open(QIODevice::WriteOnly);
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->quelt_program_started);
    EXPECT_FALSE(QFile::exists(programSettings().macroLayoutTempFile));
    EXPECT_FALSE(QFile::exists(programSettings().tbWorkFile + QStringLiteral(".BMP")));

    QFile file(path("Quelt_settings.qls"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ComputerSettingsContent written;
    ASSERT_EQ(parseComputerSettings(file.readAll(), written), SettingsFileStatus::Ok);
    EXPECT_EQ(written.version, kSettingsFileVersion);
    EXPECT_FALSE(written.computerSetting.firstTime);
    ASSERT_TRUE(written.windowLayout.checkLog.has_value());
    EXPECT_EQ(written.windowLayout.checkLog->state, DockablePanel::Floating);
}

// The drawing surface takes the shown window's size at the first idle moment after start-up,
// before the start file's timer opens a project, not when the rescale timer ends during the open.
TEST_F(StartupTest, TheDrawingSurfaceTakesTheWindowsSizeOnceTheWindowShows)
{
    ShownWindows shown;
    ASSERT_TRUE(start(shown));
    const DrawingArea* area = queltStartup.mainForm->drawingArea();
    ASSERT_TRUE(area->isVisible());
    QCoreApplication::processEvents();
    EXPECT_EQ(drawingSurface().image().size(), area->size());
    EXPECT_EQ(drawingSurface().backup().size(), area->size());
}

TEST_F(StartupTest, ConnectsEveryServiceSignalHandlerAndControl)
{
    // Nothing of an earlier start stays installed.
    errorMsg().installWindow(nullptr);
    eMessage().installWindow(nullptr);
    utskriftProgress().installWindow(nullptr);
    installPlainMessageWindow(nullptr);
    installSessionServices(nullptr);
    installCommandLock(nullptr);
    installUndoCommandsView(nullptr);
    installEditorWindows(nullptr);
    installPropertyDialogView(nullptr);
    installLayoutObjectStores(nullptr);
    install_screen_redraw_end({});
    installCircuitAnalysis(nullptr);
    installAnnotationService(nullptr);
    installRevisionDialogView(nullptr);
    installDimensionDialogView(nullptr);
    installLayoutService(nullptr);
    computer_settings_actions() = ComputerSettingsActions();
    display_translation_actions() = DisplayTranslationActions();
    programSettings().versionServerAddress.clear();
    EXPECT_FALSE(startup_wiring_gaps().isEmpty());
    // The web server address comes from its own file in the program folder.
    QFile web(path("Quelt_web.txt"));
    ASSERT_TRUE(web.open(QIODevice::WriteOnly));
    web.write("http://127.0.0.1:9\n");
    web.close();

    ShownWindows shown;
    ASSERT_TRUE(start(shown));
    const QStringList gaps = startup_wiring_gaps();
    EXPECT_TRUE(gaps.isEmpty()) << gaps.join(QStringLiteral(", ")).toStdString();
    EXPECT_NE(layoutService(), nullptr);
    EXPECT_EQ(programSettings().versionServerAddress, QStringLiteral("http://127.0.0.1:9"));
    EXPECT_EQ(versionFileAddress, QStringLiteral("http://127.0.0.1:9/Version/Aktuell.txt"));
    programSettings().versionServerAddress.clear();
}

// Start-up makes only the windows it may show itself: every dialog and tool window is made when
// it is first shown, on the main window.
TEST_F(StartupTest, MakesNoDialogOrToolWindowBeforeItIsFirstShown)
{
    end_quelt_program(); // no window of an earlier test stays
    ShownWindows shown;
    ASSERT_TRUE(start(shown));
    struct Case {
        const char* name;
        const QObject* made;
    };
    const Case cases[] = {
        { "popup menus", main_form_popups_if_made(*queltStartup.mainForm) },
        { "library search window", searchSymbibIfCreated() },
        { "library properties dialog", symBibPropIfCreated() },
        { "designation rename dialog", cableNameChangeFormIfCreated() },
        { "object ID search window", symbolIDsearchIfCreated() },
        { "terminal strip window", plintFormVisaIfCreated() },
        { "multi-line text dialog", formTextIfCreated() },
        { "symbol dialog", editSymbolFormIfCreated() },
        { "library preview", previewFormIfCreated() },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.made, nullptr) << c.name;
    EXPECT_EQ(editSymbolForm().parent(), queltStartup.mainForm);
    EXPECT_EQ(symbolIDsearch().parent(), queltStartup.mainForm);
    // Popups made after the start speak the interface language, composed texts included.
    MainFormPopups& popups = main_form_popups(*queltStartup.mainForm);
    EXPECT_EQ(
        popups.item(QStringLiteral("pop1_1"))->text(), lang_get_text(500, programSettings().languageIndex));
    EXPECT_EQ(popups.item(QStringLiteral("pop9_9"))->text(), popups.item(QStringLiteral("pop8_9"))->text());
    EXPECT_FALSE(popups.item(QStringLiteral("pop9_9"))->text().isEmpty());
}

// How many receivers the item's triggered signal has (the count QObject keeps for its
// subclasses); a menu connects itself to each of its items, so a handler adds one more.
class ActionConnections : public QAction
{
public:
    static int triggeredReceivers(const QAction* action)
    {
        return static_cast<const ActionConnections*>(action)->receivers(SIGNAL(triggered(bool)));
    }
};

// How many handlers a button's click, toggle, press and release signals have beyond those Qt
// connects itself (a tool button connects its own press and release).
class ButtonConnections : public QAbstractButton
{
public:
    static int handlers(const QAbstractButton& button)
    {
        static const int toolButtonOwn = signalReceivers(QToolButton());
        const int own = qobject_cast<const QToolButton*>(&button) ? toolButtonOwn : 0;
        return signalReceivers(button) - own;
    }

private:
    static int signalReceivers(const QAbstractButton& button)
    {
        const auto* b = static_cast<const ButtonConnections*>(&button);
        return b->receivers(SIGNAL(clicked(bool))) + b->receivers(SIGNAL(toggled(bool)))
            + b->receivers(SIGNAL(pressed())) + b->receivers(SIGNAL(released()));
    }
};

// A button Qt makes as part of one of its widgets: a tab bar's scroll arrows, a table's
// corner, a spin or combo box's parts, a menu bar's overflow arrow.
bool qtOwnButton(const QAbstractButton& button)
{
    for (const QWidget* w = button.parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<const QTabBar*>(w) || qobject_cast<const QAbstractItemView*>(w)
            || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w)
            || qobject_cast<const QMenuBar*>(w))
            return true;
    return false;
}

// After the real start-up every item a user can reach runs something: a menu, popup menu or
// ribbon item that names a command number names one the dispatch handles, and any other item
// has a handler connected; so do the ribbon's tabs, the file menu's items and every button of
// the window's panels. Separators and submenus are no items.
TEST_F(StartupTest, EveryMenuPopupRibbonAndPanelItemRunsACommandOrAHandler)
{
    ShownWindows shown;
    ASSERT_TRUE(start(shown));
    TMain_form* form = queltStartup.mainForm;
    ASSERT_NE(form, nullptr);
    main_form_popups(*form);
    const QMenuBar* menuBar = form->findChild<QMenuBar*>(QStringLiteral("drawMenu"));
    ASSERT_NE(menuBar, nullptr);
    const auto inMenuBar = [menuBar](const QObject* menu) {
        for (const QObject* o = menu; o; o = o->parent())
            if (o == menuBar)
                return true;
        return false;
    };
    QMenu probe;
    const int menuOwnReceivers
        = ActionConnections::triggeredReceivers(probe.addAction(QStringLiteral("probe")));
    QStringList dead;
    int checked = 0;
    for (const QMenu* menu : form->findChildren<QMenu*>()) {
        for (const QAction* item : menu->actions()) {
            if (item->isSeparator() || item->menu())
                continue;
            // The menu bar's items and the popups' command items run their tag's command.
            const int command
                = inMenuBar(menu) ? item->property("tag").toInt() : item->property("command").toInt();
            ++checked;
            const bool runs = command > 0 ? command_is_handled(command)
                                          : ActionConnections::triggeredReceivers(item) > menuOwnReceivers;
            if (!runs)
                dead << menu->objectName() + QLatin1Char('/') + item->objectName()
                        + (command > 0 ? QStringLiteral(" (command %1)").arg(command) : QString());
        }
    }
    for (const RibbonButton* button : form->findChildren<RibbonButton*>())
        if (!button->onClick || button->tag() <= 0 || !command_is_handled(button->tag()))
            dead << button->objectName() + QStringLiteral(" (command %1)").arg(button->tag());
    for (const RibbonTabButton* tab : form->findChildren<RibbonTabButton*>())
        if (!tab->onClick)
            dead << tab->objectName();
    // The file menu's items run their tag's command; tag 20 opens the export submenu.
    for (const FileMenuItem* item : form->findChildren<FileMenuItem*>())
        if (!item->onClick || (item->tag() != 20 && !command_is_handled(item->tag())))
            dead << item->objectName() + QStringLiteral(" (command %1)").arg(item->tag());
    // The buttons of the window's own panels: the window layout panel, the docked and floating
    // tree and log, the file menu; and the connection kind picker's tool buttons. Buttons Qt
    // makes inside its own widgets are no items.
    QList<const QAbstractButton*> buttons;
    for (const QAbstractButton* button : form->findChildren<QAbstractButton*>())
        if (!qobject_cast<const QDialog*>(button->window()) && !qtOwnButton(*button))
            buttons << button;
    for (const QToolButton* kind : connForm().findChildren<QToolButton*>())
        buttons << kind;
    for (const QAbstractButton* button : buttons) {
        ++checked;
        if (ButtonConnections::handlers(*button) == 0)
            dead << button->window()->objectName() + QLatin1Char('/') + button->objectName()
                    + QLatin1Char(' ') + button->text();
    }
    EXPECT_GT(checked, 300);
    EXPECT_TRUE(dead.isEmpty()) << dead.join(QStringLiteral(", ")).toStdString();
}

// What a user can see of the program apart from the dialogs and messages: the open project
// and page, its modified state and undo list, the tool, the cursor, the selection, the view,
// the copy buffer and clipboard, the windows and panels shown, the files in the program
// folder and the documents handed to the desktop.
struct Observable {
    QString project;
    int page = 0;
    bool modified = false;
    bool canUndo = false;
    bool canRedo = false;
    int toolMode = 0;
    QPoint cursor;
    int selected = 0;
    QRect view;
    QPoint origin;
    size_t copyBuffer = 0;
    QString clipboard;
    QStringList shown;
    QStringList files;
    int opened = 0;
    QString log;

    bool operator==(const Observable&) const = default;
};

int selectedObjects()
{
    const OpenPageState& p = doc().openPage;
    int n = 0;
    for (int i = p.objektStart; i < p.objektNasta; ++i)
        n += p.e_gfx[i].aktiv && p.e_gfx[i].selekt;
    for (int t = p.textStart; t < p.textNasta; ++t)
        n += p.e_txt[t].Aktiv && p.e_txt[t].Selekt;
    for (int b = p.bmpStart; b < p.bmpNasta; ++b)
        n += p.e_bmp[b].aktiv && p.e_bmp[b].selekt;
    return n;
}

Observable observe(const QString& folder, int opened)
{
    Observable o;
    o.project = doc().projectFolder;
    o.page = doc().pageSetting.ref_nuSida;
    o.modified = doc().modified;
    o.canUndo = undoCommandsState().canUndo;
    o.canRedo = undoCommandsState().canRedo;
    o.toolMode = editorState().toolMode;
    o.cursor = editorState().toolCursorPoint;
    o.selected = selectedObjects();
    const RenderState& r = renderState();
    o.view = QRect(QPoint(r.viewLeftX, r.viewTopY), QPoint(r.viewRightX, r.viewBottomY));
    o.origin = QPoint(r.coordOriginX, r.coordOriginY);
    o.copyBuffer = copyBufferA().size();
    o.clipboard = QGuiApplication::clipboard()->text();
    for (const QWidget* w : queltStartup.mainForm->findChildren<QWidget*>())
        if (w->isVisible() && !w->objectName().isEmpty())
            o.shown << w->objectName();
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            o.shown << w->objectName();
    o.shown.sort();
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo f = files.nextFileInfo();
        o.files << QStringLiteral("%1 %2 %3")
                       .arg(f.filePath())
                       .arg(f.size())
                       .arg(f.lastModified().toMSecsSinceEpoch());
    }
    o.files.sort();
    o.opened = opened;
    if (const auto* grid = queltStartup.mainForm->findChild<QTableWidget*>(QStringLiteral("loggMMGrid")))
        for (int row = 0; row < grid->rowCount(); ++row)
            for (int column = 0; column < grid->columnCount(); ++column)
                if (const QTableWidgetItem* cell = grid->item(row, column))
                    o.log += cell->text() + QLatin1Char('|');
    return o;
}

// Commands that may do nothing on the example's circuit page opened whole, with nothing
// selected, nothing copied, the tree and log shown and the pointer in the middle of the page;
// each range with the reason.
struct QuietCommands {
    int first;
    int last;
    const char* reason;
};
constexpr QuietCommands kQuietCommands[] = {
    { 5, 5, "library mode only" },
    { 7, 7, "library mode only" },
    { 11, 13, "library mode only" },
    { 102, 114, "no recent file at that place: the list holds the example only" },
    { 506, 506, "a double click on an empty place without a tool" },
    { 514, 514, "no grip point that way from the pointer" },
    { 515, 518, "the whole page shows: nothing to scroll" },
    { 551, 551, "the tree shows already" },
    { 552, 552, "the log shows already" },
    { 1001, 1001, "nothing to undo" },
    { 1002, 1002, "nothing to redo" },
    { 1003, 1004, "needs a selection" },
    { 1006, 1010, "needs a selection" },
    { 1013, 1013, "no tool to end" },
    { 1020, 1020, "the whole page shows already" },
    { 1023, 1023, "the whole page shows already: no further out" },
    { 1024, 1024, "no earlier view" },
    { 1034, 1034, "needs a selection" },
    { 1058, 1058, "layout page only" },
    { 1072, 1077, "no symbol in the project's user slot (its button is disabled)" },
    { 1160, 1167, "layout page only" },
    { 1200, 1210, "symbol editor only" },
    { 2006, 2006, "no origin set" },
    { 2009, 2009, "the page selected in the tree is the open one" },
    { 2013, 2013, "no page opened before" },
    { 2020, 2020, "library mode only" },
    { 2022, 2022, "no pages marked in the tree" },
    { 2030, 2038, "the library tree only: needs a library object selected in it" },
};

bool allowedToDoNothing(int command)
{
    return std::any_of(std::begin(kQuietCommands), std::end(kQuietCommands),
        [command](const QuietCommands& q) { return command >= q.first && command <= q.last; });
}

// Every command the dispatch handles, run on the example project's circuit page after the real
// start-up, shows something: a dialog or message (answered by cancelling it) or a change a user
// sees. A command that does nothing must have its reason in the table above.
TEST_F(StartupTest, EveryCommandShowsAnEffectOrIsAllowedToDoNothing)
{
    ShownWindows shown;
    ASSERT_TRUE(start(shown));
    const QString folder = m_folder->path();
    ASSERT_TRUE(write_example_project(programSettings().programFolder));
    close_document();
    symbib_reset_state();
    const QString projectFolder = programSettings().programFolder + kExampleFolder;
    const auto openExamplePage = [&] {
        close_document();
        ASSERT_TRUE(open_projekt(projectFolder, kExampleName, false));
        ASSERT_EQ(get_pageSummary(doc().projectSetting.last_page_page_Ref).typ, 1);
        oppnaSida(1, 0, 1, 0, 0, doc().projectSetting.last_page_page_Ref, 1);
    };
    openExamplePage();
    int opened = 0;
    Shell::setOpener([&opened](const QUrl&) {
        ++opened;
        return true;
    });
    int dialogs = 0;
    ScopedModalHandler cancel([&dialogs](QDialog& d) {
        ++dialogs;
        if (auto* question = qobject_cast<QuestionWindow*>(&d)) {
            const int answer = question->mb3->isVisibleTo(question) ? 3 : 2;
            question->eMessage_answer(answer);
            return answer;
        }
        return qobject_cast<QFileDialog*>(&d) ? 0 : 2;
    });
    // The exit command ends the program.
    const QSet<int> skipped = { 10 };
    QStringList quiet;
    QStringList allowedButActive;
    const Observable start = observe(folder, opened);
    for (const int command : command_numbers_handled()) {
        if (skipped.contains(command))
            continue;
        // The pointer rests in the middle of the page's view.
        const RenderState& view = renderState();
        editorState().toolCursorPoint
            = QPoint((view.viewLeftX + view.viewRightX) / 2, (view.viewTopY + view.viewBottomY) / 2);
        const Observable before = observe(folder, opened);
        dialogs = 0;
        command_execute(command);
        const Observable after = observe(folder, opened);
        const bool effect = dialogs > 0 || !(after == before);
        const bool allowed = allowedToDoNothing(command);
        if (!effect && !allowed)
            quiet << QString::number(command) + (command_guard_holds(command) ? " (ran)" : " (refused)");
        if (effect && allowed)
            allowedButActive << QString::number(command);
        // Back to the start: no tool, no extra window, the page as it was opened.
        cancel_tool();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !start.shown.contains(w->objectName()))
                w->hide();
        const Observable now = observe(folder, opened);
        if (now.project != start.project || now.page != start.page || now.modified
            || now.canUndo != start.canUndo || now.selected || now.view != start.view
            || now.origin != start.origin)
            openExamplePage();
    }
    Shell::resetOpener();
    EXPECT_TRUE(quiet.isEmpty()) << "no effect: " << quiet.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(allowedButActive.isEmpty())
        << "listed as doing nothing: " << allowedButActive.join(QStringLiteral(", ")).toStdString();
}

// Undo and redo offer the steps of the page shown. A list page shows none of the circuit
// page's steps, which wait for it; another drawing page empties the shared list.
TEST_F(StartupTest, UndoAndRedoOfferTheStepsOfThePageShown)
{
    ShownWindows shown;
    startWithExample(shown);
    ASSERT_FALSE(HasFatalFailure());
    int circuit = 0;
    int cover = 0;
    int list = 0;
    for (int row = 1; row < doc().store.table(StoreFamily::pageSummary).rowCount(); ++row) {
        const pageSummary p = get_pageSummary(row);
        if (!p.aktiv)
            continue;
        if (p.typ == 1 && circuit == 0)
            circuit = row;
        else if (p.typ == 3 && cover == 0)
            cover = row;
        else if (p.typ >= 10 && p.typ <= 16 && list == 0)
            list = row;
    }
    ASSERT_TRUE(circuit > 0 && cover > 0 && list > 0);
    const auto open = [](int row, int sheet) { oppnaSida(1, 0, 1, sheet, 0, row, 1); };
    const auto lines = [] {
        int n = 0;
        for (int row = 1; row < doc().store.table(StoreFamily::pageGrafik).rowCount(); ++row)
            n += get_pageGrafik(row).aktiv;
        return n;
    };
    open(circuit, -1);
    const int before = lines();
    drawLineOnOpenPage();
    ASSERT_EQ(lines(), before + 1);
    EXPECT_TRUE(undoCommandsState().canUndo);

    open(list, 1);
    EXPECT_FALSE(undoCommandsState().canUndo) << "the list page has no step";
    command_execute(1001);
    EXPECT_EQ(lines(), before + 1);

    open(circuit, -1);
    ASSERT_TRUE(undoCommandsState().canUndo) << "the circuit page's step waited";
    command_execute(1001);
    EXPECT_EQ(lines(), before);
    EXPECT_TRUE(undoCommandsState().canRedo);

    open(cover, -1);
    EXPECT_FALSE(undoCommandsState().canUndo);
    EXPECT_FALSE(undoCommandsState().canRedo);
}

// Every way the user opens another drawing page leaves undo and redo offering what that page
// has: nothing after an edit on the page left while the list is shared (the open emptied it),
// the page's own last step while each page keeps its own.
TEST_F(StartupTest, EachWayOfOpeningAPageOffersItsOwnUndo)
{
    ShownWindows shown;
    startWithExample(shown);
    ASSERT_FALSE(HasFatalFailure());
    const auto open = [](int row) { oppnaSida(1, 0, 1, -1, -1, row, 1); };
    // Two drawing pages, the second next after the first in the tree.
    int first = 0;
    int second = 0;
    for (int row = 1; row < doc().store.table(StoreFamily::pageSummary).rowCount() && second == 0; ++row) {
        if (!get_pageSummary(row).aktiv || get_pageSummary(row).typ != 1)
            continue;
        open(row);
        const int next = doc().pageSetting.pageDownSida_ID;
        if (next > 0 && get_pageSummary(next).typ >= 1 && get_pageSummary(next).typ <= 9) {
            first = row;
            second = next;
        }
    }
    ASSERT_TRUE(first > 0 && second > 0);
    // A new page opens with nothing to undo; the others are pages with a step of their own.
    const auto newPage = [](int) {
        programSettings().computerSetting.openNewPage = true;
        ScopedModalHandler ok([](QDialog& d) {
            auto* form = qobject_cast<TnewEditPage*>(&d);
            if (!form)
                return 0;
            form->okClick();
            return form->result();
        });
        command_execute(2007);
    };
    struct Way {
        const char* name;
        int from;
        int to; // 0: a page the way makes
        std::function<void(int to)> open;
    };
    const Way ways[] = {
        { "a new page", second, 0, newPage },
        { "the project tree", first, second,
            [](int to) {
                // A click on the page's node: it is selected and decoded, then opened.
                ASSERT_GT(select_page_node(true, false, to, -1, -1), 0);
                decode_tree_node(projectTree().selected);
                click_oppnaSida();
            } },
        { "the next page", first, second, [](int) { command_execute(2012); } },
        { "the previous page", second, first, [](int) { command_execute(2011); } },
        { "the page opened before", first, second, [](int) { command_execute(2013); } },
    };
    for (const bool perPage : { false, true }) {
        doc().projectSetting.undoRedoPerSida = perPage;
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(way.name) + (perPage ? ", undo per page" : ", shared undo"));
            if (way.to > 0) {
                open(way.to);
                drawLineOnOpenPage();
            }
            open(way.from);
            drawLineOnOpenPage();
            ASSERT_TRUE(undoCommandsState().canUndo);

            way.open(way.to);
            if (way.to > 0)
                ASSERT_EQ(doc().pageSetting.ref_nuSida, way.to);
            else
                ASSERT_TRUE(doc().pageSetting.ref_nuSida != way.from && doc().pageSetting.nuSidaTyp == 1);
            const UndoCommandsState shown = undoCommandsState();
            EXPECT_EQ(shown.canUndo, perPage && way.to > 0);
            set_undo_captions();
            EXPECT_EQ(shown.canUndo, undoCommandsState().canUndo);
            EXPECT_EQ(shown.undoCaption, undoCommandsState().undoCaption);
            EXPECT_EQ(shown.canRedo, undoCommandsState().canRedo);
        }
    }
    doc().projectSetting.undoRedoPerSida = false;
}

TEST_F(StartupTest, AnOpenedPageShowsTheToolsOfItsType)
{
    ShownWindows shown;
    ASSERT_TRUE(start(shown));
    TMain_form& form = *queltStartup.mainForm;
    struct Case {
        int pageType;
        bool circuitMenu;
        bool layoutMenu;
    };
    const Case cases[] = { { 1, true, false }, { 2, false, true }, { 12, false, false } };
    // A page of an open project.
    doc().projectFolder = QStringLiteral("/work/p");
    doc().pageSetting.ref_nuSida = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pageType);
        doc().pageSetting.nuSidaTyp = c.pageType;
        setup_page_view(c.pageType);
        EXPECT_EQ(form.controlVisible(Control::menuBar_Kretsschema), c.circuitMenu);
        EXPECT_EQ(form.controlVisible(Control::menuBar_Layout), c.layoutMenu);
        close_page_view();
        EXPECT_FALSE(form.controlVisible(Control::menuBar_Kretsschema));
        EXPECT_FALSE(form.controlVisible(Control::menuBar_Layout));
    }
    doc().pageSetting.nuSidaTyp = 0;
    doc().pageSetting.ref_nuSida = 0;
    doc().projectFolder.clear();
}

TEST_F(StartupTest, EveryStartHoldsTheInstanceLockAndTheEndFreesIt)
{
    const QStringList starts[] = { {}, { QStringLiteral("/work/p/Plant.qlp") } };
    for (const QStringList& arguments : starts) {
        SCOPED_TRACE(arguments.join(QString()).toStdString());
        ShownWindows shown;
        ASSERT_TRUE(start(shown, 2, arguments));
        EXPECT_TRUE(programInstanceLock().isHeld());
        // An instance started now sees this one.
        InstanceLock later(instanceLockPath());
        EXPECT_TRUE(later.anotherInstanceRunning());
        end_quelt_program();
        EXPECT_FALSE(programInstanceLock().isHeld());
        EXPECT_FALSE(later.anotherInstanceRunning());
        later.release();
    }
}

// Every dialog of the program, those made at start-up and those made when first asked for,
// opens at least as large as its content needs; the question and error windows open centred on
// the main window, wherever it stands.
TEST_F(StartupTest, EveryDialogOpensAtItsContentsSizeAndMessagesOnTheMainWindow)
{
    ShownWindows shown;
    ASSERT_TRUE(start(shown));
    TMain_form& form = *queltStartup.mainForm;
    editCrossRefForm();
    editSymbolForm();
    symbib_symbol_form();
    selectKomp();
    editExtDBcomp();
    searchSymbib();
    editInstLocFunc();
    editDesc();
    projectDBs();
    editPages();
    insertMakro();
    compSettingForm();
    symBibProp();
    kompSymbolForm();
    cableNameChangeForm();
    listaEgenskaper();
    selectIOplint();
    previewForm();
    plintFormVisa();
    symbolIDsearch();
    editIOlista();
    formText();
    QStringList tooSmall;
    int walked = 0;
    for (int language : { 1, 2 }) {
        programSettings().languageIndex = language;
        ASSERT_TRUE(apply_ui_language(language, false));
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(window);
            if (!dialog || qobject_cast<QuestionWindow*>(dialog) || qobject_cast<ErrorWindow*>(dialog))
                continue;
            ScopedModalHandler handler([&](QDialog& d) {
                d.show();
                const QSize needed = d.minimumSizeHint();
                if (needed.width() > d.width() || needed.height() > d.height())
                    tooSmall << QStringLiteral("%1 in %2: %3x%4 needs %5x%6")
                                    .arg(d.objectName())
                                    .arg(language)
                                    .arg(d.width())
                                    .arg(d.height())
                                    .arg(needed.width())
                                    .arg(needed.height());
                d.hide();
                return 2;
            });
            show_dialog_centred(*dialog);
            ++walked;
        }
    }
    EXPECT_GT(walked, 30);
    EXPECT_TRUE(tooSmall.isEmpty()) << tooSmall.join(QStringLiteral(", ")).toStdString();

    QList<QPoint> offCentre;
    ScopedModalHandler answer([&](QDialog& d) {
        offCentre.append(d.frameGeometry().center() - form.frameGeometry().center());
        if (auto* question = qobject_cast<QuestionWindow*>(&d))
            question->eMessage_answer(2);
        return 2;
    });
    // Wherever the main window stands on the screen.
    form.resize(500, 420);
    for (const QPoint& place : { QPoint(40, 30), QPoint(260, 120) }) {
        form.move(place);
        errorMsg().visa(24);
        eMessage().questionNr = 9;
        eMessage().visashowmodal();
    }
    ASSERT_EQ(offCentre.size(), 4);
    for (const QPoint& off : offCentre)
        EXPECT_LE(off.manhattanLength(), 2) << off.x() << "," << off.y();
}

// The English text of every number whose Swedish text differs from it and that is no Swedish
// text of another number: what a dialog of the Swedish interface must not show.
QSet<QString> englishOnlyTexts()
{
    QSet<QString> english;
    QSet<QString> swedish;
    if (lang_open_files()) {
        for (int n = 1; n < 20000; ++n) {
            const QString en = lang_get_text_opened_exact(n, 2).trimmed();
            const QString sv = lang_get_text_opened_exact(n, 1).trimmed();
            if (en.startsWith(QStringLiteral("?(")) || sv.startsWith(QStringLiteral("?(")))
                continue;
            swedish.insert(sv);
            if (!en.isEmpty() && en != sv)
                english.insert(en);
        }
    }
    lang_close_files();
    return english - swedish;
}

struct ShownText {
    const QWidget* control;
    QString text;
};

// The texts a dialog shows as it stands: its title, and of each control it shows the caption,
// hint, list items, tab captions or column headings.
QList<ShownText> textsShownBy(const QDialog& dialog)
{
    QList<ShownText> shown;
    const auto add = [&shown](const QWidget* w, const QString& text) {
        if (!text.trimmed().isEmpty())
            shown.append({ w, text.trimmed() });
    };
    add(&dialog, dialog.windowTitle());
    for (const QWidget* w : dialog.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&dialog))
            continue;
        add(w, w->toolTip());
        if (auto* label = qobject_cast<const QLabel*>(w))
            add(w, label->text());
        else if (auto* button = qobject_cast<const QAbstractButton*>(w))
            add(w, QString(button->text()).remove(QLatin1Char('&')));
        else if (auto* group = qobject_cast<const QGroupBox*>(w))
            add(w, group->title());
        if (auto* tabs = qobject_cast<const QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i))
                    add(w, tabs->tabText(i));
        } else if (auto* list = qobject_cast<const QComboBox*>(w)) {
            for (int i = 0; i < list->count(); ++i)
                add(w, list->itemText(i));
        } else if (auto* view = qobject_cast<const QAbstractItemView*>(w); view && view->model()) {
            // The headings a table or tree shows above its columns.
            const auto* table = qobject_cast<const QTableView*>(view);
            const auto* tree = qobject_cast<const QTreeView*>(view);
            if ((table && table->horizontalHeader()->isHidden()) || (tree && tree->isHeaderHidden())
                || (!table && !tree))
                continue;
            for (int c = 0; c < view->model()->columnCount(); ++c)
                if (!table || !table->isColumnHidden(c))
                    add(w, view->model()->headerData(c, Qt::Horizontal).toString());
        }
    }
    return shown;
}

// Makes every dialog of the program that is made on first use.
void makeEveryDialog()
{
    editCrossRefForm();
    editCableForm();
    wireEditSpecForm();
    blackBoxAnslutningForm();
    editSymbolForm();
    symbib_symbol_form();
    selectKomp();
    selectKompLayout();
    selectLayout();
    selectSkena();
    selectKKanal();
    gravyr2layout();
    editExtDBcomp();
    searchSymbib();
    editInstLocFunc();
    symBibProp();
    ritHuvud_form();
    dbObjImport();
    dBimport();
    compEditing();
    editKomponent();
    editSymbibBitmap();
    editSymLayoutU();
    selectE1bitmapForm();
    formArkivera();
    formRestore();
    newProject();
    projectSettingsForm();
    projectDBs();
    editIOlista();
    gfxEgenskaperForm();
    textPropForm();
    insertMakro();
    makroBesk();
    connForm();
    editBitmapForm();
    kompSymbolForm();
    formText();
    utskriftsForm();
    editPages();
    editGrid();
    listaEgenskaper();
    newEditPage();
    compSettingForm();
    for (qint32 typ : { symbibTyp_company, symbibTyp_currency, symbibTyp_componentGroup, symbibTyp_unit,
             symbibTyp_pageFormat, symbibTyp_dinRail, symbibTyp_cableDuct, symbibTyp_engraving })
        library_object_form(typ);
    for (qint32 typ : { symbibTyp_cableType, symbibTyp_wireType })
        type_object_form(typ);
}

QList<QDialog*> everyDialog()
{
    QList<QDialog*> dialogs;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(window);
            dialog && !qobject_cast<QuestionWindow*>(dialog) && !qobject_cast<ErrorWindow*>(dialog))
            dialogs.append(dialog);
    return dialogs;
}

// A user who starts in English, opens the dialogs and then switches the interface to Swedish
// in the computer settings meets no English text in any dialog afterwards, and no caption that
// is a bare number.
TEST_F(StartupTest, AfterASwitchToSwedishNoDialogShowsAnEnglishText)
{
    ShownWindows shown;
    ASSERT_TRUE(start(shown));
    ASSERT_EQ(programSettings().languageIndex, 2);
    makeEveryDialog();
    {
        ScopedModalHandler handler([](QDialog& d) {
            d.show();
            d.hide();
            return 2;
        });
        for (QDialog* dialog : everyDialog())
            show_dialog_centred(*dialog);
    }
    {
        // The language list of the computer settings names Swedish "1. ...".
        ScopedModalHandler pick([](QDialog& d) {
            auto& settings = dynamic_cast<TcompSettingForm&>(d);
            settings.langCB->setCurrentIndex(
                settings.langCB->findText(QStringLiteral("1."), Qt::MatchStartsWith));
            settings.okClick();
            return d.result();
        });
        command_execute(9);
    }
    ASSERT_EQ(programSettings().languageIndex, 1);
    // The status bar says whether the grid is on in Swedish at once.
    const QString grid = statusPanels().text(2);
    EXPECT_TRUE(grid == lang_get_text(36, 1) || grid == lang_get_text(37, 1)) << grid.toStdString();

    const QSet<QString> english = englishOnlyTexts();
    ASSERT_GT(english.size(), 1000);
    QStringList found;
    int walked = 0;
    for (QDialog* dialog : everyDialog()) {
        ScopedModalHandler handler([&](QDialog& d) {
            d.show();
            for (const ShownText& t : textsShownBy(d)) {
                // A tool button's caption is a glyph ("...", "X", "1" for the lowest free number);
                // a grid's heading that is a bare number is a column left without its text.
                const bool number = ((qobject_cast<const QAbstractButton*>(t.control)
                                         && !qobject_cast<const QToolButton*>(t.control))
                                        || qobject_cast<const QAbstractItemView*>(t.control))
                    && std::all_of(t.text.cbegin(), t.text.cend(), [](QChar c) { return c.isDigit(); });
                if (english.contains(t.text) || number)
                    found << QStringLiteral("%1/%2: %3").arg(d.objectName(), t.control->objectName(), t.text);
            }
            d.hide();
            return 2;
        });
        show_dialog_centred(*dialog);
        ++walked;
    }
    EXPECT_GT(walked, 50);
    EXPECT_TRUE(found.isEmpty()) << found.size() << " English texts:\n"
                                 << found.join(QLatin1Char('\n')).toStdString();
}

// Shows `dialog` with `grid` on screen: the tab page that holds the grid is the chosen one.
void showWithGrid(QDialog& dialog, QWidget& grid)
{
    for (QWidget* w = &grid; w && w != &dialog; w = w->parentWidget()) {
        if (auto* pages = qobject_cast<QStackedWidget*>(w->parentWidget()))
            pages->setCurrentWidget(w);
        if (w->isHidden())
            w->show();
    }
    dialog.show();
}

// The column widths a user leaves in the grids the settings file remembers, and the size of
// the symbol dialog, are there again after the program is closed and started anew.
TEST_F(StartupTest, TheColumnWidthsAndSizesTheUserLeavesAreThereAfterARestart)
{
    const auto child = [](QDialog& d, const char* name) {
        return d.findChild<QAbstractItemView*>(QString::fromLatin1(name));
    };
    TmattsattningForm dimension;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "the user's widths" : "after a restart");
        ShownWindows shown;
        ASSERT_TRUE(start(shown));
        TmattsattningFormWidget dimensionDialog(dimension);
        TeditTranslation translationEditor;
        // Each grid with the column the user widens.
        const struct {
            QDialog* dialog;
            QAbstractItemView* grid;
            int column;
        } shownGrids[] = {
            { &editSymbolForm(), editSymbolForm().connectionGrid, 2 },
            { &editSymbolForm(), editSymbolForm().kompLista, 4 },
            { &editSymbolForm(), editSymbolForm().DIP_grid, 0 },
            { &compSettingForm(), compSettingForm().shortcutGrid, 1 },
            { &insertMakro(), insertMakro().filerGrid, 2 },
            { &selectLayout(), child(selectLayout(), "layoutGrid"), 1 },
            { &selectLayout(), child(selectLayout(), "manTexter"), 5 },
            { &gravyr2layout(), child(gravyr2layout(), "gravyrSkylt"), 2 },
            { &gravyr2layout(), child(gravyr2layout(), "gravyrRader"), 0 },
            { &editIOlista(), editIOlista().ioGrid(), 2 },
            { &editInstLocFunc(), child(editInstLocFunc(), "editInst"), 2 },
            { &editInstLocFunc(), child(editInstLocFunc(), "editFunc"), 3 },
            { &dimensionDialog, dimensionDialog.positionerXY, 4 },
            { &translationEditor, &translationEditor.grid(), 0 },
        };
        for (size_t k = 0; k < std::size(shownGrids); ++k) {
            auto [dialog, grid, column] = shownGrids[k];
            ASSERT_NE(grid, nullptr) << k;
            auto* table = qobject_cast<QTableView*>(grid);
            ASSERT_NE(table, nullptr) << k;
            // The symbol dialog's grids get their columns when they are filled.
            if (auto* filled = qobject_cast<QTableWidget*>(grid);
                filled && filled->columnCount() <= column + 1)
                filled->setColumnCount(column + 2);
            showWithGrid(*dialog, *grid);
            const int width = 61 + 7 * int(k);
            if (run == 0)
                table->setColumnWidth(column, width);
            else
                EXPECT_EQ(table->columnWidth(column), width) << k;
            dialog->hide();
        }
        editSymbolForm().show();
        if (run == 0)
            editSymbolForm().resize(777, 666);
        else
            EXPECT_EQ(editSymbolForm().size(), QSize(777, 666));
        editSymbolForm().hide();
        ASSERT_TRUE(queltStartup.mainForm->close());
        end_quelt_program();
    }
}

// A fresh program folder's column widths are narrower than some headings: a column the user never
// sized shows its whole heading and is still unsized after the dialog closes, while a width the
// user chose, narrower than its heading, is shown as it is.
TEST_F(StartupTest, AColumnTheUserNeverSizedShowsItsWholeHeading)
{
    ShownWindows shown;
    ASSERT_TRUE(start(shown));
    const auto child = [](QDialog& d, const char* name) {
        return qobject_cast<QTableView*>(d.findChild<QAbstractItemView*>(QString::fromLatin1(name)));
    };
    GridColumnWidths& stored = settingsFileState.windowLayout.columns;
    stored.manTexter[4] = 30; // the user's own width for column 5
    TeditSymbolModel symbol;
    symbol.reset_kompLista(); // the component grid's headings
    editSymbolForm().loadFromModel(symbol);
    const struct {
        QDialog* dialog;
        QTableView* grid;
        int firstColumn;
        std::span<const qint32> widths;
        std::span<const qint32> defaults;
    } grids[] = {
        { &editSymbolForm(), editSymbolForm().kompLista, 1, stored.kompLista,
            kDefaultGridColumnWidths.kompLista },
        { &selectLayout(), child(selectLayout(), "manTexter"), 1, stored.manTexter,
            kDefaultGridColumnWidths.manTexter },
        { &selectLayout(), child(selectLayout(), "layoutGrid"), 0, stored.layoutGrid,
            kDefaultGridColumnWidths.layoutGrid },
    };
    int widened = 0;
    for (size_t g = 0; g < std::size(grids); ++g) {
        auto [dialog, grid, firstColumn, widths, defaults] = grids[g];
        ASSERT_NE(grid, nullptr) << g;
        const int lastColumn = firstColumn + int(widths.size()) - 1;
        if (auto* filled = qobject_cast<QTableWidget*>(grid); filled && filled->columnCount() <= lastColumn)
            filled->setColumnCount(lastColumn + 1);
        std::vector<size_t> widenedColumns;
        showWithGrid(*dialog, *grid);
        const QHeaderView* header = grid->horizontalHeader();
        for (size_t k = 0; k < widths.size(); ++k) {
            const int column = firstColumn + int(k);
            const QString heading = grid->model()->headerData(column, Qt::Horizontal).toString();
            SCOPED_TRACE(heading.toStdString());
            if (grid->isColumnHidden(column))
                continue;
            if (widths[k] == 30) {
                EXPECT_EQ(grid->columnWidth(column), 30);
                continue;
            }
            EXPECT_FALSE(heading.isEmpty());
            EXPECT_GE(grid->columnWidth(column), header->sectionSizeHint(column));
            // Widened to its heading (the stretched last column is sized by the window).
            if (grid->columnWidth(column) > widths[k]
                && grid->columnWidth(column) == header->sectionSizeHint(column))
                widenedColumns.push_back(k);
        }
        dialog->hide();
        // Shown wider for its heading but left so: still at the default when the dialog closes.
        for (size_t k : widenedColumns)
            EXPECT_EQ(widths[k], defaults[k]) << g << " " << k;
        widened += int(widenedColumns.size());
    }
    EXPECT_GT(widened, 0);
}

namespace
{

// The classes of the windows in the order they are shown.
class ShowOrder : public QObject
{
public:
    QStringList shown;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow())
            shown << QLatin1String(watched->metaObject()->className());
        return false;
    }
};

} // namespace

// A project tree and a check log left floating come back at the next start as tool windows of
// the main window, which the window manager keeps above it, and the Window menu brings each of
// them to the front while it shows.
TEST_F(StartupTest, FloatingPanelsComeBackAboveTheMainWindow)
{
    ShownWindows shown;
    ASSERT_TRUE(start(shown));
    queltStartup.mainForm->show_pTree_form(true);
    queltStartup.mainForm->loggForm_floatWindow();
    ASSERT_TRUE(queltStartup.mainForm->close());
    end_quelt_program();

    // The window manager keeps a tool window above its owner only when the owner stood on
    // screen first: each panel must be shown after the main window.
    ShowOrder order;
    QCoreApplication::instance()->installEventFilter(&order);
    ASSERT_TRUE(start(shown));
    QCoreApplication::processEvents(); // the panels are shown again once the window stands
    QCoreApplication::instance()->removeEventFilter(&order);
    for (const char* panel : { "TpTree", "TloggForm" })
        EXPECT_GT(
            order.shown.lastIndexOf(QLatin1String(panel)), order.shown.indexOf(QStringLiteral("TMain_form")))
            << panel << ": " << order.shown.join(QLatin1Char(' ')).toStdString();
    TMain_form& form = *queltStartup.mainForm;
    const struct {
        const char* name;
        QWidget* panel;
        int command; // its item in the Window menu
    } panels[] = { { "project tree", form.treeForm(), 551 }, { "check log", form.logForm(), 552 } };
    for (const auto& p : panels) {
        SCOPED_TRACE(p.name);
        ASSERT_TRUE(p.panel->isVisible());
        ASSERT_NE(p.panel->windowHandle(), nullptr);
        EXPECT_EQ(p.panel->windowHandle()->transientParent(), form.windowHandle());
        form.activateWindow();
        EXPECT_TRUE(command_guard_holds(p.command));
        command_execute(p.command);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == p.panel; }, 10000));
    }
}

// The dialogs made on first use go with the program, and the next start makes them anew on its
// own main window.
TEST_F(StartupTest, TheDialogsMadeOnFirstUseGoWithTheProgram)
{
    ShownWindows shown;
    ASSERT_TRUE(start(shown));
    const QPointer<TcompSettingForm> settings = &compSettingForm();
    const QPointer<TconnForm> picker = &connForm();
    // Dialogs the program keeps for its whole run go too, before the application object does:
    // the placed-symbol picker and the two import dialogs.
    const QList<QPointer<QDialog>> kept = { &selectKompLayout(), &dBimport(), &dbObjImport() };
    end_quelt_program();
    EXPECT_TRUE(settings.isNull());
    EXPECT_TRUE(picker.isNull());
    for (const QPointer<QDialog>& dialog : kept)
        EXPECT_TRUE(dialog.isNull()) << dialog->objectName().toStdString();
    ASSERT_TRUE(start(shown));
    EXPECT_EQ(connForm().parent(), queltStartup.mainForm);
}

TEST_F(StartupTest, TheMenuBarFollowsItsSettingAtOnce)
{
    ShownWindows shown;
    ASSERT_TRUE(start(shown));
    auto* menuBar = queltStartup.mainForm->findChild<QMenuBar*>(QStringLiteral("drawMenu"));
    ASSERT_NE(menuBar, nullptr);
    for (bool show : { true, false }) {
        SCOPED_TRACE(show);
        ScopedModalHandler handler([show](QDialog& d) {
            auto* form = dynamic_cast<TcompSettingForm*>(&d);
            if (!form)
                return 1;
            form->show_menuBar->setChecked(show);
            form->okClick();
            return form->result();
        });
        Datorinstllningar();
        EXPECT_EQ(programSettings().computerSetting.show_menuBar, show);
        EXPECT_EQ(menuBar->isHidden(), !show);
    }
}

TEST_F(StartupTest, TheComputerSettingsHelpButtonOpensItsPage)
{
    ShownWindows shown;
    ASSERT_TRUE(start(shown));
    ASSERT_TRUE(QDir(m_folder->path()).mkpath(QStringLiteral("Help/en")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUELT_PROGRAM_DIR "/Help/en/50.html"), path("Help/en/50.html")));
    QStringList opened;
    Shell::setOpener([&](const QUrl& url) {
        opened.append(url.toLocalFile());
        return true;
    });
    compSettingForm().hlp->click();
    Shell::resetOpener();
    EXPECT_EQ(opened, QStringList { path("Help/en/50.html") });
}

TEST_F(StartupTest, ASecondStartAsksNothingAndOpensNoFileWithoutRecentFiles)
{
    ShownWindows first;
    ASSERT_TRUE(start(first));
    queltStartup.mainForm->close();
    end_quelt_program();

    ShownWindows second;
    ASSERT_TRUE(start(second));
    EXPECT_TRUE(second.questions.isEmpty());
    EXPECT_TRUE(second.plainTexts.isEmpty());
    EXPECT_TRUE(mainFormState.quelt_program_start_file_open.isEmpty());
}

// The example opened at the first start's question keeps the names its Swedish translation slot
// gives the drawing page types: the open finds the interface language in the table of languages,
// which is filled before it. Maximised and saved, the project file holds them as shipped.
TEST_F(StartupTest, TheExampleOpenedAtTheFirstStartKeepsTheNamesOfItsOtherLanguage)
{
    const QString shipped = QStringLiteral(QUELT_PROGRAM_DIR) + QLatin1Char('/') + kExampleFolder;
    ASSERT_TRUE(QFileInfo::exists(shipped + kExampleName + QStringLiteral(".qlp")))
        << "the build ships no example in " << shipped.toStdString();
    const QString folder = m_folder->filePath(kExampleFolder);
    for (const QString& sub : projectSubFolders)
        ASSERT_TRUE(QDir(folder).mkpath(sub));
    for (QDirIterator file(shipped, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        const QString from = file.next();
        const QString to = folder + QDir(shipped).relativeFilePath(from);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(to).path()));
        ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
    }
    const auto swedishNames = [] {
        const projectSetting_Memory& s = doc().projectSetting;
        int slot = 0;
        while (slot < kTranslationSlots
            && s.translationLang[size_t(slot)] != language_id_of_code(QStringLiteral("sv-SE")))
            ++slot;
        if (slot == kTranslationSlots)
            return QStringList();
        return QStringList { s.projektPageNameArray[1][size_t(slot)],
            s.projektPageNameArray[3][size_t(slot)] };
    };
    const QStringList expected { QStringLiteral("Kretsschema"), QStringLiteral("F\u00f6rs\u00e4ttsblad") };
    {
        // The getting-started document declined, the example opened.
        ScopedModalHandler handler([](QDialog& d) {
            if (auto* question = qobject_cast<QuestionWindow*>(&d)) {
                const int answer = eMessage().questionNr == 57 ? 1 : 2;
                question->eMessage_answer(answer);
                return answer;
            }
            return 1;
        });
        ASSERT_TRUE(quelt_main_block({}));
    }
    ASSERT_EQ(doc().projectSetting.nuProjekt, kExampleName);
    EXPECT_EQ(swedishNames().join(u'|').toStdString(), expected.join(u'|').toStdString());
    TMain_form* form = queltStartup.mainForm;
    form->showMaximized();
    QCoreApplication::processEvents();
    if (mainFormTimers()->openFileOnStart.isActive())
        mainFormTimers()->openFileOnStartTimer();
    menu_sparaClick();
    EXPECT_FALSE(doc().modified);
    close_document();
    ASSERT_TRUE(open_projekt(folder, kExampleName, false));
    EXPECT_EQ(swedishNames().join(u'|').toStdString(), expected.join(u'|').toStdString());
}

TEST_F(StartupTest, AFileOnTheCommandLineBecomesTheStartFile)
{
    struct Case {
        const char* argument;
        QString expected;
    };
    const Case cases[] = {
        { "/work/p/Plant.qlp", QStringLiteral("/work/p/Plant.qlp") },
        { "/work/lib/Symbols.qld", QStringLiteral("/work/lib/Symbols.qld") },
        // Another kind the program knows (a macro) keeps only its folder, which opens nothing.
        { "/work/p/Motor.qlm", QStringLiteral("/work/p/") },
        // A relative name is taken from the working folder.
        { "Plant.qlp", QDir::current().absoluteFilePath(QStringLiteral("Plant.qlp")) },
        { "../p/Plant.qlp",
            QDir::cleanPath(QDir::current().absoluteFilePath(QStringLiteral("../p/Plant.qlp"))) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        ShownWindows shown;
        ASSERT_TRUE(start(shown, 2, { QString::fromLatin1(c.argument) }));
        EXPECT_EQ(mainFormState.quelt_program_start_file_open, c.expected);
        EXPECT_TRUE(mainFormTimers()->openFileOnStart.isActive());
        {
            // The files do not exist: their open reports that and is closed.
            ScopedModalHandler closeMessages([](QDialog&) { return 1; });
            mainFormTimers()->openFileOnStartTimer();
        }
        EXPECT_TRUE(mainFormState.quelt_program_start_file_open.isEmpty());
        end_quelt_program();
    }
}

TEST_F(StartupTest, EachFatalMessageIsShownAloneAndEndsTheProgram)
{
    struct Case {
        const char* name;
        std::function<void(StartupTest&)> damage;
        int message;
    };
    const Case cases[] = {
        { "settings file missing", [](StartupTest& t) { QFile::remove(t.path("Quelt_settings.qls")); }, 1 },
        { "settings file not openable",
            [](StartupTest& t) {
                QFile::remove(t.path("Quelt_settings.qls"));
                QDir().mkdir(t.path("Quelt_settings.qls"));
            },
            1 },
        // The settings of the run could not be written back at its end.
        { "settings file not writable",
            [](StartupTest&) { setSettingsWritableProbe([](const QString&) { return false; }); }, 1 },
        { "bad magic", [](StartupTest& t) { t.patchSettings(1, QByteArray("\x00\x00\x00\x00", 4)); }, 1 },
        { "version 2.3.3", [](StartupTest& t) { t.patchSettings(5, QByteArray("\x02\x03\x03", 3)); }, 2 },
        { "version 3.0.0", [](StartupTest& t) { t.patchSettings(5, QByteArray("\x03\x00\x00", 3)); }, 2 },
        { "general part cut short",
            [](StartupTest& t) {
                QFile f(t.path("Quelt_settings.qls"));
                f.resize(60);
            },
            2 },
        { "language text file missing", [](StartupTest& t) { QFile::remove(t.path("Quelt.qll00")); }, 3 },
        { "language index 13", [](StartupTest& t) { t.patchSettings(48, QByteArray("\x0d", 1)); }, 4 },
        { "language index 0", [](StartupTest& t) { t.patchSettings(48, QByteArray("\x00", 1)); }, 4 },
        // Both faults: only the language files are reported.
        { "language files and index",
            [](StartupTest& t) {
                QFile::remove(t.path("Quelt.qll"));
                t.patchSettings(48, QByteArray("\x0d", 1));
            },
            3 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.damage(*this);
        ShownWindows shown;
        EXPECT_FALSE(start(shown));
        EXPECT_FALSE(queltStartup.mainForm->isVisible());
        EXPECT_TRUE(queltStartup.startupFailed);
        QStringList fatal;
        for (const QString& text : shown.plainTexts) {
            if (text.startsWith(QStringLiteral("* FEL/ERROR *")))
                fatal.append(text);
        }
        ASSERT_EQ(fatal.size(), 1) << shown.plainTexts.join(QLatin1Char('|')).toStdString();
        const QString detail = c.message <= 2 ? programSettings().settingsFilePath
            : c.message == 3                  ? languageFilePath
                                              : QString::number(programSettings().languageIndex);
        EXPECT_EQ(fatal.first(), fatalStartupMessage(c.message, detail));
        EXPECT_TRUE(shown.questions.isEmpty());
    }
}

TEST(FatalStartupMessage, HoldsBothLanguagesAndTheDetail)
{
    EXPECT_EQ(fatalStartupMessage(4, QStringLiteral("13")),
        QString::fromUtf8("* FEL/ERROR *\n\nInget giltigt språkindex.\nInvalid language index.\n\n"
                          "Språkindex/Language index: 13\n\nInstallera om Quelt.\nRe-install Quelt."));
    EXPECT_TRUE(fatalStartupMessage(5, {}).isEmpty());
}

TEST(StartupForms, CountSeventyFourFormsAfterTheMainForm)
{
    EXPECT_EQ(startupForms().size(), 74);
    EXPECT_STREQ(startupForms()[4].name, "TqueltDebug");
    EXPECT_STREQ(startupForms().last().name, "TformText");
}

// FormShow's placement, on two made-up monitors side by side.
class FormShowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_form.monitors = [] {
            return MonitorList { { QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040), true },
                { QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 1024), false } };
        };
        m_form.setGeometry(300, 300, 700, 500);
        queltStartup.mainForm = &m_form;
        programSettings().computerSetting = computerSettingRecord_Memory();
        programSettings().computerSetting.startup_window_remember = true;
    }
    void TearDown() override { queltStartup = QueltStartup(); }

    TMain_form m_form;
};

TEST_F(FormShowTest, PlacesTheWindowByTheRememberedPlacement)
{
    struct Case {
        const char* name;
        bool remember;
        bool maximized;
        int monitor;
        QRect normal;
        QRect expected;
    };
    const QRect monitor0(0, 0, 1920, 1040);
    const QRect monitor1(1920, 0, 1280, 1024);
    const Case cases[] = {
        { "not remembered", false, false, 0, QRect(10, 10, 500, 400), monitor0 },
        { "maximised on monitor 1", true, true, 1, {}, monitor1 },
        { "remembered monitor 2 of two", true, true, 2, {}, monitor0 },
        { "normal bounds", true, false, 0, QRect(100, 120, 640, 480), QRect(100, 120, 640, 480) },
        // The left edge exactly at the desktop's right end is accepted, and pulled onto the
        // primary screen, since it overlaps none.
        { "left at the desktop's end", true, false, 0, QRect(3200, 100, 640, 480),
            QRect(1280, 100, 640, 480) },
        { "off the desktop", true, false, 0, QRect(3201, 100, 640, 480), monitor0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_form.restore_Now();
        m_form.setGeometry(300, 300, 700, 500);
        programSettings().computerSetting.startup_window_remember = c.remember;
        programSettings().computerSetting.open_maximized = c.maximized;
        programSettings().computerSetting.open_monitor = c.monitor;
        programSettings().computerSetting.open_left = c.normal.left();
        programSettings().computerSetting.open_top = c.normal.top();
        programSettings().computerSetting.open_width = c.normal.width();
        programSettings().computerSetting.open_height = c.normal.height();
        FormShow();
        EXPECT_EQ(m_form.geometry(), c.expected);
    }
}

TEST_F(FormShowTest, AWindowMaximisedOnASecondMonitorRestoresToItsMiddle)
{
    programSettings().computerSetting.open_maximized = true;
    programSettings().computerSetting.open_monitor = 1;
    FormShow();
    // 1280 x 1024 at 1920: a fifth off each side.
    EXPECT_EQ(m_form.restoreBounds(), QRect(1920 + 256, 204, 1280 - 512, 1024 - 408));
}

TEST_F(FormShowTest, ResetWindowLayoutPutsTheWindowsAtTheirDefaultPlaces)
{
    m_form.maximize_Now(0);
    reset_window_layout();
    EXPECT_EQ(m_form.geometry(), QRect(150, 150, 600, 500));
    EXPECT_EQ(mainFormState.queltform_lastMinWidth, 600);
    EXPECT_FALSE(m_form.treeDocked());
    EXPECT_EQ(m_form.treeForm()->geometry(), QRect(150, 100, 200, 500));
    EXPECT_FALSE(m_form.logDocked());
    EXPECT_TRUE(m_form.logForm()->isVisible());
    EXPECT_EQ(m_form.logForm()->geometry(), QRect(200, 400, 850, 150));
}

TEST(OpenGettingStarted, OpensTheDocumentOfTheLanguageAndWarnsOnceWithoutOne)
{
    const QString shipped = QStringLiteral(QUELT_PROGRAM_DIR) + QStringLiteral("/");
    programSettings().programFolder = shipped;
    languageFilePath = shipped + QStringLiteral("Quelt.qll");
    QStringList opened;
    Shell::setOpener([&](const QUrl& url) {
        opened.append(url.toLocalFile());
        return true;
    });
    QList<int> errors;
    installMessageWindows();
    ScopedModalHandler handler([&](QDialog& d) {
        if (qobject_cast<ErrorWindow*>(&d))
            errors.append(errorMsg().shownNr);
        return 1;
    });
    struct Case {
        int language;
        const char* document;
        QList<int> errors;
    };
    const Case cases[] = {
        { 2, "Getting_started.html", {} },
        { 1, "Kom_igang.html", {} },
        // A language without a document of its own: the fallback's, and error 50 once.
        { 3, "Getting_started.html", { 50 } },
        { 3, "Getting_started.html", { 50 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        programSettings().languageIndex = c.language;
        open_getting_started();
        EXPECT_EQ(opened.last(), shipped + QString::fromLatin1(c.document));
        EXPECT_TRUE(QFile::exists(opened.last()));
        EXPECT_EQ(errors, c.errors);
    }
    Shell::resetOpener();
    queltStartup = QueltStartup();
    manualLanguageWarned = false;
    programSettings().languageIndex = kLanguageIndexUnset;
}

TEST(OpenGettingStarted, ADocumentThatCannotBeOpenedIsReported)
{
    const QString shipped = QStringLiteral(QUELT_PROGRAM_DIR) + QStringLiteral("/");
    programSettings().programFolder = shipped;
    languageFilePath = shipped + QStringLiteral("Quelt.qll");
    programSettings().languageIndex = 2;
    Shell::setOpener([](const QUrl&) { return false; }); // no program for the document
    installMessageWindows();
    QStringList errors;
    ScopedModalHandler handler([&](QDialog& d) {
        if (qobject_cast<ErrorWindow*>(&d))
            errors.append(QStringLiteral("%1 %2").arg(errorMsg().shownNr).arg(errorMsg().text1));
        return 1;
    });
    open_getting_started();
    EXPECT_EQ(
        errors, QStringList { QStringLiteral("970 ") + shipped + QStringLiteral("Getting_started.html") });
    Shell::resetOpener();
    programSettings().languageIndex = kLanguageIndexUnset;
}

} // namespace
