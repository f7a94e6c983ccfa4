// The main window's popup menus: names, tags and nesting.
#include "ui/shell/main_form_popups.h"

#include "editor/buffer_commands.h"
#include "editor/object_popups.h"
#include "editor/object_variants.h"
#include "editor/text_properties.h"
#include "formats/library/symbib_layout_symbols.h"
#include "formats/library/symbib_symbol_copy.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "render/library_tree.h"
#include "render/navigation_marker.h"
#include "ui/layout/dimension_popup.h"
#include "ui/library/library_commands.h"
#include "ui/library/library_symbol_commands.h"
#include "ui/pages/project_tree_view.h"
#include "ui/shell/main_window.h"
#include "ui/shell/main_window_texts.h"

#include <QMenu>
#include <algorithm>

namespace
{

// Builds the main window's popup menus from one static table and keeps menus and items in two
// hashes by name, through which the other methods find them. The constructor walks the table,
// creates the actions and connects clicks to command numbers or handler functions; a set records
// handler connections for the two check methods. Before a menu opens, prepare asks the editor or
// library code for the current state and shows, enables or renames items to match. The first call
// of main_form_popups creates the object and then applies the texts, since items are built without
// captions.
struct PopupItemDef {
    const char* name;
    int tag; // a command number, a page type (platsPopup), or 0
    const char* submenuOf = nullptr; // the submenu item that holds this item
};

// One popup menu with its items in display order. The order also matters for building: an item
// that opens a submenu must stand before the items naming it in submenuOf, because the constructor
// looks the holder up among the menus made so far.
struct PopupDef {
    const char* name;
    QList<PopupItemDef> items;
    // When false, the tags are still stored on the items, but the constructor connects no click to
    // panelButtonClick and sets no command property.
    bool tagsAreCommands = true;
};

// Makes untagged items for the numbers first to last, both included: prefix navigera1_ with 1 and
// 40 gives navigera1_1 to navigera1_40.
QList<PopupItemDef> numbered(const char* prefix, int first, int last, const char* submenuOf)
{
    // Item names are kept alive for the whole process in this table's strings.
    static QList<QByteArray> names;
    QList<PopupItemDef> items;
    for (int i = first; i <= last; ++i) {
        // PopupItemDef holds only a pointer, so the built name needs an owner that outlives the
        // table. Growing the list moves the QByteArray objects but not their character buffers, so
        // pointers taken earlier stay valid.
        names.append(QByteArray(prefix) + QByteArray::number(i));
        items.append({ names.constLast().constData(), 0, submenuOf });
    }
    return items;
}

const QList<PopupDef>& popupDefs()
{
    // Built once, at the first call. The lambda lets the generated items be added while the list
    // can still change, before it becomes const.
    static const QList<PopupDef> defs = [] {
        QList<PopupDef> d = {
            { "editStaticText",
                { { "pop2_1", 0 }, { "pop2_2", 0 }, { "pop2_3", 1005 }, { "pop2_4", 0 }, { "pop2_5", 0 },
                    { "pop2_6", 0 }, { "pop2_7", 0 } } },
            { "editStaticGfx",
                { { "pop1_1", 0 }, { "pop1_2", 0 }, { "pop1_3", 1005 }, { "pop1_4", 0 }, { "pop1_5", 0 },
                    { "pop1_6", 0 }, { "gfx145A", 0 }, { "gfx145B", 0 }, { "gfx200", 0 },
                    { "gfxEgenskaper", 0 } } },
            { "editSymbolPopup",
                { { "pop3_1", 0 }, { "pop3_2", 0 }, { "pop3_3", 1005 }, { "pop3_4", 0 }, { "pop3_5", 0 },
                    { "pop3_6", 0 }, { "sym_Rot", 0 }, { "sym_Grund", 0, "sym_Rot" },
                    { "sym_p90", 0, "sym_Rot" }, { "sym_p180", 0, "sym_Rot" }, { "sym_p270", 0, "sym_Rot" },
                    { "sym_C5", 0, "sym_Rot" }, { "sym_C6", 0, "sym_Rot" }, { "sym_C7", 0, "sym_Rot" },
                    { "sym_C8", 0, "sym_Rot" }, { "pop3_10", 0 }, { "pop3_11", 0 }, { "pop3_7", 0 },
                    { "pop3_8", 0 } } },
            { "editWirePopup",
                { { "pop4_1", 0 }, { "pop4_2", 0 }, { "pop4_3", 1005 }, { "pop4_4", 0 }, { "pop4_5", 0 },
                    { "pop4_6", 0 }, { "pop4_7", 0 } } },
            { "popupInget",
                { { "pop7_1", 1003 }, { "pop7_2", 1004 }, { "pop7_3", 1005 }, { "pop7_4", 1006 },
                    { "pop7_5", 1007 }, { "pop7_6", 1008 }, { "pop7_7", 1009 } } },
            { "mattsattningPopup",
                { { "pop5_1", 0 }, { "pop5_2", 0 }, { "pop5_3", 1005 }, { "pop5_4", 0 }, { "pop5_5", 0 },
                    { "pop5_6", 0 }, { "pop5_7", 0 }, { "pop5_8", 0 }, { "pop5_9", 0 }, { "pop5_10", 0 } } },
            { "layout_Popup",
                { { "pop6_1", 0 }, { "pop6_2", 0 }, { "pop6_3", 1005 }, { "pop6_4", 0 }, { "pop6_5", 0 },
                    { "pop6_6", 0 }, { "pop6_7", 0 }, { "N43", 0 }, { "pop6_8", 0 } } },
            { "platsPopup", {}, false },
            { "pagePopup",
                { { "pop8_1", 0 }, { "pop8_2", 0 }, { "pop8_3", 0 }, { "pop8_4", 1005 }, { "pop8_5", 0 },
                    { "pop8_10", 0 }, { "pop8_11", 1035 }, { "pop8_8", 2022 }, { "pop8_9", 2021 },
                    { "pop8_6", 0 }, { "pop8_7", 0 } } },
            { "listaPopup",
                { { "pop9_1", 0 }, { "pop9_2", 0 }, { "pop9_3", 1005 }, { "pop9_4", 0 }, { "pop9_10", 0 },
                    { "pop9_8", 2022 }, { "pop9_9", 2021 }, { "pop9_5", 0 }, { "pop9_6", 0 },
                    { "popExcel", 0 }, { "popXlsx", 0 }, { "pop9_7", 0 } } },
            { "editBMP",
                { { "BMP_cut", 0 }, { "BMP_copy", 0 }, { "BMP_paste", 1005 }, { "BMP_erase", 0 },
                    { "BMP_move", 0 }, { "BMP_duplicate", 0 }, { "BMP_properties", 0 } } },
            { "symbib_symbolPopup", { { "pop_2_copy", 0 }, { "pop_2_prop", 0 } } },
            { "popMenu_symbib3", { { "pop_symbib3_1", 0 }, { "pop_symbib3_2", 0 } } },
            { "foretagPop2", { { "foretagPop2_K", 2032 }, { "foretagPop2_E", 2031 } } },
            { "kompPop2", { { "kPop2_K", 2032 }, { "kPop2_E", 2031 } } },
            { "valutaPop2", { { "valPop2_K", 2032 }, { "valPop2_E", 2031 } } },
            { "groupPop2", { { "groupPop2_K", 2032 }, { "groupPop2_E", 2031 } } },
            { "foretagPop3", { { "foretagPop3_A", 0 }, { "foretagPop3_E", 2031 } } },
            { "layoutSymPop3",
                { { "layoutSymPop3_O", 0 }, { "layoutSymPop3_K", 2036 }, { "layoutSymPop3_R", 2037 },
                    { "layoutSymPop3_E", 2038 } } },
            { "layoutSymPop2",
                { { "layoutSymPop2_L", 2034 }, { "layoutSymPop2_K", 2032 }, { "layoutSymPop2_KU", 2035 },
                    { "layoutSymPop2_E", 2031 } } },
            { "skenaPop", { { "skenaPop_k", 2032 }, { "skenaPop_E", 2031 } } },
            { "kanalPop", { { "kanalPop_K", 2032 }, { "kanalPop_E", 2031 } } },
            { "gravyrPop", { { "gravyrPop_k", 2032 }, { "gravyrPop_E", 2031 } } },
            { "kabelPop", { { "kabelPop_K", 2032 }, { "kabelPop_E", 2031 } } },
            { "foretagPop4", { { "fPop4_1", 0 }, { "fPop4_2", 2031 } } },
            { "enhetPop", { { "enhetPop_k", 2032 }, { "enhetPop_e", 2031 } } },
            { "foretagPop5", { { "fPop5_1", 0 }, { "fPop5_2", 2031 } } },
            { "wirePop", { { "wirePop_K", 2032 }, { "wirePop_E", 2031 } } },
            { "bitmapPop", { { "bitmapPop_K", 2032 }, { "bitmapPop_E", 2031 } } },
            { "pFormatPop", { { "pFormatPop_k", 2032 }, { "pFormatPop_E", 2031 } } },
            { "ritHnew_Pop", { { "ritHnew_Pop_k", 2032 }, { "ritHnew_Pop_e", 2031 } } },
            // The library tree's group nodes: a new object of the group's kind, and paste.
            { "symbibPop", { { "symbibPop_add", 2030 }, { "symbibPop_paste", 2033 } } },
        };
        // The symbol menu's navigation submenu holds 40 items that the symbol's jumps fill.
        for (PopupDef& p : d) {
            if (QLatin1String(p.name) == QLatin1String("editSymbolPopup")) {
                // The 40 items name pop3_8 as their holder, which already stands earlier in the
                // list. pop3_9 is appended after them without a holder, so it lands in the symbol
                // menu itself, right below that submenu.
                p.items.append(numbered("navigera1_", 1, 40, "pop3_8"));
                p.items.append({ "pop3_9", 0 });
            }
            // The page types a new page can have; the tags are page types, not commands.
            if (QLatin1String(p.name) == QLatin1String("platsPopup")) {
                static const char* const types[] = { "pop_mnu_1", "pop_mnu_2", "pop_mnu_3", "pop_mnu_10",
                    "pop_mnu_11", "pop_mnu_12", "pop_mnu_13", "pop_mnu_14", "pop_mnu_15", "pop_mnu_16",
                    "pop_mnu_17", "pop_mnu_18", "pop_mnu_19", "pop_mnu_70", "pop_mnu_71", "pop_mnu_72",
                    "pop_mnu_73", "pop_mnu_74", "pop_mnu_75" };
                // The new-page items stand in the submenu Infoga1.
                p.items.append({ "Infoga1", 0 });
                // The tag is read from the name after its first eight characters, pop_mnu_, so
                // pop_mnu_3 gets 3 and pop_mnu_10 gets 10. A name added to the list needs the same
                // prefix.
                for (const char* t : types)
                    p.items.append({ t, QByteArray(t + 8).toInt(), "Infoga1" });
                p.items.append({ "N606", 0 });
            }
        }
        return d;
    }();
    return defs;
}

// Items that hold a submenu of their own.
bool isSubmenu(const QString& name)
{
    // The constructor creates these names with addMenu and registers them in m_menus. A new
    // submenu must be listed here as well as in the table, or the items naming it find no holder.
    return name == QLatin1String("sym_Rot") || name == QLatin1String("pop3_8")
        || name == QLatin1String("Infoga1");
}

// The separator lines of the menus; each shows and hides with the item it belongs to.
bool isSeparator(const QString& name)
{
    // Separators keep a name and an entry in m_items like other items, which is how prepare can
    // show gfx145A together with gfx145B, and N43 together with pop6_7.
    return name == QLatin1String("gfx145A") || name == QLatin1String("N43");
}

} // namespace

