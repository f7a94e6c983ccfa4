// Library commands of the main window: library settings, a new library, new symbol texts.
#include "ui/library/library_commands.h"

void mnu_bibInst() { }

void menu_new_symBibClick() { }

void textProp_insert_symbolText(int) { }

void searchSymbib_reset_lists() { }

void symbib_tree_update_texts() { }

void symbib_tree_rebuild()
{
    // Not built yet: the library tree comes with library browsing; nothing to rebuild until
    // then.
}

bool searchSymbib_visible()
{
    // Not built yet: the library search window comes with library browsing; it is never on
    // screen until then.
    return false;
}

void searchSymbib_hide()
{
    // Not built yet: the library search window comes with library browsing.
}
void symbib_open_library(const QString& folder, const QString& name)
{
    (void)folder;
    (void)name;
}
