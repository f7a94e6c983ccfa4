// Processing of pending events with a re-entrancy guard.
#include "platform/pending_events.h"

#include <QCoreApplication>

void processPendingEvents()
{
    static bool running = false;
    if (running)
        return;
    running = true;
    QCoreApplication::processEvents();
    running = false;
}
