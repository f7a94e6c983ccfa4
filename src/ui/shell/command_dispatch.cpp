// The command table: for each command number the control whose state guards it and the
// operation it runs, and the dispatcher over it.
#include "ui/shell/command_dispatch.h"

#include "analysis/check_commands.h"
#include "editor/buffer_commands.h"
#include "editor/click_dispatch.h"
#include "editor/click_state_machine.h"
#include "editor/editor_commands.h"
#include "editor/object_popups.h"
#include "editor/symbol_editor_points.h"
#include "editor/undo_steps.h"
#include "layout/dimension_commands.h"
#include "lists/lista_generate.h"
#include "model/progress_service.h"
#include "model/project_document.h"
#include "model/project_settings.h"
#include "session/recent_files.h"
#include "session/version_check.h"
#include "ui/analysis/logg_form.h"
#include "ui/dialogs/search_commands.h"
#include "ui/library/library_commands.h"
#include "ui/library/search_symbib_form.h"
#include "ui/pages/page_commands.h"
#include "ui/shell/comp_setting_form.h"
#include "ui/shell/macro_file_command.h"
#include "ui/shell/main_window.h"
#include "ui/shell/menu_commands.h"
#include "ui/shell/project_commands.h"
#include "ui/shell/project_restore_form.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <utility>

