// Library commands of the main window: library settings, a new library, new symbol texts.
#include "ui/library/library_commands.h"

#include "editor/editor_commands.h"
#include "editor/library_picture_view.h"
#include "editor/symbol_editor_open.h"
#include "editor/symbol_editor_store.h"
#include "editor/symbol_new.h"
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_layout_symbols.h"
#include "formats/library/symbib_object_family.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_object_writer.h"
#include "formats/library/symbib_slot.h"
#include "formats/library/symbib_symbol_copy.h"
#include "model/copy_buffer_a.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/question_service.h"
#include "model/symbib_state.h"
#include "platform/fonts.h"
#include "render/font_metrics.h"
#include "render/page_view_services.h"
#include "render/picture_cache.h"
#include "render/status_panels.h"
#include "session/project_session.h"
#include "session/symbib_library_edit.h"
#include "session/symbib_library_settings.h"
#include "session/symbib_new_library.h"
#include "session/symbib_session.h"
#include "ui/busy_cursor.h"
#include "ui/library/cable_wire_type_forms.h"
#include "ui/library/component_form.h"
#include "ui/library/drawing_head_form.h"
#include "ui/library/layout_variant_text_form.h"
#include "ui/library/library_object_form.h"
#include "ui/library/library_properties_form.h"
#include "ui/library/library_symbol_commands.h"
#include "ui/library/picture_form.h"
#include "ui/library/search_symbib_form.h"
#include "ui/library/symbol_properties_form.h"
#include "ui/main_window_widget.h"
#include "ui/modal_runner.h"
#include "ui/shell/display_translation.h"
#include "ui/shell/open_document_ui.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QInputDialog>
#include <algorithm>

namespace
{

// Runs the library's commands: they take a target from the tree selection or an id, show the
// dialog for its type, store the result in library slot 1, and then mark the library changed and
// bring the tree up to date. The symbol editor holds its own copy of the open object, so several
// commands settle its changes before they work on the library and reopen or close it afterwards.
// New, edit, copy and paste branch on type or tree group: some types have functions of their own,
// the rest share one dialog described by symbib_object_kind. Copy and paste go through copy buffer
// A.
constexpr int kChooseObjectText = 77;
constexpr int kSymbolGroupText = 200;
constexpr int kSymbolPropertiesHelp = 3220;
constexpr int kNewLibraryHelp = 2010;
constexpr int kLibrarySettingsHelp = 2030;
constexpr int kQuestionStoreChanges = 43;

} // namespace

// Lets the user change the settings of the open library. It ends at once when no library is open
// or symbib_ask_save_changes gives false. Past that test the default references are reloaded and
// the editor's object is reopened even after a cancel, while the font, language, price and status
// updates need a confirmed dialog.
void mnu_bibInst()
{
    if (openSymbibPath.isEmpty() || !symbib_ask_save_changes(false))
        return;
    // The settings move every block of the library: the object open in the editor is opened
    // again afterwards, whatever the dialog's result.
    const qint32 openId = symbolEditor().openSymbibObjekt;
    const int openVariant = symbolEditor().openSymbibVariant;
    symBibPropDialog dialog;
    if (symbib_read_library_settings(dialog)) {
        // The old font and currency are noted before the dialog writes into the same structure;
        // comparing against them later limits the font and price refreshes to a real change.
        const QString oldFont = dialog.fontEdit;
        const qint32 oldCurrency = dialog.references[0];
        TsymBibProp& form = symBibProp();
        form.symbib_prop_set_mode(1);
        form.helpContext = kLibrarySettingsHelp;
        if (form.run(dialog)) {
            count_translations(dialog);
            // A font this system lacks is still stored with the other settings, but the project
            // keeps drawing with its present font and the font table is not rebuilt.
            if (dialog.fontEdit != oldFont && fontInstalled(dialog.fontEdit)) {
                doc().projectSetting.font = dialog.fontEdit;
                textout_create_font_table(false);
            }
            if (symbib_store_library_settings(dialog)) {
                // The language shown may be gone: show the base texts then.
                if (symbibSlot(1).symbib_translationLang[size_t(std::clamp(symbib_useTranslation, 0, 15))]
                    == 0) {
                    symbib_set_useTranslation(0);
                    searchSymbib_reset_lists();
                }
                // Prices shown converted and the default currency's name kept beside the cable
                // and wire types follow the new default.
                if (dialog.references[0] != oldCurrency) {
                    symbib_reset_caches();
                    searchSymbib_invalidate_lists();
                }
                update_statusBar(true);
                update_ui_for_open_document();
                symbib_set_changed(true);
            }
        }
    }
    symbib_load_default_refs();
    if (openId > 0)
        symbib_oppnaSymbol(false, false, openId, openVariant);
}

