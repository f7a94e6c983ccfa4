// The library tree's commands on whole library symbols and the state of its popup menus.
#include "ui/library/library_symbol_commands.h"

#include "editor/editor_commands.h"
#include "editor/symbol_editor_open.h"
#include "editor/symbol_properties.h"
#include "editor/symbol_rotated_variants.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_object_writer.h"
#include "formats/library/symbib_symbol_copy.h"
#include "formats/project_settings_block.h"
#include "model/copy_buffer_a.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/question_service.h"
#include "model/symbib_state.h"
#include "render/library_tree.h"
#include "render/page_view_services.h"
#include "session/symbib_session.h"
#include "ui/library/cable_wire_type_forms.h"
#include "ui/library/component_form.h"
#include "ui/library/library_commands.h"
#include "ui/library/symbol_properties_form.h"

#include <QComboBox>
#include <QDateTime>
#include <utility>

namespace
{

// Runs the library tree's commands on whole symbols and works out what the group popup offers.
// Editing and making rotated variants first remember the object open in the editor, then end the
// tool and ask about unsaved changes, and open the remembered object again when the work is done.
// Pasting puts the symbol into the library before its properties dialog runs, so a dialog that is
// not confirmed means deleting it again. The popup handlers take their object from the tree's
// selection at the moment of the click.
constexpr int kSymbolGroupText = 200;
constexpr int kSymbolPropertiesHelp = 3220;
constexpr int kStoreFailedError = 29;
constexpr int kRotatedVariantsQuestion = 14;
// "New ##1": the noun's gender picks the Swedish "Ny" or "Nytt".
constexpr int kNewObjectCaption = 1200;
constexpr int kAddWithoutNameText = 641;
constexpr int kPasteButtonText = 105;

QString text(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

// The family name of the group popup's node: the group's text, a page type's name or a symbol
// kind's name; empty for anything else.
QString familyName(int lista, qint32 row)
{
    // Entry n - 1 belongs to group n, so the order must follow the group numbers: `lista` 3 reads
    // entry 2, text 217.
    static const int groupTexts[]
        = { 200, 218, 217, 219, 220, 227, 228, 229, 221, 222, 223, 224, 225, 226, 216 };
    if (lista >= 1 && lista <= 15)
        return text(groupTexts[lista - 1]);
    if (lista != -1)
        return {};
    // The row is itself the index into the page type names, so that table has to reach index 79.
    if ((row >= 1 && row <= 19) || (row >= 70 && row <= 79))
        return projectDefaultTexts.pageTypeNames[size_t(row)];
    // A kind not listed here, such as 146, ends with an empty name; the popup then uses its
    // caption without a name and hides the paste item.
    static const std::pair<qint32, int> kindTexts[]
        = { { 80, 202 }, { 140, 203 }, { 141, 204 }, { 142, 205 }, { 143, 206 }, { 144, 207 }, { 145, 208 },
              { 148, 209 }, { 149, 210 }, { 158, 211 }, { 160, 212 }, { 162, 214 }, { 164, 264 } };
    for (const auto& [kind, name] : kindTexts)
        if (kind == row)
            return text(name);
    return {};
}

// Whether copy buffer A holds an object that group `lista` takes in.
bool bufferFitsGroup(int lista)
{
    qint32 typ = 0;
    qint32 id = 0;
    get_copyBufferA_libObject(typ, id);
    // Pairs of object type and the one group that takes it. The first match decides: type 190 fits
    // group 3 and gives false for the rest.
    static const std::pair<qint32, int> groups[]
        = { { 190, 3 }, { 191, 2 }, { 192, 4 }, { 193, 5 }, { 194, 9 }, { 195, 10 }, { 196, 11 }, { 197, 12 },
              { 198, 13 }, { 199, 14 }, { 189, 15 }, { 210, 7 }, { 216, 8 } };
    for (const auto& [kind, group] : groups)
        if (kind == typ)
            return group == lista;
    // A whole layout symbol, not a single variant of one.
    return typ == 200 && id != 1 && lista == 6;
}

} // namespace

OpenLibraryObject open_library_object()
{
    return { symbolEditor().openSymbibObjekt, symbolEditor().openSymbibVariant };
}

void reopen_library_object(const OpenLibraryObject& o)
{
    symbib_oppnaSymbol(false, false, o.id, o.variant);
}

bool ready_for_library_command()
{
    // The tool is ended before the question is put, so it is gone even when this gives false.
    cancel_tool();
    return symbib_ask_save_changes(false);
}

bool symbib_symbol_edit(bool paste, qint32 id)
{
    // Taken before the save question and the dialog can change what the editor holds; both the
    // deletion test and the reopening below depend on it.
    const OpenLibraryObject open = open_library_object();
    if (!ready_for_library_command())
        return false;
    const symbolBib_v200 header = symbib_get_symbolBib(1, id);
    if (header.typ < 1)
        return false;
    symbibSymbolDialog dialog;
    symbib_symbol_fill_from_header(dialog, id, header);
    dialog.info_sort = 1;
    dialog.res_paste = paste;
    // Kept to tell whether the user changed the status, and to fall back on when the change is
    // refused.
    const qint32 statusBefore = header.status;
    Tsymbib_symbol& form = symbib_symbol_form();
    form.helpContext = kSymbolPropertiesHelp;
    form.typeBox()->setEnabled(false);
    const QString group = text(kSymbolGroupText);
    bool pasted = false;
    bool openDeleted = false;
    if (form.run(dialog, lang_get_text_params(paste ? 1201 : 1202, programSettings().languageIndex, group))) {
        // The status is changed before the properties are stored. If that is refused, the old
        // status goes back into the dialog's result, so the other properties are still stored with
        // it. A paste skips this step.
        if (!paste && dialog.res_status != statusBefore) {
            if (!symbib_set_status(id, dialog.res_status))
                dialog.res_status = statusBefore;
            else if (dialog.res_status == 2 && id == open.id)
                openDeleted = true;
        }
        // When storing fails after a paste, `pasted` stays false and symbib_paste_symbol_command
        // deletes the new symbol, just as after a cancelled dialog.
        const bool stored = symbib_store_symbol_properties(id, dialog, QDateTime::currentDateTime());
        if (!stored) {
            errorMsg().visa(kStoreFailedError);
        } else if (paste) {
            // Marking the library changed and showing the symbol in the tree are left to
            // symbib_paste_symbol_command.
            pasted = true;
        } else {
            symbib_set_changed(true);
            symbib_tree_show_object(id);
        }
    }
    // This runs after a cancelled dialog too. A symbol just given status 2 must not be opened
    // again, so the editor closes instead.
    if (openDeleted) {
        symbib_close_editor();
    } else {
        reopen_library_object(open);
    }
    return pasted;
}

void symbib_copy_symbol_command(qint32 id)
{
    // When the tool or the edited symbol cannot be left, the copy is not tried and the refusal is
    // reported as error 921.
    const int error = ready_for_library_command() ? symbib_copy_symbol(1, id) : 921;
    if (error == 0)
        return;
    errorMsg().text1 = text(kSymbolGroupText);
    errorMsg().visa(error);
}

qint32 symbib_paste_symbol_command()
{
    const qint32 id = symbib_paste_symbol(QDateTime::currentDateTime());
    if (id <= 0)
        return 0;
    if (!symbib_symbol_edit(true, id)) {
        // A pasted symbol whose dialog was cancelled goes again.
        symbib_delete_symbol(1, id);
        return 0;
    }
    symbib_set_changed(true);
    symbib_tree_show_object(id);
    return id;
}

void symbib_make_rotated_variants()
{
    // A copy of the selection, so the command stays with this symbol even if the tree's selection
    // changes while the question is shown.
    const SymbibTreeSelection sel = libraryTree().sel;
    const OpenLibraryObject open = open_library_object();
    if (!ready_for_library_command())
        return;
    TeMessage& m = eMessage();
    m.questionNr = kRotatedVariantsQuestion;
    m.visashowmodal();
    // Answer 1 is the go-ahead. A selection whose `lista` is 0 or less is passed on as 1, and the
    // tree is refreshed only when the call gives more than 0. The remembered object is opened
    // again whatever the answer was.
    if (m.svar == 1 && symbib_store_rotated_variants(sel.row, sel.lista > 0 ? int(sel.lista) : 1) > 0)
        symbib_tree_show_object(sel.row);
    reopen_library_object(open);
}

SymbibPopState symbibPopPopup(int lista, qint32 row)
{
    SymbibPopState st;
    const QString name = familyName(lista, row);
    // For group 3 the name is text 217, put in lower case into text 1200.
    st.addCaption = name.isEmpty()
        ? text(kAddWithoutNameText) + QLatin1Char(' ')
        : lang_get_text_params(kNewObjectCaption, programSettings().languageIndex, name.toLower());
    st.pasteVisible = !name.isEmpty() && bufferFitsGroup(lista);
    if (st.pasteVisible)
        st.pasteCaption = text(kPasteButtonText) + QLatin1Char(' ') + name.toLower();
    return st;
}

void pop_2_copyClick()
{
    symbib_copy_symbol_command(libraryTree().sel.row);
}

void pop_2_propClick()
{
    symbib_symbol_edit(false, libraryTree().sel.row);
}

void pop_symbib3_1Click()
{
    symbib_tree_open_selected();
}

void pop_symbib3_2Click()
{
    symbib_make_rotated_variants();
}

namespace
{

// A new object of the selected company's making; the tree shows it.
void newObjectOfCompany(qint32 (*create)(qint32 maker))
{
    // The selected row is handed over as the maker's id. A result of 0 or less means no object was
    // made, and then neither the changed mark nor the tree is touched.
    const qint32 id = create(libraryTree().sel.row);
    if (id <= 0)
        return;
    symbib_set_changed(true);
    symbib_tree_show_object(id);
}

} // namespace

void foretagPop3_AClick()
{
    newObjectOfCompany(komponent_ny);
}

void fPop4_1Click()
{
    // The lambda captures nothing, so it converts to the plain function pointer that
    // newObjectOfCompany takes; a capture here would not compile.
    newObjectOfCompany([](qint32 maker) { return kabelDB_ny(symbibTyp_cableType, maker); });
}

void fPop5_1Click()
{
    newObjectOfCompany([](qint32 maker) { return kabelDB_ny(symbibTyp_wireType, maker); });
}
