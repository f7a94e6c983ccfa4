// Edit-buffer commands of the main window: undo, redo, cut, copy, paste and the selection.
#include "editor/buffer_commands.h"

void undo_command() { }

void redo_command() { }

void Click_Cut() { }

void Click_Copy(bool) { }

void Click_paste_meny(bool) { }

void Click_erase() { }

void Click_move() { }

void Click_duplicate() { }

void markeraAllt() { }

void set_undo_captions() { }