// Builds a new library from the dialog's values, starting from the default font and the standard
// line types. The dialog comes before the two save questions, so cancelling it asks nothing, and
// the first refusal in the chain ends the command before anything is replaced.
void menu_new_symBibClick()
{
    symBibPropDialog dialog;
    dialog.fontEdit = kDefaultProjectFont;
    const std::array<symbibLineType, 11> standard = symbib_standard_line_types();
    // The table has 11 entries and entry 0 is skipped, so symBibProp_lineTypes must not exceed 10.
    // Table values count ten-thousandths of the dialog's unit: 25000 is shown as 2.5.
    for (int i = 1; i <= symBibProp_lineTypes; ++i) {
        dialog.lineText[size_t(i)] = standard[size_t(i)].name;
        dialog.lineA[size_t(i)] = standard[size_t(i)].line_type_1 / 10000.0;
        dialog.lineB[size_t(i)] = standard[size_t(i)].line_type_break / 10000.0;
        dialog.lineC[size_t(i)] = standard[size_t(i)].line_type_2 / 10000.0;
    }
    TsymBibProp& form = symBibProp();
    form.symbib_prop_set_mode(0);
    form.helpContext = kNewLibraryHelp;
    if (!form.run(dialog) || !projekt_ask_save_changes(true) || !symbib_ask_save_changes(true))
        return;
    // Building the library's first objects takes a moment.
    const BusyCursor busy;
    count_translations(dialog);
    const bool created = symbib_create_new_library(symBibProp_header(dialog), QDateTime::currentDateTime());
    if (created) {
        // The tree and the caches still describe what was open before, so they are renewed before
        // the new library is shown.
        symbib_tree_rebuild();
        symbib_reset_caches();
        clear_bitmap_cache();
        // The library keeps the font it was given; a font this system lacks is drawn with the
        // default one.
        doc().projectSetting.font = dialog.fontEdit;
        check_project_font();
    }
    // The interface is refreshed even when the library could not be created. The opening is
    // announced only for a created one, and last, when its tree, caches and font are in place.
    update_ui_for_open_document();
    if (created)
        doc().announceOpened();
}

bool searchSymbib_visible()
{
    // searchSymbibIfCreated gives null until the search window has been made, so asking whether it
    // is visible does not create it.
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
    // Reading a large library and building its tree takes seconds.
    const BusyCursor busy;
    // Any result but Opened ends here with the interface refreshed; the tree is rebuilt and the
    // opening announced only for a library that was read.
    if (symbib_open_library_file(folder, name) != SymbibOpenResult::Opened) {
        update_ui_for_open_document();
        return;
    }
    symbib_tree_rebuild();
    doc().announceOpened();
    if (searchSymbib_visible())
        searchSymbib_hide();
}

std::vector<qint32> symbib_openable_objects()
{
    // Every object of the library that has variant graphics, pictures and deleted ones aside.
    std::vector<qint32> ids;
    if (openSymbibPath.isEmpty())
        return ids;
    const symbib_slot& library = symbibSlot(1);
    // The scan starts at 2, the lowest id the tree commands accept as an object. A type without
    // variants has nothing the editor could open, and status 2 marks a deleted entry.
    for (qint32 id = 2; id < library.entryCount(); ++id) {
        const qint32 typ = symbib_get_index_typ(1, id);
        if (typ != symbibTyp_picture && symbib_count_variants(typ) > 0 && symbib_get_index_status(1, id) != 2)
            ids.push_back(id);
    }
    return ids;
}

void symbib_open_symbol_command()
{
    if (openSymbibPath.isEmpty())
        return;
    const std::vector<qint32> ids = symbib_openable_objects();
    if (ids.empty())
        return;
    QStringList names;
    for (qint32 id : ids)
        names << symbib_get_symbolBib(1, id).symbolNamn;
    const QString title = lang_get_text(kChooseObjectText, programSettings().languageIndex);
    QInputDialog dialog(mainWindowWidget());
    dialog.setWindowTitle(title);
    dialog.setLabelText(title);
    dialog.setComboBoxItems(names);
    dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
    if (ModalRunner::exec(dialog) != QDialog::Accepted)
        return;
    // names and ids were filled in the same order, so a position in one is valid in the other. A
    // text that is not in the list gives -1 and opens nothing.
    const qsizetype chosen = names.indexOf(dialog.textValue());
    if (chosen >= 0)
        symbib_oppnaSymbol(true, false, ids[size_t(chosen)], 1);
}

