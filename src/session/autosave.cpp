// The autosave and automatic-archive cycles of the main form.
#include "session/autosave.h"

#include "formats/project_archive.h"
#include "model/e_global.h"
#include "model/editor_state.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "session/project_session.h"
#include "session/session_services.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QtGlobal>
#include <exception>
#include <limits>

namespace
{

// A background job's failure interrupts no one; it leaves a line in the program's log.
void logJobFailure(const char* job, const std::exception_ptr& failure)
{
    // Rethrowing is how the stored exception gets its type back, so that what() can be read;
    // anything not derived from std::exception is logged without a reason. The pointer must not be
    // null, which holds for both callers because they call from inside a catch block.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        qWarning("The %s failed: %s", job, e.what());
    } catch (...) {
        qWarning("The %s failed", job);
    }
}

} // namespace

bool ProgramAutosaveEnvironment::toolActive() const
{
    return editorState().toolMode != 0;
}

bool ProgramAutosaveEnvironment::mainWindowActive() const
{
    return sessionServices().mainWindowActive();
}

bool ProgramAutosaveEnvironment::projectOpen() const
{
    return !doc().projectFolder.isEmpty();
}

bool ProgramAutosaveEnvironment::saveEnabled() const
{
    return doc().modified;
}

qint32 ProgramAutosaveEnvironment::archiveMinutes() const
{
    // Zero or less switches the automatic archive off: arm() and the execute handler both test for
    // a positive value. The autosave minutes work the same way but come from the project, not from
    // the computer's settings.
    return programSettings().computerSetting.arkivera_projektXminuter;
}

qint32 ProgramAutosaveEnvironment::saveMinutes() const
{
    return doc().projectSetting.save_option_minutes;
}

void ProgramAutosaveEnvironment::autoArchive()
{
    auto_archive_projekt(false);
}

void ProgramAutosaveEnvironment::autoSave()
{
    // Forced: the cycle itself marks a save as running while its job runs.
    save_projekt(true);
}

AutosaveEnvironment& programAutosaveEnvironment()
{
    static ProgramAutosaveEnvironment environment;
    return environment;
}

// The clock and the environment are handed in, so the cycles depend on no particular time source.
// The environment is kept by reference and has to outlive this object.
SaveTimers::SaveTimers(Clock clock, AutosaveEnvironment& environment, QObject* parent)
    : QObject(parent)
    , m_clock(std::move(clock))
    , m_env(environment)
{
    arkiveraTimerExecute.interval = kSaveTimerExecuteInterval;
    saveTimerExecute.interval = kSaveTimerExecuteInterval;
    // Single shot, because each wake is computed anew from the due times; advance() therefore has
    // to end with scheduleWake().
    m_wake.setSingleShot(true);
    connect(&m_wake, &QTimer::timeout, this, &SaveTimers::advance);
}

// Restarts both cycles from now, dropping a job that was due but still waiting for its chance.
// Without an open project, or with minutes of zero or less, a cycle stays off.
void SaveTimers::arm()
{
    const qint64 now = m_clock();
    arkiveraTimerExecute.stop();
    saveTimerExecute.stop();
    const bool open = m_env.projectOpen();
    const qint32 archiveMinutes = m_env.archiveMinutes();
    const qint32 saveMinutes = m_env.saveMinutes();
    arkiveraTimer.stop();
    if (open && archiveMinutes > 0) {
        // Widened before multiplying, since 35792 minutes in milliseconds no longer fit into 32
        // bits.
        arkiveraTimer.interval = qint64(archiveMinutes) * kMillisecondsPerMinute;
        arkiveraTimer.start(now);
    }
    saveTimer.stop();
    if (open && saveMinutes > 0) {
        saveTimer.interval = qint64(saveMinutes) * kMillisecondsPerMinute;
        saveTimer.start(now);
    }
    scheduleWake();
}

void SaveTimers::stopArchiveTimer()
{
    arkiveraTimer.stop();
    // The wake may have been set for the timer just stopped, so it is computed again from the
    // others.
    scheduleWake();
}

