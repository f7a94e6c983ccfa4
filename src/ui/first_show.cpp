// Running work at a widget's first Show event.
#include "ui/first_show.h"

#include <QEvent>
#include <QWidget>
#include <utility>

namespace
{

// Watches its widget for the first Show event, runs the action then and goes.
class FirstShowAction : public QObject
{
public:
    FirstShowAction(QWidget& widget, std::function<void()> action)
        : QObject(&widget)
        , m_action(std::move(action))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            const std::function<void()> action = std::move(m_action);
            deleteLater();
            action();
        }
        return false;
    }

private:
    std::function<void()> m_action;
};

} // namespace

void on_first_show(QWidget& widget, std::function<void()> action)
{
    if (widget.isVisible())
        action();
    else
        new FirstShowAction(widget, std::move(action));
}