namespace
{

// The constructor connects from this table and library_items_connected checks against it, so a new
// row is covered by both. The items have tag 0 in the menu table; with a command number as well,
// one click would run both the command and the handler.
const std::pair<const char*, void (*)()> kLibraryItemHandlers[]
    = { { "pop_2_copy", pop_2_copyClick }, { "pop_2_prop", pop_2_propClick },
          { "pop_symbib3_1", pop_symbib3_1Click }, { "pop_symbib3_2", pop_symbib3_2Click },
          { "foretagPop3_A", foretagPop3_AClick }, { "fPop4_1", fPop4_1Click }, { "fPop5_1", fPop5_1Click },
          { "layoutSymPop3_O", symbib_tree_open_selected } };

} // namespace

// Works in two passes: the whole table first becomes menus and actions, then handlers are attached
// by looking items up by name. The form is the parent of this object and of the top-level menus,
// so the hashes own nothing.
MainFormPopups::MainFormPopups(TMain_form& form)
    : QObject(&form)
{
    for (const PopupDef& def : popupDefs()) {
        auto* menu = new QMenu(&form);
        menu->setObjectName(QString::fromLatin1(def.name));
        m_menus.insert(menu->objectName(), menu);
        for (const PopupItemDef& d : def.items) {
            const QString name = QString::fromLatin1(d.name);
            // sym_Grund, for example, goes into the menu registered when sym_Rot was built a round
            // earlier, while an item without submenuOf goes straight into the popup.
            QMenu* holder = d.submenuOf ? m_menus.value(QString::fromLatin1(d.submenuOf)) : menu;
            QAction* action = nullptr;
            if (isSubmenu(name)) {
                QMenu* sub = holder->addMenu(QString());
                sub->setObjectName(name);
                m_menus.insert(name, sub);
                // Through its menu action a submenu can be named, tagged and disabled like an
                // ordinary item; prepare disables sym_Rot this way.
                action = sub->menuAction();
            } else if (isSeparator(name)) {
                action = holder->addSeparator();
            } else {
                action = holder->addAction(QString());
            }
            action->setObjectName(name);
            action->setProperty("tag", d.tag);
            // One hash serves all the menus, so item names must be unique across the whole table.
            // A repeated name would replace the earlier action, and lookups would reach only the
            // later one.
            m_items.insert(name, action);
            // An item whose tag is a command number runs it; the property names it for checks.
            if (def.tagsAreCommands && d.tag > 0)
                action->setProperty("command", d.tag);
            // A click on pop8_4, tag 1005, calls panelButtonClick(1005). The form is the context
            // object, so the connection ends with it and the captured reference is not used
            // afterwards. The page types in platsPopup are above 0 too, and only tagsAreCommands
            // keeps them from running as commands.
            if (def.tagsAreCommands && d.tag > 0)
                connect(
                    action, &QAction::triggered, &form, [&form, tag = d.tag] { form.panelButtonClick(tag); });
        }
    }
    // Item n of the navigation submenu jumps to entry n of the jump list.
    for (int n = 1; n <= kNavigationEntries; ++n) {
        if (QAction* item = m_items.value(QStringLiteral("navigera1_%1").arg(n))) {
            connect(item, &QAction::triggered, &form, [n] { jump_to_navigation_entry(n); });
            m_connected.insert(item->objectName());
        }
    }
    // Cut, copy, erase, move and duplicate of the object menus act on the object the menu was
    // opened on; the menus' paste items and the empty-place menu are the page's commands.
    const std::pair<const char*, SelectionScope> objectMenus[] = { { "pop1_", SelectionScope::Graphic },
        { "pop2_", SelectionScope::Text }, { "pop3_", SelectionScope::Graphic },
        { "pop4_", SelectionScope::Graphic }, { "pop5_", SelectionScope::Graphic },
        { "pop6_", SelectionScope::Graphic }, { "BMP_", SelectionScope::Picture } };
    // The numbers are the name suffixes that the pop1_ to pop6_ menus share. Number 3 is left out
    // because it is the paste item, which already runs command 1005 through its tag.
    const std::pair<int, ObjectCommand> objectItems[] = { { 1, ObjectCommand::Cut }, { 2, ObjectCommand::Copy },
        { 4, ObjectCommand::Erase }, { 5, ObjectCommand::Move }, { 6, ObjectCommand::Duplicate } };
    // Indexed by the numbers in objectItems, so 0 and 3 are unused and empty. Number 4 gives
    // BMP_erase here, where the pop1_ menu has pop1_4.
    const char* const pictureItems[] = { "", "cut", "copy", "", "erase", "move", "duplicate" };
    for (const auto& [prefix, scope] : objectMenus) {
        for (const auto& [n, command] : objectItems) {
            const QString name = QLatin1String(prefix) == QLatin1String("BMP_")
                ? QStringLiteral("BMP_") + QLatin1String(pictureItems[n])
                : QLatin1String(prefix) + QString::number(n);
            if (QAction* item = m_items.value(name)) {
                // The scope follows the menu, not the command: pop2_2 copies with
                // SelectionScope::Text, pop1_2 with SelectionScope::Graphic.
                connect(item, &QAction::triggered, &form,
                    [command, scope] { popup_object_command(command, scope); });
                m_connected.insert(name);
            }
        }
    }
    // The property items of the object menus.
    const std::pair<const char*, void (*)()> handlers[] = { { "pop2_7", Click_text_properties },
        { "gfxEgenskaper", gfxEgenskaperClick }, { "gfx145B", gfx145BClick }, { "gfx200", gfx200Click },
        { "pop3_9", popup_Egenskaper }, { "pop4_7", popup_Egenskaper }, { "pop3_7", Click_byta_kabelNamn },
        { "pop3_10", pop3_10Click }, { "pop3_11", pop3_10Click }, { "pop6_7", pop6_7Click },
        { "pop6_8", Objekt_Egenskaper }, { "BMP_properties", click_BMP_properties } };
    for (const auto& [name, handler] : handlers) {
        if (QAction* item = m_items.value(QString::fromLatin1(name))) {
            connect(item, &QAction::triggered, &form, handler);
            m_connected.insert(item->objectName());
        }
    }
    // The items of the library tree's popups that take no command number.
    for (const auto& [name, handler] : kLibraryItemHandlers) {
        if (QAction* item = m_items.value(QString::fromLatin1(name))) {
            connect(item, &QAction::triggered, &form, handler);
            m_connected.insert(item->objectName());
        }
    }
    // prepare sets check marks on these two through applyState, and Qt draws a mark only on a
    // checkable action. A click also toggles such an action, but the next prepare sets the mark
    // from the object's state again.
    for (const char* name : { "gfx145B", "gfx200" })
        if (QAction* item = m_items.value(QString::fromLatin1(name)))
            item->setCheckable(true);
    // The turn items are refreshed when the submenu itself opens; prepare only enables or disables
    // the submenu as a whole.
    if (QMenu* turn = m_menus.value(QStringLiteral("sym_Rot")))
        connect(turn, &QMenu::aboutToShow, this, &MainFormPopups::prepare_turn_items);
    // The turn submenu of placed objects: the basic variant, +90, +180, +270 and C5 to C8.
    const char* const variants[]
        = { "sym_Grund", "sym_p90", "sym_p180", "sym_p270", "sym_C5", "sym_C6", "sym_C7", "sym_C8" };
    // Variants count from 1 and the array from 0: v = 2 takes sym_p90 at index 1 and calls
    // set_object_variant(2), and v = 5 takes sym_C5.
    for (int v = 1; v <= 8; ++v) {
        if (QAction* item = m_items.value(QString::fromLatin1(variants[v - 1]))) {
            connect(item, &QAction::triggered, &form, [v] { set_object_variant(v); });
            m_connected.insert(item->objectName());
        }
        if (QAction* item = m_items.value(QString::fromLatin1(variants[v - 1])))
            item->setCheckable(true);
    }
    // The project tree's items act on the node clicked; the dimension menu's own items run the
    // dimension commands.
    connect_project_tree_popup_items(*this);
    // The four names are recorded only when connect_dimension_popup returns true, so a false
    // result makes object_items_connected return false too.
    if (connect_dimension_popup(*this))
        for (const char* name : { "pop5_7", "pop5_8", "pop5_9", "pop5_10" })
            m_connected.insert(QString::fromLatin1(name));
}

