// Tests of the project tree's widgets: the tree window lists the project's pages, clicks open
// pages and list entries, marks, popups, and Page Up/Down moving in tree order, by command and by
// the keys the program ships with.
#include "formats/list_page_file.h"
#include "lists/lista_export_xls.h"
#include "lists/lista_rows.h"
#include "model/column_store.h"
#include "model/computer_settings.h"
#include "model/language_texts.h"
#include "model/lista_table.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "render/output_modes.h"
#include "render/page_open.h"
#include "render/page_view_services.h"
#include "render/project_tree.h"
#include "support/page_rows.h"
#include "support/recorded_messages.h"
#include "ui/main_window_widget.h"
#include "ui/modal_runner.h"
#include "ui/pages/new_edit_page_form.h"
#include "ui/pages/page_commands.h"
#include "ui/pages/project_tree_view.h"
#include "ui/pages/ptree_form.h"
#include "ui/projectsetup/designation_description_form.h"
#include "ui/shell/command_dispatch.h"
#include "ui/shell/main_form_popups.h"
#include "ui/shell/main_window.h"
#include "ui/shell/main_window_texts.h"
#include "ui/shell/open_document_ui.h"
#include "ui/shell/shortcuts.h"
#include "ui/shell/ui_language.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWindow>
#include <gtest/gtest.h>

namespace
{

class ProjectTreeViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        reset();
        // Designation groups show their names alone, whatever setting an earlier test left.
        m_savedSettings = programSettings().computerSetting;
        programSettings().computerSetting.show_instLocFunc_projectTree = false;
        setMainWindowWidget(&m_form);
        ASSERT_TRUE(attach_project_tree_views(m_form));
        doc().projectFolder = QStringLiteral("/tmp/project/");
        doc().projectSetting.nuProjekt = QStringLiteral("Demo");
        doc().libraryLoaded = true;
        add_project_header_rows(20123456);
        add_funcSummary({ true, "F1", {}, {} }); // 1
        m_form.show_pTree_form(false);
        m_form.treeForm()->resize(300, 500);
    }
    void TearDown() override
    {
        m_form.treeForm()->hide();
        setMainWindowWidget(nullptr);
        reset();
        programSettings().computerSetting = m_savedSettings;
    }
    static void reset()
    {
        clear_projektMMTree();
        clear_project_lists();
        doc().replaceWithFresh();
    }
    static int addPage(int func, int number, int type = 1)
    {
        return addTestPage({ .func = func, .number = number, .type = type });
    }
    QTreeWidget* tree() const { return m_form.treeForm()->projektMMTree; }
    ProjectTreeView* view() const { return tree()->findChild<ProjectTreeView*>(); }
    QTreeWidgetItem* itemOfRow(int row) const
    {
        return view()->itemOf(projectTree().nodesInOrder()[size_t(find_page_node_index(row))]);
    }
    // A click in the middle of the item's text, or on its mark area at the left end.
    void click(QTreeWidgetItem* item, Qt::MouseButton button, bool markArea = false)
    {
        tree()->scrollToItem(item);
        const QRect rect = tree()->visualItemRect(item);
        ASSERT_TRUE(rect.isValid());
        const QPoint at = markArea ? QPoint(rect.left() + 2, rect.center().y()) : rect.center();
        view()->mouseDown(button, at);
    }
    // The main window's key handling with the shortcuts the program ships with (the settings go
    // back at the end of the test).
    MainFormKeys& useShippedKeys()
    {
        computerSettingRecord_Memory& settings = programSettings().computerSetting;
        rebuild_command_list(settings, UiTexts { [](int) { return QStringLiteral("x"); } }, true);
        set_shipped_shortcuts(settings);
        install_command_dispatch(m_form);
        m_form.quelt_program_started = true;
        return install_main_form_keys(m_form);
    }
    void doubleClick(QTreeWidgetItem* item)
    {
        click(item, Qt::LeftButton);
        Q_EMIT tree()->itemDoubleClicked(item, 0);
    }

    TMain_form m_form;
    computerSettingRecord_Memory m_savedSettings;
};

} // namespace

