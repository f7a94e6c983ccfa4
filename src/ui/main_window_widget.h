// The program's main window as the other windows see it: the parent of dialogs and the window
// that messages are placed over. The shell sets it at start-up; tests set their own form.
#pragma once

class QWidget;

// Sets the main window; nullptr (or the window's deletion) leaves none.
void setMainWindowWidget(QWidget* window);
// The main window, or nullptr before the shell has one.
QWidget* mainWindowWidget();
