// A main window that stands on the screen for the scope of a test: the window the program's
// dialogs open over when nothing else is opened from.
#pragma once

#include "ui/main_window_widget.h"

#include <QWidget>

class StandingMainWindow
{
public:
    StandingMainWindow()
    {
        window.setGeometry(0, 0, 1200, 900);
        window.show();
        setMainWindowWidget(&window);
    }
    ~StandingMainWindow() { setMainWindowWidget(nullptr); }
    StandingMainWindow(const StandingMainWindow&) = delete;
    StandingMainWindow& operator=(const StandingMainWindow&) = delete;

    QWidget window;
};
