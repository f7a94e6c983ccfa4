// The command dispatcher: maps a command number (the tag of a ribbon button, menu item or
// file-menu panel, or the command of a keyboard shortcut) to the operation that carries it
// out, behind the guard of the control that offers it.
#pragma once

class TMain_form;

// Makes `form` the window whose controls the guards read, and routes its ribbon and menu
// clicks (TMain_form::commandHandler) to command_execute.
void install_command_dispatch(TMain_form& form);

// Runs the operation of `commandID` when its guard holds; otherwise does nothing. While a long
// job holds the progress window every command is refused.
void command_execute(int commandID);
