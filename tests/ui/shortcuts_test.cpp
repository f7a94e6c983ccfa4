// Shortcut texts, the key names, the lookup (first entry wins) and the command guards,
// including the refusal of every command while a long job holds the progress window.
#include "model/computer_settings.h"
#include "model/editor_state.h"
#include "model/program_settings.h"
#include "model/progress_service.h"
#include "platform/key_codes.h"
#include "render/output_modes.h"
#include "render/page_view_services.h"
#include "ui/shell/command_dispatch.h"
#include "ui/shell/main_form_timers.h"
#include "ui/shell/main_menu.h"
#include "ui/shell/main_window.h"
#include "ui/shell/page_tools.h"
#include "ui/shell/ribbon_layout.h"
#include "ui/shell/shortcuts.h"

#include <QAction>
#include <algorithm>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

// Follows a shortcut from stored text to running command: the text is split into modifiers and a
// key name, the name becomes a key code, the settings table is searched for it, and a guard
// decides whether the command may run. The first tests call these steps directly on local data.
// The Dispatch tests build a main form, install the command dispatch on it and watch the effect on
// scroll bar, cursor or menus. They also share program-wide settings, view, editor and progress
// state, so a change made there outlives the form unless it is put back.
TEST(Shortcuts, SplitReadsModifiersInAnyOrderAndUpperCaseOnly)
{
    struct Case {
        const char* text;
        bool shift, ctrl, alt;
        const char* key;
        quint16 code;
    };
    // Where no modifier is recognised, the plus sign still goes and the pieces are joined:
    // "ctrl+F5" leaves "ctrlF5", which has no code. An empty text and a bare "CTRL+" both end with
    // an empty name and code 0.
    const Case cases[] = {
        { "SHIFT+CTRL+F5", true, true, false, "F5", 116 },
        { "CTRL+SHIFT+A", true, true, false, "A", 65 },
        { "ALT+Plus", false, false, true, "Plus", 187 },
        { "ctrl+F5", false, false, false, "ctrlF5", 0 }, // lower-case words are no modifiers
        { "CTRL+Xylophone", false, true, false, "Xylophone", 'X' }, // counts by the first character
        { "CTRL+7", false, true, false, "7", '7' },
        { "", false, false, false, "", 0 },
        { "CTRL+", false, true, false, "", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ShortcutParts p = shortcut_split(QString::fromLatin1(c.text));
        EXPECT_EQ(p.shift, c.shift);
        EXPECT_EQ(p.ctrl, c.ctrl);
        EXPECT_EQ(p.alt, c.alt);
        EXPECT_EQ(p.keyName, QString::fromLatin1(c.key));
        // The code is taken from the name that the split produced, not from the table, so a fault
        // in either step shows here.
        EXPECT_EQ(key_name_to_code(p.keyName), c.code);
    }
}

TEST(Shortcuts, QtKeysMapToStoredCodesButKeypadKeysGiveNone)
{
    // Letters map to their upper-case character code, 'R' being 82. F3 is 114, two below the 116
    // that the name "F5" gives, so pressed keys and stored names meet in one numbering.
    EXPECT_EQ(KeyCodes::fromQtKey(Qt::Key_F3), 114);
    EXPECT_EQ(KeyCodes::fromQtKey(Qt::Key_R), 82);
    EXPECT_EQ(KeyCodes::fromQtKey(Qt::Key_Enter), 13);
    // The modifier alone makes the difference: without a code, a keypad 5 cannot set off a
    // shortcut stored for the 5 of the number row.
    EXPECT_EQ(KeyCodes::fromQtKey(Qt::Key_5, Qt::KeypadModifier), 0);
    // 187 is also the code of the name "Plus", so the stored text and the Qt key agree.
    EXPECT_EQ(KeyCodes::toQtKey(187), int(Qt::Key_Plus));
}

TEST(Shortcuts, LookupTakesTheFirstMatchingEntry)
{
    computerSettingRecord_Memory s;
    // Entries are filled from index 1, and commandAntal is the last index searched, not one past
    // it.
    s.commandAntal = 4;
    s.commandID = {};
    s.commandID[1] = 1003;
    s.commandID[2] = 1004;
    s.commandID[3] = 1005;
    s.commandID[4] = 1006;
    s.commandShortcut[1] = QStringLiteral("ctrl+C"); // never fires
    s.commandShortcut[2] = QStringLiteral("CTRL+C");
    s.commandShortcut[3] = QStringLiteral("CTRL+C"); // the same again: the lower entry wins
    s.commandShortcut[4] = QStringLiteral("SHIFT+Delete");
    // Entries 2 and 3 both match Ctrl and 'C', and the search stops at 2, giving 1004. Entry 1 is
    // passed over because its lower-case word sets no modifier.
    EXPECT_EQ(shortcut_find_command(s, false, true, false, 'C'), 1004);
    // Modifiers must match exactly: an extra Shift finds nothing, and 0 means no command.
    EXPECT_EQ(shortcut_find_command(s, true, true, false, 'C'), 0);
    EXPECT_EQ(shortcut_find_command(s, true, false, false, 46), 1006);
    s.commandAntal = 3; // entries past commandAntal do not count
    EXPECT_EQ(shortcut_find_command(s, true, false, false, 46), 0);
    // The second argument is the entry's index, not its command number. A text that can never fire
    // gives an empty sequence, so no menu advertises it.
    EXPECT_EQ(shortcut_menu_value(s, 2), QKeySequence(QStringLiteral("Ctrl+C")));
    EXPECT_TRUE(shortcut_menu_value(s, 1).isEmpty());
}

namespace
{

// Gives each test a form of its own with the dispatch installed and blank computer settings.
// Nothing else that is program-wide is reset here, so a test that changes the view, the progress
// window or pageActive must restore it itself.
struct Dispatch : ::testing::Test {
    TMain_form form;
    void SetUp() override
    {
        install_command_dispatch(form);
        programSettings().computerSetting = {};
    }
    void TearDown() override { programSettings().computerSetting = {}; }
    void setVisible(const char* name, bool on)
    {
        QObject* o = form.control(QString::fromLatin1(name));
        // QMenu has to be asked for before QWidget, because it is one: setVisible on the menu
        // itself would pop it up, while its place in the menu bar is ruled by its menuAction.
        if (auto* menu = qobject_cast<QMenu*>(o))
            menu->menuAction()->setVisible(on);
        else if (auto* a = qobject_cast<QAction*>(o))
            a->setVisible(on);
        else if (auto* w = qobject_cast<QWidget*>(o))
            w->setVisible(on);
    }
    void setEnabled(const char* name, bool on)
    {
        QObject* o = form.control(QString::fromLatin1(name));
        // There is no separate branch for menus here, so a QMenu is switched as an ordinary
        // widget.
        if (auto* a = qobject_cast<QAction*>(o))
            a->setEnabled(on);
        else if (auto* w = qobject_cast<QWidget*>(o))
            w->setEnabled(on);
    }
};

} // namespace

TEST_F(Dispatch, GuardsFollowTheOfferingControl)
{
    setVisible("menuBar_bibSettings", false);
    EXPECT_FALSE(command_guard_holds(5));
    setVisible("menuBar_bibSettings", true);
    EXPECT_TRUE(command_guard_holds(5));

    // 1034 follows the copy button, not its own.
    setEnabled("copySpecial_panel", true);
    // The command's own panel stays enabled throughout, so the refusal can only come from this
    // one.
    setEnabled("copy104_panel", false);
    EXPECT_FALSE(command_guard_holds(1034));
    setEnabled("copy104_panel", true);
    EXPECT_TRUE(command_guard_holds(1034));

    // The two controls are set to opposite states to tell the commands apart: 1206 is refused
    // while its neighbours 1205, 1207 and 1210 still hold.
    setEnabled("menuBar_ioPunkt", false);
    setEnabled("menuBar_IOansl", true);
    EXPECT_TRUE(command_guard_holds(1205));
    EXPECT_FALSE(command_guard_holds(1206));
    EXPECT_TRUE(command_guard_holds(1207));
    EXPECT_TRUE(command_guard_holds(1210));

    // Numbers without a command must be refused, not let through. 0 matters most, since the lookup
    // returns it when no shortcut matches.
    for (int n : { 0, -3, 20, 6, 999 }) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(command_guard_holds(n));
    }
}

