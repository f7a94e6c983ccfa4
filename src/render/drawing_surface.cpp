// The drawing surface's back buffer.
#include "render/drawing_surface.h"

#include <algorithm>
#include <cstring>

void DrawingSurface::resize(int width, int height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (m_image.width() == width && m_image.height() == height)
        return;
    m_image = QImage(width, height, QImage::Format_RGB32);
    m_image.fill(Qt::white);
    keepBackup();
}

void DrawingSurface::keepBackup()
{
    // Copied into the kept buffer rather than shared, so that the next redraw does not pay for
    // detaching the back buffer.
    if (m_backup.size() != m_image.size() || m_backup.format() != m_image.format())
        m_backup = QImage(m_image.size(), m_image.format());
    if (!m_image.isNull())
        std::memcpy(m_backup.bits(), m_image.constBits(), size_t(m_image.sizeInBytes()));
}

DrawingSurface& drawingSurface()
{
    static DrawingSurface surface;
    return surface;
}
