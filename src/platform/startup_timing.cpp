// The start-up clock and its report.
#include "platform/startup_timing.h"

#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>

namespace
{

// Splits the time from start() to pageShown() among phases held as nanosecond sums, indexed by the
// enum's value as these names are. Each enter() charges the stretch since the last change to the
// phase being left, then switches. After pageShown() the figures stay frozen until the next
// start().
const char* const kPhaseNames[kStartupPhaseCount]
    = { "message loop and timers", "application and forms", "settings and language files", "project read",
          "libraries", "tree", "page open with analysis", "first redraw" };

double toMilliseconds(qint64 nanoseconds)
{
    return double(nanoseconds) / 1e6;
}

} // namespace

const char* startupPhaseName(StartupPhase phase)
{
    return kPhaseNames[static_cast<int>(phase)];
}

void StartupTiming::start()
{
    m_charged.fill(0);
    m_current = StartupPhase::Other;
    m_lastChange = 0;
    m_total = 0;
    m_running = true;
    m_clock.start();
}

StartupPhase StartupTiming::enter(StartupPhase phase)
{
    if (!m_running)
        return StartupPhase::Other;
    const qint64 now = m_clock.nsecsElapsed();
    // The time goes to the old phase: entering Tree at 5 ms and PageOpen at 12 ms charges 5 to
    // Other and 7 to Tree.
    m_charged[static_cast<int>(m_current)] += now - m_lastChange;
    m_lastChange = now;
    const StartupPhase previous = m_current;
    m_current = phase;
    return previous;
}

void StartupTiming::pageShown()
{
    if (!m_running)
        return;
    // Re-entering the current phase charges its last stretch and sets m_lastChange, which makes
    // the total equal the sum of the phases. It must precede clearing m_running, or enter() would
    // return without charging.
    enter(m_current);
    m_total = m_lastChange;
    m_running = false;
    if (qEnvironmentVariableIsSet("QUELT_STARTUP_TIMES")) {
        // The wall-clock time lets a script that started the program measure from its start.
        std::fprintf(stderr, "%s", qPrintable(report()));
        std::fprintf(stderr, "quelt: first page shown at %lld ms since the epoch\n",
            static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
        std::fflush(stderr);
        // Posted, so that the page's paint ends before the program does.
        if (qgetenv("QUELT_STARTUP_TIMES") == "quit")
            QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
    }
}

double StartupTiming::milliseconds(StartupPhase phase) const
{
    return toMilliseconds(m_charged[static_cast<int>(phase)]);
}

double StartupTiming::totalMilliseconds() const
{
    // While running, this includes the stretch not yet charged to any phase.
    return toMilliseconds(m_running ? m_clock.nsecsElapsed() : m_total);
}

QString StartupTiming::report() const
{
    QString text;
    // With 8 phases, i % 8 runs 1 to 7 and then 0, which is Other.
    for (int i = 1; i <= kStartupPhaseCount; ++i) {
        // The phases in their order, what no phase claims last.
        const auto phase = static_cast<StartupPhase>(i % kStartupPhaseCount);
        text += QStringLiteral("quelt: %1 ms %2\n")
                    .arg(milliseconds(phase), 7, 'f', 1)
                    .arg(QLatin1String(startupPhaseName(phase)));
    }
    text += QStringLiteral("quelt: %1 ms start to first page shown\n").arg(totalMilliseconds(), 7, 'f', 1);
    return text;
}

StartupTiming& startupTiming()
{
    static StartupTiming timing;
    return timing;
}
