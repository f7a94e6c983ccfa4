// The main form's timers and hooks: the modified state and the Save controls, activation and
// deactivation, the tool-menu place applied once, and the pause of mouse moves.
#include "editor/editor_services.h"
#include "model/computer_settings.h"
#include "model/editor_state.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "render/output_modes.h"
#include "ui/library/preview_form.h"
#include "ui/main_window_widget.h"
#include "ui/shell/file_menu_form.h"
#include "ui/shell/main_form_timers.h"
#include "ui/shell/main_window.h"

#include <QAction>
#include <gtest/gtest.h>

namespace
{

class MainFormTimersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mainFormState = MainFormState();
        programSettings().computerSetting = computerSettingRecord_Memory();
        m_form.show();
        // As start-up installs it: the Save controls are the main window's.
        setMainWindowWidget(&m_form);
    }
    void TearDown() override
    {
        editorState().toolMode = 0;
        setMainWindowWidget(nullptr);
    }

    TMain_form m_form;
    MainFormTimers m_timers { &m_form };
};

TEST_F(MainFormTimersTest, ProjektChangedSetsTheModifiedStateAndTheSaveControls)
{
    // The main menu's item and the file menu's panel, caption and picture.
    auto* save = m_form.controlAs<QAction>(QStringLiteral("menuBar_spara"));
    ASSERT_NE(save, nullptr);
    QList<QWidget*> fileMenuSave;
    for (const char* name : { "saveFile_Panel", "saveFile_text", "saveFile_pic" }) {
        fileMenuSave.append(m_form.fileMenu()->findChild<QWidget*>(QString::fromLatin1(name)));
        ASSERT_NE(fileMenuSave.back(), nullptr) << name;
    }
    // Through the document's signal, as start-up connects it and every write reports it.
    const auto connection = QObject::connect(&doc(), &ProjectDocument::modifiedChanged, show_save_state);
    for (bool modified : { true, true, false, false, true }) {
        projektChanged(modified);
        EXPECT_EQ(doc().modified, modified);
        EXPECT_EQ(save->isEnabled(), modified);
        for (QWidget* w : fileMenuSave)
            EXPECT_EQ(w->isEnabled(), modified) << w->objectName().toStdString();
    }
    QObject::disconnect(connection);
}

// A long job locks the commands, Save included; a store write or a save during the job
// changes the modified state, and after the job Save follows that state.
TEST_F(MainFormTimersTest, AfterALongJobSaveFollowsTheModifiedState)
{
    auto* save = m_form.controlAs<QAction>(QStringLiteral("menuBar_spara"));
    QWidget* panel = m_form.fileMenu()->findChild<QWidget*>(QStringLiteral("saveFile_Panel"));
    ASSERT_NE(save, nullptr);
    ASSERT_NE(panel, nullptr);
    const auto connection = QObject::connect(&doc(), &ProjectDocument::modifiedChanged, show_save_state);
    struct Case {
        bool before, during;
    };
    for (const Case c :
        { Case { false, true }, Case { true, false }, Case { false, false }, Case { true, true } }) {
        SCOPED_TRACE(testing::Message() << "modified before " << c.before << ", during " << c.during);
        projektChanged(c.before);
        m_form.disable_all_objects();
        EXPECT_FALSE(save->isEnabled());
        projektChanged(c.during);
        m_form.reset_all_objects();
        EXPECT_EQ(save->isEnabled(), c.during);
        EXPECT_EQ(panel->isEnabled(), c.during);
    }
    QObject::disconnect(connection);
    projektChanged(false);
}

TEST_F(MainFormTimersTest, DeactivationStopsMouseWorkUntilTheRedrawAfterActivation)
{
    editorState().toolMode = 241;
    editorState().previewPositionDrag = QPoint(5, 5);
    editorState().previewPositionGeneral = QPoint(6, 6);
    editorState().previewCursorPosition = QPoint(7, 7);
    mainFormState.form_moveOK = true;
    editorState().mouseButtonDown = true;
    // The library preview, shown, stays on top only while the program is active.
    TPreview& preview = previewForm();
    preview.show();
    m_timers.app_deactivate();
    EXPECT_FALSE(preview.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(preview.isVisible());
    EXPECT_FALSE(mainFormState.form_moveOK);
    EXPECT_TRUE(mainFormState.mouseMoveIgnore);
    EXPECT_TRUE(mainFormState.appDeactivated);
    EXPECT_FALSE(editorState().mouseButtonDown);
    // A drag tool forgets its own preview, and the cursor position goes too.
    EXPECT_EQ(editorState().previewPositionDrag, QPoint(-1, -1));
    EXPECT_EQ(editorState().previewPositionGeneral, QPoint(6, 6));
    EXPECT_EQ(editorState().previewCursorPosition, QPoint(-1, -1));

    m_timers.app_activate();
    EXPECT_TRUE(mainFormState.mouseMoveIgnore);
    EXPECT_TRUE(m_timers.appActiveTimer.isActive());
    move_cursor_to_point(0, 0);
    editorState().toolCursorPoint = QPoint(40, 50);
    m_timers.appActiveTimerTimer();
    EXPECT_TRUE(preview.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(preview.isVisible());
    preview.hide();
    EXPECT_FALSE(m_timers.appActiveTimer.isActive());
    EXPECT_FALSE(mainFormState.appDeactivated);
    EXPECT_TRUE(mainFormState.form_moveOK);
    EXPECT_FALSE(mainFormState.mouseMoveIgnore);
    EXPECT_FALSE(renderState().keepEditPointer);
    EXPECT_EQ(editorState().toolCursorPoint, QPoint(40, 50));
}

TEST_F(MainFormTimersTest, TheRememberedToolMenuPlaceIsAppliedOnce)
{
    programSettings().computerSetting.menu_position_not_saved = 2;
    m_timers.armToolMenuPlace();
    EXPECT_EQ(programSettings().computerSetting.menu_position_not_saved, 255);
    EXPECT_TRUE(m_timers.moveMenyStartup.isActive());
    EXPECT_EQ(m_timers.moveMenyStartup.interval(), 1200);
    m_timers.moveMenyStartupTimer();
    EXPECT_FALSE(m_timers.moveMenyStartup.isActive());
    EXPECT_EQ(m_form.toolMenuPlace(), 2);
    EXPECT_EQ(m_form.visibleMenuPanel(), 1);
    // A later rescale leaves the place alone.
    m_timers.armToolMenuPlace();
    EXPECT_FALSE(m_timers.moveMenyStartup.isActive());
}

TEST_F(MainFormTimersTest, AKeyPressPausesMouseMovesUntilTheTimerRuns)
{
    m_timers.pauseMouseMoves();
    EXPECT_TRUE(mainFormState.mouseMoveIgnore);
    EXPECT_EQ(m_timers.timer_mouseMoveIgnore.interval(), 500);
    m_timers.pauseMouseMoves(50);
    EXPECT_EQ(m_timers.timer_mouseMoveIgnore.interval(), 50);
    m_timers.timer_mouseMoveIgnoreTimer();
    EXPECT_FALSE(mainFormState.mouseMoveIgnore);
    EXPECT_FALSE(m_timers.timer_mouseMoveIgnore.isActive());
}

} // namespace