// Makes a symbol and opens it in the editor on variant 1. `kind` only presets the dialog; the type
// stored is the one chosen there.
void symbib_new_symbol_command(qint32 kind)
{
    if (openSymbibPath.isEmpty())
        return;
    // The symbol open in the editor is stored first; when its store refuses, nothing is made.
    cancel_tool();
    if (!symbib_ask_save_changes(false))
        return;
    const int language = programSettings().languageIndex;
    symbibSymbolDialog dialog;
    dialog.info_sort = 1;
    dialog.res_ny = true;
    dialog.res_symboltyp = kind;
    Tsymbib_symbol& form = symbib_symbol_form();
    form.helpContext = kSymbolPropertiesHelp;
    // The form is shared with the layout symbols, whose dialog locks the type box, so it has to be
    // unlocked again here before each run.
    form.typeBox()->setEnabled(true);
    if (!form.run(dialog, lang_get_text_params(1200, language, lang_get_text(kSymbolGroupText, language))))
        return;
    symbibNewSymbolValues values;
    values.res_symboltyp = dialog.res_symboltyp;
    values.res_symbolNamn = dialog.res_symbolNamn;
    values.res_beskrivning = dialog.res_beskrivning;
    values.res_info_symbolID = dialog.res_info_symbolID;
    values.res_alternativ = dialog.res_alternativ;
    values.plintAllow2 = dialog.plintAllow2;
    values.forceIOtext = dialog.forceIOtext;
    values.xSize = dialog.xSize;
    values.ySize = dialog.ySize;
    values.gridS = dialog.gridS;
    values.gridOn = dialog.gridOn;
    const qint32 id = symbib_new_symbol(1, dialog.res_status, values, QDateTime::currentDateTime());
    // Without a positive id no symbol was made, so the library is not marked changed and the
    // editor is not given a new object.
    if (id <= 0)
        return;
    symbib_set_changed(true);
    symbib_tree_show_object(id);
    symbib_oppnaSymbol(true, false, id, 1);
}

// Reports a finished store in the status panel and updates the tree. When the stored variant has a
// start_E1 of 0 in the index, the editor is closed and the symbol itself (variant 0) is selected
// instead. The tests for 1 to 8 and for hasEntry come first because they guard the two index
// accesses.
void symbib_symbol_stored(qint32 object, int variant)
{
    // "##1 stored in the library ##2."
    constexpr int kTextObjectStored = 12204;
    const symbolBib_v200 stored = symbib_get_symbolBib(1, object);
    statusPanels().setText(kStatusNotePanel,
        lang_get_text_params(kTextObjectStored, programSettings().languageIndex, stored.symbolNamn,
            QDir::toNativeSeparators(openSymbibPath)));
    symbib_tree_show_object(object);
    const symbib_slot& library = symbibSlot(1);
    if (variant >= 1 && variant <= 8 && library.hasEntry(object)
        && library.index[size_t(object)].start_E1[size_t(variant)] == 0) {
        symbib_close_editor();
        symbib_tree_select(object, 0);
    }
}

void symbib_store_symbol_command()
{
    // The object and variant are noted before the store, so the report names what was stored even
    // if the store changes the editor's state.
    const qint32 object = symbolEditor().openSymbibObjekt;
    const int variant = symbolEditor().openSymbibVariant;
    if (object <= 0 || !symbib_store_symbol(1, true))
        return;
    symbib_set_changed(true);
    symbib_symbol_stored(object, variant);
}

qint32 searchSymbib_choose(int sortMode, qint32 preselected, qint32 pageType)
{
    TsearchSymbib& form = searchSymbib();
    // The form outlives the call, so the page type is set before every pick; otherwise the one
    // from the last call would still apply.
    form.ritningsHuvudTyp = pageType;
    return form.pick(sortMode, preselected) == 1 ? form.bibID : 0;
}

