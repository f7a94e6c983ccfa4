// Waits in the tests for what the program does on the event loop, on a fast or a slow machine,
// busy or quiet: a wait for something polls for it with a limit far beyond what it takes on any
// machine (the limit only ends a wait for what never comes), and a wait for what the program's
// timers may do runs until a timer of the test's own, due after theirs, has fired.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <functional>

// Runs the event loop until `done` holds; whether it held within the limit.
inline bool waitFor(const std::function<bool()>& done, int limitMs = 60000)
{
    const QDeadlineTimer deadline(limitMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Runs the event loop until `ms` have passed and every timer started before the call that was
// due by then has fired: timers fire in the order they are due, however late the loop runs.
inline void waitPast(int ms)
{
    bool fired = false;
    QTimer::singleShot(ms, Qt::PreciseTimer, [&fired] { fired = true; });
    waitFor([&fired] { return fired; });
}
