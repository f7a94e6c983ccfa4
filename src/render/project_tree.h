// The project tree as a node model without widgets: the pages of the open project under their
// installation, location and function groups, list sheets and company entries, marks, order.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

// One node. The image index is the node's kind (`treeNodeImage`) and carries the mark: +30 for
// images 0-23, +10 for list types 70-79. `data` is a store row, a sheet or a company entry.
struct ProjectTreeNode {
    QString text;
    int image = 0;
    int data = 0;
    ProjectTreeNode* parent = nullptr;
    std::vector<std::unique_ptr<ProjectTreeNode>> children;

    ProjectTreeNode* addChild(const QString& childText, int childImage, int childData);
};

// What the last mouse-down on the tree decoded (the `treeSel_` globals).
struct TreeSelection {
    ProjectTreeNode* node = nullptr;
    int kind = 0;
    int row = 0;
    int lista = -1;
    int inst = 0;
    int loc = 0;
    int func = 0;
    bool marked = false;
};

// The project tree that both tree views show. It tells them when its nodes or its selected
// node change.
class ProjectTree : public QObject
{
    Q_OBJECT
public:
    // The root, the only node of level 0; null while the tree is empty.
    std::unique_ptr<ProjectTreeNode> root;
    // The node shown selected; null for none.
    ProjectTreeNode* selected = nullptr;
    TreeSelection sel;

    // Every node depth first, top to bottom: the absolute index order. The root is index 0.
    std::vector<ProjectTreeNode*> nodesInOrder() const;
    // Selects `node` and tells the views.
    void selectNode(ProjectTreeNode* node);
    // Asks the views to open `node`, so that its children show.
    void expandNode(ProjectTreeNode* node) { Q_EMIT expandRequested(node); }
    // Tells the views that the nodes changed; while changes are held, once when they are let go.
    void notifyChanged();

Q_SIGNALS:
    void changed();
    void selectionChanged();
    void expandRequested(ProjectTreeNode* node);

private:
    friend class ProjectTreeChangesHeld;
    int m_changesHeld = 0;
    bool m_changePending = false;
};

// Holds the tree's change notices while it lives, and gives one at its end if anything changed:
// a job that rebuilds many page nodes lets the views fill themselves once, not once per node.
class ProjectTreeChangesHeld
{
public:
    ProjectTreeChangesHeld();
    ~ProjectTreeChangesHeld();
    ProjectTreeChangesHeld(const ProjectTreeChangesHeld&) = delete;
    ProjectTreeChangesHeld& operator=(const ProjectTreeChangesHeld&) = delete;
};

ProjectTree& projectTree();

// Sibling order: "_" and other punctuation before digits, digits before letters; letters
// without regard to case first, then lower case before upper case. Independent of the locale.
bool treeTextLess(const QString& a, const QString& b);

// Node kinds by image index.
bool isDrawingPageImage(int image); // 1-9, 31-39
bool isPageImage(int image); // 1-19, 31-49, 70-89
bool isCompanyListImage(int image); // 17, 47, 71, 72, 81, 82
bool isGroupImage(int image); // 21-23, 51-53
bool isSheetImage(int image); // 20, 50
bool isMarkedImage(int image); // 30-53, 80-89
// The node is a company entry below a company list page.
bool isCompanyEntryNode(const ProjectTreeNode* node);

// The texts of a page node and of a sheet node.
QString pageNodeText(int row);
QString sheetNodeText(int sheet);

// Removes every node.
void clear_projektMMTree();
// Row 0 rebuilds the whole tree and sorts it; a row above 0 adds that page's nodes without
// sorting. Returns the page node added last, null when none.
ProjectTreeNode* add_page_node(int row);
// Adds the page node of `row` below its groups (found or made) and `sheets` sheet nodes below
// it, or below a company entry `subText`/`subData` when that is not empty. The page node is
// the one that already holds `row`, so two pages with equal numbers keep their own nodes.
ProjectTreeNode* add_node_in_groups(
    int row, int type, const QString& pageText, const QString& subText, int subData, int sheets);
// One company row of a company list page: its company text and its number of sheets.
struct CompanyListRow {
    QString company;
    int sheets = 0;
};
// Adds a company list page with one entry node per company row.
ProjectTreeNode* add_company_list_nodes(int row, const std::vector<CompanyListRow>& companies);
void sort_projektMMTree();
// Finds the node of page `row` at list position `lista`/`listaID` (as pageSetting ref_NuLista
// and ref_NuListaID hold them), selects it when `select` is set and, with `neighbours`, fills
// the previous and next page of pageSetting. 2 found marked, 1 found unmarked, 0 none.
int select_page_node(bool select, bool neighbours, int row, int lista, int listaID);
// The same for the open page, selecting it and filling its neighbours.
void select_page_node();
// Removes the page's node with everything below it and every group left empty; returns the
// number of nodes removed.
int delete_page_node(int row);
// The absolute index of the first page node of `row`; 0 when none.
int find_page_node_index(int row);
// Drawing page nodes plus list sheet nodes.
int count_page_nodes();
int count_projektMMTree_pages(bool onlyMarked, bool countSheets, const ProjectTreeNode* node);
int count_marked_pages();
void mark_tree_children(ProjectTreeNode* node);
void unmark_tree_children(ProjectTreeNode* node);
// Toggles the mark of a node as a click on its mark area does.
void toggle_tree_mark(ProjectTreeNode* node);
// The installation, location and function names of the page; empty for an inactive row.
void get_page_designation_names(int row, QString& inst, QString& loc, QString& func);
// Fills projectTree().sel from `node`.
void decode_tree_node(ProjectTreeNode* node);

// Where opening the decoded node leads: page row and list position for oppnaSida; row 0 when
// the node refers to no page.
struct TreePageTarget {
    int row = 0;
    int lista = 0;
    int listaID = 0;
};
TreePageTarget tree_selection_target(const TreeSelection& sel);
