// Library commands of the main window: library settings, a new library, new symbol texts.
#include "ui/library/library_commands.h"

#include "formats/library/symbib_object_family.h"
#include "model/copy_buffer_a.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "session/symbib_session.h"
#include "ui/library/cable_wire_type_forms.h"
#include "ui/library/drawing_head_form.h"
#include "ui/library/library_object_form.h"
#include "ui/library/search_symbib_form.h"

#include <QDateTime>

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

qint32 searchSymbib_choose(int sortMode, qint32 preselected, qint32 pageType)
{
    // Not built yet: the library search window comes with library browsing; nothing is chosen
    // until then.
    (void)sortMode;
    (void)preselected;
    (void)pageType;
    return 0;
}

symbibTreeSelection symbib_tree_selection()
{
    // Not built yet: the library tree comes with library browsing; no node is selected until
    // then.
    return {};
}

namespace
{

// The kinds of the shared object dialogs by their tree group.
qint32 kindOfGroup(int group)
{
    for (qint32 typ : { symbibTyp_company, symbibTyp_currency, symbibTyp_componentGroup, symbibTyp_unit,
             symbibTyp_pageFormat, symbibTyp_dinRail, symbibTyp_cableDuct, symbibTyp_engraving }) {
        if (symbib_object_kind(typ)->treeGroup == group)
            return typ;
    }
    return 0;
}

constexpr int kDrawingHeadGroup = 13;
constexpr int kCableTypeGroup = 10;
constexpr int kWireTypeGroup = 12;

bool isTypeObjectKind(qint32 typ)
{
    return typ == symbibTyp_cableType || typ == symbibTyp_wireType;
}

// After a store: the library shows as unsaved, and the tree shows the object.
void storedIntoLibrary(bool treeChanged)
{
    symbib_set_changed(true);
    if (treeChanged)
        symbib_tree_rebuild();
}

} // namespace

qint32 symbibPop_addClick(int group)
{
    if (group == kDrawingHeadGroup)
        return ritHuvud_new(0);
    const qint32 typ = kindOfGroup(group);
    qint32 id = 0;
    if (group == kCableTypeGroup || group == kWireTypeGroup)
        id = kabelDB_ny(group == kCableTypeGroup ? symbibTyp_cableType : symbibTyp_wireType, 0);
    else if (typ != 0)
        id = symbib_object_new(
            typ, library_object_dialog(typ, LibraryObjectMode::New), QDateTime::currentDateTime());
    if (id > 0)
        storedIntoLibrary(true);
    return id;
}

qint32 symbib_object_edit_command(qint32 typ, qint32 id)
{
    if (typ == symbibTyp_drawingHeader)
        return ritHuvud_edit(id);
    if (isTypeObjectKind(typ)) {
        bool treeChanged = false;
        const qint32 stored = kabelDB_edit(typ, id, treeChanged);
        if (stored > 0)
            storedIntoLibrary(treeChanged);
        return stored;
    }
    if (!symbib_object_kind(typ))
        return 0;
    const symbibObjectEdit edit = symbib_object_edit(
        typ, id, library_object_dialog(typ, LibraryObjectMode::Edit), QDateTime::currentDateTime());
    if (edit.id > 0)
        storedIntoLibrary(edit.treeChanged);
    return edit.id;
}

bool symbib_object_copy_command(qint32 typ, qint32 id)
{
    if (isTypeObjectKind(typ))
        return kabelDB_copy(typ, id);
    const symbibObjectKind* kind = symbib_object_kind(typ);
    if (!kind)
        return false;
    const int error = symbib_object_copy(1, typ, id);
    if (error != 0) {
        errorMsg().text1 = lang_get_text(kind->nameTextNr, programSettings().languageIndex);
        errorMsg().visa(error);
        return false;
    }
    return true;
}

qint32 symbib_object_paste_command()
{
    copyRecord_Memory first;
    if (!get_copyRecord_A(0, first))
        return 0;
    qint32 id = 0;
    if (isTypeObjectKind(first.typ))
        id = kabelDB_paste();
    else if (symbib_object_kind(first.typ))
        id = symbib_object_paste(
            library_object_dialog(first.typ, LibraryObjectMode::Paste), QDateTime::currentDateTime());
    if (id > 0)
        storedIntoLibrary(true);
    return id;
}

void symbib_tree_new_command()
{
    symbibPop_addClick(symbib_tree_selection().group);
}

void symbib_tree_edit_command()
{
    const symbibTreeSelection selected = symbib_tree_selection();
    if (selected.id > 0)
        symbib_object_edit_command(selected.typ, selected.id);
}

void symbib_tree_copy_command()
{
    const symbibTreeSelection selected = symbib_tree_selection();
    if (selected.id > 0)
        symbib_object_copy_command(selected.typ, selected.id);
}
