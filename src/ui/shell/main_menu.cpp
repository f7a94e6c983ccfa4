// Main menu items in menu order.
#include "ui/shell/main_menu.h"

#include <QHash>
#include <QMenu>
#include <QMenuBar>

namespace
{

// Holds the main menu as one ordered table and turns it into Qt menus in a single pass from top to
// bottom. A row with the submenu flag becomes a QMenu, on the bar or inside its parent; a row
// without it becomes a QAction that carries its command number. The builder finds a parent only
// among the menus it has already made, so a row has to stand below the row of its parent. The
// order of the rows is also their order on screen. Rows that leave out the last value are items,
// as the flag defaults to false.
const QList<MenuItemDef> kItems = {
    { "menuBar_projekt", nullptr, 0, true },
    { "menuBar_New", "menuBar_projekt", 0, true },
    { "menuBar_NewProject", "menuBar_New", 201 },
    { "menuBar_NewDatabase", "menuBar_New", 202 },
    { "menuBar_Open", "menuBar_projekt", 2 },
    { "menuBar_spara", "menuBar_projekt", 3 },
    { "menuBar_sparaSom", "menuBar_projekt", 4 },
    { "menuBar_projektSettings", "menuBar_projekt", 21 },
    { "menuBar_projektCheck", "menuBar_projekt", 22 },
    { "menuBar_bibSettings", "menuBar_projekt", 5 },
    { "menuBar_print_now", "menuBar_projekt", 8 },
    { "menuBar_print_proj", "menuBar_projekt", 23 },
    { "menuBar_export", "menuBar_projekt", 0, true },
    { "menuBar_exportPDF", "menuBar_export", 301 },
    { "menuBar_exportDXF", "menuBar_export", 302 },
    { "menuBar_importDB", "menuBar_projekt", 7 },
    { "menuBar_newSymbol", "menuBar_projekt", 13 },
    { "menuBar_openSymbol", "menuBar_projekt", 11 },
    { "menuBar_storeSymbol", "menuBar_projekt", 12 },
    { "menuBar_Arkivera", "menuBar_projekt", 24 },
    { "menuBar_Restore", "menuBar_projekt", 25 },
    { "menuBar_computerSettings", "menuBar_projekt", 9 },
    { "menuBar_last1", "menuBar_projekt", 101 },
    { "menuBar_last2", "menuBar_projekt", 102 },
    { "menuBar_last3", "menuBar_projekt", 103 },
    { "menuBar_last4", "menuBar_projekt", 104 },
    { "menuBar_last5", "menuBar_projekt", 105 },
    { "menuBar_last6", "menuBar_projekt", 106 },
    { "menuBar_last7", "menuBar_projekt", 107 },
    { "menuBar_last8", "menuBar_projekt", 108 },
    { "menuBar_exit", "menuBar_projekt", 10 },

    { "menuBar_Edit", nullptr, 0, true },
    { "menuBar_undo", "menuBar_Edit", 1001 },
    { "menuBar_redo", "menuBar_Edit", 1002 },
    { "menuBar_cut", "menuBar_Edit", 1003 },
    { "menuBar_copy", "menuBar_Edit", 1004 },
    { "menuBar_paste", "menuBar_Edit", 1005 },
    { "menuBar_erase", "menuBar_Edit", 1006 },
    { "menuBar_move", "menuBar_Edit", 1007 },
    { "menuBar_duplicate", "menuBar_Edit", 1008 },
    { "menuBar_editObjects", "menuBar_Edit", 1009 },
    { "menuBar_editObjects_rev", "menuBar_Edit", 1010 },
    { "menuBar_search", "menuBar_Edit", 1011 },
    { "menuBar_deSel", "menuBar_Edit", 1013 },
    { "menuBar_select", "menuBar_Edit", 1012 },
    { "menuBar_compEdit", "menuBar_Edit", 2001 },
    { "menuBar_ioTabell", "menuBar_Edit", 2002 },
    { "menuBar_skapaMakro", "menuBar_Edit", 2003 },
    { "menuBar_importComp", "menuBar_Edit", 2020 },
    { "menuBar_editFuncInstLoc", "menuBar_Edit", 2004 },
    { "menuBar_editTransSymbib", "menuBar_Edit", 2026 },
    { "menuBar_editTransProj", "menuBar_Edit", 2025 },
    { "menuBar_origoSet", "menuBar_Edit", 2005 },
    { "menuBar_reset_origo", "menuBar_Edit", 2006 },

    { "menuBar_Page", nullptr, 0, true },
    { "menuBar_oppnaSida", "menuBar_Page", 2009 },
    { "menuBar_create_circuit", "menuBar_Page", 2007 },
    { "menuBar_create_layout", "menuBar_Page", 2008 },
    { "menuBar_generera_sel", "menuBar_Page", 2018 },
    { "menuBar_generera_all", "menuBar_Page", 2019 },
    { "menuBar_copyPages", "menuBar_Page", 2014 },
    { "menuBar_cutPages", "menuBar_Page", 2015 },
    { "menuBar_pastePages", "menuBar_Page", 2016 },
    { "menuBar_deletePages", "menuBar_Page", 2017 },
    { "menuBar_editPages", "menuBar_Page", 2021 },
    { "menuBar_pageProperties", "menuBar_Page", 2010 },

    { "menuBar_draw", nullptr, 0, true },
    { "menuBar_rect", "menuBar_draw", 1050 },
    { "menuBar_line", "menuBar_draw", 1051 },
    { "menuBar_cirkel", "menuBar_draw", 0, true },
    { "menuBar_cr", "menuBar_cirkel", 1053 },
    { "menuBar_2d", "menuBar_cirkel", 1054 },
    { "menuBar_ellips", "menuBar_draw", 1055 },
    { "menuBar_pil", "menuBar_draw", 1052 },
    { "menuBar_bild", "menuBar_draw", 1057 },
    { "menuBar_text", "menuBar_draw", 1056 },
    { "menuBar_mattsattning", "menuBar_draw", 1058 },
    { "menuBar_arc", "menuBar_draw", 1059 },

    { "menuBar_Kretsschema", nullptr, 0, true },
    { "menuBar_insert_symbol", "menuBar_Kretsschema", 1060 },
    { "menuBar_insert_Symbolkomp", "menuBar_Kretsschema", 1061 },
    { "menuBar_Blackbox", "menuBar_Kretsschema", 1062 },
    { "menuBar_Makro", "menuBar_Kretsschema", 1063 },
    { "menuBar_insert_screen", "menuBar_Kretsschema", 1064 },
    { "menuBar_160", "menuBar_Kretsschema", 1066 },
    { "menuBar_162", "menuBar_Kretsschema", 1067 },
    { "menuBar_144", "menuBar_Kretsschema", 1068 },
    { "menuBar_142", "menuBar_Kretsschema", 1069 },
    { "menuBar_80", "menuBar_Kretsschema", 1070 },
    { "menuBar_150", "menuBar_Kretsschema", 1071 },
    { "menuBar_164", "menuBar_Kretsschema", 1065 },
    { "menuBar_userFav", "menuBar_Kretsschema", 0, true },
    { "menuBar_userFav1", "menuBar_userFav", 1072 },
    { "menuBar_userFav2", "menuBar_userFav", 1073 },
    { "menuBar_userFav3", "menuBar_userFav", 1074 },
    { "menuBar_userFav4", "menuBar_userFav", 1075 },
    { "menuBar_userFav5", "menuBar_userFav", 1076 },
    { "menuBar_userFav6", "menuBar_userFav", 1077 },
    { "menuBar_CF", "menuBar_Kretsschema", 1131 },
    { "menuBar_C32", "menuBar_Kretsschema", 1132 },
    { "menuBar_C33", "menuBar_Kretsschema", 1133 },
    { "menuBar_C34", "menuBar_Kretsschema", 1134 },
    { "menuBar_C35", "menuBar_Kretsschema", 1135 },
    { "menuBar_CV", "menuBar_Kretsschema", 0, true },
    { "menuBar_C36", "menuBar_CV", 1136 },
    { "menuBar_C37", "menuBar_CV", 1137 },
    { "menuBar_C38", "menuBar_CV", 1138 },
    { "menuBar_C39", "menuBar_CV", 1139 },
    { "menuBar_CH", "menuBar_Kretsschema", 0, true },
    { "menuBar_C40", "menuBar_CH", 1140 },
    { "menuBar_C41", "menuBar_CH", 1141 },
    { "menuBar_C42", "menuBar_CH", 1142 },
    { "menuBar_C43", "menuBar_CH", 1143 },
    { "menuBar_C1", "menuBar_Kretsschema", 0, true },
    { "menuBar_C44", "menuBar_C1", 1144 },
    { "menuBar_C49", "menuBar_C1", 1149 },
    { "menuBar_C2", "menuBar_Kretsschema", 0, true },
    { "menuBar_C45", "menuBar_C2", 1145 },
    { "menuBar_C51", "menuBar_C2", 1151 },
    { "menuBar_C3", "menuBar_Kretsschema", 0, true },
    { "menuBar_C46", "menuBar_C3", 1146 },
    { "menuBar_C48", "menuBar_C3", 1148 },
    { "menuBar_C4", "menuBar_Kretsschema", 0, true },
    { "menuBar_C47", "menuBar_C4", 1147 },
    { "menuBar_C50", "menuBar_C4", 1150 },
    { "menuBar_C52", "menuBar_Kretsschema", 1152 },

    { "menuBar_symbib", nullptr, 0, true },
    { "menuBar_infogaSpegel", "menuBar_symbib", 1201 },
    { "menuBar_conn", "menuBar_symbib", 1200 },
    { "menuBar_spegelAnslutning", "menuBar_symbib", 1202 },
    { "menuBar_kompLista", "menuBar_symbib", 1203 },
    { "menuBar_IOansl", "menuBar_symbib", 1205 },
    { "menuBar_ioPunkt", "menuBar_symbib", 1206 },
    { "menuBar_io_info", "menuBar_symbib", 0, true },
    { "menuBar_IO_Logiknamn", "menuBar_io_info", 1207 },
    { "menuBar_IO_Symbolnamn", "menuBar_io_info", 1208 },
    { "menuBar_IO_kommentar", "menuBar_io_info", 1209 },
    { "menuBar_IO_Korsreferens", "menuBar_io_info", 1210 },
    { "menuBar_DIP", "menuBar_symbib", 1204 },

    { "menuBar_Layout", nullptr, 0, true },
    { "menuBar_layout0", "menuBar_Layout", 0, true },
    { "menuBar_layout1", "menuBar_layout0", 1160 },
    { "menuBar_layout2", "menuBar_layout0", 1161 },
    { "menuBar_layout3", "menuBar_layout0", 1162 },
    { "menuBar_layout4", "menuBar_layout0", 1163 },
    { "menuBar_Skena", "menuBar_Layout", 1166 },
    { "menuBar_kabelkanal", "menuBar_Layout", 1167 },
    { "menuBar_Makro2", "menuBar_Layout", 10631 },
    { "menuBar_gLay0", "menuBar_Layout", 0, true },
    { "menuBar_gLay1", "menuBar_gLay0", 1164 },
    { "menuBar_gLay2", "menuBar_gLay0", 1165 },
    { "menuBar_revMenu", "menuBar_Layout", 10651 },

    { "menuBar_Vy", nullptr, 0, true },
    { "menuBar_zoom_e", "menuBar_Vy", 1020 },
    { "menuBar_zoom_w", "menuBar_Vy", 1021 },
    { "menuBar_zoom_in", "menuBar_Vy", 1022 },
    { "menuBar_zoom_out", "menuBar_Vy", 1023 },
    { "menuBar_zoom_l", "menuBar_Vy", 1024 },

    { "menuBar_Fonster", nullptr, 0, true },
    { "menuBar_projectTree", "menuBar_Fonster", 551 },
    { "menuBar_loggWindow", "menuBar_Fonster", 552 },

    { "menuBar_Help", nullptr, 0, true },
    { "menuBar_hp", "menuBar_Help", 3001 },
    { "menuBar_ki", "menuBar_Help", 3002 },
    { "menuBar_Dalvorweb", "menuBar_Help", 3003 },
    { "menuBar_checkVersion", "menuBar_Help", 3004 },
    { "menuBar_om", "menuBar_Help", 3006 },
};

} // namespace

