// A test fixture with a main window whose drawing area shows a 1000 x 800 circuit page at
// 10 world units per pixel, in a project, for tests of the page view's commands and panels.
#pragma once

#include "model/project_document.h"
#include "render/output_modes.h"
#include "render/page_view.h"
#include "ui/main_window_widget.h"
#include "ui/pages/drawing_area.h"
#include "ui/shell/main_window.h"

#include <gtest/gtest.h>

class MainFormPageViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        reset();
        setMainWindowWidget(&m_form);
        doc().projectFolder = QStringLiteral("/tmp/project/");
        doc().pageSetting.ritningsHuvudX = 1000;
        doc().pageSetting.ritningsHuvudY = 800;
        doc().pageSetting.nuSidaTyp = 1;
        m_form.drawingArea()->resize(101, 81); // 10 world units per pixel
        m_form.drawingArea()->skaleraNu();
        setup_page_view(1);
    }
    void TearDown() override
    {
        setMainWindowWidget(nullptr);
        reset();
    }
    static void reset()
    {
        renderState() = {};
        pageView() = {};
        doc().replaceWithFresh();
    }

    TMain_form m_form;
};
