// Monitors from QScreen.
#include "platform/screens.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <limits>

// Copies Qt's current screens into a plain list, on which the other functions do their geometry
// without asking Qt again. An index they return is a position in the list passed in, so it means
// nothing for a list taken later.
MonitorList currentMonitors()
{
    MonitorList list;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens())
        list.append({ screen->geometry(), screen->availableGeometry(), screen == primary });
    return list;
}

int monitorIndexOf(const MonitorList& monitors, const QRect& window)
{
    int best = -1;
    qint64 bestArea = 0;
    for (int i = 0; i < monitors.size(); ++i) {
        const QRect overlap = monitors[i].bounds.intersected(window);
        const qint64 area = overlap.isEmpty() ? 0 : qint64(overlap.width()) * overlap.height();
        // Strictly greater, so on equal overlap the earlier monitor wins, and with no overlap best
        // stays -1 and the distance search runs.
        if (area > bestArea) {
            bestArea = area;
            best = i;
        }
    }
    if (best >= 0)
        return best;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    const QPoint centre = window.center();
    for (int i = 0; i < monitors.size(); ++i) {
        const QRect& b = monitors[i].bounds;
        // Zero while the centre lies within the monitor's columns. For columns 0 to 1919, right()
        // is 1919, so a centre at x 2000 gives 81.
        const qint64 dx = centre.x() < b.left() ? b.left() - centre.x() : qMax(0, centre.x() - b.right());
        const qint64 dy = centre.y() < b.top() ? b.top() - centre.y() : qMax(0, centre.y() - b.bottom());
        const qint64 distance = dx * dx + dy * dy;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

int primaryMonitorIndex(const MonitorList& monitors)
{
    for (int i = 0; i < monitors.size(); ++i)
        if (monitors[i].primary)
            return i;
    return monitors.isEmpty() ? -1 : 0;
}

QRect desktopRect(const MonitorList& monitors)
{
    QRect r;
    for (const MonitorInfo& m : monitors)
        r = r.united(m.bounds);
    return r;
}

QPoint cursorPosition()
{
    return QCursor::pos();
}