TEST_F(ProjectTreeViewTest, TheTreeWindowListsThePagesAndADoubleClickOpensOne)
{
    const int p12 = addPage(1, 12);
    const int p7 = addPage(1, 7);
    const int bare = addPage(0, 2);
    add_page_node(0);
    ASSERT_EQ(tree()->topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree()->topLevelItem(0);
    EXPECT_EQ(root->text(0), "Demo");
    ASSERT_EQ(root->childCount(), 2);
    // The "_" fill that sorts the page numbers by value is not shown.
    EXPECT_EQ(root->child(0)->text(0), "2");
    EXPECT_EQ(root->child(1)->text(0), "F1");
    ASSERT_EQ(root->child(1)->childCount(), 2);
    EXPECT_EQ(root->child(1)->child(0)->text(0), "7");
    EXPECT_EQ(root->child(1)->child(1)->text(0), "12");
    // The docked tree shows the same nodes.
    auto* docked = m_form.controlAs<QTreeWidget>(QStringLiteral("projektMMTree"));
    ASSERT_NE(docked, nullptr);
    EXPECT_EQ(docked->topLevelItem(0)->child(1)->child(1)->text(0), "12");
    // Both show the levels: installations, locations, functions and pages stand indented below
    // each other, with expand marks.
    update_ui_for_open_document();
    for (QTreeWidget* t : { tree(), docked }) {
        EXPECT_EQ(t->indentation(), 35);
        EXPECT_TRUE(t->rootIsDecorated());
    }

    doubleClick(itemOfRow(p12));
    EXPECT_EQ(doc().pageSetting.ref_nuSida, p12);
    EXPECT_EQ(tree()->currentItem(), itemOfRow(p12));
    // Page Up and Page Down move in tree order: 2, then 7 and 12 of group F1.
    openLastPage();
    EXPECT_EQ(doc().pageSetting.ref_nuSida, p7);
    openLastPage();
    EXPECT_EQ(doc().pageSetting.ref_nuSida, bare);
    openLastPage();
    EXPECT_EQ(doc().pageSetting.ref_nuSida, bare);
    openNextPage();
    EXPECT_EQ(doc().pageSetting.ref_nuSida, p7);
    EXPECT_EQ(tree()->currentItem(), itemOfRow(p7));
}

// With the shipped shortcuts, Page Down and Page Up pressed in the main window open the next and
// the previous page.
TEST_F(ProjectTreeViewTest, ShippedPageKeysOpenTheNextAndThePreviousPage)
{
    const int first = addPage(1, 1);
    const int second = addPage(1, 2);
    add_page_node(0);
    MainFormKeys& keys = useShippedKeys();

    doubleClick(itemOfRow(first));
    ASSERT_EQ(doc().pageSetting.ref_nuSida, first);
    const struct {
        Qt::Key key;
        int opens;
    } presses[] = { { Qt::Key_PageDown, second }, { Qt::Key_PageDown, second }, { Qt::Key_PageUp, first } };
    for (const auto& press : presses) {
        QKeyEvent event(QEvent::KeyPress, press.key, Qt::NoModifier);
        EXPECT_TRUE(static_cast<QObject&>(keys).eventFilter(m_form.windowHandle(), &event));
        EXPECT_EQ(doc().pageSetting.ref_nuSida, press.opens);
    }
}

// The arrows and Page Up/Down carry shipped shortcuts, yet while the user is in a tree (the tree
// window's or the docked one) they move the tree's selection; once a click has put the user in
// the drawing they run their commands. The keys go to the window as the window system delivers
// them.
TEST_F(ProjectTreeViewTest, NavigationKeysMoveInAFocusedTreeAndRunShortcutsElsewhere)
{
    std::vector<int> rows;
    for (int number = 1; number <= 60; ++number)
        rows.push_back(addPage(1, number));
    add_page_node(0);
    useShippedKeys();

    for (const bool docked : { false, true }) {
        SCOPED_TRACE(docked ? "docked tree" : "tree window");
        if (docked) {
            m_form.pTrad_dockWindow(true);
            m_form.resize(1000, 700);
            m_form.show();
        }
        QTreeWidget* tree = docked ? m_form.controlAs<QTreeWidget>(QStringLiteral("projektMMTree"))
                                   : m_form.treeForm()->projektMMTree;
        QWindow* window = tree->window()->windowHandle();
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(active_project_tree_view()->tree(), tree);
        const auto itemOf = [&](int row) {
            return active_project_tree_view()->itemOf(
                projectTree().nodesInOrder()[size_t(find_page_node_index(row))]);
        };
        open_tree_page(rows[0], -1, -1);
        ASSERT_EQ(doc().pageSetting.ref_nuSida, rows[0]);
        tree->setCurrentItem(itemOf(rows[0]));
        tree->setFocus();
        ASSERT_EQ(window->focusObject(), tree);

        // The place of an item among all the tree's items, top to bottom.
        const auto place = [&](const QTreeWidgetItem* item) {
            int n = 0;
            for (QTreeWidgetItemIterator it(tree); *it; ++it, ++n) {
                if (*it == item)
                    return n;
            }
            return -1;
        };
        const auto current = [&] { return place(tree->currentItem()); };
        QTest::keyClick(window, Qt::Key_Down);
        EXPECT_EQ(tree->currentItem(), itemOf(rows[1]));
        QTest::keyClick(window, Qt::Key_PageDown);
        const int pageDown = current();
        EXPECT_GT(pageDown, place(itemOf(rows[2]))); // a page of the tree further down
        QTest::keyClick(window, Qt::Key_Up);
        EXPECT_EQ(current(), pageDown - 1);
        QTest::keyClick(window, Qt::Key_PageUp);
        EXPECT_LT(current(), pageDown - 2);
        EXPECT_GE(current(), 0);
        // The tree keeps ignoring Home and End.
        QTreeWidgetItem* before = tree->currentItem();
        QTest::keyClick(window, Qt::Key_End);
        EXPECT_EQ(tree->currentItem(), before);
        // Moving in the tree opens nothing.
        EXPECT_EQ(doc().pageSetting.ref_nuSida, rows[0]);

        // Enter in the tree has no shortcut of its own: it opens nothing.
        QTest::keyClick(window, Qt::Key_Return);
        EXPECT_EQ(doc().pageSetting.ref_nuSida, rows[0]);

        // A click on an empty spot of the drawing takes the keyboard there: Page Down is the
        // next page again.
        QWidget* drawing = m_form.drawingSurface();
        QTest::mouseClick(drawing, Qt::LeftButton, Qt::NoModifier, QPoint(drawing->width() - 5, 5));
        EXPECT_EQ(m_form.focusWidget(), drawing);
        QTest::keyClick(m_form.windowHandle(), Qt::Key_PageDown);
        EXPECT_EQ(doc().pageSetting.ref_nuSida, rows[1]);
    }
    m_form.hide();
}

// A click or a double click on a page in the tree leaves Page Down and Page Up to the pages: the
// next press turns the page, though the tree keeps the focus. An arrow key moves in the tree
// again, and the page keys with it. The mouse and the keys go to the tree's window as the window
// system delivers them.
TEST_F(ProjectTreeViewTest, PageKeysTurnThePageRightAfterAClickOnAPageInTheTree)
{
    std::vector<int> rows;
    for (int number = 1; number <= 10; ++number)
        rows.push_back(addPage(1, number));
    add_page_node(0);
    useShippedKeys();
    QWindow* window = tree()->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    const struct {
        const char* name;
        bool twice;
        size_t clicked; // the page clicked, of rows; the third page is open before
        size_t turnedTo; // the page Page Down opens
    } cases[] = {
        { "click on the open page", false, 2, 3 },
        { "double click on another page", true, 5, 6 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open_tree_page(rows[2], -1, -1);
        tree()->setFocus();
        QTreeWidgetItem* item = itemOfRow(rows[c.clicked]);
        tree()->scrollToItem(item);
        const QPoint at = tree()->visualItemRect(item).center();
        // A double click is a click and the second press the window system tells as double.
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        if (c.twice)
            QTest::mouseDClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        ASSERT_EQ(window->focusObject(), tree());
        QTest::keyClick(window, Qt::Key_PageDown);
        EXPECT_EQ(doc().pageSetting.ref_nuSida, rows[c.turnedTo]);
        QTest::keyClick(window, Qt::Key_PageUp);
        EXPECT_EQ(doc().pageSetting.ref_nuSida, rows[c.turnedTo - 1]);

        QTest::keyClick(window, Qt::Key_Down);
        QTreeWidgetItem* highlighted = tree()->currentItem();
        QTest::keyClick(window, Qt::Key_PageDown);
        EXPECT_EQ(doc().pageSetting.ref_nuSida, rows[c.turnedTo - 1]);
        EXPECT_NE(tree()->currentItem(), highlighted);
    }
}

TEST_F(ProjectTreeViewTest, APickForThePageButtonClosesTheTreeWindowAgain)
{
    const int page = addPage(1, 5);
    add_page_node(0);
    m_form.treeForm()->hide();
    sb_openSida();
    EXPECT_TRUE(m_form.treeForm()->isVisible());
    EXPECT_TRUE(m_form.treeForm()->treeOpenedByPageButton);
    doubleClick(itemOfRow(page));
    EXPECT_EQ(doc().pageSetting.ref_nuSida, page);
    EXPECT_FALSE(m_form.treeForm()->treeOpenedByPageButton);
    EXPECT_FALSE(m_form.treeForm()->isVisible());
}

TEST_F(ProjectTreeViewTest, AClickOnTheMarkAreaMarksWithoutMovingTheSelection)
{
    const int first = addPage(1, 1);
    const int second = addPage(1, 2);
    add_page_node(0);
    click(itemOfRow(first), Qt::LeftButton);
    tree()->setCurrentItem(itemOfRow(first));
    click(itemOfRow(second), Qt::LeftButton, true);
    EXPECT_EQ(count_marked_pages(), 1);
    EXPECT_TRUE(itemOfRow(second)->font(0).bold());
    // Every node shows its mark box, ticked when marked.
    EXPECT_FALSE(itemOfRow(first)->icon(0).isNull());
    EXPECT_NE(itemOfRow(second)->icon(0).cacheKey(), itemOfRow(first)->icon(0).cacheKey());
    EXPECT_EQ(tree()->currentItem(), itemOfRow(first));
    EXPECT_EQ(projectTree().sel.row, first);
}

// The expand arrow of a list page with entries lies left of the mark box: a click on it opens the
// branch and marks nothing; the box itself still marks the page.
TEST_F(ProjectTreeViewTest, TheExpandArrowOpensAListPageWithoutMarkingIt)
{
    addPage(1, 1);
    const int list = addPage(1, 9, 17);
    add_page_node(0);
    add_company_list_nodes(list, { { "Acme", 1 }, { "Bolt", 2 } });
    sort_projektMMTree();
    QTreeWidgetItem* item = itemOfRow(list);
    ASSERT_GT(item->childCount(), 0);
    item->setExpanded(false);
    tree()->scrollToItem(item);
    const QRect rect = tree()->visualItemRect(item);
    const QPoint arrow(rect.left() - tree()->indentation() / 2, rect.center().y());
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, arrow);
    EXPECT_TRUE(item->isExpanded());
    EXPECT_EQ(count_marked_pages(), 0);
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 2, rect.center().y()));
    EXPECT_EQ(count_marked_pages(), 1);
}