// Translates the tree's raw selection, where the meaning of `row` depends on `kind`, into group,
// kind node, id, variant and type. Kind 0 is a group node and gives the group alone; kind 1 puts
// the row in kindNode; for the other kinds the row is an object id. With no node selected the
// result keeps its initial values.
symbibTreeSelection symbib_tree_selection()
{
    const SymbibTreeSelection& sel = libraryTree().sel;
    symbibTreeSelection result;
    if (!sel.node)
        return result;
    result.group = symbib_tree_group_of_node(sel.node);
    if (sel.kind == 0)
        return result;
    if (sel.kind == 1) {
        result.kindNode = sel.row;
        return result;
    }
    result.id = sel.row;
    // Kinds 3, 4 and 23 carry the variant in `lista`, while 51 and 52 hold it in the kind itself:
    // 52 - 50 gives variant 2.
    if (sel.kind == 3 || sel.kind == 4 || sel.kind == 23)
        result.variant = int(sel.lista);
    else if (sel.kind == 51 || sel.kind == 52)
        result.variant = sel.kind - 50;
    // Callers take an id above 0 as proof that the object exists, so an id below 2 or one the
    // library has no entry for becomes 0. The type is looked up only after these tests.
    if (result.id >= 2 && symbib_valid_slot(1) && symbibSlot(1).hasEntry(result.id))
        result.typ = symbib_get_index_typ(1, result.id);
    else
        result.id = 0;
    return result;
}

void symbib_tree_open_selected()
{
    // The selection is copied, not referenced as in symbib_tree_selection, because selectNode may
    // change the tree's own selection before the target is worked out from it.
    const SymbibTreeSelection sel = libraryTree().sel;
    if (sel.node)
        libraryTree().selectNode(sel.node);
    const SymbibTreeOpen target = symbib_tree_open_target(sel);
    if (target.id < 2 || !symbib_valid_slot(1) || !symbibSlot(1).hasEntry(target.id))
        return;
    switch (target.action) {
    case SymbibTreeOpen::Action::OpenVariant:
        symbib_oppnaSymbol(true, false, target.id, target.variant);
        break;
    case SymbibTreeOpen::Action::EditObject:
        symbib_object_edit_command(symbib_get_index_typ(1, target.id), target.id);
        break;
    case SymbibTreeOpen::Action::ShowPicture:
        bitmap_open(target.id);
        break;
    case SymbibTreeOpen::Action::None:
        break;
    }
}

