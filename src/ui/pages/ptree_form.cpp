// The floating project tree form.
#include "ui/pages/ptree_form.h"

#include <QTreeWidget>
#include <QVBoxLayout>

TpTree::TpTree(QWidget* parent)
    : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("TpTree"));
    resize(225, 500);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    projektMMTree = new QTreeWidget(this);
    projektMMTree->setObjectName(QStringLiteral("projektMMTree"));
    projektMMTree->setHeaderHidden(true);
    layout->addWidget(projektMMTree);
}

void TpTree::closeWindow()
{
    hide();
    if (hideDockedTree)
        hideDockedTree();
}