namespace
{

// Maps command numbers to operations through one static table, whose rows cover a range of numbers
// and name a guard. install_command_dispatch hooks command_execute into the main window; it
// refreshes the window's tools, checks the guard, runs the row and refreshes again. Guards read
// the state of the window's controls, so the table holds no state of its own. A recent-file
// command only leaves a path in pendingPath, which command_execute opens as its last step. The
// window is held weakly: once it is gone, the guards that need a control fail, while unguarded
// commands can still run.
QPointer<TMain_form>& dispatchForm()
{
    static QPointer<TMain_form> form;
    return form;
}

// DrawingMenus: the circuit-page or the layout-page menu is visible.
enum class Guard { Always, Visible, Enabled, VisibleAndEnabled, DrawingMenus };

// Covers the numbers first to last, both included, and run receives the command number itself, so
// one row can serve a whole range. The control must be set for Visible, Enabled and
// VisibleAndEnabled, because guardHolds dereferences it without a check. It stays empty for
// Always, which reads no control, and for DrawingMenus, which names its two menus itself.
struct CommandRow {
    int first;
    int last;
    Guard guard;
    std::optional<Control> control; // whose state the guard reads
    std::function<void(int n)> run;
};

// Moves by the bar's own single step, with 1 raising the value and -1 lowering it. The bar keeps
// the value within its range, so a step at either end has no effect. Without a window or such a
// bar the command does nothing.
void scrollBy(Control scrollBar, int direction)
{
    if (!dispatchForm())
        return;
    if (auto* bar = dispatchForm()->controlAs<QScrollBar>(scrollBar))
        bar->setValue(bar->value() + direction * bar->singleStep());
}

// The full path of recent entry `entry`: the hint of the floating file menu's panel
// recentFile<entry> where that menu exists, else the list the menus show.
QString recentFilePath(int entry)
{
    // Entries count from 1, while recentFileItem and the list count from 0, so entry 1 is item 0.
    // The panel's hint is taken first, even when it is empty. An entry beyond the list gives an
    // empty path, which command_execute treats as nothing to open.
    if (dispatchForm() && entry >= 1 && entry <= kRecentFileCount)
        if (auto* w = dispatchForm()->controlAs<QWidget>(recentFileItem(entry - 1)))
            return w->toolTip();
    const QList<RecentFile> shown = recent_files_to_show();
    return entry >= 1 && entry <= shown.size() ? shown.at(entry - 1).path() : QString();
}

// Carries a path from a recent-file row to the end of command_execute, because a row's run returns
// nothing. It is empty except between those two points.
QString& pendingPath()
{
    static QString path;
    return path;
}

// The table is built at the first call and stays unchanged for the run, so pointers to its rows
// remain valid. Rows need not be in numeric order, as 9 and 10 follow 13, but their ranges must
// not overlap: findRow takes the first match, and a later row for the same number would not be
// reached.
const QList<CommandRow>& commandTable()
{
    using G = Guard;
    // Wraps a void function without parameters so that it fits run and ignores the command number.
    // Operations that need an argument or the number get a lambda of their own.
    const auto op = [](void (*f)()) { return [f](int) { f(); }; };
    // Range rows turn the number into an argument by subtraction, so a row's first number and its
    // offset must change together. For example, 1072 to 1077 become user symbol 1 to 6, 1132 to
    // 1152 become 32 to 52, 1160 to 1163 become 1 to 4, 1207 to 1210 become 115 to 118, and 2034
    // to 2038 become 0 to 4. The guard belongs to the number and not to the operation:
    // openLastPage runs under 507 in any window state, but under 2011 only while menuBar_Page is
    // visible.
    static const QList<CommandRow> rows = {
        { 1, 1, G::Always, std::nullopt, op(project_new) },
        { 2, 2, G::Always, std::nullopt, op(projekt_formOpen) },
        { 3, 3, G::Always, std::nullopt, op(menu_sparaClick) },
        { 4, 4, G::Always, std::nullopt, op(menu_sparaSomClick) },
        { 5, 5, G::Visible, Control::menuBar_bibSettings, op(mnu_bibInst) },
        { 7, 7, G::Visible, Control::menuBar_importDB, op(importDB) },
        { 8, 8, G::Enabled, Control::menuBar_print_now, op(mnu_print_now) },
        { 11, 11, G::VisibleAndEnabled, Control::menuBar_openSymbol, op(symbib_open_symbol_command) },
        { 12, 12, G::VisibleAndEnabled, Control::menuBar_storeSymbol, op(symbib_store_symbol_command) },
        { 13, 13, G::Visible, Control::menuBar_newSymbol, [](int) { symbib_new_symbol_command(); } },
        { 9, 9, G::Always, std::nullopt, op(Datorinstllningar) },
        { 10, 10, G::Always, std::nullopt,
            [](int) {
                // An Always row also runs when the main window is gone, so the lambdas that use
                // the window test for it themselves.
                if (dispatchForm())
                    dispatchForm()->close();
            } },
        { 21, 21, G::Visible, Control::menuBar_projektSettings, op(projektSettings) },
        { 22, 22, G::Visible, Control::menuBar_projektCheck, op(kontrollera_projekt) },
        { 23, 23, G::VisibleAndEnabled, Control::menuBar_print_proj, [](int) { utskriftProjekt(1); } },
        { 24, 24, G::Visible, Control::menuBar_Arkivera, op(mnu_Arkivera) },
        { 25, 25, G::Visible, Control::menuBar_Restore, op(restore_projekt) },
        { 101, 114, G::Always, std::nullopt, [](int n) { pendingPath() = recentFilePath(n - 100); } },
        { 201, 201, G::Always, std::nullopt, op(project_new) },
        { 202, 202, G::Always, std::nullopt, op(menu_new_symBibClick) },
        { 301, 301, G::Visible, Control::menuBar_export, [](int) { utskriftProjekt(2); } },
        { 302, 302, G::Visible, Control::menuBar_export, [](int) { utskriftProjekt(3); } },
        // The keyboard cursor: one grid step (codes 0-3) or to the next grip point (10-13).
        { 501, 504, G::Always, std::nullopt,
            [](int n) {
                // The array gives the direction codes in the order of the command numbers: 501 is
                // 2, 502 is 0, 503 is 3 and 504 is 1.
                tangentBord_Move(std::array { 2, 0, 3, 1 }[n - 501]);
            } },
        { 505, 505, G::Always, std::nullopt, [](int) { Tavla_Click_Enter(true); } },
        { 506, 506, G::Always, std::nullopt, op(Tavla_Click_Dubbelklick) },
        { 507, 507, G::Always, std::nullopt, op(openLastPage) },
        { 508, 508, G::Always, std::nullopt, op(openNextPage) },
        { 511, 514, G::Always, std::nullopt,
            [](int n) {
                // These are the same directions as for 501 to 504 with 10 added, so 511 gives 12
                // where 501 gives 2. Both arrays must keep the same order.
                tangentBord_Move(std::array { 12, 10, 13, 11 }[n - 511]);
            } },
        { 515, 515, G::Always, std::nullopt, [](int) { scrollBy(Control::ScrollBarV, 1); } },
        { 516, 516, G::Always, std::nullopt, [](int) { scrollBy(Control::ScrollBarV, -1); } },
        { 517, 517, G::Always, std::nullopt, [](int) { scrollBy(Control::ScrollBarH, -1); } },
        { 518, 518, G::Always, std::nullopt, [](int) { scrollBy(Control::ScrollBarH, 1); } },
        { 551, 551, G::Always, std::nullopt,
            [](int) {
                if (dispatchForm())
                    dispatchForm()->tbW_setExtraWindowsVisible(1);
            } },
        { 552, 552, G::Always, std::nullopt,
            [](int) {
                if (dispatchForm())
                    dispatchForm()->loggForm_showWindow();
            } },
        { 1001, 1001, G::Enabled, Control::undo_panel, op(menu_undo) },
        { 1002, 1002, G::Enabled, Control::redo_panel, op(menu_redo) },
        { 1003, 1003, G::Enabled, Control::cut103_panel, op(Click_Cut) },
        { 1004, 1004, G::Enabled, Control::copy104_panel, [](int) { Click_Copy(false); } },
        { 1005, 1005, G::Enabled, Control::paste105_panel, [](int) { Click_paste_meny(false); } },
        { 1006, 1006, G::Enabled, Control::erase106_panel, op(Click_erase) },
        { 1007, 1007, G::Enabled, Control::move107_panel, op(Click_move) },
        { 1008, 1008, G::Enabled, Control::dupl108_panel, op(Click_duplicate) },
        { 1009, 1009, G::Always, std::nullopt, [](int) { edit_selection_in_turn(true); } },
        { 1010, 1010, G::Always, std::nullopt, [](int) { edit_selection_in_turn(false); } },
        { 1011, 1011, G::Always, std::nullopt, op(show_searchMode) },
        { 1012, 1012, G::Enabled, Control::SelectAll111_panel, op(markeraAllt) },
        { 1013, 1013, G::Always, std::nullopt, op(cancel_tool) },
        { 1020, 1020, G::Enabled, Control::zoom_e301_panel, op(zoom_e) },
        { 1021, 1021, G::Enabled, Control::zoom_w302_panel, op(zoom_w) },
        { 1022, 1022, G::Enabled, Control::zoom_in303_panel, op(zoom_in_step) },
        { 1023, 1023, G::Enabled, Control::zoom_out304_panel, op(zoom_out_step) },
        { 1024, 1024, G::Enabled, Control::zoom_last305_panel, op(zoom_last) },
        // Copy and paste that also use the system clipboard; the copy follows the copy button.
        { 1034, 1034, G::Enabled, Control::copy104_panel, [](int) { Click_Copy(true); } },
        { 1035, 1035, G::Enabled, Control::pasteSpecial_panel, [](int) { Click_paste_meny(true); } },
        { 1050, 1050, G::Enabled, Control::rect151_panel, [](int) { menu_newGraphics(1); } },
        { 1051, 1051, G::Enabled, Control::line152_panel, [](int) { menu_newGraphics(2); } },
        { 1052, 1052, G::Enabled, Control::pil157_panel, [](int) { menu_newGraphics(7); } },
        { 1053, 1053, G::Enabled, Control::cr154_panel, [](int) { menu_newGraphics(5); } },
        { 1054, 1054, G::Enabled, Control::c2d155_panel, [](int) { menu_newGraphics(8); } },
        { 1055, 1055, G::Enabled, Control::ellips156_panel, [](int) { menu_newGraphics(3); } },
        { 1056, 1056, G::Enabled, Control::text159_panel, op(menu_newText) },
        { 1057, 1057, G::Enabled, Control::bitmap158_panel, [](int) { menu_newGraphics(11); } },
        { 1058, 1058, G::Visible, Control::mSetting160_panel, op(menu_newDimension) },
        { 1059, 1059, G::Enabled, Control::arc_panel, [](int) { menu_newGraphics(18); } },
        { 1060, 1060, G::Visible, Control::menuBar_Kretsschema, op(menu_InfogaSymbol) },
        { 1061, 1061, G::Visible, Control::menuBar_Kretsschema, op(insert_Symbolkomp) },
        { 1062, 1062, G::Visible, Control::menuBar_Kretsschema, [](int) { menu_newGraphics(10); } },
        { 1063, 1063, G::DrawingMenus, std::nullopt, op(insert_makro) },
        { 1064, 1064, G::Visible, Control::menuBar_Kretsschema, [](int) { menu_newGraphics(53); } },
        { 1065, 1065, G::DrawingMenus, std::nullopt, op(insert_revision) },
        { 1066, 1066, G::Visible, Control::menuBar_Kretsschema, op(insert_wirename) },
        { 1067, 1067, G::Visible, Control::menuBar_Kretsschema, op(insert_wireSpec) },
        { 1068, 1068, G::Visible, Control::menuBar_Kretsschema, op(insert_cable) },
        { 1069, 1069, G::Visible, Control::menuBar_Kretsschema, op(insert_terminal) },
        { 1070, 1070, G::Visible, Control::menuBar_Kretsschema, op(insert_BBconnection) },
        { 1071, 1071, G::Visible, Control::menuBar_Kretsschema, op(insert_crossRef) },
        { 1072, 1077, G::Visible, Control::menuBar_Kretsschema,
            [](int n) { infoga_user_symbolBibID(doc().projectSetting.user_symbol_bibID[n - 1071]); } },
        { 1131, 1131, G::Visible, Control::menuBar_Kretsschema, op(connection_graphic_dialog) },
        { 1132, 1152, G::Always, std::nullopt, [](int n) { set_connection_tool(n - 1100); } },
        { 1160, 1163, G::Enabled, Control::menuBar_Layout, [](int n) { insert_layout_object(n - 1159); } },
        { 1164, 1164, G::Enabled, Control::menuBar_Layout, op(infoga_gravyrKretsschema) },
        { 1165, 1165, G::Enabled, Control::menuBar_Layout, op(infoga_gravyrDatabas) },
        { 1166, 1166, G::Enabled, Control::menuBar_Layout, op(infoga_skena) },
        { 1167, 1167, G::Enabled, Control::menuBar_Layout, op(infoga_kabelkanal) },
        { 1200, 1200, G::Enabled, Control::menuBar_conn, op(connClick) },
        { 1201, 1201, G::Enabled, Control::menuBar_infogaSpegel,
            [](int) { textProp_insert_symbolText(110); } },
        { 1202, 1202, G::Enabled, Control::menuBar_spegelAnslutning,
            [](int) { textProp_insert_symbolText(112); } },
        { 1203, 1203, G::Enabled, Control::menuBar_kompLista, [](int) { menu_newGraphics(128); } },
        { 1204, 1204, G::Enabled, Control::menuBar_DIP, [](int) { textProp_insert_symbolText(108); } },
        { 1205, 1205, G::Enabled, Control::menuBar_IOansl, [](int) { menu_newGraphics(90); } },
        { 1206, 1206, G::Enabled, Control::menuBar_ioPunkt, [](int) { textProp_insert_symbolText(114); } },
        { 1207, 1210, G::Enabled, Control::menuBar_IOansl,
            [](int n) { textProp_insert_symbolText(n - 1092); } },
        { 2001, 2001, G::Always, std::nullopt, op(mnu_CompClick) },
        { 2002, 2002, G::Enabled, Control::IOtabell115_panel, op(mnu_IOtabell) },
        { 2003, 2003, G::Enabled, Control::skapaMakro112_panel, op(mnu_skapaMakro) },
        { 2004, 2004, G::Enabled, Control::instlocFunc120_panel, op(instlocFunc120Click) },
        { 2005, 2005, G::Enabled, Control::origoSet113_panel, op(mnu_origoSet) },
        { 2006, 2006, G::Enabled, Control::reset_origo114_panel, op(mnu_origoReset) },
        { 2007, 2007, G::Visible, Control::menuBar_Page, op(mnu_newKrets) },
        { 2008, 2008, G::Visible, Control::menuBar_Page, op(mnu_newLayout) },
        { 2009, 2009, G::Visible, Control::menuBar_Page, op(sb_openSida) },
        { 2010, 2010, G::Visible, Control::menuBar_Page, op(sb_EgenskaperSida) },
        { 2011, 2011, G::Visible, Control::menuBar_Page, op(openLastPage) },
        { 2012, 2012, G::Visible, Control::menuBar_Page, op(openNextPage) },
        { 2013, 2013, G::Visible, Control::menuBar_Page, op(openlastOpenedPage) },
        { 2014, 2014, G::Visible, Control::menuBar_Page, [](int) { copy_erase_pages(0); } },
        { 2015, 2015, G::Visible, Control::menuBar_Page, [](int) { copy_erase_pages(1); } },
        { 2016, 2016, G::Visible, Control::menuBar_Page, [](int) { Click_paste_meny(false); } },
        { 2017, 2017, G::Visible, Control::menuBar_Page, [](int) { copy_erase_pages(2); } },
        { 2018, 2018, G::Visible, Control::menuBar_Page, [](int) { generate_lista_pages_command(true); } },
        { 2019, 2019, G::Visible, Control::menuBar_Page, [](int) { generate_lista_pages_command(false); } },
        { 2020, 2020, G::Visible, Control::importKomponenter_panel, op(importeraKOmponenter) },
        { 2021, 2021, G::Always, std::nullopt, [](int) { editPages_dialog(false); } },
        { 2022, 2022, G::Always, std::nullopt, [](int) { editPages_dialog(true); } },
        { 2025, 2025, G::Always, std::nullopt, op(translation_edit_project) },
        { 2026, 2026, G::Always, std::nullopt, op(translation_edit_symbib) },
        // The library tree's popups: new, edit and copy on the selected node, and paste.
        { 2030, 2030, G::Always, std::nullopt, op(symbib_tree_new_command) },
        { 2031, 2031, G::Always, std::nullopt, op(symbib_tree_edit_command) },
        { 2032, 2032, G::Always, std::nullopt, op(symbib_tree_copy_command) },
        { 2033, 2033, G::Always, std::nullopt, [](int) { symbib_object_paste_command(); } },
        // A layout symbol's variants: new, paste, copy, remove and edit its text.
        { 2034, 2038, G::Always, std::nullopt, [](int tag) { symbib_tree_variant_command(tag - 2034); } },
        { 3001, 3001, G::Always, std::nullopt, [](int) { show_help_context(10); } },
        { 3002, 3002, G::Always, std::nullopt, op(open_getting_started) },
        { 3003, 3003, G::Always, std::nullopt, op(openWebpage) },
        { 3004, 3004, G::Always, std::nullopt, op(checkQueltVersion) },
        { 3006, 3006, G::Always, std::nullopt, op(show_about) },
        { 10631, 10631, G::DrawingMenus, std::nullopt, op(insert_makro) },
        { 10651, 10651, G::DrawingMenus, std::nullopt, op(insert_revision) },
        { 20011, 20011, G::Always, std::nullopt, op(mnu_CompClick) },
    };
    return rows;
}

// Scans the rows in table order and returns a pointer into the static table. A number in a gap
// between the ranges, such as 6 or 3005, gives null, which callers must test before use.
const CommandRow* findRow(int n)
{
    for (const CommandRow& row : commandTable())
        if (n >= row.first && n <= row.last)
            return &row;
    return nullptr;
}

// Judges only the row's own condition; whether a job is running is tested in command_guard_holds.
bool guardHolds(const CommandRow& row)
{
    // Always is answered before the window is looked at, so these commands hold without one. The
    // other guards fail when there is no window to ask.
    if (row.guard == Guard::Always)
        return true;
    const TMain_form* form = dispatchForm();
    if (!form)
        return false;
    switch (row.guard) {
    case Guard::Visible:
        return form->controlVisible(*row.control);
    case Guard::Enabled:
        return form->controlEnabled(*row.control);
    case Guard::VisibleAndEnabled:
        // A control can be visible but disabled, or enabled while hidden from view, so both states
        // are asked.
        return form->controlVisible(*row.control) && form->controlEnabled(*row.control);
    case Guard::DrawingMenus:
        // One visible menu is enough, so command 1063 works on circuit pages and on layout pages.
        // The row's control is empty here and must not be read.
        return form->controlVisible(Control::menuBar_Kretsschema)
            || form->controlVisible(Control::menuBar_Layout);
    // Already answered above; the case only keeps the switch complete over the enum.
    case Guard::Always:
        break;
    }
    return true;
}

} // namespace

