// The library state the shell and the editors share: the changed mark of the open library and
// its Save command, the reload of project libraries saved anew on disk, and the save question.
#pragma once

class QObject;
class QString;
enum class SymbibOpenFailure;

// Stores the symbol being edited and asks to save a changed library; false when cancelled.
bool symbib_ask_save_changes(bool ask);
// Asks for a new file name and saves the library open for editing there; true when saved.
bool symbib_save_as();

// Marks the library open for editing changed (or unchanged, after a save or when it opens) and
// gives the Save command its enabled state. True after every change to a library object, the
// library header or the library's settings. In project mode it only enables Save.
void symbib_set_changed(bool flag);
// The same as a handler of the drawing-header editors' change events.
void symbib_ritHuvud_changed(QObject* sender, bool flag);

// Project mode only: reloads every project library whose file on disk no longer carries the
// library id and save counter its slot was read with (another program or user saved or
// replaced it), then rebuilds the library caches, the page pictures and the translation slot
// map. True when at least one slot was reloaded.
bool symbib_check_symbib_revision();

// The library `library` (its name as the user knows it) is refused for the memory it would
// take unpacked, shown over the progress window: error 66 when its objects would take more
// than any libraries need (TooLarge), 779 when its file would unpack out of proportion to its
// size (OutOfProportion).
void show_library_too_large(const QString& library, SymbibOpenFailure failure);