// Ticking a page far below the open one leaves the tree scrolled where the user has it.
TEST_F(ProjectTreeViewTest, AMarkLeavesTheTreeScrolledWhereItWas)
{
    const int first = addPage(1, 1);
    int last = first;
    for (int number = 2; number <= 80; ++number)
        last = addPage(1, number);
    add_page_node(0);
    doubleClick(itemOfRow(first));
    ASSERT_EQ(doc().pageSetting.ref_nuSida, first);
    QScrollBar* bar = tree()->verticalScrollBar();
    click(itemOfRow(last), Qt::LeftButton, true);
    ASSERT_EQ(count_marked_pages(), 1);
    ASSERT_GT(bar->value(), 0);
    const int scrolled = bar->value();
    tree()->scrollToItem(itemOfRow(last));
    EXPECT_EQ(bar->value(), scrolled);
    click(itemOfRow(last - 1), Qt::LeftButton, true);
    EXPECT_EQ(count_marked_pages(), 2);
    EXPECT_EQ(bar->value(), scrolled);
}

TEST_F(ProjectTreeViewTest, ACompanyEntryOfAMarkedListActsOnItsListPage)
{
    // Rows 1 and 2 are drawing pages: an entry number taken for a row would open one of them.
    addPage(1, 1);
    addPage(1, 2);
    const int list = addPage(1, 9, 17);
    add_page_node(0);
    add_company_list_nodes(list, { { "Acme", 1 }, { "Bolt", 2 } });
    sort_projektMMTree();
    ProjectTreeNode* page = projectTree().nodesInOrder()[size_t(find_page_node_index(list))];
    QMenu* listMenu = main_form_popups(m_form).menu(QStringLiteral("listaPopup"));
    ASSERT_NE(listMenu, nullptr);

    struct Case {
        const char* name;
        bool marked;
        bool popup;
    };
    const Case cases[] = { { "unmarked page", false, false }, { "marked page", true, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.marked)
            toggle_tree_mark(page);
        QTreeWidgetItem* entry = view()->itemOf(page->children[1].get());
        ASSERT_NE(entry, nullptr);
        click(entry, Qt::RightButton);
        EXPECT_EQ(projectTree().sel.row, list);
        EXPECT_EQ(listMenu->isVisible(), c.popup);
        listMenu->hide();
        doubleClick(entry);
        EXPECT_EQ(doc().pageSetting.ref_nuSida, list);
        EXPECT_EQ(doc().pageSetting.ref_NuLista, 2);
        EXPECT_EQ(doc().pageSetting.ref_NuListaID, 1);
    }
}

