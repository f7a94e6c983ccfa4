// Autosave and automatic archiving while a project is open. Each job has a long interval
// timer and a short execution timer: when the interval has passed, the execution timer polls
// every 5 s until no tool is active, the main window is the active window and no other save
// or archive runs, then runs the job once and starts the next interval. The timers run on a
// clock that tests replace, so the whole cycle can be driven without waiting.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

inline constexpr qint64 kSaveTimerExecuteInterval = 5000; // ms
inline constexpr qint64 kMillisecondsPerMinute = 60000;

// One timer of the cycle: enabled with its interval, due at a moment of the clock.
struct CycleTimer {
    bool enabled = false;
    qint64 interval = 0;
    qint64 due = 0;

    void start(qint64 now)
    {
        enabled = true;
        due = now + interval;
    }
    void stop() { enabled = false; }
};

// What the cycle reads of the program and the two jobs it runs.
class AutosaveEnvironment
{
public:
    virtual ~AutosaveEnvironment() = default;
    virtual bool toolActive() const = 0; // a tool is active on the drawing area
    virtual bool mainWindowActive() const = 0; // the main form is the active window
    virtual bool projectOpen() const = 0;
    virtual bool saveEnabled() const = 0; // Save is enabled: the project has unsaved changes
    virtual qint32 archiveMinutes() const = 0; // computerSetting.arkivera_projektXminuter
    virtual qint32 saveMinutes() const = 0; // projectSetting.save_option_minutes
    virtual void autoArchive() = 0; // auto_archive_projekt(false)
    virtual void autoSave() = 0; // save_projekt(true)
};

// The environment of the running program: the open document, the editor's tool state, the
// computer settings, the session services' answer about the main window, and the real archive
// and save.
class ProgramAutosaveEnvironment final : public AutosaveEnvironment
{
public:
    bool toolActive() const override;
    bool mainWindowActive() const override;
    bool projectOpen() const override;
    bool saveEnabled() const override;
    qint32 archiveMinutes() const override;
    qint32 saveMinutes() const override;
    void autoArchive() override;
    void autoSave() override;
};

// The one program environment.
AutosaveEnvironment& programAutosaveEnvironment();

class SaveTimers : public QObject
{
    Q_OBJECT
public:
    using Clock = std::function<qint64()>; // milliseconds, never going back

    // `environment` must outlive the timers.
    SaveTimers(Clock clock, AutosaveEnvironment& environment, QObject* parent = nullptr);

    CycleTimer arkiveraTimer;
    CycleTimer arkiveraTimerExecute;
    CycleTimer saveTimer;
    CycleTimer saveTimerExecute;

    // Counters of the developer diagnostics: ticks of the execution timers and jobs run.
    int arkiveraCounter = 0;
    int arkiveraExecutedCounter = 0;
    int saveCounter = 0;
    int saveExecutedCounter = 0;

    // Stops both execution timers and (re)starts each interval timer when a project is open
    // and its minutes are above 0; otherwise disables it.
    void arm();
    // Closing the document stops the archive interval; the autosave interval runs on and its
    // next tick finds no project.
    void stopArchiveTimer();

    // Runs every timer that is due at the clock's now, in the order they fell due, then waits
    // for the next one. The program's wake-up timer calls it; tests call it after moving
    // their clock.
    void advance();

    // The four handlers; only advance() calls them.
    void arkiveraTimerTimer();
    void arkiveraTimerExecuteTimer();
    void saveTimerTimer();
    void saveTimerExecuteTimer();

private:
    bool mayRunJob() const;
    void scheduleWake();

    Clock m_clock;
    AutosaveEnvironment& m_env;
    QTimer m_wake;
};

// The program's cycle, created on first use with the program's clock and environment.
SaveTimers& saveTimers();

// Called after a project is opened, after the project settings dialog and after the computer
// settings dialog.
void arm_save_timers();
// Called when the document is closed.
void stop_archive_timer();
