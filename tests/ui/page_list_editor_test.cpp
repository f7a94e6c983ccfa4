// Tests of the page list editor: edits that make duplicates or unknown names, renumbering,
// typed page numbers, and OK writing the pages or refusing while a row is red.
#include "model/column_store.h"
#include "model/designation_lookups.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "render/project_tree.h"
#include "support/fresh_project.h"
#include "support/page_rows.h"
#include "support/recorded_messages.h"
#include "ui/grid_table_view.h"
#include "ui/pages/page_list_editor.h"

#include <QApplication>
#include <QClipboard>
#include <gtest/gtest.h>

namespace
{

// These tests drive the page list editor through its table model and dialog commands, then check
// cell texts, red and yellow marks, and the stored page records. Before each test the fixture
// stores three pages under two installations and loads the dialog with all of them, keeping their
// store rows in m_pages in the expected list order. Edits stay in the model until store() or
// okClick() writes them, and FormShow() loads the list afresh, dropping edits that were not
// written.
class PageListEditorTest : public FreshProjectTest
{
protected:
    void SetUp() override
    {
        FreshProjectTest::SetUp();
        const int a = create_installation_by_name(QStringLiteral("=A1"));
        const int b = create_installation_by_name(QStringLiteral("=B"));
        // Each list ends with the page number and starts with the installation, which the editor
        // shows in columns 4 and 1; the zeros leave columns 2 and 3 empty.
        m_pages = { addTestPage({ a, 0, 0, 1 }), addTestPage({ a, 0, 0, 2 }), addTestPage({ b, 0, 0, 1 }) };
        add_page_node(0);
        editPages().only_selected = false;
        editPages().FormShow();
    }
    void TearDown() override
    {
        // The tree is cleared while the project it was built from still exists, so this comes
        // before the base class's tear-down.
        clear_projektMMTree();
        FreshProjectTest::TearDown();
    }
    PageListModel& model() { return *editPages().model(); }
    // Puts the text into the cell as given; tests that need the clean-up of a typed entry call
    // typedChange() afterwards.
    void set(int row, int column, const QString& value)
    {
        model().setData(model().index(row, column), value, Qt::EditRole);
    }

    QList<int> m_pages;
    ScopedMessageWindows m_messages;
};

} // namespace

TEST_F(PageListEditorTest, ListsThePagesInTreeOrder)
{
    ASSERT_EQ(model().rowCount(), 3);
    const QStringList expected[] = { { "=A1", "1" }, { "=A1", "2" }, { "=B", "1" } };
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(model().rows()[r].storeRow, m_pages[r]);
        EXPECT_EQ(model().cell(r, 1), expected[r][0]);
        EXPECT_EQ(model().cell(r, 4), expected[r][1]);
    }
}