// The root popup's new drawing page items open the new-page dialog for their page type.
TEST_F(ProjectTreeViewTest, TheRootPopupsNewPageItemsOpenTheNewPageDialog)
{
    addPage(1, 1);
    add_page_node(0);
    sort_projektMMTree();
    // They stand in the root popup's new-page submenu.
    QMenu* insert = main_form_popups(m_form).menu(QStringLiteral("Infoga1"));
    ASSERT_NE(insert, nullptr);
    EXPECT_TRUE(main_form_popups(m_form)
                    .menu(QStringLiteral("platsPopup"))
                    ->actions()
                    .contains(insert->menuAction()));
    for (int type = 1; type <= 3; ++type) {
        SCOPED_TRACE(type);
        EXPECT_TRUE(insert->actions().contains(
            main_form_popups(m_form).item(QStringLiteral("pop_mnu_%1").arg(type))));
        int shownType = 0;
        ScopedModalHandler handler([&shownType](QDialog& dialog) {
            if (auto* form = qobject_cast<TnewEditPage*>(&dialog))
                shownType = form->typ;
            return 2;
        });
        QAction* item = main_form_popups(m_form).item(QStringLiteral("pop_mnu_%1").arg(type));
        ASSERT_NE(item, nullptr);
        item->trigger();
        EXPECT_EQ(shownType, type);
    }
}

