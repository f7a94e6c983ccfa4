// The drawing area widget: blits the back buffer, follows the page view with its scroll bars,
// scrolls and zooms with the wheel and reports the cursor's page position.
#include "ui/pages/drawing_area.h"

#include "render/drawing_surface.h"
#include "render/output_modes.h"
#include "render/page_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

DrawingArea::DrawingArea(QWidget* parent)
    : QWidget(parent)
{
    // Mouse moves report the cursor's page position without a button held.
    setMouseTracking(true);
}

DrawingArea::~DrawingArea()
{
    if (m_ownsRepaintRequest)
        drawingSurface().setRepaintRequest(nullptr);
}

void DrawingArea::attachScrollBars(QScrollBar* horizontal, QScrollBar* vertical)
{
    m_horizontal = horizontal;
    m_vertical = vertical;
    connect(horizontal, &QScrollBar::valueChanged, this, [this](int position) {
        if (!m_settingBars)
            scroll_view_x(position);
    });
    connect(vertical, &QScrollBar::valueChanged, this, [this](int position) {
        if (!m_settingBars)
            scroll_view_y(position);
    });
    syncScrollBars();
}

void DrawingArea::installRepaintRequest()
{
    QPointer<DrawingArea> self(this);
    drawingSurface().setRepaintRequest([self] {
        if (!self)
            return;
        self->syncScrollBars();
        self->update();
    });
    m_ownsRepaintRequest = true;
}

void DrawingArea::skaleraNu()
{
    resize_page_view(width(), height());
    syncScrollBars();
}

void DrawingArea::syncScrollBars()
{
    m_settingBars = true;
    const auto apply = [](QScrollBar* bar, const ScrollBarRange& range) {
        if (!bar)
            return;
        bar->setRange(0, range.maximum);
        bar->setPageStep(range.pageStep);
        bar->setValue(range.position);
        bar->setEnabled(range.enabled);
    };
    apply(m_horizontal, horizontal_scroll_range());
    apply(m_vertical, vertical_scroll_range());
    m_settingBars = false;
}

void DrawingArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QImage& image = drawingSurface().image();
    if (!image.isNull())
        painter.drawImage(event->rect().topLeft(), image, event->rect());
}

void DrawingArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Q_EMIT sizeChanged();
}

bool DrawingArea::stepBar(QScrollBar* bar, int direction)
{
    if (!bar || !bar->isEnabled())
        return false;
    if ((direction > 0 && bar->value() >= bar->maximum()) || (direction < 0 && bar->value() <= 0))
        return false;
    // Moving the bar scrolls the view through its change handler.
    bar->setValue(bar->value() + direction * bar->singleStep());
    return true;
}

void DrawingArea::wheelEvent(QWheelEvent* event)
{
    // Some platforms turn the wheel with Shift into a sideways turn; either counts.
    const QPoint delta = event->angleDelta();
    const int turn = delta.y() != 0 ? delta.y() : delta.x();
    if (turn == 0 || !renderState().viewSetUp) {
        event->ignore();
        return;
    }
    const bool towardsUser = turn < 0; // "wheel down"
    const Qt::KeyboardModifiers mods = event->modifiers();
    bool handled = false;
    if (mods & Qt::ControlModifier) {
        if (towardsUser)
            zoom_out();
        else
            zoom_in_at_mouse(int(event->position().x()), int(event->position().y()));
        syncScrollBars();
        handled = true;
    } else if (mods & Qt::ShiftModifier) {
        handled = stepBar(m_horizontal, towardsUser ? 1 : -1);
    } else {
        handled = stepBar(m_vertical, towardsUser ? 1 : -1);
    }
    event->setAccepted(handled);
}

void DrawingArea::mouseMoveEvent(QMouseEvent* event)
{
    track_cursor(int(event->position().x()), int(event->position().y()));
    QWidget::mouseMoveEvent(event);
}
