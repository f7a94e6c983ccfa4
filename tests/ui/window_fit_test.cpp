// Sizing windows to what they hold: a window fitted before it is shown stands on its screen
// with its title bar and frame.
#include "ui/window_fit.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

// A window designed taller and wider than the screen is fitted to the screen's free area less
// the title bar and frame the window will get, so that none of it stands off the screen.
TEST(WindowFit, LeavesRoomForTheTitleBarAndFrameOfAWindowNotShownYet)
{
    QDialog window;
    const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
    window.resize(area * 3);
    fit_window_to_content(window);
    EXPECT_LT(window.height(), area.height());
    EXPECT_LT(window.width(), area.width());
    EXPECT_EQ(window.size(), client_area_of(window));
}
