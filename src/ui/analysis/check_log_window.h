// The check log window of the running program: the docked log panel of the main window and
// the floating log form, filled from the check log's findings by their filter check boxes.
#pragma once

class TMain_form;

// Installs the window of `form` as the check log's window (for the life of the program).
void install_check_log_window(TMain_form& form);
