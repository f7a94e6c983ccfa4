// Tests of the drawing area widget: it shows the drawing surface's back buffer after each
// repaint request, and the wheel scrolls or zooms the page view.
#include "model/project_document.h"
#include "render/drawing_surface.h"
#include "render/output_modes.h"
#include "render/page_view.h"
#include "ui/pages/drawing_area.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace
{

class DrawingAreaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        reset();
        doc().pageSetting.ritningsHuvudX = 1000;
        doc().pageSetting.ritningsHuvudY = 800;
        m_area.resize(101, 81);
        m_area.attachScrollBars(&m_horizontal, &m_vertical);
        m_area.installRepaintRequest();
        m_area.skaleraNu();
        setup_page_view(1);
        renderState().gridStep = 10;
        showView(0, 0, 500, 400);
    }
    void TearDown() override { reset(); }

    static void reset()
    {
        renderState() = {};
        pageView() = {};
        doc().pageSetting = {};
    }
    // Shows a view as a redraw would: rescale, then the repaint request.
    void showView(int left, int top, int right, int bottom)
    {
        RenderState& s = renderState();
        s.viewLeftX = left;
        s.viewTopY = top;
        s.viewRightX = right;
        s.viewBottomY = bottom;
        rescale_view();
        drawingSurface().requestRepaint();
    }
    bool turnWheel(int angle, Qt::KeyboardModifiers modifiers, QPointF at = QPointF(50, 40))
    {
        QWheelEvent event(at, m_area.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, modifiers,
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(&m_area, &event);
        return event.isAccepted();
    }

    QScrollBar m_horizontal { Qt::Horizontal };
    QScrollBar m_vertical { Qt::Vertical };
    DrawingArea m_area;
};

TEST_F(DrawingAreaTest, ShowsTheBackBufferAfterARepaintRequest)
{
    ASSERT_EQ(drawingSurface().width(), 101);
    ASSERT_EQ(drawingSurface().height(), 81);
    for (const QColor colour : { QColor(Qt::red), QColor(Qt::blue) }) {
        SCOPED_TRACE(colour.name().toStdString());
        drawingSurface().image().fill(colour);
        drawingSurface().image().setPixel(100, 80, qRgb(0, 255, 0));
        drawingSurface().requestRepaint();
        const QImage shown = m_area.grab().toImage();
        EXPECT_EQ(shown.pixelColor(0, 0), colour);
        EXPECT_EQ(shown.pixelColor(50, 40), colour);
        EXPECT_EQ(shown.pixelColor(100, 80), QColor(0, 255, 0));
    }
}

TEST_F(DrawingAreaTest, TheScrollBarsFollowTheViewInGridSteps)
{
    EXPECT_TRUE(m_vertical.isEnabled());
    EXPECT_EQ(m_vertical.maximum(), 40);
    EXPECT_EQ(m_vertical.pageStep(), 40);
    EXPECT_EQ(m_horizontal.maximum(), 50);
    m_horizontal.setValue(20);
    EXPECT_EQ(renderState().viewLeftX, 200);
    EXPECT_EQ(renderState().viewRightX, 700);
    showView(0, 0, 1000, 800);
    EXPECT_FALSE(m_vertical.isEnabled());
    EXPECT_FALSE(m_horizontal.isEnabled());
}

TEST_F(DrawingAreaTest, TheWheelScrollsAndWithCtrlZooms)
{
    struct Case {
        const char* name;
        int angle; // positive: away from the user
        Qt::KeyboardModifiers modifiers;
        bool handled;
        int left, top, right, bottom;
    };
    const Case cases[] = {
        { "down scrolls down one step", -120, Qt::NoModifier, true, 0, 10, 500, 410 },
        { "up at the top does nothing", 120, Qt::NoModifier, false, 0, 0, 500, 400 },
        { "shift down scrolls right", -120, Qt::ShiftModifier, true, 10, 0, 510, 400 },
        { "shift up at the left edge does nothing", 120, Qt::ShiftModifier, false, 0, 0, 500, 400 },
        // 0.8 of the view, kept about the point under the mouse at (50, 40).
        { "ctrl up zooms in at the mouse", 120, Qt::ControlModifier, true, 50, 40, 450, 360 },
        // A tenth added on each side, kept on the page.
        { "ctrl down zooms out", -120, Qt::ControlModifier, true, 0, 0, 550, 440 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showView(0, 0, 500, 400);
        EXPECT_EQ(turnWheel(c.angle, c.modifiers), c.handled);
        const RenderState& s = renderState();
        EXPECT_EQ(s.viewLeftX, c.left);
        EXPECT_EQ(s.viewTopY, c.top);
        EXPECT_EQ(s.viewRightX, c.right);
        EXPECT_EQ(s.viewBottomY, c.bottom);
    }
}

TEST_F(DrawingAreaTest, MouseMovesReportTheGridPointUnderTheCursor)
{
    // 5 world units per pixel on a view 500 wide: pixel (34, 21) is (170, 105), on the grid
    // (170, 100), the half going to the even step.
    QMouseEvent move(QEvent::MouseMove, QPointF(34, 21), m_area.mapToGlobal(QPointF(34, 21)), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&m_area, &move);
    EXPECT_EQ(pageView().cursorWorld, QPoint(170, 100));
}

} // namespace
