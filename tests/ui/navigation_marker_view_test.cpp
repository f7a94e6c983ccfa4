// Tests of the navigation jump list of the symbol menu, of the marker that blinks at the place a
// jump leads to, and of the edit pointer at the object whose dialog is open.
#include "model/column_store.h"
#include "model/record_families_pages.h"
#include "render/edit_pointer.h"
#include "render/navigation_marker.h"
#include "render/output_modes.h"
#include "render/page_open.h"
#include "render/page_redraw.h"
#include "render/page_view_services.h"
#include "support/main_form_page_view.h"
#include "ui/pages/navigation_marker_view.h"
#include "ui/shell/main_form_popups.h"

#include <QAction>
#include <QLabel>

namespace
{

class NavigationMarkerTest : public MainFormPageViewTest
{
protected:
    void SetUp() override
    {
        MainFormPageViewTest::SetUp();
        doc().libraryLoaded = true;
        clear_project_lists();
        add_project_header_rows(20123456);
        clear_navigation_list();
        logMarkerPoint = {};
        navigationMarker().reset();
        attach_navigation_marker(*m_form.drawingArea());
        attach_edit_pointer(*m_form.drawingArea());
    }
    void TearDown() override
    {
        navigationMarker().reset();
        navigationMarker().setShowRequest(nullptr);
        editPointer().hide();
        editPointer().setShowRequest(nullptr);
        logMarkerPoint = {};
        clear_navigation_list();
        clear_project_lists();
        MainFormPageViewTest::TearDown();
    }
    static int addPage(int number)
    {
        pageSummary page;
        page.aktiv = true;
        page.typ = 1;
        page.sidnummer = number;
        return add_pageSummary(page);
    }
    QLabel* picture() const
    {
        return m_form.drawingArea()->findChild<QLabel*>(QStringLiteral("markeraBitmap"));
    }
};

} // namespace

TEST_F(NavigationMarkerTest, TheJumpListGoesBackAndForth)
{
    const int first = addPage(1);
    const int second = addPage(2);
    navigeringList[1] = { QStringLiteral("=A1/2"), second, 300, 400 };
    navigeringList[2] = { QStringLiteral("=A1/1"), first, -1, 0 };
    sort_navigation_list();
    MainFormPopups& popups = main_form_popups(m_form);
    popups.show_navigation_items();
    EXPECT_EQ(popups.item(QStringLiteral("navigera1_1"))->text(), QStringLiteral("=A1/1"));
    EXPECT_EQ(popups.item(QStringLiteral("navigera1_2"))->text(), QStringLiteral("=A1/2"));
    EXPECT_TRUE(popups.item(QStringLiteral("navigera1_2"))->isVisible());
    EXPECT_FALSE(popups.item(QStringLiteral("navigera1_3"))->isVisible());

    struct Step {
        int item;
        int page;
        QPoint marker; // x -1: no marker
    };
    const Step steps[] = {
        { 2, second, { 300, 400 } },
        // A target without a position opens its page without a marker.
        { 1, first, { -1, 400 } },
        { 2, second, { 300, 400 } },
        // An unused entry does nothing.
        { 3, second, { 300, 400 } },
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.item);
        popups.item(QStringLiteral("navigera1_%1").arg(s.item))->trigger();
        EXPECT_EQ(doc().pageSetting.ref_nuSida, s.page);
        EXPECT_EQ(logMarkerPoint.x, s.marker.x());
        if (s.marker.x() != -1) {
            EXPECT_EQ(logMarkerPoint.y, s.marker.y());
        }
    }
}

TEST_F(NavigationMarkerTest, TheMarkerBlinksFiveTimesAndGoes)
{
    logMarkerPoint = { 300, 400 };
    ritaOm(outputMode_screen, false);
    NavigationMarker& marker = navigationMarker();
    // 10 world units a pixel: the point is at pixel (30, 40).
    EXPECT_EQ(marker.topLeft(), QPoint(14, 8));
    EXPECT_EQ(picture()->pos(), QPoint(14, 8));
    EXPECT_TRUE(marker.running());
    QList<bool> shown;
    for (int i = 0; i < 11; ++i) {
        markeraTimerTimer();
        shown.append(!picture()->isHidden());
    }
    const QList<bool> expected { true, false, true, false, true, false, true, false, true, false, false };
    EXPECT_EQ(shown, expected);
    EXPECT_FALSE(marker.running());
    EXPECT_EQ(logMarkerPoint.x, -1);
    // No new target, no marker.
    ritaOm(outputMode_screen, false);
    EXPECT_FALSE(marker.running());
}

TEST_F(NavigationMarkerTest, ClearingThePointStopsTheBlinking)
{
    logMarkerPoint = { 300, 400 };
    ritaOm(outputMode_screen, false);
    markeraTimerTimer();
    EXPECT_TRUE(navigationMarker().visible());
    // The previous and next page commands clear the point before they open.
    logMarkerPoint.x = -1;
    markeraTimerTimer();
    EXPECT_FALSE(navigationMarker().visible());
    EXPECT_FALSE(navigationMarker().running());
}

// The pointer's lower right corner lies on the object; the redraw that follows the program's
// activation (the dialog still open) keeps it, any other redraw and a page open hide it.
TEST_F(NavigationMarkerTest, TheEditPointerStaysOnlyWhileTheDialogIsOpen)
{
    const auto pointer
        = [this] { return m_form.drawingArea()->findChild<QLabel*>(QStringLiteral("editPointer")); };
    ASSERT_NE(pointer(), nullptr);
    editPointer().show(300, 400);
    EXPECT_EQ(pointer()->pos(), QPoint(30 - EditPointer::kSize, 40 - EditPointer::kSize));
    EXPECT_FALSE(pointer()->isHidden());

    renderState().keepEditPointer = true;
    ritaOm(outputMode_screen, false);
    renderState().keepEditPointer = false;
    EXPECT_FALSE(pointer()->isHidden());
    ritaOm(outputMode_screen, false);
    EXPECT_TRUE(pointer()->isHidden());

    editPointer().show(300, 400);
    oppnaSida(1, 0, 1, -1, -1, addPage(1), 1);
    EXPECT_TRUE(pointer()->isHidden());
}
