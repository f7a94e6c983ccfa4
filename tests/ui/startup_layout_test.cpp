// The window layout applied to the live forms and taken back from them: what the settings
// file gets at shut-down is what the forms were given at start-up.
#include "ui/analysis/logg_form.h"
#include "ui/pages/ptree_form.h"
#include "ui/shell/main_window.h"
#include "ui/shell/startup_layout.h"
#include "ui/window_fit.h"

#include <QApplication>
#include <QSplitter>
#include <gtest/gtest.h>

namespace
{

struct Case {
    const char* name;
    DockablePanel tree;
    DockablePanel log;
};

TEST(StartupLayout, WhatTheFormsAreGivenComesBackAtShutDown)
{
    const Case cases[] = {
        { "both docked", { DockablePanel::Docked, { 240, 500, 100, 80 }, 240 },
            { DockablePanel::Docked, { 700, 200, 90, 500 }, 160 } },
        { "both floating", { DockablePanel::Floating, { 220, 400, 30, 40 }, 180 },
            { DockablePanel::Floating, { 600, 180, 50, 300 }, 120 } },
        { "both closed", { DockablePanel::Closed, { 200, 300, 10, 20 }, 190 },
            { DockablePanel::Closed, { 500, 150, 60, 400 }, 140 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMain_form form;
        form.monitors = [] {
            return MonitorList { { QRect(0, 0, 1600, 1000), QRect(0, 0, 1600, 1000), true } };
        };
        form.setGeometry(0, 0, 1600, 1000);
        form.show();
        QApplication::processEvents();

        WindowLayout layout;
        layout.projectTree = c.tree;
        layout.checkLog = c.log;
        layout.columns.loggMMGrid = { 61, 72, 300 };
        layout.logFilter = LogFilter { false, true, false };
        // Tool panels at the side are hidden at start-up: their widths wait for them.
        layout.panelLeftToolsWidth = 90;
        layout.panelRightToolsWidth = 95;
        applyWindowLayout(form, layout);
        QApplication::processEvents();

        // As at shut-down: the layout read at start-up, refilled from the forms.
        WindowLayout back = layout;
        back.projectTree.reset();
        back.checkLog.reset();
        back.columns.loggMMGrid = {};
        back.logFilter.reset();
        computerSettingRecord_Memory settings;
        fillWindowLayoutFromForms(form, back, settings);
        ASSERT_TRUE(back.projectTree && back.checkLog);
        EXPECT_EQ(back.projectTree->state, c.tree.state);
        EXPECT_EQ(back.projectTree->window, c.tree.window);
        EXPECT_EQ(back.checkLog->state, c.log.state);
        EXPECT_EQ(back.checkLog->window, c.log.window);
        if (c.tree.state == DockablePanel::Docked) {
            EXPECT_EQ(back.projectTree->dockedSize, c.tree.dockedSize);
        }
        if (c.log.state == DockablePanel::Docked) {
            EXPECT_EQ(back.checkLog->dockedSize, c.log.dockedSize);
        }
        EXPECT_EQ(back.columns.loggMMGrid[0], 61);
        EXPECT_EQ(back.columns.loggMMGrid[1], 72);
        EXPECT_EQ(back.logFilter, layout.logFilter);
        EXPECT_EQ(back.panelLeftToolsWidth, 90);
        EXPECT_EQ(back.panelRightToolsWidth, 95);
        EXPECT_EQ(back.toolPanelSide, 0);
        EXPECT_EQ(settings.open_left, 0);
        EXPECT_EQ(settings.open_width, 1600);
        EXPECT_EQ(settings.open_monitor, 0);
    }
}

TEST(StartupLayout, FloatingWindowsAreKeptOnTheScreens)
{
    TMain_form form;
    form.monitors = [] { return MonitorList { { QRect(0, 0, 1280, 1024), QRect(0, 0, 1280, 1000), true } }; };
    WindowLayout layout;
    layout.projectTree = DockablePanel { DockablePanel::Floating, { 300, 600, 5000, 700 }, 200 };
    applyWindowLayout(form, layout);
    EXPECT_EQ(form.treeForm()->geometry(), QRect(980, 400, 300, 600));
}

// Docked sizes from the settings file larger than the screen (a damaged or foreign file) are cut
// to the screen's free area: the project tree and the check log dock no larger, and the panes
// beside them keep their room.
TEST(StartupLayout, DockedSizesLargerThanTheScreenAreCutToIt)
{
    TMain_form form;
    form.monitors = [] { return MonitorList { { QRect(0, 0, 1600, 1000), QRect(0, 0, 1600, 1000), true } }; };
    form.setGeometry(0, 0, 1600, 1000);
    form.show();
    QApplication::processEvents();
    WindowLayout layout;
    layout.projectTree = DockablePanel { DockablePanel::Docked, { 240, 500, 100, 80 }, 1000000 };
    layout.checkLog = DockablePanel { DockablePanel::Docked, { 700, 200, 90, 500 }, 1000000 };
    applyWindowLayout(form, layout);
    QApplication::processEvents();

    const QSize area = screen_area_of(form);
    WindowLayout back = layout;
    computerSettingRecord_Memory settings;
    fillWindowLayoutFromForms(form, back, settings);
    ASSERT_TRUE(back.projectTree && back.checkLog);
    EXPECT_GT(back.projectTree->dockedSize, 0);
    EXPECT_LE(back.projectTree->dockedSize, area.width());
    EXPECT_GT(back.checkLog->dockedSize, 0);
    EXPECT_LE(back.checkLog->dockedSize, area.height());
    for (const char* name : { "leftSplitter", "bottomSplitter" }) {
        SCOPED_TRACE(name);
        const auto* splitter = form.findChild<QSplitter*>(QString::fromLatin1(name));
        ASSERT_NE(splitter, nullptr);
        for (int pane = 0; pane < splitter->count(); ++pane) {
            if (!splitter->widget(pane)->isHidden()) {
                EXPECT_GT(splitter->sizes()[pane], 0) << pane;
            }
        }
    }
}

} // namespace
