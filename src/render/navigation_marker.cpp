// The navigation jump list and the blinking position marker.
#include "render/navigation_marker.h"

#include "render/page_view_services.h"
#include "render/transforms.h"

#include <QTimer>
#include <algorithm>

std::array<navigeringTyp, kNavigationEntries + 1> navigeringList;

namespace
{

// Interval of the blink steps; ten steps make five blinks in two seconds.
constexpr int kBlinkIntervalMs = 200;
constexpr int kBlinkSteps = 10;

} // namespace

void clear_navigation_list()
{
    navigeringList.fill(navigeringTyp());
}

void sort_navigation_list()
{
    auto end = std::find_if(navigeringList.begin() + 1, navigeringList.end(),
        [](const navigeringTyp& entry) { return entry.pageFilID <= 0; });
    std::stable_sort(navigeringList.begin() + 1, end,
        [](const navigeringTyp& a, const navigeringTyp& b) { return a.caption < b.caption; });
}

void jump_to_navigation_entry(int n)
{
    if (n < 1 || n > kNavigationEntries)
        return;
    const navigeringTyp& entry = navigeringList[n];
    if (entry.pageFilID <= 0)
        return;
    if (entry.x >= 0) {
        logMarkerPoint.x = entry.x;
        logMarkerPoint.y = entry.y;
    } else {
        logMarkerPoint.x = -1;
    }
    // The redraw at the end of the open places the marker.
    oppnaSida(1, 0, 1, -1, -1, entry.pageFilID, 1);
}

void NavigationMarker::place()
{
    if (logMarkerPoint.x == -1)
        return;
    m_topLeft = world_to_device_point(logMarkerPoint.x, logMarkerPoint.y) - QPoint(16, 32);
    m_blinkCount = 0;
    startTimer();
    show();
}

void NavigationMarker::tick()
{
    m_running = false;
    ++m_generation;
    if (logMarkerPoint.x != -1 && m_blinkCount < kBlinkSteps) {
        ++m_blinkCount;
        m_visible = m_blinkCount % 2 == 1;
        startTimer();
    } else {
        m_visible = false;
        logMarkerPoint.x = -1;
    }
    show();
}

void NavigationMarker::reset()
{
    ++m_generation;
    m_running = false;
    m_visible = false;
    m_blinkCount = 0;
    show();
}

void NavigationMarker::startTimer()
{
    m_running = true;
    const int generation = ++m_generation;
    // Without an event loop (a command-line run) no tick arrives and the marker stays hidden.
    QTimer::singleShot(kBlinkIntervalMs, [this, generation] {
        if (generation == m_generation)
            tick();
    });
}

void NavigationMarker::show()
{
    if (m_show)
        m_show();
}

NavigationMarker& navigationMarker()
{
    static NavigationMarker marker;
    return marker;
}

void markeraTimerTimer()
{
    navigationMarker().tick();
}