namespace
{

// Must follow the order of the states sym_RotClick returns and of the variants list in the
// constructor: index 0 here is variant 1 there.
const char* const kTurnItems[]
    = { "sym_Grund", "sym_p90", "sym_p180", "sym_p270", "sym_C5", "sym_C6", "sym_C7", "sym_C8" };

// The text that the symbol menu's jump list shows when it has no place to go to.
constexpr int kNoJumpText = 1218;
// The command of the library tree's copy items.
constexpr int kLibraryCopyCommand = 2032;
constexpr int kLibraryEditCommand = 2031;

// Puts a computed state on an item and ignores a missing item. A captionText of 0 leaves the
// present caption alone, so a state without its own text does not wipe it.
void applyState(QAction* item, const PopupItemState& state)
{
    if (!item)
        return;
    item->setVisible(state.visible);
    item->setEnabled(state.enabled);
    item->setChecked(state.checked);
    if (state.captionText > 0)
        item->setText(lang_get_text(state.captionText, programSettings().languageIndex));
}

} // namespace

// Reads the names recorded during construction, not Qt's connections, so it is false when the
// constructor did not find one of the table's items.
bool MainFormPopups::library_items_connected() const
{
    return std::all_of(std::begin(kLibraryItemHandlers), std::end(kLibraryItemHandlers),
        [this](const auto& h) { return m_connected.contains(QString::fromLatin1(h.first)); });
}

