// Tests of the project tree's nodes: order, groups, finding pages by row, neighbours, deleting,
// marks and counts, what a clicked node decodes to, and the company entries of a company list.
#include "formats/list_page_file.h"
#include "model/column_store.h"
#include "model/lista_table.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "render/project_tree.h"
#include "support/list_template.h"
#include "support/page_rows.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

class ProjectTreeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        reset();
        add_project_header_rows(20123456);
        doc().projectSetting.nuProjekt = QStringLiteral("Demo");
        add_instSummary({ true, "A1", {}, {} }); // 1
        add_locSummary({ true, "L1", {}, {} }); // 1
        add_funcSummary({ true, "F1", {}, {} }); // 1
        add_funcSummary({ true, "F2", {}, {} }); // 2
        // List pages take their rows per sheet from their templates.
        doc().projectSetting.pageHeaderFil[10] = makeListTemplate(1, 10, 20);
        doc().projectSetting.pageHeaderFil[17] = makeListTemplate(1, 17, 10, 0, false);
    }
    void TearDown() override { reset(); }
    static void reset()
    {
        clear_projektMMTree();
        clear_project_lists();
        doc().projectSetting = {};
        doc().pageSetting = {};
        programSettings().computerSetting = {};
    }

    static int addPage(int inst, int loc, int func, int number, int type = 1, int rows = 0, int perSheet = 0)
    {
        return addTestPage({ inst, loc, func, number, type, rows, perSheet });
    }

    // The tree as indented lines "text [image:data]", depth first.
    static QStringList dump()
    {
        QStringList lines;
        for (const ProjectTreeNode* n : projectTree().nodesInOrder()) {
            int depth = 0;
            for (const ProjectTreeNode* p = n->parent; p; p = p->parent)
                ++depth;
            lines << QString(depth * 2, QLatin1Char(' '))
                    + QStringLiteral("%1 [%2:%3]").arg(n->text).arg(n->image).arg(n->data);
        }
        return lines;
    }

    static ProjectTreeNode* nodeAt(int index) { return projectTree().nodesInOrder()[size_t(index)]; }
};

} // namespace

TEST_F(ProjectTreeTest, SiblingOrderPutsPunctuationBeforeDigitsBeforeLetters)
{
    struct Case {
        const char* a;
        const char* b;
    };
    // Each pair in order: a before b.
    const Case cases[] = {
        { "_______7", "______12" },
        { "_9", "10" },
        { "-A", "0A" },
        { "9", "A" },
        { "9", "a" },
        { "a", "B" },
        { "abc", "ABD" },
        { "a", "A" },
        { "A", "AB" },
        { "______12", "A1" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " < " + c.b);
        EXPECT_TRUE(treeTextLess(QString::fromLatin1(c.a), QString::fromLatin1(c.b)));
        EXPECT_FALSE(treeTextLess(QString::fromLatin1(c.b), QString::fromLatin1(c.a)));
    }
    EXPECT_FALSE(treeTextLess(QStringLiteral("x"), QStringLiteral("x")));
}

TEST_F(ProjectTreeTest, BuildsGroupsPagesAndSheetsInTreeOrder)
{
    const int p12 = addPage(1, 1, 1, 12);
    const int p7 = addPage(1, 1, 1, 7);
    const int bare = addPage(0, 0, 0, 3);
    const int onlyLoc = addPage(0, 1, 0, 100);
    const int onlyFunc = addPage(0, 0, 2, 5);
    const int list = addPage(0, 0, 2, 1, 10, 50, 20);
    add_page_node(0);
    const QStringList expected {
        "Demo [0:0]",
        "  _______3 [1:" + QString::number(bare) + "]",
        "  A1 [21:1]",
        "    L1 [22:1]",
        "      F1 [23:1]",
        "        _______7 [1:" + QString::number(p7) + "]",
        "        ______12 [1:" + QString::number(p12) + "]",
        "  F2 [23:2]",
        "    _______1 [10:" + QString::number(list) + "]",
        "      ____1 [20:1]",
        "      ____2 [20:2]",
        "      ____3 [20:3]",
        "    _______5 [1:" + QString::number(onlyFunc) + "]",
        "  L1 [22:1]",
        "    _____100 [1:" + QString::number(onlyLoc) + "]",
    };
    EXPECT_EQ(dump(), expected);
    EXPECT_EQ(count_page_nodes(), 5 + 3);
}