// Runs the due timers one by one, the earliest first; on equal due times the order of the array
// decides. The due time moves on before the handler runs, so the handler's own stop or start has
// the last word. Missed intervals are not made up: with now at 5000 and an interval of 1000, a
// timer due at 3000 fires once and is next due at 6000.
void SaveTimers::advance()
{
    const qint64 now = m_clock();
    // A handler may start another timer; the loop picks it up when it is due already.
    for (;;) {
        CycleTimer* timers[] = { &arkiveraTimer, &arkiveraTimerExecute, &saveTimer, &saveTimerExecute };
        CycleTimer* next = nullptr;
        for (CycleTimer* t : timers) {
            if (t->enabled && t->due <= now && (next == nullptr || t->due < next->due))
                next = t;
        }
        if (next == nullptr)
            break;
        // The timer fires once for this moment; a handler that leaves it on polls again one
        // interval later.
        next->due = now + next->interval;
        if (next == &arkiveraTimer)
            arkiveraTimerTimer();
        else if (next == &arkiveraTimerExecute)
            arkiveraTimerExecuteTimer();
        else if (next == &saveTimer)
            saveTimerTimer();
        else
            saveTimerExecuteTimer();
    }
    scheduleWake();
}

// The end of the interval does not archive at once. It hands over to the execute timer, which
// polls until mayRunJob() allows the job; the save cycle does the same.
void SaveTimers::arkiveraTimerTimer()
{
    arkiveraTimer.stop();
    arkiveraTimerExecute.start(m_clock());
}

void SaveTimers::saveTimerTimer()
{
    saveTimer.stop();
    saveTimerExecute.start(m_clock());
}

bool SaveTimers::mayRunJob() const
{
    return !m_env.toolActive() && m_env.mainWindowActive() && !doc().saveInProgress;
}

void SaveTimers::arkiveraTimerExecuteTimer()
{
    ++arkiveraCounter;
    // Returning here leaves the execute timer on, so the job is tried again one poll interval
    // later. The test has to precede the busy scope, since it refuses while a save is marked as
    // running.
    if (!mayRunJob())
        return;
    SaveInProgressScope busy;
    arkiveraTimerExecute.stop();
    // The project or the setting may have changed during the wait. Both archive timers are off at
    // this point, so the cycle rests until arm().
    if (!m_env.projectOpen() || m_env.archiveMinutes() <= 0)
        return;
    try {
        m_env.autoArchive();
    } catch (...) {
        // A failing archive ends the cycle until the timers are armed again.
        logJobFailure("automatic archive", std::current_exception());
        return;
    }
    ++arkiveraExecutedCounter;
    // Started from a fresh clock reading after the job, so a long archive does not shorten the
    // next interval.
    arkiveraTimer.start(m_clock());
}

void SaveTimers::saveTimerExecuteTimer()
{
    ++saveCounter;
    if (!mayRunJob())
        return;
    SaveInProgressScope busy;
    saveTimerExecute.stop();
    if (!m_env.projectOpen() || m_env.saveMinutes() <= 0)
        return;
    // With nothing modified the job is skipped, yet the cycle counts as executed and starts its
    // next interval, as it does after a failed save.
    if (m_env.saveEnabled()) {
        try {
            m_env.autoSave();
        } catch (...) {
            // A failed autosave shows no window and the cycle goes on; the log says why.
            logJobFailure("autosave", std::current_exception());
        }
    }
    ++saveExecutedCounter;
    saveTimer.start(m_clock());
}

// One QTimer serves all four cycle timers and is set for the earliest due time; the maximum value
// stands for no enabled timer.
void SaveTimers::scheduleWake()
{
    qint64 next = std::numeric_limits<qint64>::max();
    for (const CycleTimer* t : { &arkiveraTimer, &arkiveraTimerExecute, &saveTimer, &saveTimerExecute }) {
        if (t->enabled)
            next = qMin(next, t->due);
    }
    if (next == std::numeric_limits<qint64>::max()) {
        m_wake.stop();
        return;
    }
    // An overdue timer gives a wait of 0, not a negative one. The upper bound, about 24.8 days,
    // fits QTimer's int; a wake that comes too early finds nothing due and schedules the rest.
    const qint64 wait = qBound(qint64(0), next - m_clock(), qint64(std::numeric_limits<int>::max()));
    m_wake.start(static_cast<int>(wait));
}

SaveTimers& saveTimers()
{
    static QElapsedTimer elapsed;
    // Started only on the first call: a restart would set the clock back to zero while the due
    // times already stored stayed as they were.
    if (!elapsed.isValid())
        elapsed.start();
    // Kept for the whole run: the timers stop with the event loop.
    static SaveTimers* timers
        = new SaveTimers([] { return elapsed.elapsed(); }, programAutosaveEnvironment());
    return *timers;
}

void arm_save_timers()
{
    saveTimers().arm();
}

void stop_archive_timer()
{
    saveTimers().stopArchiveTimer();
}