// The page popup prints the page it was opened on and opens the page open before again; its
// copy to the clipboard puts the copied page on the clipboard.
TEST_F(ProjectTreeViewTest, ThePagePopupPrintsAndCopiesItsPage)
{
    const int shown = addPage(1, 1);
    const int printed = addPage(1, 2);
    add_page_node(0);
    sort_projektMMTree();
    oppnaSida(1, 0, 1, 0, 0, shown, 1);
    ASSERT_EQ(doc().pageSetting.ref_nuSida, shown);
    click(itemOfRow(printed), Qt::RightButton);
    main_form_popups(m_form).menu(QStringLiteral("pagePopup"))->hide();
    int openWhenAsked = 0;
    {
        ScopedModalHandler handler([&openWhenAsked](QDialog&) {
            openWhenAsked = doc().pageSetting.ref_nuSida;
            return 2;
        });
        main_form_popups(m_form).item(QStringLiteral("pop8_6"))->trigger();
    }
    EXPECT_EQ(openWhenAsked, printed);
    EXPECT_EQ(doc().pageSetting.ref_nuSida, shown);

    QApplication::clipboard()->clear();
    main_form_popups(m_form).item(QStringLiteral("pop8_10"))->trigger();
    EXPECT_FALSE(QApplication::clipboard()->text().isEmpty());
}