// Stores a pointer without taking ownership, and a second call makes the new window the one that
// commands act on. The handler captures nothing, so it looks the window up again at each command
// and cannot hold on to a destroyed one.
void install_command_dispatch(TMain_form& form)
{
    dispatchForm() = &form;
    form.commandHandler = [](int command) { command_execute(command); };
}

// Reads the progress service's flag and keeps no copy, so commands open up again as soon as the
// service resets it.
bool command_busy()
{
    // Set from the first job's start until the outermost job removes the window.
    return utskriftProgress().disable_done;
}

bool command_guard_holds(int commandID)
{
    // The tests run in this order because guardHolds needs a row. The busy test applies to Always
    // rows too, so while a job runs even command 10, which closes the window, is refused.
    const CommandRow* row = findRow(commandID);
    return row && !command_busy() && guardHolds(*row);
}

// Tells only whether the table knows the number, whatever the window's state: 1001 is handled even
// while undo_panel is disabled and command_guard_holds says no.
bool command_is_handled(int commandID)
{
    return findRow(commandID) != nullptr;
}

QList<int> command_numbers_handled()
{
    QList<int> numbers;
    // Each range is written out number by number, so the row 501 to 504 adds four entries.
    for (const CommandRow& row : commandTable())
        for (int n = row.first; n <= row.last; ++n)
            numbers.append(n);
    // Sorting is needed because the table is not in numeric order. No number appears twice as long
    // as the ranges do not overlap.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Runs a command from start to end; an unknown, guarded or busy command ends quietly, with no
// message or result for the caller. The first refresh must stay ahead of the guard check, so that
// an Enabled guard reads the tools' state as it is now and not as the last refresh left it. For
// command 102 the row stores the path of recent entry 2, the tools are refreshed, and only then is
// that project opened.
void command_execute(int commandID)
{
    // A command closes the window layout popup, as it closes any popup.
    if (dispatchForm()) {
        dispatchForm()->windowMenu_hide();
        // The edit tools are judged by what is selected now, whatever selected it.
        dispatchForm()->refresh_selection_tools();
    }
    // Only a path set by this command may be opened at the end, so anything left in the slot is
    // dropped first.
    pendingPath().clear();
    if (!command_guard_holds(commandID))
        return;
    // The row exists here, because command_guard_holds is false for an unknown number. It gets the
    // full command number and subtracts its own offset.
    findRow(commandID)->run(commandID);
    // The window is tested again because the command itself may have closed and destroyed it; the
    // weak pointer is then null.
    if (dispatchForm())
        dispatchForm()->refresh_selection_tools();
    // The recent-file commands only name a path; it is opened after the selection.
    const QString path = std::exchange(pendingPath(), QString());
    // The path is now a local copy and the shared slot is empty, so a command that runs while the
    // project opens cannot change it or open it again. An empty path means another kind of command
    // or a recent entry with no file.
    if (!path.isEmpty())
        projekt_openRecent(path);
}
