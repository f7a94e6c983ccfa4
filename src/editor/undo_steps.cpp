// Undo steps: the recording protocol over the undo list, the re-pointing of entries and the
// undo and redo commands with their captions.
#include "editor/undo_steps.h"

#include "editor/undo_engine.h"
#include "editor/undo_recreate.h"
#include "editor/undo_restores.h"
#include "editor/undo_step_watcher.h"
#include "formats/page_undo_file.h"
#include "model/copy_buffer_a.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/undo_list.h"

#include <utility>

namespace
{

UndoCommandsView* installedView = nullptr;
UndoStepWatcher* installedStepWatcher = nullptr;
UndoCommandsState shownState;

// Texts 81 and 82: the captions of the commands while they name no particular step.
constexpr int kUndoCaptionText = 81;
constexpr int kRedoCaptionText = 82;

// `loggFilIDPos` while no step is in progress: row 0 is the header, where no step starts, so a
// commit or discard without a step of its own leaves the steps before it alone.
constexpr int kNoStepInProgress = 0;

// Ends the step in progress and makes the rows it wrote inactive reset records, which no step
// and no engine takes for an entry.
void dropStepInProgress()
{
    const int first = std::exchange(doc().pageSetting.loggFilIDPos, kNoStepInProgress);
    if (first <= kNoStepInProgress)
        return;
    if (installedStepWatcher)
        installedStepWatcher->stepClosed(first, false);
    for (int row = first; row < undoRecordCount(); ++row)
        put_undoRecord(row, copyRecord_Memory());
}

} // namespace

int begin_undoStep()
{
    copyRecord_Memory header;
    if (!get_undoRecord(0, header))
        return 0;
    if (installedStepWatcher)
        installedStepWatcher->stepOpened();
    doc().pageSetting.loggFilIDPos = undoRecordCount();
    undoListOwner().analysisStep = 0;
    return header.x1 + 1;
}

void commit_undoStep()
{
    const int first = doc().pageSetting.loggFilIDPos;
    copyRecord_Memory entry;
    if (first <= kNoStepInProgress || !get_undoRecord(first, entry) || !entry.aktiv) {
        // A refused step must not leave active rows behind: they carry the number that the next
        // step is given again and would become part of it.
        dropStepInProgress();
        return;
    }
    doc().pageSetting.loggFilIDPos = kNoStepInProgress;
    if (installedStepWatcher)
        installedStepWatcher->stepClosed(first, true);
    copyRecord_Memory header;
    get_undoRecord(0, header);
    const qint32 last = header.x1;
    // Steps above the current one were undone; a new step ends their redo.
    const qint32 firstUndone = header.y1 < last ? header.y1 + 1 : -1;
    header.x1 = last + 1;
    header.y1 = last + 1;
    header.x2 = 0;
    header.y2 = first;
    put_undoRecord(0, header);
    // The reopen of the page that follows the step analyses it; the wire names that analysis
    // renames belong to this step.
    undoListOwner().analysisStep = header.x1;
    undoListOwner().analysisPage = doc().pageSetting.ref_nuSida;
    if (firstUndone > 0) {
        for (int row = 1; row < undoRecordCount(); ++row) {
            get_undoRecord(row, entry);
            if (entry.aktiv && entry.loggNr >= firstUndone && entry.loggNr <= last)
                put_undoRecord(row, copyRecord_Memory());
        }
    }
    save_page_undoFile(doc().pageSetting.undoFile);
    // Whatever stored the step, the undo and redo commands show it at once.
    set_undo_captions();
}

void discard_undoStep()
{
    dropStepInProgress();
}

void repoint_undoEntries(int row, int newRow)
{
    copyRecord_Memory entry;
    if (row <= 0 || !get_undoRecord(row, entry))
        return;
    const qint32 kind = entry.typ;
    const qint32 undoId = entry.symbolUndoID;
    // Objects without an undo id (graphic elements) share the id 0, so only the entry itself is
    // known to be this object.
    if (undoId == 0) {
        if (entry.aktiv) {
            entry.undoFilID = newRow;
            put_undoRecord(row, entry);
        }
        return;
    }
    // An object's entries may carry different kinds of one group: wire names (160, 161) and
    // wire specifications (162, 163) come in two kinds, a layout symbol (200) has its variant
    // (205), and a cross reference or a black-box connection turned to another variant changes
    // its kind with it.
    const UndoGroup group = undoGroupOf(kind);
    // The engravings placed for one symbol share the symbol's undo id; their number (`y2`, with
    // the symbol's row in `x2`) tells them apart.
    const bool symbolEngraving = kind == 253 && entry.x2 > 0;
    const qint32 engravingNumber = entry.y2;
    for (int i = 0; i < undoRecordCount(); ++i) {
        get_undoRecord(i, entry);
        if (!entry.aktiv || entry.symbolUndoID != undoId)
            continue;
        if (symbolEngraving && entry.typ == 253 && entry.y2 != engravingNumber)
            continue;
        if (entry.typ != kind && (group == UndoGroup::None || undoGroupOf(entry.typ) != group))
            continue;
        entry.undoFilID = newRow;
        put_undoRecord(i, entry);
    }
}

