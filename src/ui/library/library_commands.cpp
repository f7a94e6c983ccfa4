// Library commands of the main window: library settings, a new library, new symbol texts.
#include "ui/library/library_commands.h"

#include "ui/library/search_symbib_form.h"

void mnu_bibInst() { }

void menu_new_symBibClick() { }

void textProp_insert_symbolText(int) { }

void symbib_tree_update_texts() { }

void symbib_tree_rebuild()
{
    // Not built yet: the library tree comes with library browsing; nothing to rebuild until
    // then.
}

bool searchSymbib_visible()
{
    const TsearchSymbib* form = searchSymbibIfCreated();
    return form && form->isVisible();
}

void searchSymbib_hide()
{
    if (TsearchSymbib* form = searchSymbibIfCreated())
        form->hide();
}
void symbib_open_library(const QString& folder, const QString& name)
{
    (void)folder;
    (void)name;
}

bool symbib_store_symbol(int slot, bool stampModified)
{
    // Not built yet: the symbol editor, whose drawing this stores; until it exists no symbol is
    // open for editing, so there is nothing to store.
    (void)slot;
    (void)stampModified;
    return true;
}

bool symbib_save_as()
{
    // Not built yet: the library save-as dialog; until it exists an untitled library cannot be
    // saved, and the save reports that nothing was written.
    return false;
}