namespace
{

// The kinds of the shared object dialogs by their tree group.
qint32 kindOfGroup(int group)
{
    // Each type listed here needs an entry in symbib_object_kind, since the result is used without
    // a null test. A group that none of them names gives 0, which symbibPop_addClick reads as no
    // shared dialog.
    for (qint32 typ : { symbibTyp_company, symbibTyp_currency, symbibTyp_componentGroup, symbibTyp_unit,
             symbibTyp_pageFormat, symbibTyp_dinRail, symbibTyp_cableDuct, symbibTyp_engraving }) {
        if (symbib_object_kind(typ)->treeGroup == group)
            return typ;
    }
    return 0;
}

// Tree groups with a branch of their own in the commands below. The groups of the shared kinds are
// not repeated here, as kindOfGroup finds them through symbib_object_kind.
constexpr int kSymbolGroup = 1;
constexpr int kDrawingHeadGroup = 13;
constexpr int kComponentGroup = 2;
constexpr int kPictureGroup = 14;
constexpr int kLayoutSymbolGroup = 6;
constexpr int kCableTypeGroup = 10;
constexpr int kWireTypeGroup = 12;

bool isTypeObjectKind(qint32 typ)
{
    // These two types share the kabelDB functions for new, edit, copy and paste, so the commands
    // test for them together.
    return typ == symbibTyp_cableType || typ == symbibTyp_wireType;
}

// After a store: the library shows as unsaved, and the tree shows the object as stored.
void storedIntoLibrary(qint32 id)
{
    symbib_set_changed(true);
    symbib_tree_show_object(id);
}

// After a variant of layout symbol `id` came or went: the symbol's node is shown unfolded and
// selected, so that the variants it now has are in sight.
void variantsChanged(qint32 id)
{
    symbib_set_changed(true);
    // When the tree cannot show the one object it is rebuilt whole, so that the selection below
    // can find the symbol's node. expandNode relies on that selection having succeeded, as it
    // unfolds whichever node is then selected.
    if (!symbib_tree_show_object(id))
        symbib_tree_rebuild();
    if (symbib_tree_select(id, 0))
        libraryTree().expandNode(libraryTree().selected);
}

// Shows error `error` (with the layout symbol's type name) unless it is 0; true for 0.
bool shownError(int error)
{
    if (error == 0)
        return true;
    errorMsg().text1 = lang_get_text(227, programSettings().languageIndex);
    errorMsg().visa(error);
    return false;
}

// The header of layout symbol `id` as the library symbol header dialog shows it.
layoutSymHeader layoutHeaderOf(qint32 id)
{
    const symbolBib_v200 h = symbib_get_symbolBib(1, id);
    // The values are matched by position, so their order must follow the fields of
    // layoutSymHeader. Sizes and grid stay in stored units here; symbib_symbol_dialog converts
    // them.
    return { h.symbolNamn, h.beskrivning[0], h.edit_XSize, h.edit_ySize, h.edit_gridSetting, h.edit_gridOn,
        h.status, h.alternativ };
}

// The library symbol header dialog for a layout symbol; true when confirmed.
bool symbib_symbol_dialog(layoutSymHeader& header, LibraryObjectMode mode, qint32 id = 0)
{
    const int language = programSettings().languageIndex;
    symbibSymbolDialog dialog;
    dialog.info_sort = 6;
    // The stored header goes in first. The type, the mode and the values of `header` are set
    // afterwards and so win wherever both supply a field.
    if (id > 0)
        symbib_symbol_fill_from_header(dialog, id, symbib_get_symbolBib(1, id));
    dialog.res_symboltyp = symbibTyp_layoutSymbol;
    dialog.res_ny = mode == LibraryObjectMode::New;
    dialog.res_paste = mode == LibraryObjectMode::Paste;
    // A new symbol keeps the dialog's own starting values; edit and paste show what `header`
    // holds.
    if (mode != LibraryObjectMode::New) {
        dialog.snamn = dialog.res_symbolNamn = header.name;
        dialog.sBesk = header.description;
        // Stored sizes are whole ten-thousandths of the dialog's unit: 125000 is shown as 12.5.
        dialog.xSize = header.xSize / 10000.0;
        dialog.ySize = header.ySize / 10000.0;
        dialog.gridS = header.grid / 10000.0;
        dialog.gridOn = header.gridOn;
        dialog.res_status = header.status;
        dialog.res_alternativ = header.alternative;
    }
    const int title = mode == LibraryObjectMode::New ? 1200 : mode == LibraryObjectMode::Paste ? 1201 : 1202;
    Tsymbib_symbol& form = symbib_symbol_form();
    form.helpContext = kSymbolPropertiesHelp;
    form.typeBox()->setEnabled(false);
    // `header` is written only below this point, so a cancel leaves the caller's values unchanged.
    if (!form.run(dialog, lang_get_text_params(title, language, lang_get_text(227, language))))
        return false;
    header.name = dialog.res_symbolNamn;
    header.description = dialog.res_beskrivning;
    // Back to whole ten-thousandths: 12.5 gives 125000. Rounding is needed because the product of
    // a decimal can land just below the whole number, and a plain cast would then lose one unit.
    header.xSize = qRound(dialog.xSize * 10000);
    header.ySize = qRound(dialog.ySize * 10000);
    header.grid = qRound(dialog.gridS * 10000);
    header.gridOn = dialog.gridOn;
    header.status = dialog.res_status;
    header.alternative = dialog.res_alternativ;
    return true;
}

// Only stores the symbol. symbibPop_addClick, which calls it, marks the library changed, updates
// the tree and opens the first variant.
qint32 layoutSym_new()
{
    layoutSymHeader header;
    if (!symbib_symbol_dialog(header, LibraryObjectMode::New))
        return 0;
    return layoutSym_spara(1, 0, 0, header, true, QDateTime::currentDateTime());
}

qint32 layoutSym_edit_header(qint32 id)
{
    layoutSymHeader header = layoutHeaderOf(id);
    if (!symbib_symbol_dialog(header, LibraryObjectMode::Edit, id))
        return 0;
    // A result of 0 or less is a failed store: it is reported with error 29 and passed on, so the
    // caller must test for a positive id before it updates the tree.
    const qint32 stored = layoutSym_store_header(1, id, header, QDateTime::currentDateTime());
    if (stored <= 0)
        errorMsg().visa(29);
    return stored;
}

// A whole layout symbol from copy buffer A, kept only when its header dialog is confirmed.
qint32 layoutSym_paste_command()
{
    // A single copied variant is not a whole symbol, so it is refused before anything is added to
    // the library.
    if (copyBufferA_has_layoutSym_variant()) {
        errorMsg().visa(885);
        return 0;
    }
    // The symbol is added before its dialog is shown, because the dialog is filled from the stored
    // header. A cancel therefore has to delete it again.
    const qint32 id = layoutSym_paste(QDateTime::currentDateTime());
    if (id <= 0)
        return 0;
    layoutSymHeader header = layoutHeaderOf(id);
    if (!symbib_symbol_dialog(header, LibraryObjectMode::Paste, id)) {
        symbib_delete_symbol(1, id);
        return 0;
    }
    return layoutSym_store_header(1, id, header, QDateTime::currentDateTime());
}

// Settles what the symbol editor holds before a command works on the library's copy of it:
// with changes not yet stored, question 43 asks to store them. Yes stores them, No drops them
// (the editor shows the object again as the library holds it), Cancel gives false. Without
// changes nothing is asked.
bool settleEditedSymbol()
{
    // A tool still in progress is ended before symbolEditChanged is read below, so the test sees
    // the editor at rest.
    cancel_tool();
    const SymbolEditorState& editor = symbolEditor();
    const qint32 id = editor.openSymbibObjekt;
    const int variant = editor.openSymbibVariant;
    if (id <= 0 || openSymbibObjectType == 0 || openSymbibObjectType == symbibTyp_picture
        || !symbolEditChanged)
        return true;
    TeMessage& question = eMessage();
    question.questionNr = kQuestionStoreChanges;
    question.visashowmodal();
    // Answer 1 is Yes, 2 is No, and anything else counts as Cancel. Yes passes on the result of
    // the store, so false can also mean that the store did not go through.
    if (question.svar == 1)
        return symbib_ask_save_changes(false);
    if (question.svar != 2)
        return false;
    // The flag is cleared before the object is opened again, so the dropped changes no longer
    // count as unsaved.
    symbolEditChanged = false;
    symbib_oppnaSymbol(false, true, id, variant);
    return true;
}

} // namespace