bool MainFormPopups::object_items_connected() const
{
    // Paste items are absent because they run through their command tag and are not recorded in
    // m_connected. Of the jump items, only the first and the last are looked up.
    QStringList names = { QStringLiteral("pop2_7"), QStringLiteral("gfxEgenskaper"),
        QStringLiteral("gfx145B"), QStringLiteral("gfx200"), QStringLiteral("pop3_9"),
        QStringLiteral("pop4_7"), QStringLiteral("pop3_7"), QStringLiteral("pop3_10"),
        QStringLiteral("pop3_11"), QStringLiteral("pop6_7"), QStringLiteral("pop6_8"),
        QStringLiteral("BMP_properties"), QStringLiteral("navigera1_1"), QStringLiteral("navigera1_40") };
    for (const char* turn : kTurnItems)
        names.append(QString::fromLatin1(turn));
    // Six menus with five numbers each give 30 names, from pop1_1 to pop6_6.
    for (const char* menu : { "pop1_", "pop2_", "pop3_", "pop4_", "pop5_", "pop6_" })
        for (int n : { 1, 2, 4, 5, 6 })
            names.append(QLatin1String(menu) + QString::number(n));
    for (const char* item : { "BMP_cut", "BMP_copy", "BMP_erase", "BMP_move", "BMP_duplicate", "pop5_7",
             "pop5_8", "pop5_9", "pop5_10" })
        names.append(QString::fromLatin1(item));
    return std::all_of(
        names.begin(), names.end(), [this](const QString& name) { return m_connected.contains(name); });
}

