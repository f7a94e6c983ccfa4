// The drawing surface's back buffer.
#include "render/drawing_surface.h"

#include <algorithm>

void DrawingSurface::resize(int width, int height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (m_image.width() == width && m_image.height() == height)
        return;
    m_image = QImage(width, height, QImage::Format_RGB32);
    m_image.fill(Qt::white);
}

DrawingSurface& drawingSurface()
{
    static DrawingSurface surface;
    return surface;
}