// The library's variant functions answer with an error number, 0 for success. shownError turns
// that into a message and a bool, so the library is marked changed and the tree updated only after
// success.
bool layoutSym_new_variant_command(qint32 id)
{
    int variant = 0;
    if (!shownError(layoutSym_add_variant(1, id, QDateTime::currentDateTime(), variant)))
        return false;
    variantsChanged(id);
    return true;
}

bool layoutSym_paste_variant_command(qint32 id)
{
    int variant = 0;
    if (!shownError(layoutSym_paste_variant(id, QDateTime::currentDateTime(), variant)))
        return false;
    variantsChanged(id);
    return true;
}

bool layoutSym_copy_variant_command(qint32 id, int variant)
{
    // Variant 0 must not reach layoutSym_copy from here: that call takes 0 as the whole symbol,
    // which is how symbib_object_copy_command uses it. Error 921 is shown instead.
    return shownError(variant > 0 ? layoutSym_copy(1, id, variant) : 921);
}

bool layoutSym_remove_variant_command(qint32 id, int variant)
{
    // The variant open in the editor is settled first: the editor's copy would otherwise be
    // written back by its next store.
    const bool openInEditor
        = symbolEditor().openSymbibObjekt == id && symbolEditor().openSymbibVariant == variant;
    if (openInEditor && !settleEditedSymbol())
        return false;
    QString text;
    // The text names the variant in the question below; if it cannot be read, the command ends
    // before anything is asked.
    if (!shownError(layoutSym_variant_text(1, id, variant, text)))
        return false;
    eMessage().questionNr = 21;
    eMessage().str1 = symbib_get_symbolBib(1, id).symbolNamn;
    eMessage().str2 = text;
    eMessage().visashowmodal();
    // The delete runs only after a Yes, and a No and a failed delete both give false with the tree
    // untouched.
    if (eMessage().svar != 1 || !layoutSym_delete_variant(1, id, variant, QDateTime::currentDateTime()))
        return false;
    // The editor is closed only once the variant is gone, so after a No it goes on showing it.
    if (openInEditor)
        symbib_close_editor();
    variantsChanged(id);
    return true;
}

