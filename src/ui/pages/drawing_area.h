// The drawing area of the main window: shows the drawing surface's back buffer, keeps its size
// and the scroll bars in step with the page view, and turns wheel and mouse moves into view
// changes and cursor positions.
#pragma once

#include <QPointer>
#include <QScrollBar>
#include <QWidget>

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

Q_SIGNALS:
    // The widget changed size; the window arms its rescale timer.
    void sizeChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // One wheel notch on a bar: +1 or -1 single steps when the bar can move that way.
    static bool stepBar(QScrollBar* bar, int direction);

    QPointer<QScrollBar> m_horizontal;
    QPointer<QScrollBar> m_vertical;
    // Set while syncScrollBars moves the bars, so that the move does not scroll the view.
    bool m_settingBars = false;
    bool m_ownsRepaintRequest = false;
};
