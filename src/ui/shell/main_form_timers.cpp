// Timers, activation and the modified state of the main form.
#include "ui/shell/main_form_timers.h"

#include "editor/click_dispatch.h"
#include "editor/editor_commands.h"
#include "editor/editor_services.h"
#include "formats/settings_file.h"
#include "model/computer_settings.h"
#include "model/editor_state.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "platform/keyboard.h"
#include "render/output_modes.h"
#include "render/page_view_services.h"
#include "session/project_session.h"
#include "ui/library/preview_form.h"
#include "ui/main_window_widget.h"
#include "ui/shell/file_menu_form.h"
#include "ui/shell/main_window.h"
#include "ui/shell/startup_layout.h"

#include <QGuiApplication>

// Handles what the main window does after a delay or when the program gains or loses focus, and
// keeps the save controls in step with the modified state. Five single-shot timers each have a
// slot that finishes work begun elsewhere, such as opening a start file or placing the tool menu.
// Losing focus blocks mouse moves through flags in the shared mainFormState; regaining it starts
// appActiveTimer, whose slot redraws an active page and lifts the block.
MainFormState mainFormState;

namespace
{

MainFormTimers* g_timers = nullptr;

// Only configures the timer; it runs once for each later start(), with the interval in
// milliseconds.
void arm(QTimer& timer, int interval, const QString& name)
{
    timer.setObjectName(name);
    timer.setSingleShot(true);
    timer.setInterval(interval);
}

} // namespace

// Does nothing when there is no main window or it is not a TMain_form, since the cast then gives
// nullptr.
void show_save_state(bool modified)
{
    if (auto* form = qobject_cast<TMain_form*>(mainWindowWidget()))
        set_save_controls(*form, modified);
}

void set_save_controls(TMain_form& form, bool modified)
{
    using enum Control;
    // The panel decides: the file menu's caption, picture and the menu item follow it.
    form.setControlEnabled(saveFile_Panel, modified);
    // Read back from the panel instead of reusing modified, so the other three controls agree with
    // what the panel actually took.
    const bool saveEnabled = form.controlEnabled(saveFile_Panel);
    form.setControlEnabled(saveFile_text, saveEnabled);
    form.setControlEnabled(saveFile_pic, saveEnabled);
    form.setControlEnabled(menuBar_spara, saveEnabled);
}

void set_caps_lock(int mode)
{
    // Mode 1 turns Caps Lock on and mode 2 turns it off; other values leave the key as it is.
    if (mode == 1 || mode == 2)
        setCapsLockState(mode == 1);
}

MainFormTimers::MainFormTimers(TMain_form* form)
    : QObject(form)
    , m_form(form)
{
    setObjectName(QStringLiteral("mainFormTimers"));
    arm(openFileOnStart, 100, QStringLiteral("openFileOnStart"));
    arm(appActiveTimer, 25, QStringLiteral("appActiveTimer"));
    arm(dubbelklick, 10, QStringLiteral("dubbelklick"));
    arm(moveMenyStartup, 1200, QStringLiteral("moveMenyStartup"));
    arm(timer_mouseMoveIgnore, 500, QStringLiteral("timer_mouseMoveIgnore"));
    connect(&openFileOnStart, &QTimer::timeout, this, &MainFormTimers::openFileOnStartTimer);
    connect(&appActiveTimer, &QTimer::timeout, this, &MainFormTimers::appActiveTimerTimer);
    connect(&dubbelklick, &QTimer::timeout, this, &MainFormTimers::dubbelklickTimer);
    connect(&moveMenyStartup, &QTimer::timeout, this, &MainFormTimers::moveMenyStartupTimer);
    connect(&timer_mouseMoveIgnore, &QTimer::timeout, this, &MainFormTimers::timer_mouseMoveIgnoreTimer);
    // The rescale of the drawing surface hands a tool-menu place not yet applied over to
    // moveMenyStartup.
    connect(form->rescaleTimer(), &QTimer::timeout, this, &MainFormTimers::armToolMenuPlace);
    g_timers = this;
}

MainFormTimers::~MainFormTimers()
{
    // Cleared only if it still points here, so destroying an older object does not drop a newer
    // one.
    if (g_timers == this)
        g_timers = nullptr;
}

MainFormTimers* mainFormTimers()
{
    return g_timers;
}

