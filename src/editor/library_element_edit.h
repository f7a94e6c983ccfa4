// The edit commands of the symbol editor on the elements of the library object it shows: the
// element copy records, copy and cut of the selection into a copy buffer (and the undo list),
// the paste of copied elements with the paste tool and its drop, and the move of the selection
// with its lift and drop. Every change is one undo step of element entries (kinds 1100 created,
// 1101 and 2101 moved, 1103 deleted).
#pragma once

#include "editor/selection_copy.h"
#include "model/open_page.h"

#include <QPoint>
#include <QString>
#include <QtGlobal>

// Undo kinds of the symbol editor's element entries.
inline constexpr qint32 undoTyp_element_created = 1100;
inline constexpr qint32 undoTyp_element_moved = 1101;
inline constexpr qint32 undoTyp_element_changed = 1102;
inline constexpr qint32 undoTyp_element_deleted = 1103;

// Copy records of the open library object's entries, relative to the origin (ox, oy), with
// undo kind `undoTyp` and the open step's number. They go to copy buffer A or B when `target`
// is that buffer's name and to the undo list otherwise: never to a file.
// A graphic entry: one record; a connection point (90-93, 120-123) a second one with its name
// text's position and its description.
bool copy_objektRecord(const QString& target, int n, qint32 ox, qint32 undoTyp, qint32 oy);
// A text: its record, the description record of kinds 108, 110, 114 and 146, and for the
// translated kinds (6, 66, 1599) one record per further translation slot.
bool copy_text_object(const QString& target, int i, qint32 dx, qint32 undoTyp, qint32 dy);
// A picture (kind 12).
bool copy_bitmap_object(const QString& target, int i, qint32 dx, qint32 undoTyp, qint32 dy);

// The in-use tests of the texts that others refer to by their ordinal: a connection text (90-93,
// 114) by texts 115-118, a kind-110 text by texts 112, a kind-108 text by graphic elements.
// When in use the text's description becomes the error window's first insert.
int symbolText_ordinal(int i);
bool symbolText_has_dependent_texts(int i);
bool symbolText_has_dependent_graphics(int i);

// Copies (and with `cut` removes, recorded with 1103) the selected elements of the scope into
// copy buffer A, or B with `toBufferB`; without `copy` nothing is written to a buffer (erase).
// Elements others still use stay in place and each refusal shows its message once. False when
// nothing is selected or no undo step could be opened.
bool library_copy_selection(bool copy, bool cut, bool toBufferB, int key, SelectionScope scope);

// The paste command of the symbol editor: copied elements arm the paste tool; copied pages show
// error 411, a single layout symbol variant error 885; a copied library object goes to the
// library's own paste (installed by the ui). `fromBufferB` pastes a duplicate.
void library_paste(bool fromBufferB = false);
// Whether pasted elements wait for their drop.
bool library_paste_pending();
// The click of the paste tool: the pasted elements become part of the object at (x, y).
void drop_paste_library(qint32 x, qint32 y);

// Lifts the elements of the scope (selected ones, or every active one with `all`) into the move
// tool, relative to their origin; a connection point and its name text move together.
bool start_move_selection_library(SelectionScope scope, int key, bool all);
// The click of the move tool: the lifted elements are stored at the drag point.
void drop_move_library();

// Whether entries of kind `typ` hold a second point (plain elements and black-box connection
// points) that moves with them; points and the component symbol area keep values there.
bool library_entry_has_second_point(qint32 typ);
// Moves an entry of the symbol editor by `d`: its first point, a second point where it has one,
// and an arc's third point.
void shift_library_entry(objektRecord& e, QPoint d);

// The paste of a copied library object (symbol, company, component ...) into the open library;
// the ui installs it. Gives the new object's number, 0 when nothing was pasted.
using LibraryObjectPaste = qint32 (*)();
LibraryObjectPaste installLibraryObjectPaste(LibraryObjectPaste paste);
bool libraryObjectPasteInstalled();
