// The navigation marker's picture on the drawing area.
#include "ui/pages/navigation_marker_view.h"

#include "render/edit_pointer.h"
#include "render/navigation_marker.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

namespace
{

// A red ring with a pointer down to the marked point at the picture's (16, 32).
QPixmap markerPicture()
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::red, 3));
    painter.drawEllipse(QRectF(6, 2, 20, 20));
    painter.drawLine(QPointF(16, 22), QPointF(16, 31));
    return picture;
}

// A red arrow from the picture's upper left towards its lower right corner, the marked point.
QPixmap editPointerPicture()
{
    const int n = EditPointer::kSize;
    QPixmap picture(n, n);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::red, 2));
    painter.drawLine(QPointF(1, 1), QPointF(n - 2, n - 2));
    painter.setBrush(Qt::red);
    const QPointF head[] = { { double(n - 1), double(n - 1) }, { n - 8.0, n - 3.0 }, { n - 3.0, n - 8.0 } };
    painter.drawPolygon(head, 3);
    return picture;
}

// A picture on the area that the drawing surface's clicks pass through.
QLabel* markerLabel(QWidget& area, const char* name, const QPixmap& picture)
{
    auto* label = new QLabel(&area);
    label->setObjectName(QLatin1String(name));
    label->setPixmap(picture);
    label->setFixedSize(picture.size());
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    return label;
}

} // namespace

void attach_navigation_marker(QWidget& area)
{
    QLabel* label = markerLabel(area, "markeraBitmap", markerPicture());
    navigationMarker().setShowRequest([picture = QPointer<QLabel>(label)] {
        if (!picture)
            return;
        const NavigationMarker& marker = navigationMarker();
        picture->move(marker.topLeft());
        picture->setVisible(marker.visible());
    });
}

void attach_edit_pointer(QWidget& area)
{
    QLabel* label = markerLabel(area, "editPointer", editPointerPicture());
    editPointer().setShowRequest([picture = QPointer<QLabel>(label)] {
        if (!picture)
            return;
        picture->move(editPointer().topLeft());
        picture->setVisible(editPointer().visible());
        picture->raise();
    });
}