// What the page tools offer runs: no enabled ribbon button or menu item is refused by the
// guard of its command, for any page or library object kind.
TEST_F(Dispatch, EveryEnabledButtonAndMenuItemRuns)
{
    // Each input carries a label for the failure trace, as the checks below are the same for all
    // of them.
    std::vector<std::pair<QString, PageToolsInput>> inputs;
    PageToolsInput circuit;
    circuit.circuit = true;
    circuit.openPageType = 1;
    inputs.push_back({ QStringLiteral("circuit page"), circuit });
    PageToolsInput layout;
    layout.layout = true;
    layout.openPageType = 2;
    inputs.push_back({ QStringLiteral("layout page"), layout });
    // Object types lie in two bands fifty apart, 140 to 149 and 190 to 199, which adds twenty
    // inputs to the two pages above.
    for (int type = 140; type <= 149; ++type)
        for (int t : { type, type + 50 }) {
            if (t > 199)
                continue;
            PageToolsInput in;
            in.libraryObject = true;
            in.libraryOpen = true;
            in.openPageType = 64;
            in.libraryObjectType = t;
            inputs.push_back({ QStringLiteral("library object %1").arg(t), in });
        }
    using Switch = PageToolsState::Switch;
    for (const auto& [what, in] : inputs) {
        SCOPED_TRACE(what.toStdString());
        const PageToolsState state = compute_page_tools(in);
        for (int i = 0; i < kControlCount; ++i) {
            const auto c = static_cast<Control>(i);
            // Unset means leave the control alone. One form serves all inputs in turn, so such a
            // control keeps what an earlier input gave it, much as when the user moves from page
            // to page.
            if (state.visible[i] != Switch::Unset)
                form.setControlVisible(c, state.visible[i] == Switch::On);
            if (state.enabled[i] != Switch::Unset)
                form.setControlEnabled(c, state.enabled[i] == Switch::On);
        }
        for (const RibbonButtonDef& b : ribbonButtons()) {
            const QString panel = QLatin1String(b.stem) + QLatin1String("_panel");
            auto* w = qobject_cast<QWidget*>(form.control(panel));
            // isHidden is asked instead of isVisible because the form is never shown: isVisible
            // would be false for every button and the check would pass without testing anything.
            if (w && w->isEnabled() && !w->isHidden() && command_is_handled(b.command)) {
                EXPECT_TRUE(command_guard_holds(b.command)) << panel.toStdString() << " " << b.command;
            }
        }
        // A menu item is reached when it and every menu above it are shown.
        const auto reached = [&](const MenuItemDef& item) {
            // Climbs from the item to the top of its menu tree and gives up at the first hidden
            // level.
            for (const MenuItemDef* m = &item; m;) {
                QObject* o = form.control(QLatin1String(m->name));
                auto* menu = qobject_cast<QMenu*>(o);
                // A submenu's visibility is kept on its menuAction, a plain item's on the action
                // itself.
                auto* a = menu ? menu->menuAction() : qobject_cast<QAction*>(o);
                if (!a || !a->isVisible())
                    return false;
                // Parents are found by name. An item without a parent matches nothing, so the
                // search ends at end() and the climb stops at the top level.
                const auto parent = std::find_if(mainMenuItems().begin(), mainMenuItems().end(),
                    [&](const MenuItemDef& p) { return m->parent && QLatin1String(p.name) == QLatin1String(m->parent); });
                m = parent == mainMenuItems().end() ? nullptr : &*parent;
            }
            return true;
        };
        for (const MenuItemDef& m : mainMenuItems()) {
            auto* a = qobject_cast<QAction*>(form.control(QLatin1String(m.name)));
            // Submenus only open further items, so they are left out, as are items whose command
            // has no handler.
            if (!m.submenu && a && a->isEnabled() && reached(m) && command_is_handled(m.command)) {
                EXPECT_TRUE(command_guard_holds(m.command)) << m.name << " " << m.command;
            }
        }
    }
}