// Description... on a function group shows its name and description; OK stores them and the tree
// shows the new name; a name another function has is refused with the dialog left open.
TEST_F(ProjectTreeViewTest, TheGroupDescriptionRenamesAndDescribesTheDesignation)
{
    add_funcSummary({ true, "F2", {}, {} }); // 2
    addPage(1, 1);
    addPage(2, 1);
    add_page_node(0);
    sort_projektMMTree();
    QTreeWidgetItem* group = tree()->topLevelItem(0)->child(0);
    ASSERT_EQ(group->text(0), "F1");
    click(group, Qt::RightButton);
    main_form_popups(m_form).menu(QStringLiteral("platsPopup"))->hide();
    ScopedMessageWindows messages;
    QString shownName;
    {
        ScopedModalHandler handler([&](QDialog& dialog) {
            auto* form = qobject_cast<TeditDesc*>(&dialog);
            if (!form)
                return 2;
            shownName = form->shortEdit()->text();
            form->shortEdit()->setText(QStringLiteral("F2"));
            form->okClick();
            EXPECT_EQ(form->result(), 0) << "the name is taken";
            form->shortEdit()->setText(QStringLiteral(" Pumps "));
            form->descriptionEdit()->setText(QStringLiteral("Pump station "));
            form->okClick();
            return form->result();
        });
        main_form_popups(m_form).item(QStringLiteral("N606"))->trigger();
    }
    EXPECT_EQ(shownName, QStringLiteral("F1"));
    EXPECT_EQ(messages.errors, QList<int> { 314 });
    EXPECT_EQ(get_funcSummary(1).func, QStringLiteral("Pumps"));
    EXPECT_EQ(get_funcSummary(1).beskrivning1[0], QStringLiteral("Pump station"));
    QStringList groups;
    for (int i = 0; i < tree()->topLevelItem(0)->childCount(); ++i)
        groups << tree()->topLevelItem(0)->child(i)->text(0);
    EXPECT_TRUE(groups.contains(QStringLiteral("Pumps"))) << groups.join(',').toStdString();
}

