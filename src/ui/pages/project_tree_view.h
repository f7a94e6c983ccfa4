// Shows the project tree's nodes in a tree widget (the docked one or the tree window's) and
// handles its mouse and keys: marking, decoding a click, popups, opening what a node refers to.
#pragma once

#include <QHash>
#include <QObject>

class QTreeWidget;
class QTreeWidgetItem;
class MainFormPopups;
class TMain_form;
struct ProjectTreeNode;
struct SymbibTreeNode;

class ProjectTreeView : public QObject
{
    Q_OBJECT
public:
    explicit ProjectTreeView(QTreeWidget* tree);

    QTreeWidget* tree() const { return m_tree; }
    // Rebuilds the items from the project tree, or from the library tree while a library is open
    // for editing without a project.
    void refill();
    // Shows the selected node of the tree shown as the current item.
    void showSelection();
    QTreeWidgetItem* itemOf(const ProjectTreeNode* node) const { return m_items.value(node); }
    QTreeWidgetItem* itemOf(const SymbibTreeNode* node) const { return m_libraryItems.value(node); }
    static ProjectTreeNode* nodeOf(const QTreeWidgetItem* item);
    static SymbibTreeNode* libraryNodeOf(const QTreeWidgetItem* item);
    // The view shows the library tree.
    bool showsLibrary() const { return m_showsLibrary; }
    // The mouse-down of both trees: a left click on the leftmost 8 pixels of a node toggles its
    // mark; otherwise the node is decoded, and a right click opens its popup menu.
    void mouseDown(Qt::MouseButton button, const QPoint& viewportPos);
    // A left click or double click on a node that leads to a page leaves the tree to the page
    // keys: Page Up and Page Down turn the page, until an arrow key moves in the tree again.
    bool pageKeysTurnPages() const { return m_pageKeysTurnPages; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillLibrary();
    void libraryMouseDown(Qt::MouseButton button, const QPoint& viewportPos);

    QTreeWidget* m_tree;
    QHash<const ProjectTreeNode*, QTreeWidgetItem*> m_items;
    QHash<const SymbibTreeNode*, QTreeWidgetItem*> m_libraryItems;
    bool m_showsLibrary = false;
    bool m_pageKeysTurnPages = false;
};

// Attaches a view to each of the main window's two project trees; false when a tree is missing.
bool attach_project_tree_views(TMain_form& form);
// Connects the tree popups' own items to what they do on the node clicked, as the popups are
// made.
void connect_project_tree_popup_items(MainFormPopups& popups);
// Both trees have their view.
bool project_tree_views_attached(TMain_form& form);
// The view of the tree in use: the docked one while it is shown, else the tree window's.
ProjectTreeView* active_project_tree_view();
// Opens page `row` at a list position and takes its node and neighbours from the project tree,
// so that the next Page Up or Page Down moves on from there.
void open_tree_page(int row, int lista, int listaID);
// Opens what the decoded node refers to; after a pick for the page button the tree window
// closes again.
void click_oppnaSida();
// The popup menu name for the decoded node: "pagePopup", "platsPopup", "listaPopup" or empty.
QString project_tree_popup_name();
