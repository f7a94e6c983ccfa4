// Edit-buffer commands of the main window: cut, copy, erase, duplicate, paste, move and the
// selection, on the open project page.
#include "editor/buffer_commands.h"

#include "editor/editor_commands.h"
#include "editor/editor_services.h"
#include "editor/grips.h"
#include "editor/library_element_edit.h"
#include "editor/move_selection.h"
#include "editor/paste_source.h"
#include "editor/select_all.h"
#include "editor/selection_copy.h"
#include "editor/undo_steps.h"
#include "formats/clipboard_text.h"
#include "model/editor_state.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/question_service.h"
#include "model/symbib_state.h"
#include "render/open_page_model.h"
#include "render/page_open.h"

namespace
{

// The questions erase asks before it removes anything (when the computer setting says so).
constexpr qint32 kQuestionEraseSelection = 2;
// The tool that holds pasted copies at the pointer until a click drops them.
constexpr int kPasteTool = 21;

// The edit commands of the symbol editor work on the elements of the library object.
bool libraryObjectOpen()
{
    return doc().pageSetting.nuSidaTyp == sidaTyp_libraryObject;
}

// Shows what a cut removed: plain graphic elements are simply not drawn any more, other kinds
// need their page rebuilt from the store.
void showCut(TakeResult result)
{
    if (result == TakeResult::CutReload)
        oppnaSidaIgen(true);
    else if (result == TakeResult::CutPlain)
        redraw_screen();
}

// Whether the array that `scope` names holds an active entry `key`: the object a popup was
// opened on may have gone since (a reload), and then the popup's command does nothing.
bool grabbed_entry_active(SelectionScope scope, int key)
{
    const OpenPageState& p = doc().openPage;
    switch (scope) {
    case SelectionScope::Graphic:
        return p.e_gfx.inRange(key) && p.e_gfx[key].aktiv;
    case SelectionScope::Text:
        return p.e_txt.inRange(key) && p.e_txt[key].Aktiv;
    case SelectionScope::Picture:
        return p.e_bmp.inRange(key) && p.e_bmp[key].aktiv;
    case SelectionScope::All:
        break;
    }
    return false;
}

} // namespace

bool ask_before_erase(qint32 question)
{
    if (!programSettings().computerSetting.askBeforeDelete)
        return true;
    TeMessage& ask = eMessage();
    ask.questionNr = question;
    ask.visashowmodal();
    return ask.svar == 1;
}

void Click_Cut()
{
    if (libraryObjectOpen()) {
        library_copy_selection(true, true, false, 0, SelectionScope::All);
        set_undo_captions();
        return;
    }
    showCut(take_selection(true, true, false, CopyDestination::BufferA, {}));
    set_undo_captions();
}

void Click_Copy(bool toClipboard)
{
    if (libraryObjectOpen()) {
        if (library_copy_selection(true, false, false, 0, SelectionScope::All) && toClipboard)
            write_copyBufferA_to_clipboard();
        return;
    }
    if (copy_selection(true, false, CopyDestination::BufferA, {}) && toClipboard)
        write_copyBufferA_to_clipboard();
}

void Click_paste_meny(bool fromClipboard)
{
    if (fromClipboard)
        read_clipboard_to_copyBufferA();
    // With a library open for editing the paste is the library's, whether or not one of its
    // objects is open in the symbol editor.
    if (libraryObjectOpen() || !openSymbibPath.isEmpty()) {
        library_paste();
        return;
    }
    paste_from_source(PasteSource::BufferA, {}, 0);
}

bool erase_selection(SelectionScope scope, int key)
{
    if (!selection_origin(false, scope, key))
        return false;
    if (!ask_before_erase(scope == SelectionScope::All ? kQuestionEraseSelection : 5))
        return false;
    // The symbol editor cuts without a copy; what others still use stays.
    if (libraryObjectOpen())
        return library_copy_selection(false, true, false, key, scope);
    doc().pageSetting.loggNr = begin_undoStep();
    if (doc().pageSetting.loggNr <= 0)
        return false;
    const TakeResult result = take_selection(false, true, false, CopyDestination::BufferA, {}, scope, key);
    commit_undoStep();
    if (result == TakeResult::None)
        return false;
    oppnaSidaIgen(true);
    return true;
}

void Click_erase()
{
    erase_selection(SelectionScope::All, 0);
    set_undo_captions();
}

void Click_move()
{
    if (libraryObjectOpen()) {
        start_move_selection_library(SelectionScope::All, 0, false);
        return;
    }
    start_move_scope(SelectionScope::All, 0, false);
}

void Click_duplicate()
{
    if (libraryObjectOpen()) {
        if (library_copy_selection(true, false, true, 0, SelectionScope::All))
            library_paste(true);
        return;
    }
    // The copy goes to buffer B so that what the user copied stays in buffer A.
    if (copy_selection(true, false, CopyDestination::BufferB, {}))
        paste_from_source(PasteSource::BufferB, {}, 0);
}

void markeraAllt()
{
    cancel_tool();
    select_all_objects();
    redraw_screen();
}

void popup_object_command(ObjectCommand command, SelectionScope scope)
{
    const int key = editorState().grabbedObject;
    if (!grabbed_entry_active(scope, key))
        return;
    const bool library = libraryObjectOpen();
    switch (command) {
    case ObjectCommand::Cut:
        if (library)
            library_copy_selection(true, true, false, key, scope);
        else
            showCut(take_selection(true, true, false, CopyDestination::BufferA, {}, scope, key));
        break;
    case ObjectCommand::Copy:
        if (library)
            library_copy_selection(true, false, false, key, scope);
        else
            copy_selection(true, false, CopyDestination::BufferA, {}, scope, key);
        break;
    case ObjectCommand::Erase:
        erase_selection(scope, key);
        break;
    case ObjectCommand::Move:
        if (library)
            start_move_selection_library(scope, key, false);
        else
            start_move_scope(scope, key, false);
        break;
    case ObjectCommand::Duplicate: {
        // The copy hangs at the pointer by its origin: the pointer goes to the object's origin,
        // so that the copy starts over the object it was taken from.
        const std::optional<QPoint> origin = selection_origin(false, scope, key);
        if (library) {
            if (library_copy_selection(true, false, true, key, scope))
                library_paste(true);
        } else if (copy_selection(true, false, CopyDestination::BufferB, {}, scope, key)) {
            paste_from_source(PasteSource::BufferB, {}, 0);
        }
        if (editorState().toolMode == kPasteTool && origin)
            move_cursor_to_point(origin->x(), origin->y());
        break;
    }
    }
    set_undo_captions();
}