// Description... on the root, the project itself, opens the project settings dialog; on a
// function group it opens the group's own description instead.
TEST_F(ProjectTreeViewTest, TheRootsDescriptionOpensTheProjectSettings)
{
    addPage(1, 1);
    add_page_node(0);
    sort_projektMMTree();
    // The commands and their menu bar as an open project has them.
    install_command_dispatch(m_form);
    update_ui_for_open_document();
    QTreeWidgetItem* root = tree()->topLevelItem(0);
    struct Case {
        const char* name;
        QTreeWidgetItem* node;
        bool settingsShown;
    };
    const Case cases[] = { { "the root", root, true }, { "a function group", root->child(0), false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        click(c.node, Qt::RightButton);
        main_form_popups(m_form).menu(QStringLiteral("platsPopup"))->hide();
        QStringList shown;
        {
            ScopedModalHandler handler([&shown](QDialog& dialog) {
                shown << dialog.metaObject()->className();
                return 2;
            });
            main_form_popups(m_form).item(QStringLiteral("N606"))->trigger();
        }
        EXPECT_EQ(shown.contains(QStringLiteral("TprojectSettings")), c.settingsShown)
            << shown.join(',').toStdString();
        EXPECT_EQ(shown.size(), 1) << shown.join(',').toStdString();
    }
}

// The list page popup's export item writes the list page's rows as a spreadsheet file.
TEST_F(ProjectTreeViewTest, TheListPopupsExportItemWritesTheListAsASpreadsheet)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Data")));
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("xlsOutput")));
    doc().projectSetting.nuBibliotek = folder.path() + QLatin1Char('/');
    const int list = addPage(0, 4, 14);
    clear_listaTable();
    type1400 row;
    row.projID = doc().projectSetting.projID;
    row.t1400 = QStringLiteral("A");
    append_type1400_row(row);
    ASSERT_TRUE(write_lista_file(list, 14, -1));
    listaTables().lista_loadedPageID = -1;
    add_page_node(0);
    sort_projektMMTree();
    // The HTML table and the typed workbook, each with its own file.
    const std::pair<const char*, ListaSpreadsheet> items[]
        = { { "popExcel", ListaSpreadsheet::Xls }, { "popXlsx", ListaSpreadsheet::Xlsx } };
    for (const auto& [item, format] : items) {
        SCOPED_TRACE(item);
        click(itemOfRow(list), Qt::RightButton);
        QMenu* listMenu = main_form_popups(m_form).menu(QStringLiteral("listaPopup"));
        ASSERT_NE(listMenu, nullptr);
        listMenu->hide();
        QAction* action = main_form_popups(m_form).item(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(action->isEnabled());
        EXPECT_FALSE(action->text().isEmpty());
        ScopedModalHandler noOpen([](QDialog&) { return 2; });
        action->trigger();
        EXPECT_TRUE(QFile::exists(xls_file_name(list, format)));
    }
    EXPECT_NE(xls_file_name(list, ListaSpreadsheet::Xls), xls_file_name(list, ListaSpreadsheet::Xlsx));
}

// An export runs under the job lock, which shows the status bar as for no page; the open
// circuit page's grid is shown again when the export ends.
TEST_F(ProjectTreeViewTest, AfterAListExportTheStatusBarShowsTheOpenPagesGrid)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Data")));
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("xlsOutput")));
    doc().projectSetting.nuBibliotek = folder.path() + QLatin1Char('/');
    const int circuit = addPage(1, 1);
    const int list = addPage(0, 4, 14);
    clear_listaTable();
    ASSERT_TRUE(write_lista_file(list, 14, -1));
    listaTables().lista_loadedPageID = -1;
    add_page_node(0);
    sort_projektMMTree();
    // The circuit page is open with its grid on.
    doc().pageSetting.ref_nuSida = circuit;
    doc().pageSetting.nuSidaTyp = 1;
    pageActive = true;
    renderState().gridOn = true;
    renderState().gridSize = 50000;
    m_form.show_page_tools(true, false, false, false);
    const auto gridPanel = [this] {
        auto* label = m_form.statusBar()->findChild<QLabel*>(QStringLiteral("statusPanel2"));
        return label ? label->text() : QString();
    };
    const QString gridOn = gridPanel();
    ASSERT_EQ(gridOn, lang_get_text(36, programSettings().languageIndex));

    click(itemOfRow(list), Qt::RightButton);
    main_form_popups(m_form).menu(QStringLiteral("listaPopup"))->hide();
    ScopedModalHandler noOpen([](QDialog&) { return 2; });
    main_form_popups(m_form).item(QStringLiteral("popExcel"))->trigger();
    ASSERT_TRUE(QFile::exists(xls_file_name(list)));
    EXPECT_EQ(gridPanel(), gridOn);
    EXPECT_TRUE(m_form.statusBar()->isEnabled());
    pageActive = false;
    renderState() = {};
}

