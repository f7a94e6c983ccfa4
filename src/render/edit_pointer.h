// The edit pointer: a small picture on the drawing surface that points at the object whose
// property dialog is open. A dialog shows it; the next redraw (other than the one that follows
// the program's activation, which happens while the dialog is still open) and every page open
// hide it.
#pragma once

#include <QPoint>
#include <functional>

class EditPointer
{
public:
    // The picture's size in pixels; its lower right corner lies on the point it marks.
    static constexpr int kSize = 16;

    // Shows the pointer at world point (x, y).
    void show(int x, int y);
    void hide();

    bool visible() const { return m_visible; }
    QPoint topLeft() const { return m_topLeft; }

    // The drawing area shows and moves its picture when told.
    void setShowRequest(std::function<void()> show) { m_show = std::move(show); }
    bool hasShowRequest() const { return static_cast<bool>(m_show); }

private:
    void update();

    bool m_visible = false;
    QPoint m_topLeft;
    std::function<void()> m_show;
};

EditPointer& editPointer();
