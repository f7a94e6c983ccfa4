// The edit pointer of the drawing surface.
#include "render/edit_pointer.h"

#include "render/transforms.h"

void EditPointer::show(int x, int y)
{
    // Subtracted in device pixels, so the offset ignores zoom: device point (100, 50) gives (84,
    // 34).
    m_topLeft = world_to_device_point(x, y) - QPoint(kSize, kSize);
    m_visible = true;
    update();
}

void EditPointer::hide()
{
    if (!m_visible)
        return;
    m_visible = false;
    update();
}

void EditPointer::update()
{
    // Without a callback the state still changes, unannounced.
    if (m_show)
        m_show();
}

EditPointer& editPointer()
{
    static EditPointer pointer;
    return pointer;
}
