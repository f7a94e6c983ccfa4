// The drawing area widget: blits the back buffer, follows the page view with its scroll bars,
// scrolls and zooms with the wheel, and hands presses, double clicks and moves to the editor.
#include "ui/pages/drawing_area.h"

#include "editor/click_dispatch.h"
#include "editor/click_state_machine.h"
#include "editor/editor_commands.h"
#include "editor/tool_preview.h"
#include "model/editor_state.h"
#include "model/error_service.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "platform/startup_timing.h"
#include "render/drawing_surface.h"
#include "render/output_modes.h"
#include "render/page_view.h"
#include "render/page_view_services.h"
#include "ui/main_window_widget.h"
#include "ui/shell/main_form_timers.h"
#include "ui/shell/main_window.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace
{

// Shown when a library is open but no library object is in edit.
constexpr int kNoLibraryObjectError = 612;

// The drawing pointer: a thin cross with an open centre, so the point under it stays visible;
// the reference pointer adds a small box where a click follows a reference. Hotspot: the centre.
QCursor drawnCursor(bool reference)
{
    QPixmap pixmap(31, 31);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    for (const QColor& colour : { QColor(Qt::white), QColor(Qt::black) }) {
        const int o = colour == Qt::white ? 1 : 0;
        painter.setPen(colour);
        painter.drawLine(15 + o, 0, 15 + o, 12);
        painter.drawLine(15 + o, 18, 15 + o, 30);
        painter.drawLine(0, 15 + o, 12, 15 + o);
        painter.drawLine(18, 15 + o, 30, 15 + o);
        if (reference)
            painter.drawRect(19 + o, 19 + o, 8, 8);
    }
    painter.end();
    return QCursor(pixmap, 15, 15);
}

bool libraryWithoutObject()
{
    return !openSymbibPath.isEmpty() && !pageActive;
}

} // namespace

DrawingArea::DrawingArea(QWidget* parent)
    : QWidget(parent)
{
    // Mouse moves report the cursor's page position without a button held.
    setMouseTracking(true);
    // A click into the drawing takes the keyboard from the project tree, so that the page and
    // arrow keys are the drawing's again; Tab does not stop here.
    setFocusPolicy(Qt::ClickFocus);
    m_ownDoubleClick.setSingleShot(true);
    m_ownDoubleClick.setInterval(10);
    connect(&m_ownDoubleClick, &QTimer::timeout, this, [] {
        editorState().skipNextMouseDown = false;
        Tavla_Click_Dubbelklick();
    });
    m_doubleClickTimer = &m_ownDoubleClick;
    m_moveOk.setSingleShot(true);
    m_moveOk.setInterval(40);
    connect(&m_moveOk, &QTimer::timeout, this, &DrawingArea::timer_moveOKTimer);
}

DrawingArea::~DrawingArea()
{
    if (m_ownsRepaintRequest)
        drawingSurface().setRepaintRequest(nullptr);
    if (m_moveOkInstalled)
        install_timer_moveOK(nullptr);
}

void DrawingArea::setDoubleClickTimer(QTimer* timer)
{
    m_doubleClickTimer = timer ? timer : &m_ownDoubleClick;
}

void DrawingArea::installMoveOkTimer()
{
    QPointer<DrawingArea> self(this);
    install_timer_moveOK([self] {
        mainFormState.form_moveOK = false;
        if (self)
            self->m_moveOk.start();
    });
    m_moveOkInstalled = true;
}

void DrawingArea::timer_moveOKTimer()
{
    m_moveOk.stop();
    // Putting the pointer where it is makes the window system send a fresh move as well.
    const QPoint screen = QCursor::pos();
    QCursor::setPos(screen);
    mainFormState.form_moveOK = true;
    const QPoint pixel = mapFromGlobal(screen);
    Tavla_mouseMove(pixel.x(), pixel.y(), false);
}

void DrawingArea::set_drawing_cursor(int px, int py)
{
    static const QCursor draw = drawnCursor(false);
    static const QCursor reference = drawnCursor(true);
    switch (drawing_cursor_at(px, py)) {
    case DrawingCursor::Hand:
        setCursor(Qt::PointingHandCursor);
        break;
    case DrawingCursor::Reference:
        setCursor(reference);
        break;
    case DrawingCursor::Draw:
        setCursor(draw);
        break;
    }
}

