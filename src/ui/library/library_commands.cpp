// Library commands of the main window: library settings, a new library, new symbol texts.
#include "ui/library/library_commands.h"

void mnu_bibInst() { }

void menu_new_symBibClick() { }

void textProp_insert_symbolText(int) { }

void searchSymbib_reset_lists() { }

void symbib_tree_update_texts() { }
void symbib_open_library(const QString& folder, const QString& name)
{
    (void)folder;
    (void)name;
}