void MainFormTimers::openFileOnStartTimer()
{
    openFileOnStart.stop();
    if (mainFormState.quelt_program_start_file_open.isEmpty())
        return;
    // The path is copied and the shared field cleared before opening, so a later timeout does not
    // open the same file again.
    const QString path = mainFormState.quelt_program_start_file_open;
    mainFormState.quelt_program_start_file_open.clear();
    open_file_by_name(path);
}

void MainFormTimers::appActiveTimerTimer()
{
    appActiveTimer.stop();
    // The library preview stays over other windows again while the program is active.
    if (TPreview* preview = previewFormIfCreated())
        preview->setStaysOnTop(true);
    mainFormState.appDeactivated = false;
    if (pageActive) {
        // The flag is raised for this redraw only and must be lowered right after it.
        renderState().keepEditPointer = true;
        ritaOm(1, 0); // a failure of the redraw is the page view's to swallow
        renderState().keepEditPointer = false;
    }
    mainFormState.form_moveOK = true;
    mainFormState.mouseMoveIgnore = false;
    // Comes after the flags are reset, so mouseMoveIgnore no longer blocks the move this may
    // cause.
    if (editorState().toolMode != 0)
        move_cursor_to_point(editorState().toolCursorPoint.x(), editorState().toolCursorPoint.y());
}

void MainFormTimers::dubbelklickTimer()
{
    dubbelklick.stop();
    editorState().skipNextMouseDown = false;
    Tavla_Click_Dubbelklick();
}

void MainFormTimers::moveMenyStartupTimer()
{
    moveMenyStartup.stop();
    m_form->pTrad_flyttaMeny(moveMenyStartupTag);
    applyToolPanelWidths(*m_form, settingsFileState.windowLayout);
    m_form->program_form_resized(true);
    m_form->select_menuPanel(1);
}

void MainFormTimers::timer_mouseMoveIgnoreTimer()
{
    timer_mouseMoveIgnore.stop();
    mainFormState.mouseMoveIgnore = false;
}

void MainFormTimers::app_activate()
{
    // Stays set until appActiveTimerTimer clears it about 25 ms later.
    mainFormState.mouseMoveIgnore = true;
    set_caps_lock(programSettings().computerSetting.capsLockFocus);
    appActiveTimer.start();
}

void MainFormTimers::app_deactivate()
{
    mainFormState.form_moveOK = false;
    mainFormState.mouseMoveIgnore = true;
    mainFormState.appDeactivated = true;
    // The release may go to another program's window, so a button held at this moment is
    // forgotten.
    editorState().mouseButtonDown = false;
    set_caps_lock(programSettings().computerSetting.capsLockLostFocus);
    if (QWidget* fileMenu = m_form->fileMenu())
        fileMenu->hide();
    // Another application's windows may cover the library preview now.
    if (TPreview* preview = previewFormIfCreated())
        preview->setStaysOnTop(false);
    // The next rubber-band preview erases nothing stale.
    if (isDragPreviewToolMode(editorState().toolMode))
        editorState().previewPositionDrag = QPoint(-1, -1);
    else
        editorState().previewPositionGeneral = QPoint(-1, -1);
    editorState().previewCursorPosition = QPoint(-1, -1);
}

void MainFormTimers::hookActivate()
{
    // Each call adds another connection, so hooking twice would run app_activate twice per
    // activation.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            app_activate();
    });
}

void MainFormTimers::hookDeactivate()
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationInactive)
            app_deactivate();
    });
}

void MainFormTimers::pauseMouseMoves(int milliseconds)
{
    mainFormState.mouseMoveIgnore = true;
    // A call during a running pause restarts the countdown with the new length.
    timer_mouseMoveIgnore.start(milliseconds);
}

void MainFormTimers::armToolMenuPlace()
{
    // The value 255 means no place is waiting. With 2, for example, the tag becomes 2, the setting
    // returns to 255, and 1200 ms later pTrad_flyttaMeny(2) runs; further rescales then stop here.
    if (programSettings().computerSetting.menu_position_not_saved == 255)
        return;
    moveMenyStartupTag = programSettings().computerSetting.menu_position_not_saved;
    programSettings().computerSetting.menu_position_not_saved = 255;
    moveMenyStartup.start();
}
