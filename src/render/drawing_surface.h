// The drawing surface's back buffer: the 32-bit image every screen redraw draws into, and the
// one repaint request through which the window that shows it is told to blit it.
#pragma once

#include <QImage>
#include <functional>

class DrawingSurface
{
public:
    // The back buffer, always QImage::Format_RGB32; null until the surface has a size.
    QImage& image() { return m_image; }
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }

    // Gives the back buffer a new size in pixels (at least 1 x 1), white until the next redraw,
    // and its kept copy the same. Memory is slow to touch the first time: both buffers are
    // touched here, when the window takes its size, not in the first redraw after it.
    void resize(int width, int height);

    // Called once after a redraw or an overlay change; the window that shows the surface
    // installs it at start-up and schedules one repaint.
    void setRepaintRequest(std::function<void()> request) { m_repaint = std::move(request); }
    bool hasRepaintRequest() const { return static_cast<bool>(m_repaint); }
    void requestRepaint() const
    {
        if (m_repaint)
            m_repaint();
    }

    // The copy of the back buffer taken after each screen redraw: rubber bands and cursor marks
    // are drawn over a copy of it, so a mouse move never redraws the page.
    const QImage& backup() const { return m_backup; }
    void keepBackup();

private:
    QImage m_image;
    QImage m_backup;
    std::function<void()> m_repaint;
};

// The program's one drawing surface.
DrawingSurface& drawingSurface();
