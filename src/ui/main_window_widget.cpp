// The main window pointer, cleared by Qt when the window is deleted.
#include "ui/main_window_widget.h"

#include <QPointer>
#include <QWidget>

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