TEST_F(Dispatch, MacroAndRevisionInsertsNeedACircuitOrLayoutMenu)
{
    for (int n : { 1063, 1065, 10631, 10651 }) {
        SCOPED_TRACE(n);
        // Both menus are hidden anew because the previous round leaves the circuit menu shown.
        setVisible("menuBar_Kretsschema", false);
        setVisible("menuBar_Layout", false);
        EXPECT_FALSE(command_guard_holds(n));
        setVisible("menuBar_Layout", true);
        EXPECT_TRUE(command_guard_holds(n));
        // The layout menu is hidden again first, so that the last check rests on the circuit menu
        // alone.
        setVisible("menuBar_Layout", false);
        setVisible("menuBar_Kretsschema", true);
        EXPECT_TRUE(command_guard_holds(n));
    }
}

TEST_F(Dispatch, TheCursorCommandsMoveTheCursorPoint)
{
    pageActive = true;
    RenderState& view = renderState();
    // The view is program-wide, so a full copy is kept and put back at the end. The checks in
    // between are EXPECTs, which do not leave the test early and skip that.
    const RenderState before = view;
    view.zoomReady = true;
    view.printingActive = false;
    // The visible area runs from 0 to 1000 both ways, so a step of 10 from the middle stays well
    // inside it.
    view.viewLeftX = 0;
    view.viewTopY = 0;
    view.visibleRightX = 1000;
    view.visibleBottomY = 1000;
    view.gridStep = 10;
    struct Case {
        int command;
        QPoint expected;
    };
    // Each command moves one grid step along one axis: 501 takes y from 500 to 510 and 502 to 490,
    // while 503 and 504 do the same to x.
    const Case cases[]
        = { { 501, { 500, 510 } }, { 502, { 500, 490 } }, { 503, { 490, 500 } }, { 504, { 510, 500 } } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Set back before each command, or the steps would add up.
        editorState().toolCursorPoint = QPoint(500, 500);
        command_execute(c.command);
        EXPECT_EQ(editorState().toolCursorPoint, c.expected);
    }
    // A grip jump with no grip beyond the cursor leaves it where it is.
    editorState().gripX.clear();
    editorState().gripY.clear();
    for (int command : { 511, 512, 513, 514 }) {
        SCOPED_TRACE(command);
        editorState().toolCursorPoint = QPoint(500, 500);
        command_execute(command);
        EXPECT_EQ(editorState().toolCursorPoint, QPoint(500, 500));
    }
    view = before;
    pageActive = false;
}

