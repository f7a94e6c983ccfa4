// The navigation jump list of a placed symbol (the other places where its parts lie) and the
// marker that blinks at the place a jump, a cross reference or a check finding leads to.
#pragma once

#include <QPoint>
#include <QString>
#include <array>
#include <functional>

// One jump target.
struct navigeringTyp {
    QString caption; // the menu text: the target page's designation
    qint32 pageFilID = 0; // pageSummary row of the target page
    qint32 x = -1; // world units; x -1 when the target has no position
    qint32 y = 0;
};

inline constexpr int kNavigationEntries = 40;
// Entries 1 to 40; entry 0 is unused. The symbol popup fills them each time it opens.
extern std::array<navigeringTyp, kNavigationEntries + 1> navigeringList;

// Empties every entry.
void clear_navigation_list();
// Sorts the used entries (from 1, up to the first without a page) by caption.
void sort_navigation_list();
// Opens the page of entry n (1 to 40), with the marker at its position when it has one.
void jump_to_navigation_entry(int n);

// The marker: a 32 x 32 picture on the drawing surface whose top left corner lies 16 pixels
// left of and 32 pixels above the marked point. The point is logMarkerPoint.
class NavigationMarker
{
public:
    // The screen redraw places the marker when a point is marked: the count starts again.
    void place();
    // One blink step, every 200 ms: shown on odd counts, hidden on even ones; after the tenth
    // the marker is hidden and the point forgotten.
    void tick();
    // Hidden, no tick due, the count back at 0 (a closed page, a test's start).
    void reset();

    bool visible() const { return m_visible; }
    QPoint topLeft() const { return m_topLeft; }
    int blinkCount() const { return m_blinkCount; }
    // A tick is due.
    bool running() const { return m_running; }

    // The drawing area shows and moves its marker picture when told.
    void setShowRequest(std::function<void()> show) { m_show = std::move(show); }
    bool hasShowRequest() const { return static_cast<bool>(m_show); }

private:
    void startTimer();
    void show();

    bool m_visible = false;
    bool m_running = false;
    QPoint m_topLeft;
    int m_blinkCount = 0;
    // Each start of the timer outdates the ticks scheduled before it.
    int m_generation = 0;
    std::function<void()> m_show;
};

NavigationMarker& navigationMarker();
// The marker timer's tick.
void markeraTimerTimer();
