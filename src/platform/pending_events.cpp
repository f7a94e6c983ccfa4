// Processing of pending events with a re-entrancy guard.
#include "platform/pending_events.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace
{

bool eventsRunning = false;

} // namespace

void processPendingEvents()
{
    if (eventsRunning)
        return;
    eventsRunning = true;
    QCoreApplication::processEvents();
    eventsRunning = false;
}

void waitForPendingEvents(int maxMs)
{
    if (maxMs <= 0)
        return;
    if (eventsRunning || !QCoreApplication::instance()) {
        QThread::msleep(static_cast<unsigned long>(maxMs));
        return;
    }
    eventsRunning = true;
    // The timer's own event ends the wait when nothing else comes; a precise timer does not
    // fire before its time, as a coarse one may.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(maxMs);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    eventsRunning = false;
}
