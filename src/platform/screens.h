// Monitors of the desktop: bounds, work areas and the primary monitor, from QScreen. The
// window placement logic takes a MonitorList so that it can be tested with made-up monitors.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

struct MonitorInfo {
    QRect bounds;
    QRect workArea;
    bool primary = false;
};

using MonitorList = QList<MonitorInfo>;

MonitorList currentMonitors();

// The monitor that holds a window: the one its rectangle overlaps most; a window on no
// monitor belongs to the nearest one. -1 only when the list is empty.
int monitorIndexOf(const MonitorList& monitors, const QRect& window);

int primaryMonitorIndex(const MonitorList& monitors);

// The bounding rectangle of all monitors (the desktop).
QRect desktopRect(const MonitorList& monitors);

QPoint cursorPosition();