TEST_F(Dispatch, ShortcutRunsACommandAndALongJobRefusesEveryCommand)
{
    // The scroll bar serves as a counter: command 515 moves it by one single step, so its value
    // tells how often the command ran.
    auto* bar = form.controlAs<QScrollBar>(QStringLiteral("ScrollBarV"));
    bar->setRange(0, 100);
    bar->setSingleStep(5);
    programSettings().computerSetting.commandAntal = 1;
    programSettings().computerSetting.commandID[1] = 515;
    programSettings().computerSetting.commandShortcut[1] = QStringLiteral("CTRL+Down");
    MainFormKeys& keys = install_main_form_keys(form);
    form.quelt_program_started = true;

    // The Ctrl flag comes first here but second in shortcut_find_command, so the arguments cannot
    // be copied across. 40 is the code that "Down" is stored under.
    EXPECT_TRUE(keys.formKeyDownPress(40, true, false, false));
    EXPECT_EQ(bar->value(), 5);
    EXPECT_TRUE(mainFormState.mouseMoveIgnore);

    utskriftProgress().disable_done = true; // a job holds the progress window
    EXPECT_TRUE(command_busy());
    // The refusal is tried by asking the guard, by key press and by direct call, since each is a
    // separate way in.
    EXPECT_FALSE(command_guard_holds(3));
    keys.formKeyDownPress(40, true, false, false);
    command_execute(515);
    EXPECT_EQ(bar->value(), 5);
    utskriftProgress().disable_done = false;
    command_execute(515);
    // From 5 to 10 is a single step, so the two refused attempts were dropped and not saved up for
    // later.
    EXPECT_EQ(bar->value(), 10);
}

