// The mouse wheel changes a number field, spin box or combo box only while it has the focus.
#include "ui/wheel_focus_guard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QWheelEvent>

namespace
{

// A control whose value the wheel steps.
bool stepsOnWheel(const QObject* object)
{
    return qobject_cast<const QAbstractSpinBox*>(object) || qobject_cast<const QComboBox*>(object);
}

class WheelFocusGuard : public QObject
{
public:
    explicit WheelFocusGuard(QObject* parent)
        : QObject(parent)
    {
        setObjectName(QStringLiteral("WheelFocusGuard"));
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!stepsOnWheel(watched))
            return false;
        auto* control = static_cast<QWidget*>(watched);
        // A wheel turned over the control would otherwise give it the focus first (its default
        // policy takes the focus by the wheel), and then step it.
        if (event->type() == QEvent::Polish && control->focusPolicy() == Qt::WheelFocus) {
            control->setFocusPolicy(Qt::StrongFocus);
            return false;
        }
        if (event->type() != QEvent::Wheel || hasFocusWithin(control))
            return false;
        passToParents(control, *static_cast<QWheelEvent*>(event));
        event->accept();
        return true;
    }

private:
    // Hands the wheel on up from `control` until a parent takes it, as the application does with
    // a wheel nobody takes (the spin and combo boxes keep theirs from their parents): the scroll
    // area the control stands in scrolls on.
    static void passToParents(QWidget* control, const QWheelEvent& wheel)
    {
        QPointF position = wheel.position();
        for (QWidget* w = control; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
            position += w->pos();
            QWheelEvent passed(position, wheel.globalPosition(), wheel.pixelDelta(), wheel.angleDelta(),
                wheel.buttons(), wheel.modifiers(), wheel.phase(), wheel.inverted(), wheel.source(),
                wheel.pointingDevice());
            passed.setTimestamp(wheel.timestamp());
            // Delivered as taken; a widget that does not use the wheel marks it not taken.
            passed.accept();
            if (QCoreApplication::sendEvent(w->parentWidget(), &passed) && passed.isAccepted())
                return;
        }
    }

    static bool hasFocusWithin(const QWidget* control)
    {
        const QWidget* focus = QApplication::focusWidget();
        return control->hasFocus() || (focus && control->isAncestorOf(focus));
    }
};

} // namespace

void installWheelFocusGuard()
{
    // Found by its name: the filter class has no meta-object of its own to be found by.
    if (!qApp || qApp->findChild<QObject*>(QStringLiteral("WheelFocusGuard"), Qt::FindDirectChildrenOnly))
        return;
    qApp->installEventFilter(new WheelFocusGuard(qApp));
}
