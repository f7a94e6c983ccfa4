// The floating project tree form.
#include "ui/pages/ptree_form.h"

#include "ui/ui_text_table.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// Builds a tool window with a dock button above a tree that starts without items, and hides it
// together with the docked tree. No signal is connected here.
TpTree::TpTree(QWidget* parent)
    : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("TpTree"));
    resize(225, 500);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A bar at the top carries the dock button at its right end, as on the floating log.
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(2, 2, 2, 2);
    // Added before the button, the stretch takes the spare width and pushes it right.
    bar->addStretch();
    buttonDock = new QToolButton(this);
    buttonDock->setObjectName(QStringLiteral("buttonDock"));
    buttonDock->setText(QStringLiteral("\u2750"));
    buttonDock->setFixedSize(21, 20);
    bar->addWidget(buttonDock);
    layout->addLayout(bar);
    projektMMTree = new QTreeWidget(this);
    projektMMTree->setObjectName(QStringLiteral("projektMMTree"));
    projektMMTree->setHeaderHidden(true);
    // Items can't be edited in place, even if their flags allow it.
    projektMMTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(projektMMTree);
    auto* texts = new UiTextTable(this, QStringLiteral("TpTree"));
    texts->caption(this, 480);
    texts->hint(buttonDock, 323);
}

void TpTree::closeWindow()
{
    hide();
    // Calling an empty std::function throws, so a form without the callback just hides itself.
    if (hideDockedTree)
        hideDockedTree();
}
