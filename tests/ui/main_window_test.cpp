// The main window's frame, ribbon and docking, driven headless on the offscreen platform.
// With QUELT_SCREENSHOT_DIR set, the tests also save pictures of the window there.
#include "model/e_global.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "render/page_view_services.h"
#include "ui/analysis/logg_form.h"
#include "ui/main_window_widget.h"
#include "ui/pages/ptree_form.h"
#include "ui/shell/command_dispatch.h"
#include "ui/shell/file_menu_form.h"
#include "ui/shell/main_window.h"
#include "ui/shell/open_document_ui.h"
#include "ui/shell/ribbon_button.h"
#include "ui/shell/ui_language.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// The first monitor's work area is 40 pixels shorter than its full rectangle, 860 against 900, so
// a window maximised to the wrong one of the two is noticed. The second begins at x 1400, where
// the first ends. The geometry Window sets, 1200 x 760 at (100, 50), ends at x 1300 and y 810,
// wholly inside the first work area.
const MonitorList kMonitors = {
    { QRect(0, 0, 1400, 900), QRect(0, 0, 1400, 860), true },
    { QRect(1400, 0, 1280, 1024), QRect(1400, 0, 1280, 1024), false },
};

// Does nothing unless the variable is set, so the tests can call it freely. The result of the save
// is not checked: a picture that can't be written fails no test.
void saveShot(QWidget& w, const char* name)
{
    const QString dir = qEnvironmentVariable("QUELT_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    // Pending layout and show events have to be handled first, or the grab could picture the
    // window as it was before the last change.
    QApplication::processEvents();
    w.grab().save(QDir(dir).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

// Builds a shown main window in a known state for one test and registers it as the program's main
// window. The settings, language path and document it touches are global and outlive it, so a test
// that changes those has to put them back itself.
struct Window {
    TMain_form form;
    Window()
    {
        // English texts from the language files the build lays out next to the program.
        programSettings().languageIndex = 2;
        // Set before apply_ui_language below, which needs to know where the texts are.
        // QUELT_TEST_DATA has to name the folder holding the file; unset, the path would begin at
        // the root.
        languageFilePath = qEnvironmentVariable("QUELT_TEST_DATA") + QStringLiteral("/Quelt.qll");
        // Replaces the monitor list the form works with, so the maximise test has fixed numbers to
        // compare with, whatever screen the offscreen platform reports.
        form.monitors = [] { return kMonitors; };
        form.titleLabel()->setText(QStringLiteral("Quelt"));
        setMainWindowWidget(&form);
        apply_ui_language(2, false);
        form.quelt_program_started = true;
        // MaximiseSwapsTheTitleButtons expects exactly this rectangle back after a restore, so the
        // two have to be changed together.
        form.setGeometry(100, 50, 1200, 760);
        form.show();
        // Tool place 0 is the ribbon across the top, in menuPanel; 1 and 2 are the two sides. The
        // resize step after it lays the window out for that place, and the tests repeat this pair
        // whenever they move the tools.
        form.pTrad_flyttaMeny(0);
        form.program_form_resized(false);
        QApplication::processEvents();
    }
    // The destructor's body runs before the form member is destroyed, so the global pointer is
    // cleared while the form still exists and never points at a dead one.
    ~Window() { setMainWindowWidget(nullptr); }
    // Asks Qt's isVisible, which is true only when every parent is shown too: a button on a ribbon
    // page that is not the current one counts as not visible. The name has to be a control of the
    // form, since the result is used unchecked.
    bool visible(const char* name) { return form.controlAs<QWidget>(QString::fromLatin1(name))->isVisible(); }
};

} // namespace

TEST(MainWindow, MaximiseSwapsTheTitleButtons)
{
    Window w;
    EXPECT_TRUE(w.visible("maximizeButton"));
    EXPECT_FALSE(w.visible("restoreButton"));
    w.form.maximize_Now(0);
    w.form.program_form_resized(false);
    // The work area, 1400 x 860, and not the monitor's full 900 rows.
    EXPECT_EQ(w.form.geometry(), kMonitors[0].workArea);
    EXPECT_TRUE(w.form.check_maximized_quelt());
    EXPECT_FALSE(w.visible("maximizeButton"));
    EXPECT_TRUE(w.visible("restoreButton"));
    // The two buttons take turns in one place, so the user finds restore exactly where maximise
    // was.
    EXPECT_EQ(w.form.controlAs<QWidget>(QStringLiteral("restoreButton"))->pos(),
        w.form.controlAs<QWidget>(QStringLiteral("maximizeButton"))->pos());
    w.form.restore_Now();
    w.form.program_form_resized(false);
    EXPECT_EQ(w.form.geometry(), QRect(100, 50, 1200, 760));
    EXPECT_TRUE(w.visible("maximizeButton"));
}

TEST(MainWindow, TabsSwitchPagesAndUnderlineTheVerticalTab)
{
    Window w;
    saveShot(w.form, "ribbon_tab1");
    // The argument is not simply the page number: 12 shows page 2, 3 shows page 3, and 7 below
    // matches no page and leaves the current one.
    w.form.select_menuPanel(12);
    EXPECT_EQ(w.form.visibleMenuPanel(), 2);
    saveShot(w.form, "ribbon_tab2");
    w.form.select_menuPanel(3);
    EXPECT_EQ(w.form.visibleMenuPanel(), 3);
    saveShot(w.form, "ribbon_tab3");
    w.form.select_menuPanel(7); // no such tab: the page stays
    EXPECT_EQ(w.form.visibleMenuPanel(), 3);
}

// A document opened or closed starts on the first tab, whichever tab was shown before.
TEST(MainWindow, ADocumentSwitchShowsTheFirstTab)
{
    Window w;
    // Page 1 is left out, as starting there would pass even if the update changed nothing.
    for (const int shown : { 2, 3 }) {
        SCOPED_TRACE(shown);
        w.form.select_menuPanel(shown);
        update_ui_for_open_document();
        EXPECT_EQ(w.form.visibleMenuPanel(), 1);
    }
}

// The lock remembers what was enabled and the reset puts back just that. One control is disabled
// and another enabled beforehand, so both a reset that enables everything and one that enables
// nothing would fail.
TEST(MainWindow, LockRestoresOnlyWhatWasEnabled)
{
    Window w;
    auto* save = w.form.controlAs<QWidget>(QStringLiteral("newKrets_panel"));
    auto* open = w.form.controlAs<QWidget>(QStringLiteral("oppnasida131_panel"));
    auto* hScroll = w.form.controlAs<QScrollBar>(QStringLiteral("ScrollBarH"));
    save->setEnabled(false);
    open->setEnabled(true);
    w.form.disable_all_objects();
    EXPECT_FALSE(open->isEnabled());
    EXPECT_FALSE(hScroll->isEnabled());
    EXPECT_FALSE(w.form.drawingSurface()->isEnabled());
    // Everything is already disabled here. If this second call recorded the states afresh, it
    // would remember "disabled" for all of them, and the reset would leave the window dead.
    w.form.disable_all_objects(); // a nested lock changes nothing remembered
    // One reset ends both locks: the calls are not counted, so a nested lock needs no reset of its
    // own.
    w.form.reset_all_objects();
    EXPECT_FALSE(save->isEnabled());
    EXPECT_TRUE(open->isEnabled());
    EXPECT_TRUE(hScroll->isEnabled());
    EXPECT_TRUE(w.form.drawingSurface()->isEnabled());

    // An unpaired reset enables nothing.
    open->setEnabled(false);
    // The reset above remembered this control as enabled. Had that memory not been spent by the
    // first reset, this second one would wrongly enable it again.
    w.form.reset_all_objects();
    EXPECT_FALSE(open->isEnabled());
}

// The first flag brings the circuit tools and the second the layout tools. Each call describes the
// whole set, so the second call also hides what the first one showed.
TEST(MainWindow, PageToolsReachTheWidgets)
{
    Window w;
    w.form.show_page_tools(true, false, false, false);
    EXPECT_TRUE(w.visible("insert_symbol_panel"));
    EXPECT_FALSE(w.visible("layout291_panel"));
    EXPECT_FALSE(w.visible("insertConn_panel"));
    saveShot(w.form, "circuit_tools");
    w.form.show_page_tools(false, true, false, false);
    EXPECT_FALSE(w.visible("insert_symbol_panel"));
    EXPECT_TRUE(w.visible("layout291_panel"));
}

// What is open, as the session and the page view leave it in the program's state.
enum class Open { Nothing, CircuitPage, LibraryObject };

// A line of the open page or library object, selected or not: the edit tools act on a selection.
void selectALine(bool selected)
{
    // Writes slot 1 every time, so a second call changes the same line and never adds another:
    // selectALine(false) after selectALine(true) is a deselection.
    OpenPageState& page = doc().openPage;
    objektRecord& line = page.e_gfx[1];
    line.aktiv = true;
    line.selekt = selected;
    line.typ = 1;
    line.x1 = line.y1 = line.y2 = 0;
    line.x2 = 100000;
    // Start 1 and next 2 leave slot 1 as the page's only object.
    page.objektStart = 1;
    page.objektNasta = 2;
}

// Writes only the program's state and tells the window nothing. A test has to follow it with
// something that makes the form look at the state again: a lock and reset, show_page_tools or
// refresh_selection_tools.
void setOpen(Open open)
{
    // Starts from a fresh document, so no page reference or symbol from the previous case carries
    // over. The library path, the object type and pageActive lie outside the document and are
    // reset one by one.
    doc().replaceWithFresh();
    openSymbibPath.clear();
    openSymbibObjectType = 0;
    pageActive = open != Open::Nothing;
    doc().lastOpenedPageRef = -1;
    if (open == Open::CircuitPage) {
        doc().projectFolder = QStringLiteral("/home/u/Plant/");
        doc().pageSetting.ref_nuSida = 4;
        doc().pageSetting.ref_NuLista = -1;
        doc().pageSetting.ref_NuListaID = -1;
        doc().pageSetting.nuSidaTyp = 1;
        // A page on both sides and, below, a last opened page give the three page-change tools
        // somewhere to go; the circuit column of the test's table expects them enabled.
        doc().pageSetting.pageUpSida_ID = 3;
        doc().pageSetting.pageDownSida_ID = 5;
        doc().lastOpenedPageRef = 2;
        // Only some symbols are configured. The wire specification symbol and user symbol 1 stay
        // as the fresh document has them, so their tools must stay disabled although a circuit
        // page is open.
        doc().projectSetting.wireName_symbol_bibID = 11;
        doc().projectSetting.cable_symbol_bibID = 12;
        doc().projectSetting.terminal_symbol_bibID = 13;
        doc().projectSetting.crossRef_symbol_bibID = 14;
        // The slots are counted from 1 here: index 2 is what enables insertUser2_panel, while
        // insertUser1_panel stays disabled.
        doc().projectSetting.user_symbol_bibID[2] = 15;
    } else if (open == Open::LibraryObject) {
        openSymbibPath = QStringLiteral("/home/u/Symbols.qsb");
        openSymbibObjectType = 148;
    }
    // The line is selected from the start, so the edit tools are usable with a page or a library
    // object open. A test that needs no selection calls selectALine(false) afterwards.
    if (open != Open::Nothing)
        selectALine(true);
}

TEST(MainWindow, PageToolsFollowWhatIsOpenAndSurviveTheLock)
{
    Window w;
    using enum Control;
    struct Expect {
        Control control;
        bool visible; // shown with a circuit page only (checked when true)
        bool nothing, circuit, library; // enabled with each open
    };
    // Each row follows from what setOpen fills in. For example insertUser2_panel is enabled only
    // on the circuit page, because only there is user slot 2 set, while cut103_panel is enabled in
    // both open cases, because both select a line.
    const Expect expected[] = {
        { insert_symbol_panel, true, false, true, false },
        { wireName_panel, true, false, true, false },
        { wireSpec_panel, true, false, false, false }, // no wire specification symbol configured
        { insertCable_panel, true, false, true, false },
        { insertTerminal_panel, true, false, true, false },
        { insertCrossRef_panel, true, false, true, false },
        { insertUser1_panel, true, false, false, false },
        { insertUser2_panel, true, false, true, false },
        { nextPage_panel, false, false, true, false },
        { lastPage_panel, false, false, true, false },
        { lastOpenedPage_panel, false, false, true, false },
        { cut103_panel, false, false, true, true },
        { insert_IOpunkt_panel, false, false, false, true },
    };
    const struct {
        const char* name;
        Open open;
    } opens[] = { { "nothing", Open::Nothing }, { "circuit page", Open::CircuitPage },
        { "library object", Open::LibraryObject } };
    for (const auto& open : opens) {
        SCOPED_TRACE(open.name);
        // Nothing but the lock and reset below passes the new state to the form, so the states
        // checked are the ones that pair arrives at. The second round shows that repeating it
        // doesn't wear them away.
        setOpen(open.open);
        // A long operation (a save, say) locks the commands and unlocks them again, twice.
        for (int round = 0; round < 2; ++round) {
            w.form.disable_all_objects();
            EXPECT_FALSE(w.form.controlEnabled(insert_symbol_panel));
            w.form.reset_all_objects();
            for (const Expect& e : expected) {
                SCOPED_TRACE(controlName(e.control).toStdString());
                // Picks the table's column for this case: circuit page, library object or, for
                // anything else, nothing open.
                const bool enabled = open.open == Open::CircuitPage ? e.circuit
                    : open.open == Open::LibraryObject              ? e.library
                                                                    : e.nothing;
                EXPECT_EQ(w.form.controlEnabled(e.control), enabled);
                if (e.visible) {
                    EXPECT_EQ(w.form.controlVisible(e.control), open.open == Open::CircuitPage);
                }
            }
            // The two menus exclude each other, and with nothing open both are hidden.
            EXPECT_EQ(w.form.controlVisible(menuBar_Kretsschema), open.open == Open::CircuitPage);
            EXPECT_EQ(w.form.controlVisible(menuBar_symbib), open.open == Open::LibraryObject);
        }
    }
    // The document and library globals live longer than this test's window, so they are emptied
    // for the tests that follow.
    setOpen(Open::Nothing);
    pageActive = false;
}

// Copy special is Copy and then the clipboard: its button is usable exactly where Copy's is, so
// with nothing open it is not offered.
TEST(MainWindow, CopySpecialIsUsableWhereCopyIs)
{
    Window w;
    // Reads the widget itself and not the form's record of it, so the check covers what the user
    // can actually click.
    const auto enabled = [&w](const char* name) {
        return w.form.controlAs<QWidget>(QString::fromLatin1(name))->isEnabled();
    };
    const struct {
        const char* name;
        Open open;
        // The last case repeats "nothing" after a page and a library object have been open, to
        // catch a button that turns on but never off again.
        bool usable;
    } opens[] = { { "nothing", Open::Nothing, false }, { "circuit page", Open::CircuitPage, true },
        { "library object", Open::LibraryObject, true }, { "nothing again", Open::Nothing, false } };
    for (const auto& open : opens) {
        SCOPED_TRACE(open.name);
        setOpen(open.open);
        // setOpen doesn't touch the window; this lock and reset makes the form set its tools by
        // what is now open.
        w.form.disable_all_objects();
        w.form.reset_all_objects();
        EXPECT_EQ(enabled("copy104_panel"), open.usable);
        EXPECT_EQ(enabled("copySpecial_panel"), open.usable);
    }
    pageActive = false;
}

// The edit tools act on the selection: on a page with nothing selected they wait for one, their
// hint saying how objects are selected, and a click that selects or a command that deselects
// sets them at once.
TEST(MainWindow, TheEditToolsWaitForASelectionAndSayHowToMakeOne)
{
    Window w;
    using enum Control;
    setOpen(Open::CircuitPage);
    // setOpen has just selected the line, so the selection is taken away again to leave a page
    // with an object on it but none selected.
    selectALine(false);
    w.form.show_page_tools(true, false, false, false); // as a page's open sets them
    // Ribbon buttons and menu items are both listed, as a command can be reached either way and
    // the two have to agree.
    for (Control c : { cut103_panel, copy104_panel, erase106_panel, move107_panel, dupl108_panel, copySpecial_panel,
             menuBar_copy, menuBar_duplicate }) {
        SCOPED_TRACE(controlName(c).toStdString());
        EXPECT_FALSE(w.form.controlEnabled(c));
    }
    auto* copy = w.form.controlAs<RibbonButton>(copy104_panel);
    ASSERT_NE(copy, nullptr);
    // Checked with contains, not equality: only the presence of the sentence on selecting matters,
    // not the rest of the hint.
    EXPECT_TRUE(copy->shownHint().contains(lang_get_text(15111, programSettings().languageIndex)))
        << copy->shownHint().toStdString();

    selectALine(true);
    // Changing the record alone reaches no button. This call is what carries a changed selection
    // to the tools, and it is needed after selecting and after deselecting alike.
    w.form.refresh_selection_tools();
    EXPECT_TRUE(w.form.controlEnabled(copy104_panel));
    EXPECT_TRUE(w.form.controlEnabled(menuBar_duplicate));
    EXPECT_FALSE(copy->shownHint().contains(lang_get_text(15111, programSettings().languageIndex)));
    selectALine(false);
    w.form.refresh_selection_tools();
    EXPECT_FALSE(w.form.controlEnabled(copy104_panel));
    setOpen(Open::Nothing);
    pageActive = false;
}

TEST(MainWindow, ToolMenusMoveAndTheTreeStaysDocked)
{
    Window w;
    ASSERT_TRUE(w.form.treeDocked());
    w.form.pTrad_flyttaMeny(1);
    w.form.program_form_resized(false);
    QApplication::processEvents();
    EXPECT_EQ(w.form.toolMenuPlace(), 1);
    EXPECT_TRUE(w.form.treeDocked());
    EXPECT_TRUE(w.visible("menuVertPanel"));
    EXPECT_FALSE(w.visible("menuPanel"));
    const QRect undo = w.form.controlAs<QWidget>(QStringLiteral("undo_panel"))->geometry();
    const QRect redo = w.form.controlAs<QWidget>(QStringLiteral("redo_panel"))->geometry();
    // At the side the tools stand in one column. QRect's bottom() is the last row inside the
    // rectangle, so a button directly below starts one further: with a top of 0 and a height of
    // 24, bottom() is 23 and the next top is 24.
    EXPECT_EQ(undo.left(), redo.left());
    EXPECT_EQ(redo.top(), undo.bottom() + 1);
    saveShot(w.form, "tools_left");

    w.form.pTrad_flyttaMeny(2);
    w.form.program_form_resized(false);
    QApplication::processEvents();
    EXPECT_EQ(w.form.toolMenuPlace(), 2);
    auto* tools = w.form.controlAs<QWidget>(QStringLiteral("panelRightTools"));
    // The upright tool panel is found under the same name at both sides; for place 2 it has to
    // hang under the right-hand panel.
    EXPECT_EQ(w.form.controlAs<QWidget>(QStringLiteral("menuVertPanel"))->parentWidget(), tools);
    saveShot(w.form, "tools_right");

    w.form.pTrad_flyttaMeny(0);
    w.form.program_form_resized(false);
    EXPECT_EQ(w.form.toolMenuPlace(), 0);
    EXPECT_TRUE(w.visible("menuPanel"));
}

// A tree or log window is in one of three states: docked, floating or closed. treeDocked and
// logDocked tell only the first from the other two, so visibility of the separate form is checked
// as well.
TEST(MainWindow, TreeAndLogFloatAndDock)
{
    Window w;
    w.form.show_pTree_form(true);
    EXPECT_FALSE(w.form.treeDocked());
    EXPECT_TRUE(w.form.treeForm()->isVisible());
    w.form.panelTreeLeftSelectClick(); // the popup's tree strip docks it again
    EXPECT_TRUE(w.form.treeDocked());
    EXPECT_FALSE(w.form.treeForm()->isVisible());
    w.form.panelTreeLeftSelectClick(); // and closes it when docked
    EXPECT_FALSE(w.form.treeDocked());

    auto* docked = w.form.controlAs<QCheckBox>(QStringLiteral("visaLoggTips"));
    // Unchecked in the docked log before it floats: floating has to carry the filters over to the
    // separate form, which is checked below.
    docked->setChecked(false);
    w.form.loggForm_floatWindow();
    EXPECT_FALSE(w.form.logDocked());
    EXPECT_FALSE(w.form.logForm()->visaLoggTips->isChecked());
    saveShot(w.form, "log_floating");
    // Docking copies the floating form's filters only when the user changed it.
    w.form.logForm()->updateResize = false;
    w.form.logForm()->visaLoggFel->setChecked(false);
    // Cleared again after the check box, in case changing it raised the flag. The form then counts
    // as untouched, and docking must ignore its filter and leave the docked box checked.
    w.form.logForm()->updateResize = false;
    w.form.loggForm_dockWindow();
    EXPECT_TRUE(w.form.controlAs<QCheckBox>(QStringLiteral("visaLoggFel"))->isChecked());
    w.form.loggForm_floatWindow();
    w.form.logForm()->visaLoggFel->setChecked(false);
    // The same change with the flag raised: now docking has to take the filter over.
    w.form.logForm()->updateResize = true;
    w.form.loggForm_dockWindow();
    EXPECT_FALSE(w.form.controlAs<QCheckBox>(QStringLiteral("visaLoggFel"))->isChecked());
    EXPECT_TRUE(w.form.logDocked());
}

TEST(MainWindow, HomePageButtonShowsItsCaptionUnderThePicture)
{
    Window w;
    w.form.select_menuPanel(3);
    // The picture is made when its page first shows, so the events have to run before the pixmap
    // is looked at.
    QApplication::processEvents();
    auto* button = w.form.controlAs<QWidget>(QStringLiteral("web_panel"));
    auto* picture = w.form.controlAs<QLabel>(QStringLiteral("web_pic"));
    auto* caption = w.form.controlAs<QLabel>(QStringLiteral("web_text"));
    ASSERT_TRUE(button && picture && caption);
    ASSERT_FALSE(caption->text().isEmpty());
    // The picture is drawn as its tab first shows.
    EXPECT_FALSE(picture->pixmap().isNull());
    saveShot(w.form, "ribbon_web");
    EXPECT_FALSE(picture->geometry().intersects(caption->geometry()));
    // The whole wrapped caption fits inside the button.
    EXPECT_TRUE(button->rect().contains(caption->geometry()));
    // heightForWidth gives the height the wrapped text needs at this width; a label lower than
    // that would cut off its last line.
    EXPECT_LE(caption->heightForWidth(caption->width()), caption->height());
    // Wrapping breaks between words, so one word wider than the label would be cut even when the
    // height is enough. Hence each word is measured alone.
    const QFontMetrics metrics(caption->font());
    for (const QString& word : caption->text().split(QLatin1Char(' ')))
        EXPECT_LE(metrics.horizontalAdvance(word), caption->width()) << word.toStdString();
}

TEST(MainWindow, FloatingTreeDocksByItsDockButton)
{
    Window w;
    w.form.show_pTree_form(true);
    ASSERT_TRUE(w.form.treeForm()->isVisible());
    ASSERT_NE(w.form.treeForm()->buttonDock, nullptr);
    EXPECT_TRUE(w.form.treeForm()->buttonDock->isVisible());
    EXPECT_FALSE(w.form.treeForm()->buttonDock->toolTip().isEmpty());
    // click() sends the same signal as a mouse click, so the button's own connection is tested and
    // not just the docking behind it.
    w.form.treeForm()->buttonDock->click();
    EXPECT_TRUE(w.form.treeDocked());
    EXPECT_FALSE(w.form.treeForm()->isVisible());
}

// The layout popup goes as a popup does: on Esc, wherever the focus is, and when a command runs.
TEST(MainWindow, TheLayoutPopupClosesOnEscAndOnACommand)
{
    Window w;
    install_command_dispatch(w.form);
    QWidget* popup = w.form.controlAs<QWidget>(QStringLiteral("windowMenu_panel"));
    ASSERT_NE(popup, nullptr);
    // Escape goes to the widget that has the focus, as a real key press would, and to the form
    // itself when none has it.
    const std::function<void()> closers[] = {
        [&w] { QTest::keyClick(w.form.focusWidget() ? w.form.focusWidget() : &w.form, Qt::Key_Escape); },
        [&w] { w.form.panelButtonClick(301); }, // zoom to the whole page
    };
    for (const auto& close : closers) {
        // Opened anew for each way of closing, since the first one has already closed it.
        w.form.windowMenu_showButtonClick();
        ASSERT_TRUE(popup->isVisible());
        close();
        EXPECT_FALSE(popup->isVisible());
    }
    // Takes the handler away while the form still exists, so nothing can run a command through it
    // during the form's destruction.
    w.form.commandHandler = nullptr;
}

TEST(MainWindow, ClosedTreeAndLogComeBackFromTheLayoutPopup)
{
    Window w;
    // A click on a strip of the popup, as the user gives it.
    const auto clickStrip = [&w](const char* name) {
        // The strip can be clicked only while the popup is open, so each click opens it first.
        w.form.windowMenu_showButtonClick();
        auto* strip = w.form.controlAs<QWidget>(QString::fromLatin1(name));
        // A failed ASSERT inside a lambda leaves only the lambda, not the test; the checks after
        // each clickStrip call would still run.
        ASSERT_NE(strip, nullptr);
        ASSERT_TRUE(strip->isVisible()) << name;
        EXPECT_FALSE(strip->toolTip().isEmpty()) << name;
        auto* button = strip->findChild<QToolButton*>();
        ASSERT_NE(button, nullptr);
        button->click();
        QApplication::processEvents();
    };
    // Two questions per window, because closed means neither docked nor floating; one of them
    // alone couldn't tell closed from floating.
    struct Case {
        const char* name;
        std::function<void()> close;
        std::function<bool()> docked;
        std::function<bool()> floating;
    };
    const Case cases[] = {
        { "panelTreeLeftSelect", [&w] { w.form.tbW_setExtraWindowsVisible(0); },
            [&w] { return w.form.treeDocked(); }, [&w] { return w.form.treeForm()->isVisible(); } },
        { "panelLogBottomSelect", [&w] { w.form.logForm()->closeWindow(); },
            [&w] { return w.form.logDocked(); }, [&w] { return w.form.logForm()->isVisible(); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.close();
        ASSERT_FALSE(c.docked());
        ASSERT_FALSE(c.floating());
        // The strip is a switch, and the three clicks walk it round: closed to docked, docked to
        // closed, and back to docked. The window is left docked for what follows.
        clickStrip(c.name);
        EXPECT_TRUE(c.docked());
        EXPECT_FALSE(c.floating());
        clickStrip(c.name); // docked: the strip closes it
        EXPECT_FALSE(c.docked());
        EXPECT_FALSE(c.floating());
        clickStrip(c.name);
        EXPECT_TRUE(c.docked());
    }
    // A floating log docks from the strip too.
    w.form.loggForm_floatWindow();
    // For a floating log the same strip means dock and not close, as it does for a floating tree.
    clickStrip("panelLogBottomSelect");
    EXPECT_TRUE(w.form.logDocked());
    EXPECT_FALSE(w.form.logForm()->isVisible());
}

TEST(MainWindow, NarrowWindowScrollsTheRibbonToEveryButton)
{
    Window w;
    auto* bar = w.form.controlAs<QScrollBar>(QStringLiteral("ribbonScroll"));
    ASSERT_NE(bar, nullptr);
    auto* upper = w.form.controlAs<QWidget>(QStringLiteral("upperPanel"));
    // Taken at the window's first width of 1200 as the height without a scroll bar. The narrow
    // check adds the bar's height to it, and the wide check at the end expects it back unchanged.
    const int wideHeight = upper->height();
    w.form.resize(520, 600);
    w.form.program_form_resized(false);
    QApplication::processEvents();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_GT(bar->maximum(), 0);
    // The bar takes room of its own under the ribbon: no button lies under it.
    EXPECT_EQ(upper->height(), wideHeight + bar->height());
    // The pages differ in length, so each one is scrolled to both ends; a range that suited only
    // the page shown at the resize would fail here.
    for (int tab : { 1, 2, 3 }) {
        SCOPED_TRACE(tab);
        w.form.select_menuPanel(tab);
        auto* page = w.form.controlAs<QWidget>(QStringLiteral("menu%1panel").arg(tab));
        // Scrolled to the start no shown button begins left of the window, scrolled to the end
        // none ends right of it.
        for (const bool end : { false, true }) {
            bar->setValue(end ? bar->maximum() : 0);
            QApplication::processEvents();
            for (auto* button : page->findChildren<RibbonButton*>()) {
                if (!button->isVisible())
                    continue;
                // The buttons move with the scrolled page, so their own geometry would not show
                // the scrolling. Mapped into upperPanel, it can be compared with the visible
                // width. mapTo requires upperPanel to be an ancestor of the button.
                const QRect r(button->mapTo(upper, QPoint(0, 0)), button->size());
                if (end)
                    EXPECT_LE(r.right(), upper->width()) << button->objectName().toStdString();
                else
                    EXPECT_GE(r.left(), 0) << button->objectName().toStdString();
            }
        }
    }
    saveShot(w.form, "ribbon_narrow");
    // Wide enough for the whole ribbon again: the bar has to go and give its height back, whatever
    // scroll position and page it was left with.
    w.form.resize(1900, 760);
    w.form.select_menuPanel(3);
    w.form.program_form_resized(false);
    QApplication::processEvents();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(upper->height(), wideHeight);
}

TEST(MainWindow, ToolsAtASideShowEveryButtonWithItsWholeCaption)
{
    Window w;
    // The circuit tools are shown to make tab 1 long; the check further down that the scroll bar
    // is visible depends on them.
    w.form.show_page_tools(true, false, false, false);
    w.form.pTrad_flyttaMeny(1);
    w.form.program_form_resized(false);
    QApplication::processEvents();
    auto* viewport = w.form.controlAs<QWidget>(QStringLiteral("toolViewport"));
    auto* bar = w.form.controlAs<QScrollBar>(QStringLiteral("toolScroll"));
    ASSERT_TRUE(viewport && bar);
    saveShot(w.form, "tools_left_tab1");
    for (int tab : { 1, 2, 3 }) {
        SCOPED_TRACE(tab);
        w.form.select_menuPanel(tab);
        QApplication::processEvents();
        auto* page = w.form.controlAs<QWidget>(QStringLiteral("menu%1panel").arg(tab));
        for (const bool end : { false, true }) {
            bar->setValue(end ? bar->maximum() : 0);
            QApplication::processEvents();
            for (auto* button : page->findChildren<RibbonButton*>()) {
                if (!button->isVisible())
                    continue;
                const std::string name = button->objectName().toStdString();
                // Measured against the viewport, the part of the tool panel the user sees, so that
                // scrolling counts. The width is checked at both ends; the top only at the start
                // and the bottom only at the end, because in between buttons may well lie outside.
                const QRect r(button->mapTo(viewport, QPoint(0, 0)), button->size());
                EXPECT_LE(r.right(), viewport->width()) << name;
                if (end)
                    EXPECT_LE(r.bottom(), viewport->height()) << name;
                else
                    EXPECT_GE(r.top(), 0) << name;
                // Buttons showing no caption, or one without width, have nothing to cut off. For
                // the others the caption's start plus its text width has to stay within the
                // button.
                if (button->caption()->isVisible() && button->captionWidth() > 0) {
                    EXPECT_LE(button->caption()->x() + button->captionWidth(), button->width()) << name;
                }
            }
        }
    }
    // Tab 1 with the circuit tools is taller than the panel: its bar shows.
    w.form.select_menuPanel(1);
    EXPECT_TRUE(bar->isVisible());
    // The docked log coming back shortens the tool panel: the pages and their bar follow.
    auto* panel = w.form.controlAs<QWidget>(QStringLiteral("panelLeftTools"));
    // Closing the log first lets the tool panel grow; the click then docks it again and takes the
    // height back. A layout that followed only the growing would leave the viewport and its bar
    // reaching below the panel.
    w.form.logForm()->closeWindow();
    QApplication::processEvents();
    w.form.panelLogBottomSelectClick();
    QApplication::processEvents();
    EXPECT_LE(viewport->geometry().bottom(), panel->height());
    EXPECT_LE(bar->geometry().bottom(), panel->height());
}

TEST(MainWindow, LastLogColumnStretchesToTheGrid)
{
    Window w;
    // Floated from and docked into a grid of another width, the message column follows.
    w.form.loggForm_floatWindow();
    w.form.logForm()->resize(1600, 200);
    QApplication::processEvents();
    // Marks the floating form as changed, so docking takes its settings over. Together with the
    // two widths, 1600 and then 700, this moves the grid's layout between windows of different
    // size.
    w.form.logForm()->updateResize = true;
    w.form.loggForm_dockWindow();
    w.form.loggForm_floatWindow();
    w.form.logForm()->resize(700, 200);
    const struct {
        const char* name;
        QTableWidget* grid;
        std::function<void()> show;
    } cases[] = {
        { "floating", w.form.logForm()->loggMMGrid, [] {} },
        { "docked", w.form.controlAs<QTableWidget>(QStringLiteral("loggMMGrid")),
            [&w] { w.form.loggForm_dockWindow(); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.show();
        // Widths as a stored layout from a wider window gives them.
        setLogGridColumnWidths(*c.grid, { 60, 70, 3000 });
        QApplication::processEvents();
        ASSERT_TRUE(c.grid->isVisible());
        const int viewport = c.grid->viewport()->width();
        EXPECT_EQ(c.grid->columnWidth(3), 60);
        EXPECT_EQ(c.grid->columnWidth(4), 70);
        // The last column ends exactly at the viewport's right edge. Starting at x 130 in a
        // viewport 690 wide, for instance, it would have to be 560 wide. With nothing beyond the
        // edge, the grid has nothing to scroll sideways.
        EXPECT_EQ(c.grid->columnViewportPosition(5) + c.grid->columnWidth(5), viewport);
        EXPECT_EQ(c.grid->horizontalScrollBar()->maximum(), 0);
    }
}

TEST(MainWindow, FileMenuDropsFromTheLogo)
{
    Window w;
    TformXMenu* menu = w.form.fileMenu();
    menu->setRecentFiles({ { 1, QStringLiteral("/home/u/Plant/"), QStringLiteral("Plant.qlp") } });
    auto* logo = w.form.controlAs<QWidget>(QStringLiteral("queltImage"));
    // The menu is a window of its own, so the logo's corner is handed over in screen coordinates.
    menu->openFromLogo(logo->mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(menu->isVisible());
    // The menu's own logo lies over the main window's.
    auto* menuLogo = menu->findChild<QWidget*>(QStringLiteral("queltImage"));
    // Both logos have the same object name, but they lie in different windows, so their heights
    // can only be compared on the screen.
    EXPECT_EQ(menuLogo->mapToGlobal(QPoint(0, 0)).y(), logo->mapToGlobal(QPoint(0, 0)).y());
    // The lock reaches the menu's items.
    w.form.disable_all_objects();
    EXPECT_FALSE(menu->item(QStringLiteral("openFile_Panel"))->isEnabled());
    w.form.reset_all_objects();
    EXPECT_TRUE(menu->item(QStringLiteral("openFile_Panel"))->isEnabled());
    saveShot(*menu, "file_menu");
}

// A menu is a widget too, and making it visible as one would open it on the screen. The form
// therefore keeps whether it is offered apart from whether it is open: controlVisible answers the
// first, isVisible the second.
TEST(MainWindow, ShowingAMenuDoesNotPopItUp)
{
    Window w;
    w.form.setControlVisible(Control::menuBar_Page, false);
    EXPECT_FALSE(w.form.controlVisible(Control::menuBar_Page));
    w.form.setControlVisible(Control::menuBar_Page, true);
    EXPECT_TRUE(w.form.controlVisible(Control::menuBar_Page));
    EXPECT_FALSE(w.form.controlAs<QWidget>(QStringLiteral("menuBar_Page"))->isVisible());
}

TEST(MainWindow, StatesSetUnderTheLockAreWhatItRestores)
{
    // A document opened or created under the lock enables its commands; the lock must not
    // put back the states from before it.
    Window w;
    const struct Case {
        const char* name;
        Control control;
        bool before;
        bool setUnderLock;
    } cases[] = {
        { "save as enabled by an open", Control::saveAsFile_Panel, false, true },
        { "save as menu item enabled by an open", Control::menuBar_sparaSom, false, true },
        { "save disabled by a close", Control::saveFile_Panel, true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.form.setControlEnabled(c.control, c.before);
        w.form.disable_all_objects();
        EXPECT_FALSE(w.form.controls().isEnabled(c.control));
        w.form.setControlEnabled(c.control, c.setUnderLock);
        EXPECT_FALSE(w.form.controls().isEnabled(c.control)); // still locked
        // Under the lock the two questions differ: controls().isEnabled gives the state in force,
        // while controlEnabled gives the one that will hold after the reset. For "save as enabled
        // by an open" that is false and true here, and true for both once the lock is gone.
        EXPECT_EQ(w.form.controlEnabled(c.control), c.setUnderLock);
        w.form.reset_all_objects();
        EXPECT_EQ(w.form.controls().isEnabled(c.control), c.setUnderLock);
    }
}

TEST(MainWindow, UndoAndRedoHaveCaptionsAndWaitForSteps)
{
    Window w;
    const struct Case {
        const char* stem;
        Control panel;
        Control menuItem;
        int text;
    } cases[] = {
        { "undo", Control::undo_panel, Control::menuBar_undo, 81 },
        { "redo", Control::redo_panel, Control::menuBar_redo, 82 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stem);
        const QString caption = lang_get_text(c.text, 2);
        ASSERT_FALSE(caption.isEmpty());
        auto* panel = w.form.controlAs<QWidget>(c.panel);
        ASSERT_NE(panel, nullptr);
        // The ribbon button is a widget and the menu item a QAction, two separate objects for one
        // command, so each has its enabled state checked.
        auto* item = w.form.controlAs<QAction>(c.menuItem);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), caption);
        // Nothing to undo or redo yet.
        EXPECT_FALSE(panel->isEnabled());
        EXPECT_FALSE(item->isEnabled());
    }
    // Only undo is made available, which shows that the two flags are kept apart and not applied
    // to both buttons.
    w.form.setUndoRedoAvailable(true, false);
    EXPECT_TRUE(w.form.controlAs<QWidget>(Control::undo_panel)->isEnabled());
    EXPECT_FALSE(w.form.controlAs<QWidget>(Control::redo_panel)->isEnabled());
}

// On a circuit page of a project that names no wire specification symbol, the disabled tool's
// tooltip says where the symbol is chosen; once the project names one, it is the tool's own.
TEST(MainWindow, ASpecialSymbolToolWithoutItsSymbolSaysWhereItIsChosen)
{
    Window w;
    auto* tool = w.form.controlAs<RibbonButton>(Control::wireSpec_panel);
    ASSERT_NE(tool, nullptr);
    // Read before any project is set, so it holds the tool's hint with no addition, for comparison
    // below.
    const QString own = tool->shownHint();
    const QString tab = lang_get_text(2149, 2);
    doc().projectFolder = QStringLiteral("/p/Project");
    // An ID of 0 means that no symbol is chosen. The form learns of a change here only through
    // show_page_tools, which is why it is called after each one.
    doc().projectSetting.wireSpec_symbol_bibID = 0;
    w.form.show_page_tools(true, false, false, false);
    EXPECT_FALSE(tool->isEnabled());
    // The explanation is added after the tool's own hint and doesn't replace it, so the user still
    // reads what the tool does.
    EXPECT_TRUE(tool->shownHint().startsWith(own)) << tool->shownHint().toStdString();
    EXPECT_TRUE(tool->shownHint().contains(tab)) << tool->shownHint().toStdString();

    doc().projectSetting.wireSpec_symbol_bibID = 12;
    w.form.show_page_tools(true, false, false, false);
    EXPECT_TRUE(tool->isEnabled());
    EXPECT_EQ(tool->shownHint(), own);
    // The document is shared by all tests, so the project set here is thrown away again.
    doc().replaceWithFresh();
}

// A compact ribbon button shows its picture alone: its tooltip names its command, also where the
// button has no caption at all (the insert tools, the connection graphics, the layout tools),
// and adds the command's shortcut when it has one.
TEST(MainWindow, CompactRibbonButtonsNameTheirCommandInTheirTooltip)
{
    Window w;
    computerSettingRecord_Memory& settings = programSettings().computerSetting;
    // The command tables are counted from 1 up to and including commandAntal. The shortcuts are
    // cleared because a hint includes them, and one left set would break the comparison with the
    // bare name below.
    for (int i = 1; i <= settings.commandAntal; ++i)
        settings.commandShortcut[i].clear();
    int compact = 0;
    QStringList unnamed;
    for (auto* button : w.form.findChildren<RibbonButton*>()) {
        // isVisibleTo(button) asks whether the caption would show if the button did. Plain
        // isVisible would be false for every button on a page not shown now, and those with
        // captions would be counted as compact.
        if (button->caption()->isVisibleTo(button) && !button->caption()->text().isEmpty())
            continue;
        ++compact;
        if (button->shownHint().isEmpty())
            unnamed << button->objectName();
    }
    // Guards the check after it: if the search found no compact buttons, the list of unnamed ones
    // would be empty and the test would pass without having looked at any.
    EXPECT_GT(compact, 60);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QLatin1Char(' ')).toStdString();

    auto* insertSymbol = w.form.findChild<RibbonButton*>(QStringLiteral("insert_symbol_panel"));
    ASSERT_NE(insertSymbol, nullptr);
    // The expected hint is built from the language texts, not written out: text 200 in lower case
    // is put into text 421, with the second parameter left empty.
    const QString name = lang_get_text_params(421, 2, lang_get_text(200, 2).toLower(), QString());
    EXPECT_EQ(insertSymbol->shownHint(), name);
    for (int i = 1; i <= settings.commandAntal; ++i)
        if (settings.commandID[i] == 1060)
            settings.commandShortcut[i] = QStringLiteral("F5");
    // Nothing is refreshed between setting the shortcut and this line, so the hint has to look the
    // shortcut up each time it is asked for.
    EXPECT_EQ(insertSymbol->shownHint(), name + QStringLiteral(" (F5)"));
    // The settings are global, so the shortcut set above is removed again before the next test.
    for (int i = 1; i <= settings.commandAntal; ++i)
        settings.commandShortcut[i].clear();
}
