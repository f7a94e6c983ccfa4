// Tests of the page commands of the main window that move the view and set the coordinate
// origin at the mouse pointer, and of copying and erasing the pages marked in the project tree.
#include "editor/buffer_commands.h"
#include "model/column_store.h"
#include "model/copy_buffer_a.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "render/output_modes.h"
#include "render/page_view.h"
#include "render/project_tree.h"
#include "support/main_form_page_view.h"
#include "support/recorded_messages.h"
#include "ui/main_window_widget.h"
#include "ui/pages/drawing_area.h"
#include "ui/pages/page_commands.h"
#include "ui/shell/main_window.h"

#include <QCursor>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

class PageCommandsTest : public MainFormPageViewTest
{
protected:
    void SetUp() override
    {
        MainFormPageViewTest::SetUp();
        renderState().gridStep = 50;
    }
    void pointAt(QPoint pixel) { QCursor::setPos(m_form.drawingArea()->mapToGlobal(pixel)); }
};

TEST_F(PageCommandsTest, SetOriginTakesTheGridPointUnderThePointer)
{
    struct Case {
        const char* name;
        int pageType;
        QPoint pixel;
        QPoint origin;
    };
    const Case cases[] = {
        { "circuit page", 1, { 13, 7 }, { 150, 50 } },
        { "layout page", 2, { 30, 30 }, { 300, 300 } },
        // Off the drawing area the next click on the page picks the point instead.
        { "pointer on the ribbon", 1, { 13, -20 }, { 0, 0 } },
        { "list page", 10, { 13, 7 }, { 0, 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderState().coordOriginX = renderState().coordOriginY = 0;
        doc().pageSetting.nuSidaTyp = c.pageType;
        pointAt(c.pixel);
        ASSERT_EQ(m_form.drawingArea()->mapFromGlobal(QCursor::pos()), c.pixel);
        mnu_origoSet();
        EXPECT_EQ(coord_origin(), c.origin);
    }
    renderState().coordOriginX = 150;
    renderState().coordOriginY = 50;
    mnu_origoReset();
    EXPECT_EQ(coord_origin(), QPoint(0, 0));
}

TEST_F(PageCommandsTest, ZoomStepsChangeTheViewAndLastTakesItBack)
{
    zoom_in_step();
    EXPECT_EQ(renderState().viewLeftX, 100);
    EXPECT_EQ(renderState().viewRightX, 900);
    zoom_out_step();
    EXPECT_EQ(renderState().viewLeftX, 20);
    EXPECT_EQ(renderState().viewRightX, 980);
    zoom_last();
    EXPECT_EQ(renderState().viewLeftX, 100);
    zoom_e();
    EXPECT_EQ(renderState().viewLeftX, 0);
    EXPECT_EQ(renderState().viewRightX, 1000);
}

// Three list pages in the project tree, the first and the third marked.
class MarkedPagesTest : public MainFormPageViewTest
{
protected:
    void SetUp() override
    {
        MainFormPageViewTest::SetUp();
        clear_project_lists();
        add_project_header_rows(20123456);
        doc().projectSetting.nuBibliotek = m_folder.path() + QStringLiteral("/");
        for (int n = 1; n <= 3; ++n) {
            pageSummary p;
            p.aktiv = true;
            p.typ = 11;
            p.sidnummer = n;
            m_rows.push_back(add_pageSummary(p));
        }
        clear_projektMMTree();
        add_page_node(0);
        for (const int row : { m_rows[0], m_rows[2] })
            toggle_tree_mark(projectTree().nodesInOrder().at(find_page_node_index(row)));
        copyBufferA().clear();
    }
    void TearDown() override
    {
        clear_projektMMTree();
        copyBufferA().clear();
        clear_project_lists();
        MainFormPageViewTest::TearDown();
    }
    static std::vector<bool> active(const std::vector<int>& rows)
    {
        std::vector<bool> out;
        for (const int row : rows)
            out.push_back(get_pageSummary(row).aktiv);
        return out;
    }

    QTemporaryDir m_folder;
    std::vector<int> m_rows;
};

TEST_F(MarkedPagesTest, CopyTakesTheMarkedPagesAndEraseAsksFirst)
{
    ScopedMessageWindows messages;
    copy_erase_pages(0);
    EXPECT_TRUE(messages.errors.isEmpty()) << messages.errors.value(0);
    EXPECT_EQ(count_marked_pages(), 2);
    ASSERT_FALSE(copyBufferA().empty());
    EXPECT_EQ(copyBufferA()[0].x1, 2);
    EXPECT_EQ(copyBufferA().size(), 1u + 2 * 356);
    EXPECT_EQ(copyBufferA()[1 + 356].loggNr, 2);
    EXPECT_EQ(copyBufferA()[1 + 356].undoFilID, m_rows[2]);

    struct Case {
        int answer;
        std::vector<bool> active;
    };
    for (const Case& c : { Case { 2, { true, true, true } }, Case { 1, { false, true, false } } }) {
        messages.answer = c.answer;
        messages.questions.clear();
        copy_erase_pages(2);
        EXPECT_EQ(messages.questions, QList<int> { 6 });
        EXPECT_EQ(active(m_rows), c.active);
    }
    EXPECT_EQ(count_marked_pages(), 0);
    EXPECT_TRUE(messages.errors.isEmpty());
    // Nothing marked: copy, cut and erase each find no page to take.
    for (const int mode : { 0, 1, 2 }) {
        messages.errors.clear();
        copy_erase_pages(mode);
        EXPECT_EQ(messages.errors, QList<int> { 204 }) << mode;
    }
}

// The tree's Copy on a list page, then Paste: the project has that list already, and the
// user is told so instead of seeing nothing happen.
TEST_F(MarkedPagesTest, AListPageCopiedAndPastedIntoItsOwnProjectSaysTheListExists)
{
    ScopedMessageWindows messages;
    copy_erase_pages(m_rows[1], true, false);
    ASSERT_EQ(copyBufferA()[0].x1, 1);
    const int pages = doc().store.table(StoreFamily::pageSummary).rowCount();
    Click_paste_meny(false);
    EXPECT_EQ(messages.errors, QList<int> { 41 });
    EXPECT_EQ(doc().store.table(StoreFamily::pageSummary).rowCount(), pages);
}

} // namespace