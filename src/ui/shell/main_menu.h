// The classic main menu `drawMenu` of the main window as data: each item's name, the menu
// that holds it and the command number in its tag (0 for a submenu or a plain item).
#pragma once

#include <QList>

class QMenuBar;
class QObject;
template <typename K, typename V> class QHash;
class QString;

struct MenuItemDef {
    const char* name;
    const char* parent; // the top-level menu or submenu that holds the item; nullptr for a top-level menu
    int command;
    bool submenu = false;
};

const QList<MenuItemDef>& mainMenuItems();

// Builds the menus into `bar`; every QMenu and QAction gets its name as objectName and the
// command number as the property "tag", and is entered into `controls` by name.
void buildMainMenu(QMenuBar* bar, QHash<QString, QObject*>& controls);
