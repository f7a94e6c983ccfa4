// Frame arithmetic of the borderless main window.
#include "ui/shell/window_frame.h"

// Computes the bounds of a frameless window without touching one. Maximising saves the current
// bounds and takes over a monitor's work area; restoring copies the saved bounds back. For sizing,
// frameEdgesAt turns a press into edges, and resizeByEdges sends at most one horizontal and one
// vertical edge through resizeByEdge, which refuses sizes below the minimum.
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
    // Must come before the overwrite below, as restoreNow has no other source. The saved bounds
    // stay after a restore, so restoring twice gives the same rectangle.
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
        // The right edge stands still, so the width runs from the cursor to it. With left 100 and
        // width 500, a cursor at 399 gives 201 and passes; 400 gives 200 and is refused.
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

Qt::Edges frameEdgesAt(const QSize& size, const QPoint& pos, int edgeWidth, int cornerGrip)
{
    const QRect window(QPoint(0, 0), size);
    if (!window.contains(pos))
        return {};
    Qt::Edges edges;
    if (pos.x() < edgeWidth)
        edges |= Qt::LeftEdge;
    if (pos.x() >= size.width() - edgeWidth)
        edges |= Qt::RightEdge;
    if (pos.y() < edgeWidth)
        edges |= Qt::TopEdge;
    if (pos.y() >= size.height() - edgeWidth)
        edges |= Qt::BottomEdge;
    // Corners only widen a grab that already touches a strip; a point inside the grip square but
    // off both strips grabs nothing. With strips of 5 and a grip of 20, (2, 10) gives left and
    // top, (10, 10) gives none.
    if (!edges)
        return edges;
    // Near a corner the neighbouring edge joins in.
    if (edges & (Qt::LeftEdge | Qt::RightEdge)) {
        if (pos.y() < cornerGrip)
            edges |= Qt::TopEdge;
        else if (pos.y() >= size.height() - cornerGrip)
            edges |= Qt::BottomEdge;
    }
    if (edges & (Qt::TopEdge | Qt::BottomEdge)) {
        if (pos.x() < cornerGrip)
            edges |= Qt::LeftEdge;
        else if (pos.x() >= size.width() - cornerGrip)
            edges |= Qt::RightEdge;
    }
    return edges;
}

std::optional<QRect> resizeByEdges(const QRect& bounds, Qt::Edges edges, const QPoint& cursor)
{
    QRect r = bounds;
    // Works on the running rectangle, so the vertical step builds on the horizontal result. A
    // refused step leaves r as it was.
    const auto apply = [&r, &cursor](FrameEdge edge) {
        if (const auto next = resizeByEdge(r, edge, cursor))
            r = *next;
    };
    if (edges & Qt::LeftEdge)
        apply(FrameEdge::Left);
    else if (edges & Qt::RightEdge)
        apply(FrameEdge::Right);
    if (edges & Qt::TopEdge)
        apply(FrameEdge::Upper);
    else if (edges & Qt::BottomEdge)
        apply(FrameEdge::Lower);
    if (r == bounds)
        return std::nullopt;
    return r;
}