void DrawingArea::Tavla_MouseDown(
    Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint& pixel)
{
    const RenderState& r = renderState();
    if (!r.viewSetUp || !r.zoomReady)
        return;
    EditorState& s = editorState();
    if (button == Qt::RightButton) {
        if (s.toolMode != 0)
            return;
        const DrawingPopup popup = right_click_popup(pixel.x(), pixel.y());
        if (m_popupRequest && !popup.menu.isEmpty())
            m_popupRequest(popup, mapToGlobal(pixel));
    } else if (button == Qt::LeftButton) {
        // The press is where the click acts, even when no move brought the pointer there.
        Tavla_mouseMove(pixel.x(), pixel.y(), modifiers & Qt::ControlModifier);
        s.cursorPixel = pixel;
        Tavla_Click_Enter(false, modifiers & Qt::ShiftModifier);
    }
}

void DrawingArea::mousePressEvent(QMouseEvent* event)
{
    const QPoint pixel = event->position().toPoint();
    if (mainFormState.appDeactivated)
        return;
    if (pixel.x() < 0 || pixel.y() < 0) {
        // A press outside the surface ends the tool the way Esc does, so that no drag is left
        // half done with the tool switched off under it.
        cancel_tool();
        return;
    }
    if (libraryWithoutObject()) {
        errorMsg().visa(kNoLibraryObjectError);
        return;
    }
    EditorState& s = editorState();
    if (!s.skipNextMouseDown)
        Tavla_MouseDown(event->button(), event->modifiers(), pixel);
    s.skipNextMouseDown = false;
    // A click selects and deselects: the edit tools follow.
    if (auto* form = qobject_cast<TMain_form*>(mainWindowWidget()))
        form->refresh_selection_tools();
    if (event->button() == Qt::MiddleButton) {
        s.panActive = true;
        setCursor(Qt::PointingHandCursor);
        s.panStartPoint = snapped_point_at_pixel(pixel.x(), pixel.y(), false);
    } else {
        s.panActive = false;
    }
}

void DrawingArea::mouseReleaseEvent(QMouseEvent* event)
{
    editorState().panActive = false;
    const QPoint pixel = event->position().toPoint();
    set_drawing_cursor(pixel.x(), pixel.y());
}

void DrawingArea::leaveEvent(QEvent* event)
{
    editorState().panActive = false;
    QWidget::leaveEvent(event);
}

void DrawingArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (libraryWithoutObject()) {
        errorMsg().visa(kNoLibraryObjectError);
        return;
    }
    EditorState& s = editorState();
    if (s.toolMode != 0 || event->button() != Qt::LeftButton) {
        // A tool takes the second press of a double click as a click of its own.
        mousePressEvent(event);
        return;
    }
    // The action runs once the double click's events are all delivered.
    s.cursorPixel = event->position().toPoint();
    s.skipNextMouseDown = true;
    m_doubleClickTimer->start();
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
    const StartupPhaseScope phase(StartupPhase::FirstRedraw);
    QPainter painter(this);
    const QImage& image = drawingSurface().image();
    const QRect shown = event->rect();
    if (!image.isNull())
        painter.drawImage(shown.topLeft(), image, shown);
    // A grown window shows beyond the back buffer until the buffer takes the new size once the
    // resize settles (with nothing open, nothing redraws then): that part is white like a
    // cleared surface, never the window's background.
    for (const QRect& uncovered : QRegion(shown) - QRegion(image.rect()))
        painter.fillRect(uncovered, Qt::white);
    // The start-up clock stops once a page is on the screen.
    if (startupTiming().running() && doc().pageSetting.ref_nuSida >= 1)
        startupTiming().pageShown();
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
    QWidget::mouseMoveEvent(event);
    if (mainFormState.mouseMoveIgnore)
        return;
    const int px = int(event->position().x());
    const int py = int(event->position().y());
    track_cursor(px, py);
    if (!mainFormState.form_moveOK)
        return;
    set_drawing_cursor(px, py);
    Tavla_mouseMove(px, py, event->modifiers() & Qt::ControlModifier);
}
