// Edit-buffer commands of the main window: cut, copy, paste and the selection. Entry points
// that the edit-buffer subsystem fills in; until then they do nothing.
#pragma once

#include <QString>
#include <QtGlobal>

// Cuts the selection.
void Click_Cut();
// Copies the selection; with `toClipboard` also to the system clipboard.
void Click_Copy(bool toClipboard);
// Pastes; with `fromClipboard` the system clipboard is read first.
void Click_paste_meny(bool fromClipboard);
// Erases the selection.
void Click_erase();
// Moves the selection.
void Click_move();
// Duplicates the selection.
void Click_duplicate();
// Selects every object of the open page.
void markeraAllt();
