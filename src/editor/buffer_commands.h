// Edit-buffer commands of the main window: cut, copy, erase, duplicate, paste, move and the
// selection, on the open project page or, in the symbol editor, on the library object's elements.
#pragma once

#include "editor/selection_copy.h"

#include <QString>
#include <QtGlobal>

// Cuts the selection into copy buffer A.
void Click_Cut();
// Copies the selection; with `toClipboard` also to the system clipboard.
void Click_Copy(bool toClipboard);
// Pastes; with `fromClipboard` the system clipboard is read first.
void Click_paste_meny(bool fromClipboard);
// Erases the selection (nothing without one); asks first when the computer setting says so.
void Click_erase();
// With the computer setting askBeforeDelete asks question `question` and says whether the answer
// was yes; without it the answer counts as yes.
bool ask_before_erase(qint32 question);
// Erases the selected objects of the scope (every one, or the single graphic object, text or
// picture `key`) as one undo step and reloads the page; in the symbol editor the elements are cut
// without a copy, those others still use staying. False when nothing was erased: nothing
// selected, a question answered no, or no undo list.
bool erase_selection(SelectionScope scope, int key);
// Moves the selection.
void Click_move();
// Duplicates the selection: copies it into copy buffer B and pastes it from there.
void Click_duplicate();
// Selects every object of the open page.
void markeraAllt();

// The edit commands of the object popups. Each acts on the one object the popup was opened on
// (`grabbedObject`: a graphic object, text or picture index by `scope`), whether or not it is
// selected, and leaves the selection as it found it: cut and copy to copy buffer A, erase after
// question 5, move with the move tool, duplicate through copy buffer B and the paste tool, the
// pointer put on the object so that the copy starts over it.
enum class ObjectCommand { Cut, Copy, Erase, Move, Duplicate };
void popup_object_command(ObjectCommand command, SelectionScope scope);
