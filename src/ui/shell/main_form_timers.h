// The main form's delayed work: the start file 100 ms after the window shows, the redraw
// 25 ms after the program becomes active again, the double click 10 ms after it arrives, the
// remembered tool-menu place 1200 ms after start-up and the pause of mouse-move handling
// after a key press; the activate and deactivate hooks; and the Save controls, which follow
// the document's modified state.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class TMain_form;

// Flags of the main form that the drawing editor, the page view and the shell share.
struct MainFormState {
    bool documentModified = false; // the open project or library has unsaved changes
    bool mouseMoveIgnore = false; // the drawing area ignores mouse moves
    bool appDeactivated = false; // focus lost since the last activation redraw
    bool form_moveOK = false; // mouse moves on the drawing area are processed
    // The file to open once the window shows: the command-line file, else the newest recent file.
    QString quelt_program_start_file_open;
    // The normal (not maximised) bounds of the borderless window.
    int queltform_lastMinPosX = 150;
    int queltform_lastMinPosY = 150;
    int queltform_lastMinWidth = 600;
    int queltform_lastMinHeight = 500;
};
extern MainFormState mainFormState;

// Gives the Save controls (the floating file menu's `saveFile_Panel` with its text and
// picture, the main menu's `menuBar_spara`) the document's modified state; connected to the
// document's modifiedChanged at start-up.
void show_save_state(bool modified);
// The same on `form`.
void set_save_controls(TMain_form& form, bool modified);

// Caps Lock by a stored setting: 1 switches it on, 2 off, any other value leaves it.
void set_caps_lock(int mode);

class MainFormTimers : public QObject
{
    Q_OBJECT
public:
    explicit MainFormTimers(TMain_form* form);
    ~MainFormTimers() override;

    // All one-shot and disabled until armed; each handler first stops its own timer.
    QTimer openFileOnStart; // 100 ms
    QTimer appActiveTimer; // 25 ms
    QTimer dubbelklick; // 10 ms
    QTimer moveMenyStartup; // 1200 ms; its tag holds the tool-menu place
    QTimer timer_mouseMoveIgnore; // 500 ms, 50 ms after a pointer move of the program's own
    int moveMenyStartupTag = 0;

    void openFileOnStartTimer();
    void appActiveTimerTimer();
    void dubbelklickTimer();
    void moveMenyStartupTimer();
    void timer_mouseMoveIgnoreTimer();

    void app_activate();
    void app_deactivate();
    // Connects the application's activate and deactivate events to the two hooks.
    void hookActivate();
    void hookDeactivate();

    // Every key press: mouse moves are ignored until 500 ms after the last one.
    void pauseMouseMoves(int milliseconds = 500);
    // The tail of the drawing-surface rescale: a tool-menu place not yet applied is applied
    // 1200 ms later, once.
    void armToolMenuPlace();

private:
    TMain_form* m_form;
};

// The main form's timers of this run; nullptr before the second start-up stage.
MainFormTimers* mainFormTimers();
