// The library tree as a node model without widgets: while a library is open for editing, the
// tree views show every object of library slot 1 under the group node of its family, and the
// symbol editor, the object dialogs and the popups act on the node the user clicked.
#pragma once

#include "formats/library/symbib_tree_nodes.h"

#include <QList>
#include <QObject>
#include <QString>

// What the last mouse-down on the library tree decoded (the `treeSel_` globals in library
// mode): the node's image as its kind, its data as the row (an object id, a symbol kind or a
// page type), the list value (a group number on group nodes, a variant number on variant
// nodes, the parent group of a company sub-node, -1 otherwise) and, for the sheet nodes of a
// list header, the page type above it.
struct SymbibTreeSelection {
    SymbibTreeNode* node = nullptr;
    int kind = 0;
    qint32 row = 0;
    qint32 lista = -1;
    qint32 inst = 0;
};

// The library tree both tree views show. It tells them when its nodes or its selected node
// change.
class LibraryTree : public QObject
{
    Q_OBJECT
public:
    SymbibTree nodes;
    // The node shown selected; null for none.
    SymbibTreeNode* selected = nullptr;
    SymbibTreeSelection sel;

    void selectNode(SymbibTreeNode* node);
    // Asks the views to unfold `node`, so that its children are in sight.
    void expandNode(SymbibTreeNode* node) { Q_EMIT expandRequested(node); }
    void notifyChanged() { Q_EMIT changed(); }

Q_SIGNALS:
    void changed();
    void selectionChanged();
    void expandRequested(SymbibTreeNode* node);
};

LibraryTree& libraryTree();

// The group node (1 to 15) that holds objects of type `typ`; 0 for a type the tree does not
// show (0, the library header, codes not listed).
int symbib_tree_group_of(qint32 typ);

// Removes every node of the library tree.
void symbib_tree_clear();
// Clears the tree and creates its group nodes with the symbol-kind and page-type nodes below
// them.
void symbib_tree_build_groups();
// Clears the tree and builds it again from the index of slot 1, sorted; always true.
bool symbib_tree_rebuild();
// Sorts every level of the tree by node text, but an object's variant and sheet nodes stay in
// the order they were made in, and tells the views.
void symbib_tree_sort();
// Brings the node of object `id` of slot 1 in step with the object as stored, after a library
// editor created, changed or pasted it: its node (with its children) goes and comes again where
// the object now belongs, or goes for good when the tree hides it as deleted. The rest of the
// tree stays as it is; a selection on the node, or on one of its children, stays on it. False
// for an object the tree does not show.
bool symbib_tree_show_object(qint32 id);
// The same for several objects, the tree sorted and its views told once: for work that stores
// many objects in a row.
void symbib_tree_show_objects(const QList<qint32>& ids);
// Sets the text and image of object `id` of group `group` (or, for a layout symbol, of its
// variant `variant`); true when its node was found. `description`, when not empty, follows the
// name after ", ". A symbol or layout symbol set to status 2 loses its variant nodes.
bool symbib_tree_update_node(
    int group, qint32 id, int variant, const QString& description, const QString& name, qint32 status);
// Renames the manufacturer nodes of company `companyId` under components, cable types and wire
// types.
void symbib_tree_update_foretag_refs(qint32 companyId, const QString& text);
// Recomputes the texts of every company and component node in the display translation slot.
void symbib_tree_update_texts();
// Selects the node of library object `id` in the group of its type, or of its variant `variant`
// when the node has a node for it; false when none was selected.
bool symbib_tree_select(qint32 id, int variant);

// The status (0 normal, 1 withdrawn, 2 deleted) an object node's image shows; -1 for a node
// that is no object node.
int symbib_tree_image_status(int image);

// Decodes `node` into libraryTree().sel.
void symbib_tree_decode(SymbibTreeNode* node);
// The group (1 to 15) of the node's top-level ancestor; 0 for none.
int symbib_tree_group_of_node(const SymbibTreeNode* node);

// What opening (double-clicking) the decoded node does.
struct SymbibTreeOpen {
    enum class Action { None, OpenVariant, EditObject, ShowPicture };
    Action action = Action::None;
    qint32 id = 0;
    int variant = 0;
};
SymbibTreeOpen symbib_tree_open_target(const SymbibTreeSelection& sel);

// The name of the popup menu a right click on the decoded node opens; empty for none.
QString symbib_tree_popup_name(const SymbibTreeSelection& sel);
// Whether the copy item of that popup can copy the node's object: a deleted object (the third
// image of its family) is not copied, except groups, rails, ducts, engravings, units and page
// formats, whatever their state; true for the nodes of other menus.
bool symbib_tree_copy_enabled(const SymbibTreeSelection& sel);
// Whether the edit item of the selected object node's popup acts: not for a withdrawn wire type,
// whose dialog serves new and replaced ones only.
bool symbib_tree_edit_enabled(const SymbibTreeSelection& sel);
