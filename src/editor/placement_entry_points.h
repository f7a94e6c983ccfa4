// Entry points that placing and editing symbols call whose work other parts of the editor and
// the circuit analysis provide: placing the objects that need no
// symbol dialog, and relinking what depends on a symbol's designation.
#pragma once

#include "editor/tool_setters.h"
#include "model/designation_links.h"

#include <QString>
#include <QtGlobal>

struct pageWireSpec;

// Place an object of the kind at the click and give its new row (0 or below: nothing placed).
qint32 place_blackBoxConnection(qint32 kind, qint32 x, qint32 y, int direction, qint32 bibID);
qint32 insert_revision_at_point(qint32 x, qint32 y, qint32 bibID);
// How a wire name comes onto the page.
enum class WireNameMode {
    Interactive = 0, // the insert tool and the wire-name edit: the wire dialog asks
    Pasted = 1, // re-created by a paste: stored without asking, offline where no wire is
    Recreated = 2, // re-created by undo or redo: offline where no wire is
};
struct WireNamePlacement {
    WireNameMode mode = WireNameMode::Interactive;
    qint32 x = 0;
    qint32 y = 0;
    qint32 undoID = 0; // 0: a new identity
    qint32 wireNameDef = 0; // the numbering mode
    qint32 bibID = 0; // the library symbol
    qint32 instRef = 0;
    qint32 locRef = 0;
    QString number;
    // Where no wire runs through the point (outside the interactive mode): whether the name is
    // stored offline, its variant and its kind; a name re-created by undo or redo stands as it
    // stood. No analysis links such a name, so none gives it its kind again: one that had labelled
    // a potential or been displaced (161) before its wire went keeps that kind.
    bool offlineWithoutWire = true;
    qint32 variantWithoutWire = 1;
    qint32 kindWithoutWire = 160;
    qint32 wantedRow = 0; // the row a re-created name had, taken while it is free
};
// Places a wire name at the snapped point: on a potential that already carries a name as a
// copy of it (kind 161), else as a new name (kind 160), always with the wire's orientation as
// its variant. The stored row; 0 when nothing was stored (occupied point, no wire in the
// interactive mode, dialog cancelled).
qint32 place_wireName(const WireNamePlacement& p);
struct WireSpecPlacement {
    bool withoutWire = false; // a point without a wire stores the specification there anyway
    qint32 x = 0;
    qint32 y = 0;
    qint32 undoID = 0; // 0: a new identity; above 0 a re-created one, with its GUID
    qint32 wireType = 0; // the wire type's library object and variant
    qint32 wireTypeVariant = 0;
    qint32 length = 0;
    qint32 bibID = 0; // the library symbol
    qint32 wantedRow = 0; // a new specification takes this row while it is free (undo gives one its row)
    qint32 variantWithoutWire = 0; // the way a re-created one stands where no wire runs; 0 upright
};
// Places a wire specification at the snapped point: on a wire whose potential carries one as a
// copy of it (kind 163), else as a new one (kind 162) with the wire dialog's comments. The stored
// row; 0 when nothing was stored.
qint32 place_wireSpec(const WireSpecPlacement& p);
// Places a copy of stored specification `s` at its point with its wire type, length, library
// symbol and comments in every language, without asking; `withoutWire` as in the placement.
// `keepIdentity` (undo and redo) keeps its undo id and GUID, else it gets new ones; it takes row
// `wantedRow` while that row is free, and where no wire runs stands as `variantWithoutWire` says
// (0 upright).
qint32 place_storedWireSpec(const pageWireSpec& s, bool withoutWire, bool keepIdentity, qint32 wantedRow = 0,
    qint32 variantWithoutWire = 0);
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