bool layoutSym_edit_variant_text_command(qint32 id, int variant)
{
    // The text is edited in the symbol editor, never beside it: the editor's changes are stored
    // first, the variant is opened, and its head text is changed and stored from there. Written
    // into the library past an editor holding the variant, the new text would be put back by
    // the editor's next store.
    cancel_tool();
    // Opening `id` replaces what the editor holds, so its object and variant are noted first; the
    // last step compares against them to go back.
    const qint32 openId = symbolEditor().openSymbibObjekt;
    const int openVariant = symbolEditor().openSymbibVariant;
    if (!settleEditedSymbol()) {
        // The editor still holds its object after a Cancel, so the tree's selection is put back on
        // that object.
        symbib_tree_select(openId, openVariant);
        return false;
    }
    bool confirmed = false;
    if (symbib_oppnaSymbol(false, false, id, variant)) {
        // The open layout symbol's head element is the first text record.
        QString text = doc().openPage.e_txt[0].Text[0];
        const QString before = text;
        confirmed = editSymLayoutU().run(text);
        // Confirming an unchanged text gives true without a store, so the library is not marked
        // changed for it. A store that fails shows error 307 and turns the result to false.
        if (confirmed && text != before) {
            doc().openPage.e_txt[0].Text[0] = text;
            if (symbib_store_symbol(1, true)) {
                storedIntoLibrary(id);
            } else {
                errorMsg().visa(307);
                confirmed = false;
            }
        }
    }
    // What the editor showed before comes back (nothing, when nothing was open).
    if (symbolEditor().openSymbibObjekt != openId || symbolEditor().openSymbibVariant != openVariant)
        symbib_oppnaSymbol(false, true, openId, openVariant);
    return confirmed;
}

// Runs a variant command on the selected layout symbol: 0 adds a variant, 1 pastes one, 2 copies,
// 3 removes and 4 edits the text. With another type selected, or another number, nothing happens.
void symbib_tree_variant_command(int command)
{
    const symbibTreeSelection selected = symbib_tree_selection();
    if (selected.typ != symbibTyp_layoutSymbol || selected.id <= 0)
        return;
    switch (command) {
    case 0:
        layoutSym_new_variant_command(selected.id);
        break;
    case 1:
        layoutSym_paste_variant_command(selected.id);
        break;
    case 2:
        // The variant copied is the one stored: the editor's changes go in first.
        cancel_tool();
        if (symbib_ask_save_changes(false))
            layoutSym_copy_variant_command(selected.id, selected.variant);
        break;
    case 3:
        layoutSym_remove_variant_command(selected.id, selected.variant);
        break;
    case 4:
        layoutSym_edit_variant_text_command(selected.id, selected.variant);
        break;
    default:
        break;
    }
}

// Makes a new object in tree group `group` and gives its id; 0 or less means nothing was made.
// Drawing heads return straight from ritHuvud_new, while the other groups share the ending that
// marks the library changed and shows the object. A group with neither a branch nor a shared kind
// leaves the id at 0 and changes nothing.
qint32 symbibPop_addClick(int group)
{
    if (group == kDrawingHeadGroup)
        return ritHuvud_new(0);
    const qint32 typ = kindOfGroup(group);
    qint32 id = 0;
    if (group == kComponentGroup)
        id = komponent_ny(0);
    else if (group == kPictureGroup)
        id = bitmap_ny();
    else if (group == kLayoutSymbolGroup)
        id = layoutSym_new();
    else if (group == kCableTypeGroup || group == kWireTypeGroup)
        id = kabelDB_ny(group == kCableTypeGroup ? symbibTyp_cableType : symbibTyp_wireType, 0);
    else if (typ != 0)
        id = symbib_object_new(
            typ, library_object_dialog(typ, LibraryObjectMode::New), QDateTime::currentDateTime());
    if (id <= 0)
        return id;
    storedIntoLibrary(id);
    // A new layout symbol opens in the symbol editor on its first variant, as a new symbol does.
    if (group == kLayoutSymbolGroup)
        symbib_oppnaSymbol(true, false, id, 1);
    return id;
}

