// The popup menus of the main window (the object, page and list menus of the drawing area and
// the project tree, and the small copy/edit menus of the library and database trees), built
// once and owned by the main form. Items carrying a command number run it when clicked.
#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

class QAction;
class QMenu;
class TMain_form;

class MainFormPopups : public QObject
{
    Q_OBJECT
public:
    explicit MainFormPopups(TMain_form& form);

    // A popup menu or submenu by name ("pagePopup", "sym_Rot"), or nullptr.
    QMenu* menu(const QString& name) const;
    // A popup item by name ("pop8_4"), or nullptr; a submenu's item is its menu action.
    QAction* item(const QString& name) const;
    // One item of the symbol menu's navigation submenu per used entry of the jump list, with
    // the entry's caption; the others hidden. The symbol menu calls it each time it opens.
    void show_navigation_items();
    // Every property, turn and jump item of the object menus runs its command when clicked.
    bool object_items_connected() const;
    // Every item of the library tree's popups that runs no command number runs its handler.
    bool library_items_connected() const;
    // Fits the object menu that a right click chose to the grabbed object before it opens.
    void prepare(const QString& menuName, int family);

private:
    void prepare_turn_items();

    QHash<QString, QMenu*> m_menus;
    QHash<QString, QAction*> m_items;
    // The items whose click runs a command of the object menus.
    QSet<QString> m_connected;
};

// The popups of `form`, made on first use with the texts of the interface language.
MainFormPopups& main_form_popups(TMain_form& form);
// The popups of `form` when they have been made, else nullptr.
MainFormPopups* main_form_popups_if_made(const TMain_form& form);