void MainFormPopups::prepare_turn_items()
{
    // Index 0 belongs to sym_Grund and index 7 to sym_C8, so kTurnItems needs a name for each of
    // the eight states.
    const std::array<PopupItemState, 8> states = sym_RotClick();
    for (size_t v = 0; v < states.size(); ++v)
        applyState(m_items.value(QString::fromLatin1(kTurnItems[v])), states[v]);
}

// Actions keep their state between openings, so what one opening hides or disables has to be set
// again at the next; the branches therefore pass the current value both ways. family matters only
// to the symbol menu.
void MainFormPopups::prepare(const QString& menuName, int family)
{
    const auto setVisible = [this](const char* name, bool visible) {
        if (QAction* item = m_items.value(QString::fromLatin1(name)))
            item->setVisible(visible);
    };
    const auto setEnabled = [this](const char* name, bool enabled) {
        if (QAction* item = m_items.value(QString::fromLatin1(name)))
            item->setEnabled(enabled);
    };
    if (menuName == QLatin1String("editStaticText")) {
        // One answer governs cut, erase and duplicate; copy and move are left as they are.
        const bool editable = editStaticTextPopup();
        for (const char* name : { "pop2_1", "pop2_4", "pop2_6" })
            setEnabled(name, editable);
    } else if (menuName == QLatin1String("editStaticGfx")) {
        const GfxPopupState st = editStaticGfxPopup();
        setEnabled("gfxEgenskaper", st.propertiesEnabled);
        applyState(m_items.value(QStringLiteral("gfx145B")), st.partOfComponent);
        setVisible("gfx145A", st.partOfComponent.visible);
        applyState(m_items.value(QStringLiteral("gfx200")), st.gapBox);
    } else if (menuName == QLatin1String("editSymbolPopup")) {
        const SymbolPopupState st = prepare_symbolPopup(family);
        setVisible("pop3_7", st.cableRename);
        setVisible("pop3_10", st.renameSymbol);
        setVisible("pop3_11", st.renameCrossRef);
        setEnabled("sym_Rot", st.turnEnabled);
        // Has to run before the first item is adjusted: it hides entries without a page and
        // rewrites captions, which would undo the no-jump text set below.
        show_navigation_items();
        if (QAction* first = m_items.value(QStringLiteral("navigera1_1"))) {
            // Set both ways because show_navigation_items changes only text and visibility. After
            // an opening without jumps the item would otherwise stay disabled once there are jumps
            // again.
            first->setEnabled(st.navigationCount > 0);
            if (st.navigationCount == 0) {
                first->setText(lang_get_text(kNoJumpText, programSettings().languageIndex));
                first->setVisible(true);
            }
        }
    } else if (menuName == QLatin1String("layout_Popup")) {
        const bool manualTexts = layout_PopupPopup();
        setVisible("pop6_7", manualTexts);
        setVisible("N43", manualTexts);
    } else if (menuName == QLatin1String("symbibPop")) {
        const SymbibTreeSelection& sel = libraryTree().sel;
        const SymbibPopState st = symbibPopPopup(int(sel.lista), sel.row);
        if (QAction* add = m_items.value(QStringLiteral("symbibPop_add")))
            add->setText(st.addCaption);
        if (QAction* paste = m_items.value(QStringLiteral("symbibPop_paste"))) {
            paste->setVisible(st.pasteVisible);
            if (st.pasteVisible)
                paste->setText(st.pasteCaption);
        }
    } else if (menuName == QLatin1String("symbib_symbolPopup")) {
        setEnabled("pop_2_copy", symbib_copy_enabled(libraryTree().sel.row));
    } else if (menuName == QLatin1String("layoutSymPop2")) {
        setEnabled("layoutSymPop2_KU", copyBufferA_has_layoutSym_variant());
    }
    // The copy and edit items of a library object's menu: not for a deleted object of the kinds
    // whose dialogs serve only the others.
    if (menuName == symbib_tree_popup_name(libraryTree().sel))
        if (QMenu* menu = m_menus.value(menuName))
            for (QAction* item : menu->actions()) {
                // An item without the command property yields an invalid QVariant, which converts
                // to 0 and matches neither constant. Going by command number covers menus with
                // different item names, such as kabelPop_K and wirePop_K.
                const int command = item->property("command").toInt();
                if (command == kLibraryCopyCommand)
                    item->setEnabled(symbib_tree_copy_enabled(libraryTree().sel));
                else if (command == kLibraryEditCommand)
                    item->setEnabled(symbib_tree_edit_enabled(libraryTree().sel));
            }
}

