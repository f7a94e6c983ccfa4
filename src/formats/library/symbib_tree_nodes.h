// The nodes of the library tree: group nodes by object type, sub-group nodes (symbol types,
// manufacturers, page types) and one node per library object with its variant children; the
// editors add and remove single object nodes so that the tree keeps in step without a rebuild.
#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

// One node: its text, its data value (group number, type, manufacturer id, object id or variant
// number by level) and its image, which is also its selected image.
struct SymbibTreeNode {
    QString text;
    qint32 data = 0;
    int image = 0;
    SymbibTreeNode* parent = nullptr; // null for a group node
    std::vector<std::unique_ptr<SymbibTreeNode>> children;
    // An object's variant or sheet nodes keep the order they were made in, whatever their texts.
    bool childrenInOrder = false;

    SymbibTreeNode* addChild(const QString& text, qint32 data, int image);
    // The first child whose data value is `data`; nullptr when none.
    SymbibTreeNode* child(qint32 data) const;
};

// The tree: its root nodes are the group nodes.
struct SymbibTree {
    std::vector<std::unique_ptr<SymbibTreeNode>> roots;

    SymbibTreeNode* addRoot(const QString& text, qint32 group, int image);
    SymbibTreeNode* root(qint32 group) const;
};

// The text of an object node: the name, followed by " (#" id ")" when the computer setting
// shows library ids.
QString symbib_tree_node_text(const QString& name, qint32 id);

// Adds the node of object bibID (with its children) under group node `group`; gives the new
// node, or nullptr when the object cannot be read, the group node is missing or (groups 1 and
// 13) its sub-group node is missing. Components, cable types and wire types (groups 2, 10, 12)
// get a manufacturer node first when theirs is missing.
SymbibTreeNode* symbib_tree_add_node(SymbibTree& tree, qint32 bibID, qint32 group);

// Removes the node of object `id` under group node `group` (groups 1, 2, 6, 10, 12, 13); a
// component's manufacturer node goes with its last component. True when a node was removed.
bool symbib_tree_delete_node(SymbibTree& tree, qint32 id, qint32 group);
