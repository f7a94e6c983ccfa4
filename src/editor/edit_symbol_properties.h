// Opening the symbol dialog: the preparation every opening starts with, the edit of a placed
// symbol as one undo step, and the project's default library object per object kind.
#pragma once

class TeditSymbolModel;

#include "editor/object_serialisers.h"

#include <QtGlobal>

// The dialog's page fields and insertion point, undo and redo off, the engraving GUIDs and the
// text memories cleared: of the dialog's own model, or of `d`.
void prepare_editSymbol(qint32 x, qint32 y);
void prepare_editSymbol(TeditSymbolModel& d, qint32 x, qint32 y);
// Edits the placed symbol or black box in pageSymbol_Memory row `row`; true when confirmed.
// With `reopen` the page is reopened afterwards, else redrawn (a terminal whose sides changed
// is always reopened).
bool edit_symbol_properties(int row, bool reopen);
// The symbol dialog for a new black box drawn with the black-box tool at e_gfx entry i (its
// corners in x1, y1, x2, y2). OK stores it (the new row in editSymbol().EDS_filID): true, and the
// caller reopens the page; cancel redraws: false.
bool run_editSymbol_blackBox(int i);
// How a pasted black box comes: dropped from a paste, or with the paste of whole pages.
enum class BlackBoxPaste { Pasted, PagePaste };
// The symbol dialog, driven without its window, for the black box whose run begins at `source`
// (its records, the run's index and the drop point as the copy origin): the box with its
// designation, display flags, frame and label placement, components and engravings is stored
// on the open page through the dialog's OK. When another black box holds its designation, a
// paste is refused with the dialog's error and a paste of whole pages takes the designation
// after the last one used. The new pageSymbol_Memory row, or 0 when nothing was stored (a run
// that cannot be read or is no black box). The caller records the row in its undo step.
int run_editSymbol_blackBox_pasted(BlackBoxPaste mode, CopyRunSource source);
// Makes bibID the project's default library object of the kind when it has none yet; then
// updates the quick-insert buttons.
void store_default_symbol_bibID(qint32 kind, qint32 bibID);
// Installs the editing of placed symbols that the page opener reaches from below the editor.
void installPlacedSymbolEditing();
