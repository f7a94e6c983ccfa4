// Library commands of the main window: library settings, a new library, new symbol texts, and
// the new, edit, copy and paste of the library objects that the library tree offers, with the
// variants of layout symbols.
#pragma once

#include "formats/library/symbib_search_lists.h" // searchSymbib_reset_lists
#include "render/library_tree.h" // symbib_tree_rebuild, symbib_tree_show_object, symbib_tree_update_texts

#include <QString>
#include <QtGlobal>
#include <vector>

// Shows the settings of the open symbol library.
void mnu_bibInst();
// Creates a new symbol library.
void menu_new_symBibClick();
// The library search window `TsearchSymbib`: whether it is on screen, and hiding it.
bool searchSymbib_visible();
void searchSymbib_hide();
// The library menu's commands of the symbol editor: choose an object of the library open for
// editing and open its first variant; store the object open in the editor into the library.
// The objects the first can open: those with variant graphics, pictures and deleted ones aside.
std::vector<qint32> symbib_openable_objects();
void symbib_open_symbol_command();
void symbib_store_symbol_command();
// After variant `variant` of object `object` was stored from the editor into the library open
// for editing: says so in the status bar and shows the object in the tree as it now is. A
// variant stored empty was removed: the editor closes, with nothing left to show or undo.
void symbib_symbol_stored(qint32 object, int variant);
// The library menu's new-symbol command: asks the kind and name of a new symbol, creates it with
// its default graphics in the library open for editing and opens it in the editor. A `kind`
// above 0 is offered first.
void symbib_new_symbol_command(qint32 kind = 0);
// Opens the library folder + name + ".qld" in the library editor.
void symbib_open_library(const QString& folder, const QString& name);

// The library search window in choosing mode: sort mode 7 page formats, 8 drawing heads (of
// `pageType` when not 0), with `preselected` marked; the chosen object number, 0 for none.
qint32 searchSymbib_choose(int sortMode, qint32 preselected, qint32 pageType);

// The node the library tree has selected: its group (the kind's tree group), the type code and
// object number of an object node (0 on a group node).
struct symbibTreeSelection {
    int group = 0;
    qint32 typ = 0;
    qint32 id = 0;
    int variant = 0; // a variant node: its number (a list header's sheet node: 1 or 2)
    qint32 kindNode = 0; // a symbol-kind or page-type node: its kind or page type
};
symbibTreeSelection symbib_tree_selection();
// Opens what the library tree's decoded node stands for: a variant in the symbol editor, or an
// object's dialog.
void symbib_tree_open_selected();

// A new object of the kind of tree group `group` through its dialog, stored into the library
// open for editing; the object number, 0 when cancelled or for a group without objects of its
// own.
qint32 symbibPop_addClick(int group);
// Edits object `id` of kind `typ` through its dialog; the object number, 0 when nothing was
// stored.
qint32 symbib_object_edit_command(qint32 typ, qint32 id);
// Copies object `id` of kind `typ` into copy buffer A; false (error shown) when it cannot be.
bool symbib_object_copy_command(qint32 typ, qint32 id);
// Pastes the object in copy buffer A into the library open for editing through its dialog.
qint32 symbib_object_paste_command();
// The new, edit and copy commands of the tree's popup menus, on the selected node.
void symbib_tree_new_command();
void symbib_tree_edit_command();
void symbib_tree_copy_command();

// The variants of layout symbol `id`: a new one with the default graphics, the one in copy buffer
// A pasted, one copied, one removed after the user confirmed it. Each shows its error and gives
// false when nothing changed.
bool layoutSym_new_variant_command(qint32 id);
bool layoutSym_paste_variant_command(qint32 id);
bool layoutSym_copy_variant_command(qint32 id, int variant);
bool layoutSym_remove_variant_command(qint32 id, int variant);
// Edits the text of a variant through its dialog; true when a changed text was stored.
bool layoutSym_edit_variant_text_command(qint32 id, int variant);
// The same on the library tree's selected layout symbol or variant node.
void symbib_tree_variant_command(int command);
