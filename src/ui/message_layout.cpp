// Sizing and placing the message windows.
#include "ui/message_layout.h"

#include "platform/pending_events.h"
#include "ui/main_window_widget.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstdlib>

int fitMessageTextHeight(QTextEdit& box)
{
    QTextDocument* doc = box.document();
    doc->setTextWidth(box.viewport()->width());
    doc->documentLayout()->documentSize(); // lays the text out
    int lines = 0;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        lines += block.layout() ? std::max(1, block.layout()->lineCount()) : 1;
    const double points = std::abs(box.font().pointSizeF());
    // std::nearbyint rounds halves to the even integer in the default rounding mode.
    const int height = int(std::nearbyint(box.logicalDpiY() / 96.0 * lines * (points + 6))) + 20;
    box.setFixedHeight(height);
    return height;
}

std::optional<QPoint> placeCentredOver(const QWidget& window, const QWidget* over)
{
    // A window not shown yet (the main window at the questions of a first start) has no place
    // on the screen.
    QRect area;
    if (over && over->isVisible())
        area = over->frameGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (!area.isValid())
        return std::nullopt;
    const QSize size = placing_size(window.frameGeometry(), window.geometry());
    const QPoint centred = area.center() - QPoint(size.width() / 2, size.height() / 2);
    // Over a window that stands low or to the side, the centred place may run off the screen
    // and hide the dialog's buttons.
    const QScreen* screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        screen = over && over->screen() ? over->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return centred;
    return place_within(QRect(centred, size), screen->availableGeometry());
}

QPoint place_beside_point(const QSize& size, const QPoint& point, const QRect& area)
{
    const int right = point.x() + kBesidePointGap;
    const int left = point.x() - kBesidePointGap - size.width();
    const int below = point.y() + kBesidePointGap;
    const int above = point.y() - kBesidePointGap - size.height();
    for (const QPoint corner : { QPoint(right, below), QPoint(left, below), QPoint(right, above), QPoint(left, above) })
        if (area.contains(QRect(corner, size)))
            return corner;
    // No corner has room: beside the point on the side with more room, moved up or down only.
    const bool rightHasRoom = area.right() - point.x() >= point.x() - area.left();
    const QPoint side(rightHasRoom ? right : left, point.y() - size.height() / 2);
    return place_within(QRect(side, size), area);
}

std::optional<QPoint> placeBesidePoint(const QWidget& window, const QPoint& point)
{
    const QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        return std::nullopt;
    return place_beside_point(placing_size(window.frameGeometry(), window.geometry()), point,
        screen->availableGeometry());
}

bool frame_is_measured(const QRect& frame, const QRect& client)
{
    return frame != client && frame.contains(client);
}

QSize placing_size(const QRect& frame, const QRect& client)
{
    return frame.size().expandedTo(client.size());
}

QPoint place_within(const QRect& frame, const QRect& area)
{
    // Right and bottom first, then left and top, so that the top left wins in a too small area.
    const int x = std::max(area.left(), std::min(frame.left(), area.left() + area.width() - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.top() + area.height() - frame.height()));
    return { x, y };
}

void placeOverWindow(QWidget& window, const QWidget* over)
{
    if (const std::optional<QPoint> place = placeCentredOver(window, over))
        window.move(*place);
}

void placeOverMainWindow(QWidget& window)
{
    placeOverWindow(window, mainWindowWidget());
}

void centreOnMainWindow(QWidget& window)
{
    processPendingEvents();
    placeOverMainWindow(window);
    processPendingEvents();
}

void makeMessageTextBox(QTextEdit& box)
{
    box.setReadOnly(true);
    box.setFrameShape(QFrame::NoFrame);
    box.setFocusPolicy(Qt::NoFocus);
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box.setLineWrapMode(QTextEdit::WidgetWidth);
    box.viewport()->setBackgroundRole(QPalette::Button);
    box.viewport()->setAutoFillBackground(true);
    box.document()->setDocumentMargin(0);
}
