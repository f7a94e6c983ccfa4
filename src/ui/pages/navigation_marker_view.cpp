// The navigation marker's picture on the drawing area.
#include "ui/pages/navigation_marker_view.h"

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

} // namespace

void attach_navigation_marker(QWidget& area)
{
    auto* label = new QLabel(&area);
    label->setObjectName(QStringLiteral("markeraBitmap"));
    label->setPixmap(markerPicture());
    label->setFixedSize(32, 32);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    navigationMarker().setShowRequest([picture = QPointer<QLabel>(label)] {
        if (!picture)
            return;
        const NavigationMarker& marker = navigationMarker();
        picture->move(marker.topLeft());
        picture->setVisible(marker.visible());
    });
}
