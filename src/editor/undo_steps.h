// Undo steps: the protocol every edit of the open page follows to record itself in the undo
// list (begin, write entries, commit or discard), the undo kinds, and the undo and redo commands
// with their captions and enabled states.
#pragma once

#include <QString>
#include <QtGlobal>

// Undo kinds (`undoTyp`) of the entries. A change that keeps the object is a pair: the entry
// with the 1000-series kind holds the state before, the one with kind + kUndoAfterChange the
// state after.
inline constexpr qint32 undoTyp_created = 1000;
inline constexpr qint32 undoTyp_moved = 1001;
inline constexpr qint32 undoTyp_changed = 1002;
inline constexpr qint32 undoTyp_deleted = 1003;
// A cable (`daraCable` row `x2`) of a cable part: its designation before a rename, or what the
// cable dialog's store wrote into it (undo_restores.h).
inline constexpr qint32 undoTyp_cable = 1004;
inline constexpr qint32 undoTyp_macroLayout_position = 1005;
// 1006 to 1010: the parts of a dimension (text, arrow, end drag, end lines, added arrow).
inline constexpr qint32 undoTyp_mattsattning_first = 1006;
inline constexpr qint32 undoTyp_mattsattning_last = 1010;
inline constexpr qint32 undoTyp_crossRef_record = 1011;
inline constexpr qint32 undoTyp_symbol_record = 1012;
// An engraving record with its owner's link to it (the symbol's engraving slot or the placement
// on a layout page), written whole: the project-wide changes made from another page.
inline constexpr qint32 undoTyp_gravyr_record = 1013;
// An installation or location that the step created for the objects it stored: two entries,
// the first with 1 (installation) or 2 (location) in `x1`, the designation's row in
// `undoFilID` and its name in `text`, the second with 0 in `x1` and its GUID in `text`. Undo
// removes the designation, redo brings it back in its row with its GUID.
inline constexpr qint32 undoTyp_designation_created = 1014;
// A wire name renamed by the analysis of the step's page (its installation, location and number
// made to agree over its potential): a pair, the entry of this kind with the designation before,
// the one of kind + kUndoAfterChange with the designation after, each with the installation in
// `x1`, the location in `y1` and the number in `text`.
inline constexpr qint32 undoTyp_wireName_designation = 1015;
// 1100 to 1103: an element of the library object open in the symbol editor (created, moved,
// changed, deleted).
inline constexpr qint32 undoTyp_element_first = 1100;
inline constexpr qint32 undoTyp_element_last = 1103;
inline constexpr qint32 kUndoAfterChange = 1000;

// Opens a step: remembers where its entries start and returns the number to stamp on them
// (`pageSetting.loggNr`); 0 when the undo list has no header and nothing may be recorded.
int begin_undoStep();
// Closes the step in progress. It becomes the current step when its first entry is active;
// steps undone before it can no longer be redone. A step that wrote nothing active is refused
// and the rows it wrote are made inactive, so no later step takes them for its own.
void commit_undoStep();
// Makes every row written since the step began inactive (a cancelled dialog).
void discard_undoStep();
// After the object of the entry at `row` was re-created in store row `newRow`: points every
// entry of that object, in every step, at the new row.
void repoint_undoEntries(int row, int newRow);

// What the undo and redo commands show: captions by the undo kind of the step each would take
// back or forward. An empty caption keeps the one the language pass gave.
struct UndoCommandsState {
    bool canUndo = false;
    bool canRedo = false;
    QString undoCaption;
    QString redoCaption;
};

// The undo and redo commands of the main window as the editor reaches them; the ui installs
// them once at start-up.
class UndoCommandsView
{
public:
    virtual ~UndoCommandsView() = default;
    virtual void showUndoCommands(const UndoCommandsState& state) = 0;
};

// Installs `view` (nullptr: none); the caller keeps it alive. Returns the previous one.
UndoCommandsView* installUndoCommandsView(UndoCommandsView* view);
bool undoCommandsViewInstalled();

// The state the last refresh showed.
const UndoCommandsState& undoCommandsState();
// Refreshes the undo and redo captions and enabled states from the undo list's header.
void set_undo_captions();

// The undo command (1001): takes the current step back while undo is enabled.
void menu_undo();
// The redo command (1002): re-applies the next undone step while redo is enabled.
void menu_redo();
