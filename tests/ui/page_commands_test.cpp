// Tests of the page commands of the main window that move the view and set the coordinate
// origin at the mouse pointer.
#include "model/project_document.h"
#include "render/output_modes.h"
#include "render/page_view.h"
#include "support/main_form_page_view.h"
#include "ui/main_window_widget.h"
#include "ui/pages/drawing_area.h"
#include "ui/pages/page_commands.h"
#include "ui/shell/main_window.h"

#include <QCursor>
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

} // namespace
