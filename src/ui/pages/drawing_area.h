// The drawing area of the main window: shows the drawing surface's back buffer, keeps its size
// and the scroll bars in step with the page view, and turns the mouse into the editor's input:
// clicks of the current tool, right-click popups, the deferred double click, panning with the
// middle button, moves with snapping and previews, and the wheel's scroll and zoom.
#pragma once

#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <functional>

struct DrawingPopup;

class DrawingArea : public QWidget
{
    Q_OBJECT
public:
    explicit DrawingArea(QWidget* parent = nullptr);
    ~DrawingArea() override;

    // The scroll bars that move the view in grid steps.
    void attachScrollBars(QScrollBar* horizontal, QScrollBar* vertical);
    bool scrollBarsAttached() const { return m_horizontal && m_vertical; }
    // Makes this widget the one that shows the drawing surface: each redraw's repaint request
    // schedules one update() and sets the scroll bars from the view.
    void installRepaintRequest();
    // The surface takes this widget's size, and the view rescales and redraws.
    void skaleraNu();
    // Sets the scroll bars from the view without scrolling.
    void syncScrollBars();

    // Shows the popup menu a right click chose at a screen position; installed at start-up.
    using PopupRequest = std::function<void(const DrawingPopup& popup, const QPoint& globalPos)>;
    void setPopupRequest(PopupRequest request) { m_popupRequest = std::move(request); }
    // The timer whose tick runs the double-click action (10 ms after the double click); the
    // area's own one until start-up hands it the main form's.
    void setDoubleClickTimer(QTimer* timer);
    QTimer* doubleClickTimer() const { return m_doubleClickTimer; }
    // The timer that replays a mouse move 40 ms after a view change; every view change starts
    // it through start_timer_moveOK once installMoveOkTimer has run.
    QTimer& moveOkTimer() { return m_moveOk; }
    void installMoveOkTimer();
    // The popups and both timers are connected.
    bool inputInstalled() const { return bool(m_popupRequest) && m_doubleClickTimer && m_moveOkInstalled; }

    // The mouse-down of the editor at surface pixel `pixel`, without the press filter: the
    // right-click popup in the select tool, or a click of the current tool.
    void Tavla_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint& pixel);
    // The tick of the move-OK timer: mouse moves are followed again and one is replayed at the
    // pointer's position.
    void timer_moveOKTimer();

Q_SIGNALS:
    // The widget changed size; the window arms its rescale timer.
    void sizeChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // One wheel notch on a bar: +1 or -1 single steps when the bar can move that way.
    static bool stepBar(QScrollBar* bar, int direction);

    QPointer<QScrollBar> m_horizontal;
    QPointer<QScrollBar> m_vertical;
    // Set while syncScrollBars moves the bars, so that the move does not scroll the view.
    bool m_settingBars = false;
    bool m_ownsRepaintRequest = false;

    // Sets the pointer shape for surface pixel (px, py).
    void set_drawing_cursor(int px, int py);

    PopupRequest m_popupRequest;
    QTimer m_ownDoubleClick;
    QPointer<QTimer> m_doubleClickTimer;
    QTimer m_moveOk;
    bool m_moveOkInstalled = false;
};
