// Entry points that placing and editing symbols call whose work other parts of the editor and
// the circuit analysis provide: placing the objects that need no
// symbol dialog, and relinking what depends on a symbol's designation.
#pragma once

#include "editor/tool_setters.h"
#include "model/designation_links.h"

#include <QString>
#include <QtGlobal>

// Place an object of the kind at the click and give its new row (0 or below: nothing placed).
qint32 place_blackBoxConnection(qint32 kind, qint32 x, qint32 y, int direction, qint32 bibID);
qint32 insert_revision_at_point(qint32 x, qint32 y, qint32 bibID);
qint32 place_wireName(
    bool isNew, qint32 x, qint32 y, qint32 bibID, qint32 instRef, qint32 locRef, qint32 wireNameDef);
qint32 place_wireSpec(bool isNew, qint32 x, qint32 y, qint32 bibID);
// The kind (80 to 83) of black-box connection symbol `symbol` in its variant `variant` (the
// direction 1 to 4); 0 when the variant has no connection point.
int blackBox_connKind(qint32 symbol, int variant);
// Edits black-box connection `row` of the pageConnection table as one undo step; true when
// confirmed. With `reopen` the page is reopened afterwards, else redrawn.
bool edit_blackBoxConnection_properties(int row, bool reopen);
// Edits a wire name and the wire specification of its wire (either row 0 for none) as one undo
// step; `kind` 160 or 162 is the object the user chose, whose tab the dialog shows first.
bool edit_wire_properties(qint32 wireNameRow, qint32 wireSpecRow, qint32 kind, bool reopen);
// Edits the wire name (kind 160, 161) or wire specification (162, 163) in its row with the other
// one of the same wire, when there is one.
bool edit_wireObject_properties(qint32 kind, qint32 row, bool reopen);
// Rebuilds the black-box parent and child links of the designation of placed symbol `row`.
void rebuild_parentChild_links(qint32 row);
// Rebuilds the IO-list links of the designation of symbol `row` (`ioList` for an IO list).
void rebuild_IOlist_links(qint32 row, bool ioList);
