// Where start-up's time goes: a clock that runs from the program's start to its first page
// shown and charges each stretch to the phase running then. With the environment variable
// QUELT_STARTUP_TIMES set, the program prints the phases to standard error once the first page
// is shown; set to "quit", it then also ends, so that a profiler or an instruction count covers
// exactly a start. The start-up benchmark reads the phases directly.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QtGlobal>
#include <array>

// The phases of a start, in the order they first run. `Other` is what no phase claims: the
// message loop and its timers.
enum class StartupPhase : quint8 {
    Other,
    ApplicationAndForms,
    SettingsAndLanguage,
    ProjectRead,
    Libraries,
    Tree,
    PageOpen,
    FirstRedraw,
};
inline constexpr int kStartupPhaseCount = 8;

// The phase's name as the report prints it ("project read").
const char* startupPhaseName(StartupPhase phase);

class StartupTiming
{
public:
    // Starts the clock at zero in phase Other, forgetting an earlier start.
    void start();
    // Whether the clock runs: started and the first page not yet shown.
    bool running() const { return m_running; }
    // Charges the time since the last change to the current phase and makes `phase` current;
    // returns the phase that was current. Does nothing (and returns Other) when not running.
    StartupPhase enter(StartupPhase phase);
    // The first page is shown: the clock stops, and the report is printed when asked for (and
    // the program's message loop told to end when asked for).
    void pageShown();

    // Milliseconds charged to `phase`, and from start to the first page shown (or to now).
    double milliseconds(StartupPhase phase) const;
    double totalMilliseconds() const;
    // One line per phase and the total.
    QString report() const;

private:
    bool m_running = false;
    StartupPhase m_current = StartupPhase::Other;
    QElapsedTimer m_clock;
    qint64 m_lastChange = 0; // nanoseconds since start
    qint64 m_total = 0;
    std::array<qint64, kStartupPhaseCount> m_charged {};
};

StartupTiming& startupTiming();

// Runs its scope in `phase` and goes back to the phase that ran before.
class StartupPhaseScope
{
public:
    explicit StartupPhaseScope(StartupPhase phase)
        : m_previous(startupTiming().enter(phase))
        , m_active(startupTiming().running())
    {
    }
    ~StartupPhaseScope()
    {
        if (m_active)
            startupTiming().enter(m_previous);
    }
    StartupPhaseScope(const StartupPhaseScope&) = delete;
    StartupPhaseScope& operator=(const StartupPhaseScope&) = delete;

private:
    StartupPhase m_previous;
    bool m_active;
};