// Key presses reach the lookup by the key itself: Shift+1 arrives as "!" and the US "=" key
// carries the plus sign, yet they find SHIFT+1 and CTRL+Plus.
TEST_F(Dispatch, KeyPressesFindShortcutsByTheirUnshiftedKey)
{
    auto* bar = form.controlAs<QScrollBar>(QStringLiteral("ScrollBarV"));
    bar->setRange(0, 100);
    bar->setSingleStep(5);
    MainFormKeys& keys = install_main_form_keys(form);
    form.quelt_program_started = true;
    programSettings().computerSetting.commandAntal = 1;
    programSettings().computerSetting.commandID[1] = 515; // scroll down one step
    struct Case {
        const char* shortcut;
        int key;
        Qt::KeyboardModifiers modifiers;
        quint32 nativeKey;
        quint32 scanCode; // the X11 key code; 0 unknown
    };
    // On the number row the digit is the scan code less 9: 16 gives 7, 15 gives 6, and 19 gives
    // 10, which is the 0 key. The row with both native values at 0 has to be solved from the Qt
    // key alone.
    const Case cases[] = {
        { "SHIFT+1", Qt::Key_Exclam, Qt::ShiftModifier, '!', 10 },
        { "SHIFT+1", Qt::Key_Exclam, Qt::ShiftModifier, 0, 0 },
        { "CTRL+Plus", Qt::Key_Equal, Qt::ControlModifier, '=', 21 },
        { "SHIFT+CTRL+Plus", Qt::Key_Plus, Qt::ShiftModifier | Qt::ControlModifier, '+', 21 },
        // A Swedish layout: Shift+7 gives "/", Shift+6 "&" (the US Shift+7), Shift+0 "=".
        { "SHIFT+7", Qt::Key_Slash, Qt::ShiftModifier, '/', 16 },
        { "SHIFT+6", Qt::Key_Ampersand, Qt::ShiftModifier, '&', 15 },
        { "SHIFT+0", Qt::Key_Equal, Qt::ShiftModifier, '=', 19 },
        { "SHIFT+2", Qt::Key_QuoteDbl, Qt::ShiftModifier, '"', 11 },
        // A German layout: Shift+3 gives "§", Shift+8 "(" (the US Shift+9).
        { "SHIFT+3", Qt::Key_section, Qt::ShiftModifier, 0xa7, 12 },
        { "SHIFT+8", Qt::Key_ParenLeft, Qt::ShiftModifier, '(', 17 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shortcut);
        programSettings().computerSetting.commandShortcut[1] = QString::fromLatin1(c.shortcut);
        // The bar is not reset between rows. Ten rows of 5 reach 50, well under the maximum of
        // 100, where the value would stop growing.
        const int before = bar->value();
        // QKeyEvent takes the scan code before the native key, the reverse of the field order in
        // Case.
        QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.scanCode, c.nativeKey, 0);
        // Called through QObject, where eventFilter is public, with the form's window as the
        // watched object.
        EXPECT_TRUE(static_cast<QObject&>(keys).eventFilter(form.windowHandle(), &event));
        EXPECT_EQ(bar->value(), before + 5);
    }
    // On the Swedish layout Shift+6 is no Shift+7.
    programSettings().computerSetting.commandShortcut[1] = QStringLiteral("SHIFT+7");
    const int before = bar->value();
    // Scan code 15 less 9 is 6. Going by the "&" alone would give 7, as on a US keyboard, and
    // wrongly scroll the bar.
    QKeyEvent six(QEvent::KeyPress, Qt::Key_Ampersand, Qt::ShiftModifier, 15, '&', 0);
    static_cast<QObject&>(keys).eventFilter(form.windowHandle(), &six);
    EXPECT_EQ(bar->value(), before);
}

