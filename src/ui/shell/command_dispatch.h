// The command dispatcher: maps a command number (the tag of a ribbon button, menu item or
// file-menu panel, or the command of a keyboard shortcut) to the operation that carries it
// out, behind the guard of the control that offers it.
#pragma once

#include <QList>

class TMain_form;

// Makes `form` the window whose controls the guards read, and routes its ribbon and menu
// clicks (TMain_form::commandHandler) to command_execute.
void install_command_dispatch(TMain_form& form);

// Whether the guard of `commandID` holds now: the visible or enabled state of the control
// that offers it, read from the installed main window. False for a number outside the
// command table, and for every number while a long job holds the progress window.
bool command_guard_holds(int commandID);

// Whether a long job holds the progress window; then every command is refused, so that
// nothing opens, closes or saves a project in the middle of the job.
bool command_busy();

// Runs the operation of `commandID` when its guard holds; otherwise does nothing and reports
// nothing.
void command_execute(int commandID);
// Whether command_execute has a handler for `commandID` (whatever its guard says now).
bool command_is_handled(int commandID);
// Every command number command_execute has a handler for, ascending.
QList<int> command_numbers_handled();
