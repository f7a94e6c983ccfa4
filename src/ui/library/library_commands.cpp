// Library commands of the main window: library settings, a new library, new symbol texts.
#include "ui/library/library_commands.h"

#include "editor/symbol_editor_open.h"
#include "editor/symbol_editor_store.h"
#include "formats/library/symbib_object_family.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_slot.h"
#include "model/copy_buffer_a.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "session/symbib_library_edit.h"
#include "session/symbib_session.h"
#include "ui/library/drawing_head_form.h"
#include "ui/library/library_object_form.h"
#include "ui/library/search_symbib_form.h"
#include "ui/main_window_widget.h"
#include "ui/modal_runner.h"
#include "ui/shell/open_document_ui.h"

#include <QDateTime>
#include <QInputDialog>

namespace
{

constexpr int kChooseObjectText = 77;

} // namespace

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
    if (symbib_open_library_file(folder, name) != SymbibOpenResult::Opened) {
        update_ui_for_open_document();
        return;
    }
    symbib_tree_rebuild();
    doc().announceOpened();
    if (searchSymbib_visible())
        searchSymbib_hide();
}

void symbib_open_symbol_command()
{
    if (openSymbibPath.isEmpty())
        return;
    // Every object of the library that has variant graphics, pictures aside.
    QStringList names;
    std::vector<qint32> ids;
    const symbib_slot& library = symbibSlot(1);
    for (qint32 id = 2; id < library.entryCount(); ++id) {
        const qint32 typ = symbib_get_index_typ(1, id);
        if (typ == symbibTyp_picture || symbib_count_variants(typ) == 0
            || symbib_get_index_status(1, id) == 2)
            continue;
        names << symbib_get_symbolBib(1, id).symbolNamn;
        ids.push_back(id);
    }
    if (names.isEmpty())
        return;
    const QString title = lang_get_text(kChooseObjectText, programSettings().languageIndex);
    QInputDialog dialog(mainWindowWidget());
    dialog.setWindowTitle(title);
    dialog.setLabelText(title);
    dialog.setComboBoxItems(names);
    dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
    if (ModalRunner::exec(dialog) != QDialog::Accepted)
        return;
    const qsizetype chosen = names.indexOf(dialog.textValue());
    if (chosen >= 0)
        symbib_oppnaSymbol(true, false, ids[size_t(chosen)], 1);
}

void symbib_store_symbol_command()
{
    if (symbolEditor().openSymbibObjekt > 0 && symbib_store_symbol(1, true))
        symbib_set_changed(true);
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
    if (typ == 0)
        return 0;
    const qint32 id = symbib_object_new(
        typ, library_object_dialog(typ, LibraryObjectMode::New), QDateTime::currentDateTime());
    if (id > 0)
        storedIntoLibrary(true);
    return id;
}

qint32 symbib_object_edit_command(qint32 typ, qint32 id)
{
    if (typ == symbibTyp_drawingHeader)
        return ritHuvud_edit(id);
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
    if (!get_copyRecord_A(0, first) || !symbib_object_kind(first.typ))
        return 0;
    const qint32 id = symbib_object_paste(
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