TEST_F(Dispatch, KeyHandlingBeforeStartAndTheLayoutReset)
{
    MainFormKeys& keys = install_main_form_keys(form);
    int resets = 0;
    // Counting in place of the real reset shows exactly which presses ask for one.
    keys.resetWindowLayout = [&] { ++resets; };

    // A lone Ctrl does nothing at all.
    mainFormState.mouseMoveIgnore = false;
    EXPECT_FALSE(keys.formKeyDownPress(KeyCodes::kControl, true, false, false));
    EXPECT_FALSE(mainFormState.mouseMoveIgnore);
    // Before start-up has finished the pause starts but nothing is looked up.
    EXPECT_TRUE(keys.formKeyDownPress('R', true, true, false));
    EXPECT_TRUE(mainFormState.mouseMoveIgnore);
    EXPECT_EQ(resets, 0);

    form.quelt_program_started = true;
    EXPECT_FALSE(keys.formKeyDownPress('R', true, true, false)); // reset, key not consumed
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(keys.formKeyDownPress(KeyCodes::fromQtKey(Qt::Key_F3), true, true, false)); // Ctrl+Alt+F3 too
    EXPECT_EQ(resets, 2);
    // Without Alt the count stays at 2, so both modifiers are needed for a reset.
    EXPECT_FALSE(keys.formKeyDownPress(KeyCodes::fromQtKey(Qt::Key_F3), true, false, false)); // Ctrl+F3 not
    EXPECT_EQ(resets, 2);
}

// Tab and Shift+Tab without a shortcut move the keyboard nowhere in the main window: the
// user who pressed them while on the log's check boxes stays there, and Space toggles nothing.
TEST_F(Dispatch, TabMovesNoFocusBetweenTheMainWindowsControls)
{
    install_main_form_keys(form);
    form.quelt_program_started = true;
    form.resize(1000, 700);
    form.show();
    form.activateWindow();
    // Without an active window the keys might reach nothing and the focus checks would pass for
    // the wrong reason, so the test stops here instead.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto* errors = form.controlAs<QCheckBox>(QStringLiteral("visaLoggFel"));
    ASSERT_TRUE(errors->isVisible());
    errors->setFocus();
    ASSERT_EQ(form.focusWidget(), errors);
    for (const Qt::Key key : { Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space }) {
        // The key goes to the window and not straight to the check box, so it takes the route on
        // which the key handler can catch it.
        QTest::keyClick(form.windowHandle(), key);
        EXPECT_EQ(form.focusWidget(), errors) << "key " << int(key);
    }
    // Space normally toggles a focused check box. The test counts on this one starting out
    // checked, so a key that slipped through would clear it.
    EXPECT_TRUE(errors->isChecked());
    form.hide();
}

TEST_F(Dispatch, MenusShowTheShortcutsOfTheirEntries)
{
    programSettings().computerSetting.commandAntal = 140;
    programSettings().computerSetting.commandID[12] = 1063; // insert macro
    programSettings().computerSetting.commandShortcut[12] = QStringLiteral("CTRL+M");
    programSettings().computerSetting.commandID[140] = 2021; // past entry 139: key handler only
    programSettings().computerSetting.commandShortcut[140] = QStringLiteral("CTRL+P");
    apply_shortcuts_to_menus(form);
    const auto shortcut
        = [&](const char* n) { return form.controlAs<QAction>(QString::fromLatin1(n))->shortcut(); };
    // One entry serves every item that offers its command: 1063 stands behind both of these.
    EXPECT_EQ(shortcut("menuBar_Makro"), QKeySequence(QStringLiteral("Ctrl+M")));
    EXPECT_EQ(shortcut("menuBar_Makro2"), QKeySequence(QStringLiteral("Ctrl+M")));
    // Entry 140 lies within commandAntal, so it is the menu limit, not the table's length, that
    // leaves this item without a shortcut.
    EXPECT_TRUE(shortcut("menuBar_editPages").isEmpty());
}