// Hands out a reference to the table itself, so nothing is copied and the result stays valid for
// the whole run. The table is built during the static initialisation of this source file; static
// initialisers in another source file must not call this, because the order between the two is not
// defined.
const QList<MenuItemDef>& mainMenuItems()
{
    return kItems;
}

// Walks the table once and fills the bar and `controls` together. In the first rows,
// menuBar_projekt has no parent and goes on the bar, menuBar_New finds it in `menus` and nests
// inside it, and menuBar_NewProject becomes an action in menuBar_New with tag 201. Qt owns the
// menus and actions through their parents, so `controls` holds plain pointers that are valid only
// while those objects live.
void buildMainMenu(QMenuBar* bar, QHash<QString, QObject*>& controls)
{
    // Only submenus are entered here, keyed by name, for the rows further down that name them as
    // parent. It is needed during the build alone and goes away with the call.
    QHash<QString, QMenu*> menus;
    for (const MenuItemDef& d : kItems) {
        const QString name = QString::fromLatin1(d.name);
        if (d.submenu) {
            // A null parent means a top-level menu. A parent name that is not yet in `menus` gives
            // nullptr as well, so a submenu placed above its parent would land on the bar instead
            // of inside it.
            QMenu* parentMenu = d.parent ? menus.value(QString::fromLatin1(d.parent)) : nullptr;
            // Both calls create a QMenu owned by the menu or bar they are called on. The title
            // stays empty at this point; the name set next is what identifies the menu.
            QMenu* menu = parentMenu ? parentMenu->addMenu(QString()) : bar->addMenu(QString());
            menu->setObjectName(name);
            // The entry that a parent shows for a submenu is the menu's own QAction, a separate
            // object. It gets the same name and the tag, so a search over actions finds submenus
            // too.
            menu->menuAction()->setObjectName(name);
            // The tag is 0 for the submenus in the table, which lets TMain_form::buildClientArea
            // leave them unconnected: it connects only tags above 0, and opening a submenu runs no
            // command.
            menu->menuAction()->setProperty("tag", d.command);
            menus.insert(name, menu);
            // The QMenu is entered, not its action, so a lookup of a submenu gives a different
            // type of object than a lookup of an item. A name that is already in `controls` has
            // its entry replaced.
            controls.insert(name, menu);
            continue;
        }
        // Unlike a submenu, an item cannot go on the bar: its parent pointer is used without a
        // test, so each item row must name a submenu that stands above it in the table.
        QMenu* parentMenu = menus.value(QString::fromLatin1(d.parent));
        QAction* action = parentMenu->addAction(QString());
        action->setObjectName(name);
        action->setProperty("tag", d.command);
        controls.insert(name, action);
    }
}
