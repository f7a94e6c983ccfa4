// Library commands of the main window: library settings, a new library, new symbol texts.
// Entry points that the library subsystem fills in; until then they do nothing.
#pragma once

#include "formats/library/symbib_search_lists.h" // searchSymbib_reset_lists

#include <QString>
#include <QtGlobal>

// Shows the settings of the open symbol library.
void mnu_bibInst();
// Creates a new symbol library.
void menu_new_symBibClick();
// Starts a new symbol text of `kind` (108, 110, 112, 114 to 118) on the library object open for editing.
void textProp_insert_symbolText(int kind);
// Resets the texts of the company and component nodes of the library tree to the display
// language.
void symbib_tree_update_texts();
// Builds the library tree of the library open for editing again (after its display options
// changed).
void symbib_tree_rebuild();
// The library search window `TsearchSymbib`: whether it is on screen, and hiding it.
bool searchSymbib_visible();
void searchSymbib_hide();
// Opens the library folder + name + ".qld" in the library editor.
void symbib_open_library(const QString& folder, const QString& name);
// Stores the variant of the symbol open in the symbol editor into library slot `slot` (1 when
// editing), stamping its modified date when asked; false when a check of the drawing fails.
bool symbib_store_symbol(int slot, bool stampModified);
// Asks for a new file name and saves the library open for editing there; true when saved.
bool symbib_save_as();
