// The floating form of the project tree, `TpTree`. The main window can dock the tree into
// its left panel instead; the tree's contents are built by the project tree code.
#pragma once

#include <QWidget>
#include <functional>

class QToolButton;
class QTreeWidget;

class TpTree : public QWidget
{
    Q_OBJECT
public:
    explicit TpTree(QWidget* parent = nullptr);

    QTreeWidget* projektMMTree = nullptr;
    // Docks the tree into the main window's left panel; the main window connects it.
    QToolButton* buttonDock = nullptr;

    // Hides the floating form and the docked tree.
    void closeWindow();
    // Set by the main window: hides its docked tree panel.
    std::function<void()> hideDockedTree;
    // The page button showed the tree only to pick a page: opening one closes the tree again.
    bool treeOpenedByPageButton = false;
};
