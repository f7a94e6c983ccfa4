// What core code needs of the main window, installed by the shell at start-up. Until then
// (and in tests) there is no main window and the command hooks do nothing.
#pragma once

#include <functional>

class QWidget;

struct MainWindowHooks {
    std::function<QWidget*()> mainWindow;
    // Disables every command of the main window, remembering each one's state ...
    std::function<void()> disableAllObjects;
    // ... and gives each command back the state remembered.
    std::function<void()> resetAllObjects;
};

void installMainWindowHooks(MainWindowHooks hooks);

// The main window, or nullptr before the shell has one.
QWidget* mainWindowWidget();
void disable_all_objects();
void reset_all_objects();
