// The library tree in the tree views: while a library is open for editing they show its objects
// by group, a double click on a symbol opens it in the symbol editor, and the opened object's
// node becomes the current item.
#include "formats/library_fixture.h"
#include "model/symbib_object_kinds.h"
#include "render/library_tree.h"
#include "render/project_tree.h"
#include "support/symbol_editor_fixture.h"
#include "ui/library/library_commands.h"
#include "ui/library/library_object_form.h"
#include "ui/main_window_widget.h"
#include "ui/modal_runner.h"
#include "ui/pages/project_tree_view.h"
#include "ui/pages/ptree_form.h"
#include "ui/shell/main_window.h"

#include <QCoreApplication>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace
{

class LibraryTreeView : public SymbolEditorLibraryTest
{
protected:
    void SetUp() override
    {
        SymbolEditorLibraryTest::SetUp();
        // No project tree of an earlier test stands in the tree window when the library closes.
        clear_projektMMTree();
        setMainWindowWidget(&m_form);
        ASSERT_TRUE(attach_project_tree_views(m_form));
        m_form.show_pTree_form(false);
        m_form.treeForm()->resize(300, 500);
        symbolBib_v200 h = newHeader(141, QStringLiteral("KM"));
        coil = symbibSlot(1).entryCount();
        h.start_E1[1] = qint32(symbib_append_variant_block(
            1, coil, 1, h, { element(133, 0, 0, QStringLiteral("-K")), element(1, 0, 0) }));
        addObject(1, h);
        unit = addObject(1, newHeader(196, QStringLiteral("PCS")));
    }
    void TearDown() override
    {
        m_form.treeForm()->hide();
        symbib_tree_clear();
        setMainWindowWidget(nullptr);
        SymbolEditorLibraryTest::TearDown();
    }
    QTreeWidget* tree() const { return m_form.treeForm()->projektMMTree; }
    ProjectTreeView* view() const { return tree()->findChild<ProjectTreeView*>(); }
    SymbibTreeNode* coilNode() const { return libraryTree().nodes.root(1)->child(141)->child(coil); }

    TMain_form m_form;
    qint32 coil = 0;
    qint32 unit = 0;
};

} // namespace

TEST_F(LibraryTreeView, ADoubleClickOnASymbolOpensItAndSelectsItsFirstVariant)
{
    symbib_tree_rebuild();
    ASSERT_TRUE(view()->showsLibrary());
    EXPECT_EQ(tree()->topLevelItemCount(), 15);
    QTreeWidgetItem* item = view()->itemOf(coilNode());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(0), QStringLiteral("KM"));
    EXPECT_EQ(item->childCount(), 4);

    tree()->scrollToItem(item);
    view()->mouseDown(Qt::LeftButton, tree()->visualItemRect(item).center());
    Q_EMIT tree()->itemDoubleClicked(item, 0);
    QCoreApplication::processEvents();

    EXPECT_EQ(symbolEditor().openSymbibObjekt, coil);
    EXPECT_EQ(symbolEditor().openSymbibVariant, 1);
    ASSERT_NE(libraryTree().selected, nullptr);
    EXPECT_EQ(libraryTree().selected, coilNode()->child(1));
    EXPECT_EQ(tree()->currentItem(), view()->itemOf(coilNode()->child(1)));
}

// A click on a node selects it; an edit of its object through the popup's Edit keeps it selected
// under its new name, and the view follows the tree node by node: the other nodes keep their
// items, folded or unfolded as the user left them.
TEST_F(LibraryTreeView, TheClickedNodeStaysSelectedThroughAnEditOfItsObject)
{
    symbib_tree_rebuild();
    QTreeWidgetItem* units = view()->itemOf(libraryTree().nodes.root(11));
    ASSERT_NE(units, nullptr);
    units->setExpanded(true);
    QTreeWidgetItem* coilItem = view()->itemOf(coilNode());
    QTreeWidgetItem* pcs = view()->itemOf(libraryTree().nodes.root(11)->child(unit));
    ASSERT_NE(pcs, nullptr);
    tree()->scrollToItem(pcs);
    QTest::mouseClick(
        tree()->viewport(), Qt::LeftButton, Qt::NoModifier, tree()->visualItemRect(pcs).center());
    ASSERT_EQ(tree()->currentItem(), pcs);

    ScopedModalHandler rename([](QDialog& dialog) {
        auto& form = static_cast<LibraryObjectForm&>(dialog);
        form.setFieldText(unitField::shortName, QStringLiteral("ST"));
        form.okClick();
        return form.result();
    });
    symbib_tree_edit_command();
    QTreeWidgetItem* renamed = view()->itemOf(libraryTree().nodes.root(11)->child(unit));
    ASSERT_NE(renamed, nullptr);
    EXPECT_EQ(renamed->text(0), QStringLiteral("ST"));
    EXPECT_EQ(tree()->currentItem(), renamed);
    EXPECT_TRUE(renamed->isSelected());
    EXPECT_EQ(view()->itemOf(coilNode()), coilItem);
    EXPECT_TRUE(units->isExpanded());
}

TEST_F(LibraryTreeView, OpenGroupsStayOpenAcrossARebuildAndCloseWithTheLibrary)
{
    symbib_tree_rebuild();
    view()->itemOf(libraryTree().nodes.root(1))->setExpanded(true);
    view()->itemOf(libraryTree().nodes.root(1)->child(141))->setExpanded(true);
    symbib_tree_rebuild();
    EXPECT_TRUE(view()->itemOf(libraryTree().nodes.root(1)->child(141))->isExpanded());
    EXPECT_FALSE(view()->itemOf(libraryTree().nodes.root(11))->isExpanded());

    openSymbibPath.clear();
    symbib_tree_clear();
    EXPECT_FALSE(view()->showsLibrary());
    EXPECT_EQ(tree()->topLevelItemCount(), 0);
}
