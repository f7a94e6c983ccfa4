// Clamping a window rectangle to the screens.
#include "formats/window_layout.h"

#include <algorithm>

namespace
{

qint64 overlapArea(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

// Keeps a span of `length` (at least one pixel) starting at `start` inside [low, low + room).
int clampSpan(int start, int length, int low, int room)
{
    return std::clamp(start, low, low + room - std::max(length, 1));
}

} // namespace

QRect clampRectToScreens(const QRect& rect, const QList<QRect>& screens)
{
    if (screens.isEmpty())
        return rect;

    // A rectangle without area (a window never shown) is placed by its top-left corner.
    const QRect probe = rect.isEmpty() ? QRect(rect.topLeft(), QSize(1, 1)) : rect;
    QRect target = screens.front();
    qint64 best = 0;
    for (const QRect& screen : screens) {
        const qint64 area = overlapArea(probe, screen);
        if (area > best) {
            best = area;
            target = screen;
        }
    }
    if (target.isEmpty())
        return rect;

    const int width = std::clamp(rect.width(), 0, target.width());
    const int height = std::clamp(rect.height(), 0, target.height());
    const int left = clampSpan(rect.left(), width, target.left(), target.width());
    const int top = clampSpan(rect.top(), height, target.top(), target.height());
    return QRect(left, top, width, height);
}