TEST_F(PageListEditorTest, EditsMarkDuplicatesAndUnknownNames)
{
    struct Edit {
        int row;
        int column;
        QString text;
    };
    // red holds the rows expected to be red; yellow holds row and column pairs, since an unknown
    // name marks only its cell.
    struct Case {
        const char* name;
        QList<Edit> edits;
        QList<int> red;
        QList<QPair<int, int>> yellow;
    };
    // In the second case "01" in row 1 reads as 1 and meets =A1 page 1 in row 0, so both rows turn
    // red, not just the edited one. A number outside 32 bits turns its own row red without any
    // duplicate.
    const Case cases[] = {
        { "no change", {}, {}, {} },
        { "same number written with a leading zero", { { 1, 4, "01" } }, { 0, 1 }, {} },
        { "pasted name with blanks meets another page", { { 2, 1, " =A1 " }, { 2, 4, "2" } }, { 1, 2 }, {} },
        { "pasted name with blanks is a known designation", { { 2, 1, " =B " } }, {}, {} },
        { "new name", { { 2, 1, "=C" } }, {}, { { 2, 1 } } },
        { "page number beyond 32 bits", { { 0, 4, "99999999999" } }, { 0 }, {} },
        { "negative page number beyond 32 bits", { { 2, 4, "-99999999999" } }, { 2 }, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the refused edits of the case before. Accepted ones were stored and carry over:
        // after "new name" the third page belongs to =C, so the order of the cases matters.
        editPages().FormShow();
        for (const Edit& e : c.edits)
            set(e.row, e.column, e.text);
        model().duplicateCheck();
        model().columnCheck(1);
        for (int r = 0; r < model().rowCount(); ++r) {
            EXPECT_EQ(model().isRed(r), c.red.contains(r)) << "row " << r;
            EXPECT_EQ(model().isYellow(r, 1), c.yellow.contains({ r, 1 })) << "row " << r;
        }
        // OK is refused while a row is red and then writes nothing.
        const pageSummary before = get_pageSummary(m_pages[0]);
        // Yellow does not block: the "new name" case must store successfully.
        EXPECT_EQ(model().store(), c.red.isEmpty());
        if (!c.red.isEmpty()) {
            EXPECT_EQ(get_pageSummary(m_pages[0]), before);
        }
    }
}

TEST_F(PageListEditorTest, TypedCellsAreTrimmedAndPageNumbersReadFromTheirLeadingDigits)
{
    set(0, 4, QStringLiteral(" 0012abc"));
    model().typedChange(0, 4);
    // The blank is trimmed, the digits 0012 are read up to the "a", and the cell shows the plain
    // number 12.
    EXPECT_EQ(model().cell(0, 4), QStringLiteral("12"));
    set(0, 2, QStringLiteral("  +L1 "));
    model().typedChange(0, 2);
    EXPECT_EQ(model().cell(0, 2), QStringLiteral("+L1"));
    // The project has no +L1 yet, and typedChange() marks that without a separate columnCheck().
    EXPECT_TRUE(model().isYellow(0, 2));
}

TEST_F(PageListEditorTest, RenumberCountsUpFromTheTopRow)
{
    set(0, 4, QStringLiteral("10"));
    model().renumber(0, 2);
    EXPECT_EQ(model().cell(0, 4), QStringLiteral("10"));
    EXPECT_EQ(model().cell(1, 4), QStringLiteral("11"));
    // Row 2 belongs to =B, yet the count runs on from =A1's rows instead of starting again.
    EXPECT_EQ(model().cell(2, 4), QStringLiteral("12"));
    EXPECT_FALSE(model().isRed(2));
}

TEST_F(PageListEditorTest, OkWithARedRowSaysWhyAndStaysOpen)
{
    ScopedMessageWindows messages;
    set(1, 4, QStringLiteral("01"));
    // A known start value, so that a result still 0 after okClick() means the dialog was not
    // accepted.
    editPages().setResult(0);
    editPages().okClick();
    EXPECT_EQ(editPages().result(), 0);
    EXPECT_EQ(messages.errors, QList<int> { 30 });
}

TEST_F(PageListEditorTest, OkWritesEveryListedPageAndCreatesNewDesignations)
{
    set(2, 1, QStringLiteral(" =C "));
    set(2, 4, QStringLiteral("7"));
    set(1, 5, QStringLiteral("Motors"));
    editPages().setResult(0);
    editPages().okClick();
    EXPECT_EQ(editPages().result(), 1);
    // The page keeps its store row when it moves to another installation, so m_pages[2] still
    // finds it.
    const pageSummary moved = get_pageSummary(m_pages[2]);
    EXPECT_EQ(get_instSummary_name(moved.inst_Ref), QStringLiteral("=C"));
    EXPECT_EQ(moved.sidnummer, 7);
    EXPECT_EQ(get_pageSummary(m_pages[1]).beskrivning1[0], QStringLiteral("Motors"));
    // Row 0 was not edited, but OK writes it as well.
    EXPECT_TRUE(get_pageSummary(m_pages[0]).modified.isValid());
}

TEST_F(PageListEditorTest, OnlyMarkedPagesAreListedAndUnlistedPagesStillCollide)
{
    const std::vector<ProjectTreeNode*> nodes = projectTree().nodesInOrder();
    // Marks the two =A1 pages and leaves =B page 1 out of the list.
    for (ProjectTreeNode* node : nodes) {
        if (isPageImage(node->image) && node->data != m_pages[2])
            toggle_tree_mark(node);
    }
    editPages().only_selected = true;
    editPages().FormShow();
    ASSERT_EQ(model().rowCount(), 2);
    set(1, 1, QStringLiteral("=B"));
    set(1, 4, QStringLiteral("1"));
    // Row 1 now reads =B 1, the same as the unlisted third page, so the check has to look beyond
    // the listed rows.
    EXPECT_TRUE(model().duplicateCheck());
    EXPECT_TRUE(model().isRed(1));
}

TEST_F(PageListEditorTest, CopyAndPasteCarryCellsAsTabSeparatedText)
{
    GridTableView& grid = *editPages().pageGrid();
    grid.selectionModel()->select(
        QItemSelection(model().index(0, 1), model().index(1, 4)), QItemSelectionModel::ClearAndSelect);
    grid.copySelection();
    // Empty columns 2 and 3 still give their tabs, hence three tabs between name and number; each
    // row, the last included, ends in CR LF.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("=A1\t\t\t1\r\n=A1\t\t\t2\r\n"));
    QApplication::clipboard()->setText(QStringLiteral("=B\t+X\r\n=B\t+Y\r\n=B\t+Z\r\n=B\r\n"));
    grid.setCurrentIndex(model().index(1, 1));
    // One selected cell serves as the top left corner: the paste spreads right and down from it.
    // Of the four clipboard lines two fit in rows 1 and 2, and the rest are dropped without adding
    // rows.
    grid.selectionModel()->select(model().index(1, 1), QItemSelectionModel::ClearAndSelect);
    grid.pasteClipboard();
    EXPECT_EQ(model().cell(1, 2), QStringLiteral("+X"));
    EXPECT_EQ(model().cell(2, 2), QStringLiteral("+Y"));
    EXPECT_EQ(model().rowCount(), 3);
}
