// The main window pointer, cleared by Qt when the window is deleted, and the windows that stay
// over it.
#include "ui/main_window_widget.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace
{

QPointer<QWidget> mainWindow;

} // namespace

void setMainWindowWidget(QWidget* window)
{
    mainWindow = window;
}

QWidget* mainWindowWidget()
{
    return mainWindow.data();
}

void stay_over_window(QWidget& window, QWidget* owner)
{
    if (!owner)
        owner = mainWindowWidget();
    if (!owner || owner == &window)
        return;
    window.winId();
    owner->winId();
    if (QWindow* own = window.windowHandle())
        own->setTransientParent(owner->windowHandle());
}