// Sends the edit to the function for the object's type and gives the stored id, 0 or less when
// nothing was stored. Drawing heads, components and pictures return directly from their own
// functions; the remaining branches call storedIntoLibrary here, and only for a positive id.
qint32 symbib_object_edit_command(qint32 typ, qint32 id)
{
    if (typ == symbibTyp_drawingHeader)
        return ritHuvud_edit(id);
    if (typ == symbibTyp_component)
        return komponent_edit(id);
    if (typ == symbibTyp_picture)
        return bitmap_edit(id);
    if (typ == symbibTyp_layoutSymbol) {
        const qint32 stored = layoutSym_edit_header(id);
        if (stored > 0)
            storedIntoLibrary(stored);
        return stored;
    }
    if (isTypeObjectKind(typ)) {
        bool treeChanged = false;
        const qint32 stored = kabelDB_edit(typ, id, treeChanged);
        if (stored > 0)
            storedIntoLibrary(stored);
        return stored;
    }
    // The shared dialog needs a kind description, so a type without one ends here with 0.
    if (!symbib_object_kind(typ))
        return 0;
    const symbibObjectEdit edit = symbib_object_edit(
        typ, id, library_object_dialog(typ, LibraryObjectMode::Edit), QDateTime::currentDateTime());
    if (edit.id > 0)
        storedIntoLibrary(edit.id);
    return edit.id;
}

// Copies object `id` by its type. Layout symbols and the shared kinds answer with an error number
// that is shown here; the other functions give a bool that is passed on as it is.
bool symbib_object_copy_command(qint32 typ, qint32 id)
{
    if (isTypeObjectKind(typ))
        return kabelDB_copy(typ, id);
    if (typ == symbibTyp_picture)
        return bitmap_copy_command(id);
    if (typ == symbibTyp_component)
        return komponent_copy_command(id);
    if (typ == symbibTyp_layoutSymbol)
        return shownError(layoutSym_copy(1, id, 0));
    if (typ == symbibTyp_drawingHeader)
        return ritHuvud_copy(id);
    const symbibObjectKind* kind = symbib_object_kind(typ);
    if (!kind)
        return false;
    const int error = symbib_object_copy(1, typ, id);
    if (error != 0) {
        // The message takes the name of the object's own kind; shownError would put the layout
        // symbol's name there.
        errorMsg().text1 = lang_get_text(kind->nameTextNr, programSettings().languageIndex);
        errorMsg().visa(error);
        return false;
    }
    return true;
}

// The type of the first record in copy buffer A decides which paste runs; when that record cannot
// be read the result is 0. Pictures, components and library symbols return directly and skip the
// ending, while the other types reach it and are marked and shown in the tree. A type that matches
// no branch keeps id 0 and changes nothing.
qint32 symbib_object_paste_command()
{
    copyRecord_Memory first;
    if (!get_copyRecord_A(0, first))
        return 0;
    qint32 id = 0;
    if (isTypeObjectKind(first.typ))
        id = kabelDB_paste();
    else if (first.typ == symbibTyp_picture)
        return bitmap_paste_command();
    else if (first.typ == symbibTyp_component)
        return komponent_paste_command();
    else if (first.typ == symbibTyp_layoutSymbol)
        id = layoutSym_paste_command();
    else if (first.typ == copyTyp_librarySymbol)
        return symbib_paste_symbol_command();
    else if (first.typ == symbibTyp_drawingHeader)
        id = ritHuvud_paste();
    else if (symbib_object_kind(first.typ))
        id = symbib_object_paste(
            library_object_dialog(first.typ, LibraryObjectMode::Paste), QDateTime::currentDateTime());
    if (id > 0)
        storedIntoLibrary(id);
    return id;
}

void symbib_tree_new_command()
{
    const symbibTreeSelection selected = symbib_tree_selection();
    // A page-type node of the drawing headers presets the new header's page type.
    if (selected.group == kDrawingHeadGroup && selected.kindNode > 0) {
        ritHuvud_new(selected.kindNode);
        return;
    }
    // The symbol group, or one of its kind nodes whose kind the new symbol takes.
    if (selected.group == kSymbolGroup) {
        symbib_new_symbol_command(selected.kindNode);
        return;
    }
    // A drawing head group selected without a page type also comes here and gets ritHuvud_new(0),
    // which starts on the dialog's first type.
    symbibPop_addClick(selected.group);
}

void symbib_tree_edit_command()
{
    const symbibTreeSelection selected = symbib_tree_selection();
    // Group and kind nodes give no object id, so the command does nothing on them.
    if (selected.id > 0)
        symbib_object_edit_command(selected.typ, selected.id);
}

void symbib_tree_copy_command()
{
    const symbibTreeSelection selected = symbib_tree_selection();
    // symbib_tree_selection looks the type up only for an id it has found in the library, so
    // testing the id covers both arguments.
    if (selected.id > 0)
        symbib_object_copy_command(selected.typ, selected.id);
}