namespace
{

// The caption text of the step whose first entry has undo kind `kind`; 0 for a kind without a
// caption of its own. Only the kinds that open a step have one: other numbers in the same
// ranges belong to other texts.
int captionText(qint32 kind, bool undo)
{
    if (kind >= undoTyp_created && kind <= undoTyp_symbol_record)
        return undo ? kind + 50 : kind;
    if (kind >= undoTyp_element_first && kind <= undoTyp_element_last)
        return undo ? kind - 20 : kind - 70;
    return 0;
}

bool isConnectionGraphic(const copyRecord_Memory& entry)
{
    return entry.typ >= 32 && entry.typ <= 52;
}

// Whether the step whose first entry `first` stands at `row` replaces one connection graphic by
// another at its point: the old one recorded deleted, the new one created there, and nothing
// else. Placing a graphic where one stands and changing a graphic's kind do that; the step
// changes the graphic.
bool replacesConnectionGraphic(qint32 row, const copyRecord_Memory& first)
{
    if (first.undoTyp != undoTyp_deleted || !isConnectionGraphic(first))
        return false;
    int created = 0;
    copyRecord_Memory entry;
    for (int r = row + 1; get_undoRecord(r, entry) && entry.loggNr == first.loggNr; ++r) {
        if (!entry.aktiv)
            continue;
        if (entry.undoTyp != undoTyp_created || !isConnectionGraphic(entry) || entry.x1 != first.x1
            || entry.y1 != first.y1)
            return false;
        ++created;
    }
    return created == 1;
}

// Whether `row` names an entry of the list, and the caption of its step.
bool stepCaption(qint32 row, bool undo, int language, QString& caption)
{
    copyRecord_Memory entry;
    if (row <= 0 || !get_undoRecord(row, entry))
        return false;
    // The designations and cables a step created or wrote for its objects are not what the step
    // is named by.
    copyRecord_Memory next;
    while ((entry.undoTyp == undoTyp_designation_created || is_cable_record_entry(entry))
        && get_undoRecord(row + 1, next) && next.aktiv && next.loggNr == entry.loggNr) {
        ++row;
        entry = next;
    }
    const qint32 kind = replacesConnectionGraphic(row, entry) ? undoTyp_changed : entry.undoTyp;
    if (const int text = captionText(kind, undo))
        caption = lang_get_text_opened(text, language);
    return true;
}

} // namespace

UndoStepWatcher* installUndoStepWatcher(UndoStepWatcher* watcher)
{
    return std::exchange(installedStepWatcher, watcher);
}

UndoCommandsView* installUndoCommandsView(UndoCommandsView* view)
{
    return std::exchange(installedView, view);
}

bool undoCommandsViewInstalled()
{
    return installedView != nullptr;
}

const UndoCommandsState& undoCommandsState()
{
    return shownState;
}

void set_undo_captions()
{
    UndoCommandsState state;
    // Without the language files the commands stay disabled under the captions they have.
    if (lang_open_files()) {
        const int language = programSettings().languageIndex;
        state.undoCaption = lang_get_text_opened(kUndoCaptionText, language);
        state.redoCaption = lang_get_text_opened(kRedoCaptionText, language);
        copyRecord_Memory header;
        get_undoRecord(0, header);
        // A step of another page than the one shown is neither undone nor redone from here.
        const bool ofOpenPage = undoList_serves_open_page();
        state.canRedo = stepCaption(header.x2, false, language, state.redoCaption) && ofOpenPage;
        state.canUndo = stepCaption(header.y2, true, language, state.undoCaption) && ofOpenPage;
    }
    lang_close_files();
    shownState = state;
    if (installedView)
        installedView->showUndoCommands(state);
}

void menu_undo()
{
    if (!shownState.canUndo)
        return;
    undo_lastStep();
    set_undo_captions();
}

void menu_redo()
{
    if (!shownState.canRedo)
        return;
    redo_nextStep();
    set_undo_captions();
}