// A list page takes its rows per sheet from its own template or the project's for its type; a
// page whose stored paging differs is updated (the project is then modified), and one without a
// template shows a single sheet.
TEST_F(ProjectTreeTest, ListPagesTakeTheirPagingFromTheirTemplate)
{
    const qint32 own = makeListTemplate(1, 10, 25, 0, false);
    struct Case {
        const char* name;
        int type;
        qint32 header;
        int storedPerSheet;
        int perSheet;
        size_t sheets;
        bool modified;
    };
    const std::vector<Case> cases = {
        { "the project's template", 10, 0, 20, 20, 3, false },
        { "stored paging differs", 10, 0, 7, 20, 3, true },
        { "its own template", 10, own, 20, 25, 2, true },
        { "no template", 13, 0, 20, -1, 1, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear_project_lists();
        add_project_header_rows(20123456);
        const int list = addPage(0, 0, 0, 1, c.type, 50, c.storedPerSheet);
        pageSummary page = get_pageSummary(list);
        page.header_bibID = c.header;
        put_pageSummary(list, page, false);
        doc().modified = false;
        add_page_node(0);
        EXPECT_EQ(get_pageSummary(list).lista_Max, c.perSheet);
        EXPECT_EQ(nodeAt(find_page_node_index(list))->children.size(), c.sheets);
        EXPECT_EQ(doc().modified, c.modified);
    }
}

// A page's description shows in its node only when the tree is set to show descriptions, and a
// list page whose paging the tree stores back keeps its texts.
TEST_F(ProjectTreeTest, NodesShowDescriptionsWhenAskedAndStoredPagingKeepsThePageTexts)
{
    const int circuit = addPage(0, 0, 0, 7);
    const int list = addPage(0, 0, 0, 1, 10, 50, 7); // stored paging differs from its template's
    for (const int row : { circuit, list }) {
        pageSummary page = get_pageSummary(row);
        page.beskrivning1[0] = QStringLiteral("Motors %1").arg(row);
        page.beskrivning2[0] = QStringLiteral("Second %1").arg(row);
        put_pageSummary(row, page, false);
    }
    const QString circuitText = QStringLiteral("_______7");
    doc().projectSetting.projektPageNameArray[10][0] = QStringLiteral("Parts");
    const QString listText = QStringLiteral("_______1, Parts");
    for (const bool shown : { false, true }) {
        SCOPED_TRACE(shown ? "descriptions shown" : "descriptions not shown");
        programSettings().computerSetting.show_PageDesc = shown;
        add_page_node(0);
        const QString circuitSuffix = shown ? QStringLiteral(", Motors %1").arg(circuit) : QString();
        const QString listSuffix = shown ? QStringLiteral(", Motors %1").arg(list) : QString();
        EXPECT_EQ(nodeAt(find_page_node_index(circuit))->text, circuitText + circuitSuffix);
        EXPECT_EQ(nodeAt(find_page_node_index(list))->text, listText + listSuffix);
        EXPECT_EQ(get_pageSummary(list).lista_Max, 20);
        EXPECT_EQ(get_pageSummary(list).beskrivning1[0], QStringLiteral("Motors %1").arg(list));
        EXPECT_EQ(get_pageSummary(list).beskrivning2[0], QStringLiteral("Second %1").arg(list));
    }
}

TEST_F(ProjectTreeTest, PagesWithEqualNumbersKeepTheirOwnNodesFoundByRow)
{
    const int first = addPage(0, 0, 1, 4);
    const int second = addPage(0, 0, 1, 4);
    const int other = addPage(0, 0, 1, 9);
    add_page_node(0);
    // Root, group, three page nodes: neither page with number 4 is lost.
    ASSERT_EQ(projectTree().nodesInOrder().size(), 5u);
    const int a = find_page_node_index(first);
    const int b = find_page_node_index(second);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(nodeAt(a)->data, first);
    EXPECT_EQ(nodeAt(b)->data, second);
    EXPECT_EQ(nodeAt(find_page_node_index(other))->data, other);
    EXPECT_EQ(find_page_node_index(999), 0);

    // Adding a page again to the built tree finds its node by row and adds no second one.
    add_page_node(second);
    EXPECT_EQ(projectTree().nodesInOrder().size(), 5u);
    EXPECT_EQ(select_page_node(true, false, second, 0, 0), 1);
    EXPECT_EQ(projectTree().selected, nodeAt(b));
}

TEST_F(ProjectTreeTest, NeighboursFollowTreeOrderAcrossGroupsAndSheets)
{
    const int p1 = addPage(0, 0, 1, 1);
    const int p2 = addPage(0, 0, 1, 2);
    const int list = addPage(0, 0, 2, 3, 10, 30, 20); // two sheets
    add_page_node(0);
    doc().projectSetting.sign_func = QStringLiteral("=");
    doc().projectSetting.sign_page = QStringLiteral("/");
    doc().projectSetting.sign_listPage1 = QStringLiteral(".");
    pageSetting_Memory& ps = doc().pageSetting;

    EXPECT_EQ(select_page_node(true, true, p2, 0, 0), 1);
    EXPECT_EQ(ps.pageUpSida_ID, p1);
    EXPECT_EQ(ps.previousSida, "1");
    EXPECT_EQ(ps.previousSida_inomProjekt, "1");
    EXPECT_EQ(ps.pageDownSida_ID, list);
    EXPECT_EQ(ps.pageDownSida_Lista, 1);
    // The next page lies in another function group: only the project-wide text names it.
    EXPECT_EQ(ps.nextSida, "");
    EXPECT_EQ(ps.nextSida_inomProjekt, "=F2/3.1");

    select_page_node(true, true, list, 2, 0);
    EXPECT_EQ(projectTree().selected->text, sheetNodeText(2));
    EXPECT_EQ(ps.pageUpSida_ID, list);
    EXPECT_EQ(ps.pageUpSida_Lista, 1);
    EXPECT_EQ(ps.previousSida, "3.1");
    EXPECT_EQ(ps.pageDownSida_ID, 0);
}

// A company list with nothing listed yet has no entry nodes: opened, its own node is selected
// and the pages around it are its previous and next pages.
TEST_F(ProjectTreeTest, AnEmptyCompanyListIsFoundWithItsNeighbours)
{
    const int before = addPage(0, 0, 1, 1);
    const int list = addPage(0, 0, 1, 2, 17);
    const int after = addPage(0, 0, 1, 3);
    add_page_node(0);
    ProjectTreeNode* page = nodeAt(find_page_node_index(list));
    ASSERT_TRUE(page->children.empty());
    const pageSetting_Memory& ps = doc().pageSetting;

    select_page_node(true, true, list, 1, 1);
    EXPECT_EQ(projectTree().selected, page);
    EXPECT_EQ(ps.pageUpSida_ID, before);
    EXPECT_EQ(ps.previousSida, "1");
    EXPECT_EQ(ps.pageDownSida_ID, after);
    EXPECT_EQ(ps.nextSida, "3");

    // With entries, the page is found at its entry's sheet only.
    add_company_list_nodes(list, { { "Acme", 1 } });
    EXPECT_EQ(select_page_node(true, true, list, 5, 1), 0);
    EXPECT_EQ(ps.pageUpSida_ID, 0);
}

TEST_F(ProjectTreeTest, DeletingThePageRemovesEmptyGroups)
{
    const int alone = addPage(1, 1, 1, 1);
    const int kept = addPage(0, 0, 2, 1);
    const int list = addPage(0, 0, 2, 2, 10, 30, 20); // two sheets
    add_page_node(0);
    EXPECT_EQ(delete_page_node(alone), 4);
    EXPECT_EQ(delete_page_node(alone), 0);
    EXPECT_EQ(delete_page_node(list), 3);
    EXPECT_GT(find_page_node_index(kept), 0);
    EXPECT_EQ(delete_page_node(kept), 2);
    EXPECT_EQ(projectTree().nodesInOrder().size(), 1u);
}

TEST_F(ProjectTreeTest, MarksAndCounts)
{
    addPage(0, 0, 1, 1);
    addPage(0, 0, 1, 2);
    addPage(0, 0, 2, 3);
    addPage(0, 0, 2, 4, 10, 50, 20); // three sheets
    add_page_node(0);
    ProjectTreeNode* root = projectTree().root.get();
    EXPECT_EQ(count_projektMMTree_pages(false, false, root), 4);
    EXPECT_EQ(count_projektMMTree_pages(false, true, root), 6);
    EXPECT_EQ(count_marked_pages(), 0);

    ProjectTreeNode* f2 = nodeAt(find_page_node_index(3))->parent;
    toggle_tree_mark(f2);
    EXPECT_EQ(f2->image, 53);
    EXPECT_EQ(count_marked_pages(), 2);
    EXPECT_EQ(count_projektMMTree_pages(true, true, root), 1 + 3);
    toggle_tree_mark(root);
    EXPECT_EQ(count_marked_pages(), 4);
    toggle_tree_mark(root);
    EXPECT_EQ(count_marked_pages(), 0);
    EXPECT_EQ(f2->image, 23);
}

// The page count of the drawing heads and of the print dialogs counts what is output: drawing
// pages and list sheets. A company list with no company (a bill of material with nothing on it)
// has no sheet and counts no page, though the tree shows its page; a list of another type without
// rows keeps its one sheet.
TEST_F(ProjectTreeTest, ACompanyListWithoutCompaniesCountsNoPage)
{
    addPage(0, 0, 1, 1);
    addPage(0, 0, 1, 2);
    addPage(0, 0, 1, 3, 10);
    const int bill = addPage(0, 0, 1, 4, 17);
    add_page_node(0);
    add_company_list_nodes(bill, {});
    ASSERT_GT(find_page_node_index(bill), 0);
    const ProjectTreeNode* root = projectTree().root.get();
    EXPECT_EQ(count_page_nodes(), 2 + 1);
    EXPECT_EQ(count_projektMMTree_pages(false, true, root), 2 + 1);
    EXPECT_EQ(count_projektMMTree_pages(false, false, root), 4);
}

TEST_F(ProjectTreeTest, CompanyEntryActsOnItsListPage)
{
    // Rows 1-3 are drawing pages, so a company entry number read as a row would hit one of them.
    addPage(0, 0, 1, 1);
    addPage(0, 0, 1, 2);
    addPage(0, 0, 1, 3);
    const int list = addPage(0, 0, 1, 9, 17);
    add_page_node(0);
    add_company_list_nodes(list, { { "Acme", 2 }, { "Bolt", 1 } });
    ProjectTreeNode* page = nodeAt(find_page_node_index(list));
    ASSERT_EQ(page->children.size(), 2u);
    ProjectTreeNode* second = page->children[1].get();
    EXPECT_EQ(second->text, "2, Bolt");
    EXPECT_EQ(count_page_nodes(), 3 + 3);

    struct Case {
        const char* name;
        bool markPage;
    };
    for (const Case& c : { Case { "unmarked", false }, Case { "marked", true } }) {
        SCOPED_TRACE(c.name);
        if (c.markPage)
            toggle_tree_mark(page);
        decode_tree_node(second);
        const TreeSelection& sel = projectTree().sel;
        EXPECT_EQ(sel.kind, 17);
        EXPECT_EQ(sel.row, list);
        EXPECT_EQ(sel.lista, 2);
        EXPECT_EQ(sel.marked, c.markPage);
        const TreePageTarget target = tree_selection_target(sel);
        EXPECT_EQ(target.row, list);
        EXPECT_EQ(target.lista, 2);
        EXPECT_EQ(target.listaID, 1);
    }

    // A sheet below an entry opens at that entry and sheet; the page node at entry 1, sheet 1.
    decode_tree_node(second->children[0].get());
    const TreePageTarget sheet = tree_selection_target(projectTree().sel);
    EXPECT_EQ(sheet.row, list);
    EXPECT_EQ(sheet.lista, 2);
    EXPECT_EQ(sheet.listaID, 1);
    decode_tree_node(page);
    const TreePageTarget whole = tree_selection_target(projectTree().sel);
    EXPECT_EQ(whole.row, list);
    EXPECT_EQ(whole.lista, 1);
    EXPECT_EQ(whole.listaID, 1);

    // Finding the open page at entry 2, sheet 1 selects that sheet; deleting removes it all.
    select_page_node(true, false, list, 2, 1);
    EXPECT_EQ(projectTree().selected, second->children[0].get());
    EXPECT_EQ(delete_page_node(list), 1 + 2 + 3);
}

TEST_F(ProjectTreeTest, CompanyListShowsTheSupplierRowsOfItsListPageFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Data")));
    doc().projectSetting.nuBibliotek = dir.path() + QLatin1Char('/');
    doc().projectSetting.projID = 77;
    doc().projectSetting.useTranslation = 1;
    listaTables() = ListaTables {};
    const int list = addPage(0, 0, 1, 9, 17, 0, 10);
    // Two suppliers with 25 and 3 component rows; the table holds suppliers before items.
    ListaTable& t = listaTable();
    struct Supplier {
        const char* name;
        int items;
    };
    for (const Supplier& s : { Supplier { "Acme", 25 }, Supplier { "Bolt", 3 } }) {
        const int row = t.appendRow();
        t.key(1, row) = kListaKindPartsSupplier;
        t.trans(0, row)[1] = QString::fromLatin1(s.name);
        t.text(11, row) = QString::number(s.items);
    }
    for (int i = 0; i < 28; ++i) {
        const int row = t.appendRow();
        t.key(1, row) = kListaKindPartsItem;
        for (int c : { 20, 32, 33, 34, 41, 44 })
            t.text(c, row) = QStringLiteral("1");
    }
    ASSERT_TRUE(write_lista_file(list, 17, 2));
    clear_listaTable();

    add_page_node(0);
    const QStringList expected {
        "Demo [0:0]",
        "  F1 [23:1]",
        "    _______9 [17:" + QString::number(list) + "]",
        "      1, Acme [17:1]",
        "        ____1 [20:1]",
        "        ____2 [20:2]",
        "        ____3 [20:3]",
        "      2, Bolt [17:2]",
        "        ____1 [20:1]",
    };
    EXPECT_EQ(dump(), expected);
    listaTables() = ListaTables {};
}

// Shown in a translation language, a list name or page description not yet translated shows as
// a missing translation does on the pages: its base text, or the project's missing-text marker;
// a translated one in its own words.
TEST_F(ProjectTreeTest, NamesNotTranslatedShowTheirBaseTextOrTheMissingMarker)
{
    const int list = addPage(0, 0, 0, 1, 10, 5, 7);
    pageSummary page = get_pageSummary(list);
    page.beskrivning1[0] = QStringLiteral("Kablar");
    put_pageSummary(list, page, false);
    projectSetting_Memory& ps = doc().projectSetting;
    ps.translationLang[0] = 1053;
    ps.translationLang[1] = 2057;
    ps.transMissing[1] = QStringLiteral("<?>");
    ps.projektPageNameArray[10][0] = QStringLiteral("Kabellista");
    programSettings().computerSetting.show_PageDesc = true;
    ps.useTranslation = 1;
    struct Case {
        const char* name;
        bool baseText;
        QString translated;
        QString expected;
    };
    const Case cases[] = {
        { "base text shown", true, {}, QStringLiteral("_______1, Kabellista, Kablar") },
        { "marker shown", false, {}, QStringLiteral("_______1, <?>, <?>") },
        { "translated", false, QStringLiteral("Cable list"), QStringLiteral("_______1, Cable list, <?>") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ps.transUseDefault = c.baseText;
        ps.projektPageNameArray[10][1] = c.translated;
        add_page_node(0);
        EXPECT_EQ(nodeAt(find_page_node_index(list))->text, c.expected);
    }
    ps.useTranslation = 0;
    add_page_node(0);
    EXPECT_EQ(nodeAt(find_page_node_index(list))->text, QStringLiteral("_______1, Kabellista, Kablar"));
}
