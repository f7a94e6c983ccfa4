// Frame arithmetic of the borderless main window.
#include "ui/shell/window_frame.h"

bool check_maximized_bounds(const QRect& window, const MonitorList& monitors)
{
    const int n = monitorIndexOf(monitors, window);
    return n >= 0 && monitors[n].workArea == window;
}

bool WindowFrame::maximizeNow(int n, const MonitorList& monitors)
{
    if (n < 0 || n >= monitors.size())
        return false;
    if (check_maximized_bounds(bounds, monitors) && monitorIndexOf(monitors, bounds) == n)
        return false;
    restoreBounds = bounds;
    bounds = monitors[n].workArea;
    return true;
}

void WindowFrame::restoreNow()
{
    if (hasRestoreBounds())
        bounds = restoreBounds;
}

std::optional<QRect> resizeByEdge(const QRect& bounds, FrameEdge edge, const QPoint& cursor)
{
    QRect r = bounds;
    switch (edge) {
    case FrameEdge::Left: {
        const int width = bounds.left() + bounds.width() - cursor.x();
        if (width <= kMinimumFrameWidth - 1)
            return std::nullopt;
        r.setLeft(cursor.x()); // keeps the right edge where it was
        break;
    }
    case FrameEdge::Right: {
        const int width = cursor.x() - bounds.left();
        if (width <= kMinimumFrameWidth - 1)
            return std::nullopt;
        r.setWidth(width);
        break;
    }
    case FrameEdge::Upper: {
        const int height = bounds.top() + bounds.height() - cursor.y();
        if (height <= kMinimumFrameHeight - 1)
            return std::nullopt;
        r.setTop(cursor.y()); // keeps the bottom where it was
        break;
    }
    case FrameEdge::Lower: {
        const int height = cursor.y() - bounds.top();
        if (height <= kMinimumFrameHeight - 1)
            return std::nullopt;
        r.setHeight(height);
        break;
    }
    }
    return r;
}
