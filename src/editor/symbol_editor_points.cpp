// The symbol editor's click insertions: points, the component-symbol area and numbered texts.
#include "editor/symbol_editor_points.h"

#include "editor/black_box_connection_model.h"
#include "editor/editor_commands.h"
#include "editor/grips.h"
#include "editor/library_element_edit.h"
#include "editor/object_dialog_view.h"
#include "editor/property_dialog_view.h"
#include "editor/symbol_editor_store.h"
#include "editor/text_properties.h"
#include "editor/undo_steps.h"
#include "model/editor_state.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/open_page.h"
#include "model/page_settings.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "render/page_view_services.h"
#include "session/symbib_session.h"

namespace
{

// Shown when a text of kind 112 or 115 to 118 finds no text it may belong to;
// textProp_insert_symbolText then stops before its dialog opens.
constexpr int kNoTextToBelongTo112 = 860;
constexpr int kNoTextToBelongTo115 = 865;
// Text 208 is filled into caption texts 1200 and 1202, so inserting and editing share one kind
// name.
constexpr int kComponentSymbolKindName = 208;
// "A symbol has only one component list: edit the one it has."
constexpr int kSecondComponentList = 1659;
constexpr int kComponentSymbolHelp = 3330;
constexpr int kTerminalDirectionHelp = 3470;
// A point's name text stands 5 mm off the point, on the side the kind's last digit gives.
constexpr qint32 kLabelOffset = 50000;

// Both ends count: in(127, 124, 127) is true.
bool in(int k, int lo, int hi)
{
    return k >= lo && k <= hi;
}

// Kinds whose text is followed by a text holding its description.
bool describedKind(int k)
{
    // For these kinds the description occupies the entry directly after the text, so placing one
    // takes two entries and moves textNasta on by 2.
    return k == 108 || k == 110 || k == 114 || k == 146;
}

QString text(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

// Opens the step an insertion is recorded in; false (nothing to do) when there is none.
bool beginStep()
{
    pageSetting_Memory& ps = doc().pageSetting;
    ps.loggNr = begin_undoStep();
    // Step numbers start at 1; anything lower means no step is open and nothing may be recorded.
    // After true, the caller must end the step with commit_undoStep or discard_undoStep on every
    // path.
    return ps.loggNr >= 1;
}

// Ends every insertion: the select tool is back and the page shows the change.
void endInsertion()
{
    editorState().toolMode = 0;
    redraw_screen();
}

// Records entry n as created and closes the step.
void recordCreated(int n)
{
    // The copy is taken from the entry as it stands, so its fields must be filled in before this
    // call, and a step must be open.
    copy_objektRecord(doc().pageSetting.undoFile, n, 0, undoTyp_element_created, 0);
    symbib_set_changed(true);
    commit_undoStep();
}

QPoint labelOffset(int kind)
{
    // With a point at (200000, 100000), kind 91 puts the name at (150000, 100000), kind 93 at
    // (250000, 100000), and kind 90 falls to the default, (250000, 150000).
    switch (kind % 10) {
    case 1:
        return { -kLabelOffset, 0 };
    case 3:
        return { kLabelOffset, 0 };
    default:
        return { kLabelOffset, kLabelOffset };
    }
}

// The list item of a text others may belong to: its ordinal and its description.
QString ownerItem(int i)
{
    const OpenPageState& p = doc().openPage;
    // The description is read from the next entry, but only if that lies below textNasta. An empty
    // one is replaced by the text's own content, so the list row still says something: ordinal 3
    // described as "Coil" gives "3. Coil".
    QString description = i + 1 < p.textNasta ? p.e_txt[i + 1].Text[0] : QString();
    if (description.isEmpty())
        description = p.e_txt[i].Text[0];
    return QString::number(symbolText_ordinal(i)) + QStringLiteral(". ") + description;
}

} // namespace

void insert_object_at_point(qint32 x, qint32 y)
{
    if (beginStep()) {
        objektRecord e;
        e.aktiv = true;
        // The active tool number doubles as the kind of the new entry. It has to be read before
        // endInsertion sets toolMode to 0.
        e.typ = editorState().toolMode;
        e.x1 = x;
        e.y1 = y;
        const int n = append_objektRecord(e);
        if (n >= 0)
            recordCreated(n);
        else
            discard_undoStep();
    }
    endInsertion();
}

KompSymbolValues& kompSymbol_dialogValues()
{
    // One instance lives for the whole run and serves both inserting and editing. Inserting sets
    // only the caption and help number here, so the res_ values carry over from the previous use;
    // editing overwrites them from the selected entry.
    static KompSymbolValues values;
    return values;
}

void kompSymbol_insert(qint32 x, qint32 y)
{
    // A symbol stores one component list: a second is refused before its form shows, not
    // dropped without a word when the symbol is stored.
    if (!symbol_drawing_graphics(128, 128).empty()) {
        errorMsg().visa(kSecondComponentList);
        // A refused insertion also gives up the tool, so the next click does not run into the same
        // message.
        endInsertion();
        return;
    }
    objectDialogView().showEditPointer(x, y);
    KompSymbolValues& values = kompSymbol_dialogValues();
    values.caption
        = lang_get_text_params(1200, programSettings().languageIndex, text(kComponentSymbolKindName));
    values.helpContext = kComponentSymbolHelp;
    if (beginStep()) {
        if (propertyDialogView().showKompSymbol(values) == 1) {
            objektRecord e;
            e.aktiv = true;
            e.typ = 128;
            e.x1 = x;
            e.y1 = y;
            // For kind 128, x2, y2 and filID hold dialog values instead of a second point and a
            // reference. kompSymbol_edit_selected reads them back from the same fields, so both
            // must keep the same mapping.
            e.x2 = values.res_kompRiktning;
            e.y2 = values.res_kompAvstand;
            e.filID = values.res_antalTestRader;
            const int n = append_objektRecord(e);
            if (n >= 0)
                recordCreated(n);
            else
                discard_undoStep();
        } else {
            // A cancelled dialog leaves no empty step behind.
            discard_undoStep();
        }
    }
    endInsertion();
}

void kompSymbol_edit_selected()
{
    OpenPageState& p = doc().openPage;
    const int i = editorState().grabbedObject;
    // grabbedObject can be -1 when nothing is grabbed, and the entry must be of kind 128 because
    // only there do x2, y2 and filID carry these dialog values.
    if (i < 0 || i >= p.objektNasta || p.e_gfx[i].typ != 128)
        return;
    const objektRecord before = p.e_gfx[i];
    objectDialogView().showEditPointer(before.x1, before.y1);
    KompSymbolValues& values = kompSymbol_dialogValues();
    values.caption
        = lang_get_text_params(1202, programSettings().languageIndex, text(kComponentSymbolKindName));
    values.helpContext = kComponentSymbolHelp;
    values.res_kompAvstand = before.y2;
    values.res_kompRiktning = before.x2;
    values.res_antalTestRader = before.filID;
    // The step is opened only once the dialog is accepted, so a cancelled edit has nothing to
    // discard.
    if (propertyDialogView().showKompSymbol(values) == 1 && beginStep()) {
        const QString undo = doc().pageSetting.undoFile;
        // The entry is copied once before and once after the change, the second time marked with
        // kUndoAfterChange. The assignments must stay between the two copies, or both would hold
        // the same state.
        copy_objektRecord(undo, i, 0, undoTyp_element_changed, 0);
        objektRecord& e = p.e_gfx[i];
        e.y2 = values.res_kompAvstand;
        e.x2 = values.res_kompRiktning;
        e.filID = values.res_antalTestRader;
        copy_objektRecord(undo, i, 0, undoTyp_element_changed + kUndoAfterChange, 0);
        symbib_set_changed(true);
        commit_undoStep();
    }
    redraw_screen();
}

void blackBoxAnslutning_edit_selected()
{
    OpenPageState& p = doc().openPage;
    const int i = editorState().grabbedObject;
    if (i < 0 || i >= p.objektNasta || !in(p.e_gfx[i].typ, 124, 127))
        return;
    const qint32 kind = p.e_gfx[i].typ;
    ObjectDialogView& view = objectDialogView();
    view.showEditPointer(p.e_gfx[i].x1, p.e_gfx[i].y1);
    TblackBoxAnslutningModel& d = blackBoxAnslutning();
    d.typ = kind;
    d.helpContext = kTerminalDirectionHelp;
    // The model takes its kind before FormShow runs, so the form starts from the entry's present
    // kind.
    d.FormShow();
    view.hideLibrarySearch();
    // Accepting the kind already set opens no step and leaves the library unchanged; only a
    // different kind is written.
    if (view.showBlackBoxAnslutning(std::nullopt) == 1 && d.typ != kind && beginStep()) {
        const QString undo = doc().pageSetting.undoFile;
        copy_objektRecord(undo, i, 0, undoTyp_element_changed, 0);
        p.e_gfx[i].typ = d.typ;
        copy_objektRecord(undo, i, 0, undoTyp_element_changed + kUndoAfterChange, 0);
        symbib_set_changed(true);
        commit_undoStep();
    }
    redraw_screen();
}

void textProp_edit(qint32 x, qint32 y, int kind)
{
    // The model is shared with the numbered texts, so the contents and list left by an earlier use
    // are cleared before the dialog shows.
    TtextPropModel& d = textProp();
    d.pageType = doc().pageSetting.nuSidaTyp;
    d.libraryObjectKind = openSymbibObjectType;
    const bool io = kind == 90;
    d.caption = text(io ? 4221 : 4220);
    d.text_typAlternativ = io ? 9 : 8;
    d.helpContext = io ? 3370 : 3290;
    d.textTyp = kind;
    d.textEdit.clear();
    d.tBesk.clear();
    d.numberedTexts.clear();
    objectDialogView().showEditPointer(x, y);
    if (beginStep()) {
        // Room is checked before the dialog, so nothing is typed that could not be stored. One
        // graphics entry and two text entries are needed, which is why the text test looks at
        // textNasta + 1.
        OpenPageState& p = doc().openPage;
        // The point, its name text and the description text after it must all fit.
        const bool room = p.e_gfx.inRange(p.objektNasta) && p.e_txt.inRange(p.textNasta + 1);
        if (room && propertyDialogView().showTextProp(d) == 1) {
            // Point and name refer to each other by index: the point's filID is the name's entry,
            // the name's FilID is the point's. The name's index is therefore taken before anything
            // is appended, and the name must be the first text appended afterwards, directly
            // followed by its description.
            const int label = p.textNasta;
            objektRecord e;
            e.aktiv = true;
            // The kind is read back from the model, not from the parameter, so point, name and
            // offset all follow the kind the dialog leaves there.
            e.typ = d.textTyp;
            e.x1 = x;
            e.y1 = y;
            e.filID = label;
            const int n = append_objektRecord(e);
            textRecord name;
            name.Aktiv = true;
            name.typ = d.textTyp;
            name.RefID = d.textTyp;
            const QPoint at = QPoint(x, y) + labelOffset(d.textTyp);
            name.X1 = at.x();
            name.Y1 = at.y();
            name.Size = d.res_size;
            name.Just = d.res_just;
            name.Rot = d.res_rot;
            name.FilID = n;
            name.Text[0] = d.textEdit;
            append_textRecord(name);
            textRecord description;
            description.Text[0] = d.tBesk;
            append_textRecord(description);
            recordCreated(n);
        } else {
            if (!room)
                report_open_page_full(p);
            // Reached by a full page and by a cancelled dialog alike; only the full page is
            // reported.
            discard_undoStep();
        }
    }
    endInsertion();
}

std::vector<int> symbolText_owner_candidates(int kind, qint32 symbolKind)
{
    // Kind 112 belongs to 110 in any symbol. Kinds 115 to 118 depend on the symbol: 114 in a
    // symbol of kind 148, 90 to 93 in one of kind 149. Every other combination gives an empty
    // list.
    const auto owns = [kind, symbolKind](int k) {
        if (kind == 112)
            return k == 110;
        if (!in(kind, 115, 118))
            return false;
        if (symbolKind == 148)
            return k == 114;
        if (symbolKind == 149)
            return in(k, 90, 93);
        return false;
    };
    std::vector<int> found;
    const OpenPageState& p = doc().openPage;
    for (int i = p.textStart; i < p.textNasta; ++i)
        if (p.e_txt[i].Aktiv && owns(p.e_txt[i].RefID))
            found.push_back(i);
    return found;
}

void textProp_fill_text_list(TtextPropModel& d, int kind)
{
    // The two lists run in parallel: row r of numberedTexts describes the text at index
    // numberedOwners[r]. place_symbol_text relies on this to turn the chosen row back into a text.
    d.numberedOwners = symbolText_owner_candidates(kind, openSymbibObjectType);
    d.numberedTexts.clear();
    for (int i : d.numberedOwners)
        d.numberedTexts.push_back(ownerItem(i));
}

void textProp_insert_symbolText(int kind)
{
    cancel_tool();
    struct Setup {
        int first, last, caption, alternative, help;
    };
    // Each row gives the dialog setup for a range of kinds; 115 to 118 share one. A kind outside
    // the table ends the call without a dialog, though the previous tool is already cancelled.
    static const Setup setups[] = {
        { 108, 108, 4226, 27, 3312 },
        { 110, 110, 4222, 10, 3310 },
        { 112, 112, 4223, 14, 3310 },
        { 114, 114, 4224, 11, 3380 },
        { 115, 118, 4225, 15, 3390 },
    };
    const Setup* setup = nullptr;
    for (const Setup& s : setups)
        if (kind >= s.first && kind <= s.last)
            setup = &s;
    if (!setup)
        return;
    TtextPropModel& d = textProp();
    d.pageType = doc().pageSetting.nuSidaTyp;
    d.libraryObjectKind = openSymbibObjectType;
    d.caption = text(setup->caption);
    d.text_typAlternativ = setup->alternative;
    d.helpContext = setup->help;
    d.textEdit.clear();
    d.tBesk.clear();
    d.numberedTexts.clear();
    d.numberedOwners.clear();
    d.res_110 = 0;
    if (kind == 112 || in(kind, 115, 118)) {
        textProp_fill_text_list(d, kind);
        if (d.numberedOwners.empty()) {
            errorMsg().visa(kind == 112 ? kNoTextToBelongTo112 : kNoTextToBelongTo115);
            return;
        }
    }
    d.textTyp = kind;
    // No undo step is open yet, so cancelling needs no clean-up; place_symbol_text opens it at the
    // click.
    if (propertyDialogView().showTextProp(d) != 1)
        return;
    OpenPageState& p = doc().openPage;
    if (!p.e_txt.inRange(p.textNasta)) {
        report_open_page_full(p);
        return;
    }
    // The text waits in the first entry past the count. textNasta stays put, so loops up to it do
    // not see the text until place_symbol_text completes this same entry and counts it.
    textRecord& t = p.e_txt[p.textNasta];
    t = textRecord();
    t.Aktiv = true;
    t.Text[0] = d.textEdit;
    t.Size = d.res_size;
    t.Just = d.res_just;
    t.Rot = d.res_rot;
    t.typ = 1;
    EditorState& s = editorState();
    // The kind is kept in the editor state while the text is being placed, because the waiting
    // entry itself only has typ 1.
    s.newTextTyp = d.textTyp;
    s.toolMode = 6;
    s.grabbedObject = -1;
    s.dragStart.setX(0);
    s.dragPoint.setX(-1);
    start_timer_moveOK();
}

void place_symbol_text(QPoint click)
{
    OpenPageState& p = doc().openPage;
    if (!beginStep())
        return;
    const EditorState& s = editorState();
    const TtextPropModel& d = textProp();
    const int kind = s.newTextTyp;
    const bool described = describedKind(kind);
    // Kind 110 needs two free entries and kind 112 only one. The second is tested here because
    // textProp_insert_symbolText checked just the first.
    if (!p.e_txt.inRange(p.textNasta) || (described && !p.e_txt.inRange(p.textNasta + 1))) {
        report_open_page_full(p);
        discard_undoStep();
        return;
    }
    const int i = p.textNasta;
    textRecord& t = p.e_txt[i];
    t.X1 = click.x();
    t.Y1 = click.y();
    t.RefID = kind;
    t.Selekt = false;
    t.Lock = false;
    t.Move = false;
    if (kind == 112 || in(kind, 115, 118)) {
        // The text belongs to the chosen text by that text's ordinal, which the dependency
        // checks and the symbol's store look it up by.
        const int row = d.res_110;
        // With owners at indexes 4 and 9, row 1 stores the ordinal of text 9, not the number 9. A
        // row outside the list stores row + 1, so -1 becomes 0.
        t.FilID = row >= 0 && size_t(row) < d.numberedOwners.size()
            ? symbolText_ordinal(d.numberedOwners[size_t(row)])
            : row + 1;
    }
    if (described) {
        textRecord description;
        description.typ = 1;
        description.Text[0] = d.tBesk;
        p.e_txt[i + 1] = description;
    }
    // The undo copy follows the last change to the text, so it holds the final position, kind and
    // owner.
    copy_text_object(doc().pageSetting.undoFile, i, 0, undoTyp_element_created, 0);
    symbib_set_changed(true);
    // Counting the entries makes the text part of the page; a description is counted with its text
    // so that the next insertion does not overwrite it.
    p.textNasta += described ? 2 : 1;
    commit_undoStep();
}
