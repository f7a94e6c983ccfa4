// The borderless main window's own frame logic: maximising to a monitor's work area while
// the window state stays normal, restoring, moving by the title and resizing by the edges.
// Pure functions over rectangles and monitor lists; the main window applies the results.
#pragma once

#include "platform/screens.h"

#include <QRect>
#include <optional>

// A left of restoreBounds that means "no bounds saved".
inline constexpr int kNoRestoreBounds = -33333333;

// The window counts as maximised when its bounds equal the work area of the monitor that
// holds it.
bool check_maximized_bounds(const QRect& window, const MonitorList& monitors);

struct WindowFrame {
    QRect bounds;
    QRect restoreBounds = QRect(kNoRestoreBounds, 0, 0, 0);

    bool hasRestoreBounds() const { return restoreBounds.left() != kNoRestoreBounds; }
    // Maximises to the work area of monitor n; false when nothing changed (n out of range,
    // or already maximised on that monitor).
    bool maximizeNow(int n, const MonitorList& monitors);
    // Back to the saved bounds, when any were saved.
    void restoreNow();
};

enum class FrameEdge { Left, Right, Upper, Lower };

// New bounds for a drag of an edge to the cursor (screen coordinates); nullopt when the
// result would be 200 pixels wide or narrower, or 300 pixels high or lower.
std::optional<QRect> resizeByEdge(const QRect& bounds, FrameEdge edge, const QPoint& cursor);

// The edges a press on the frame at `pos` (window coordinates) grabs in a window of `size`
// whose edge strips are `edgeWidth` thick: the strip's own edge, and within `cornerGrip`
// pixels of a corner the neighbouring edge too, so the corners size both ways. Empty away
// from the frame.
Qt::Edges frameEdgesAt(const QSize& size, const QPoint& pos, int edgeWidth, int cornerGrip);

// New bounds for a drag of the grabbed edges to the cursor: each direction as by
// resizeByEdge, a direction that would pass the minimum keeps its size while the other still
// follows. nullopt when nothing changes.
std::optional<QRect> resizeByEdges(const QRect& bounds, Qt::Edges edges, const QPoint& cursor);

inline constexpr int kMinimumFrameWidth = 201;
inline constexpr int kMinimumFrameHeight = 301;