// Ctrl+Enter in the group's description types the line-break marker and leaves the dialog
// open; OK stores the description with it.
TEST_F(ProjectTreeViewTest, CtrlEnterInTheGroupDescriptionTypesALineBreak)
{
    addPage(1, 1);
    add_page_node(0);
    sort_projektMMTree();
    click(tree()->topLevelItem(0)->child(0), Qt::RightButton);
    main_form_popups(m_form).menu(QStringLiteral("platsPopup"))->hide();
    int resultAfterKey = -1;
    {
        ScopedModalHandler handler([&](QDialog& dialog) {
            auto* form = qobject_cast<TeditDesc*>(&dialog);
            if (!form)
                return 2;
            QLineEdit* description = form->descriptionEdit();
            description->setText(QStringLiteral("Pump station"));
            description->end(false);
            QKeyEvent ctrlEnter(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
            QCoreApplication::sendEvent(description, &ctrlEnter);
            resultAfterKey = form->result();
            description->insert(QStringLiteral("North"));
            form->okClick();
            return form->result();
        });
        main_form_popups(m_form).item(QStringLiteral("N606"))->trigger();
    }
    EXPECT_EQ(resultAfterKey, 0) << "the dialog stays open";
    EXPECT_EQ(get_funcSummary(1).beskrivning1[0], QStringLiteral("Pump station") + QChar(0x00A4) + "North");
}

// Regenerate on a list page's node: the list page open before is opened again; with no page
// open (none opened yet, or the one shown was erased), the list opens at its first sheet;
// another open page stays open.
TEST_F(ProjectTreeViewTest, RegeneratingAListOpensItWhenNoPageWasOpen)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Data")));
    doc().projectSetting.nuBibliotek = folder.path() + QLatin1Char('/');
    const int drawing = addPage(0, 1);
    const int erased = addPage(0, 2);
    const int list = addPage(0, 4, 14);
    revRefSymbol mark;
    mark.aktiv = true;
    mark.typ = 164;
    mark.page_Ref = drawing;
    mark.revision_nr = QStringLiteral("A");
    add_revRefSymbol(mark);
    add_page_node(0);
    sort_projektMMTree();
    struct Case {
        const char* name;
        int openBefore; // 0: none opened since the project opened
        bool erase; // the page shown is erased before the list is regenerated
        int openAfter;
    };
    const Case cases[] = { { "no page opened", 0, false, list }, { "the list open", list, false, list },
        { "a drawing page open", drawing, false, drawing }, { "the page shown erased", erased, true, list } };
    ScopedModalHandler noDialog([](QDialog&) { return 2; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc().pageSetting = {};
        if (c.openBefore > 0)
            oppnaSida(1, 0, 1, 1, 0, c.openBefore, 1);
        ASSERT_EQ(doc().pageSetting.ref_nuSida, c.openBefore);
        if (c.erase) {
            pageSummary page = get_pageSummary(c.openBefore);
            page.aktiv = false;
            put_pageSummary(c.openBefore, page, true);
            close_page_view();
            add_page_node(0);
        }
        click(itemOfRow(list), Qt::RightButton);
        main_form_popups(m_form).menu(QStringLiteral("listaPopup"))->hide();
        main_form_popups(m_form).item(QStringLiteral("pop9_5"))->trigger();
        EXPECT_EQ(get_pageSummary(list).lista_Antal, 1);
        EXPECT_EQ(doc().pageSetting.ref_nuSida, c.openAfter);
        if (c.openAfter == list) {
            EXPECT_EQ(doc().pageSetting.ref_NuLista, 1);
        }
    }
}