void MainFormPopups::show_navigation_items()
{
    for (int n = 1; n <= kNavigationEntries; ++n) {
        QAction* item = m_items.value(QStringLiteral("navigera1_%1").arg(n));
        if (!item)
            continue;
        // The list is used from index 1, matching the item names and the n given to
        // jump_to_navigation_entry. An entry with pageFilID 0 has its item hidden.
        const navigeringTyp& entry = navigeringList[n];
        item->setText(entry.caption);
        item->setVisible(entry.pageFilID > 0);
    }
}

QMenu* MainFormPopups::menu(const QString& name) const
{
    return m_menus.value(name);
}

QAction* MainFormPopups::item(const QString& name) const
{
    return m_items.value(name);
}

MainFormPopups& main_form_popups(TMain_form& form)
{
    // The form's children serve as the register: the constructor makes the form the parent, so a
    // second call finds the object the first one made.
    if (MainFormPopups* existing = main_form_popups_if_made(form))
        return *existing;
    auto* popups = new MainFormPopups(form);
    // Made at the first right click or tree popup, they speak the interface language from the
    // start, as the language pass would have made them.
    const LanguagePairHeld languageHeld;
    // languageHeld lives until the function returns, so it covers this call as well.
    apply_popup_texts(form, *popups, current_ui_texts());
    return *popups;
}

MainFormPopups* main_form_popups_if_made(const TMain_form& form)
{
    // The null name matches a child of any name, and direct children suffice because the form
    // itself is the parent.
    return form.findChild<MainFormPopups*>(QString(), Qt::FindDirectChildrenOnly);
}
