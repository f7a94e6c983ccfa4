// The occupied test of a page point over the placed-object tables, the wire-number helpers and
// the stores of wire names and wire specifications.
#include "editor/object_at_point.h"

#include "editor/undo_restores.h"
#include "model/crossref_addresses.h"
#include "model/editor_state.h"
#include "model/number_helpers.h"
#include "model/page_settings.h"
#include "model/project_document.h"
#include "model/project_settings.h"
#include "model/record_access.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_row_helpers.h"
#include "model/store_rows.h"
#include "model/wire_numbers.h"

#include <algorithm>

namespace
{

// The first active row of R on the open page whose reference point is (x, y), passing over
// `skipRow`; 0 when there is none.
template <class R> int rowAtPoint(int x, int y, int skipRow)
{
    // Coordinates must match exactly; there is no tolerance around the point. A skipRow of 0
    // passes over nothing, as 0 is also the answer for "no row".
    const qint32 page = doc().pageSetting.ref_nuSida;
    return findActiveRow<R>([&](int row, const R& r) {
        return r.aktiv && r.page_Ref == page && r.x1 == x && r.y1 == y && row != skipRow;
    });
}

// One table of the occupied test: whether the asked kind belongs to its family (then the
// excepted row is passed over and a hit is +row), and how it finds the row at the point.
struct PointTable {
    // Gets the kind asked for and the kind of the row found, and decides the sign of the result.
    bool (*ownFamily)(int kind, int rowKind);
    int (*rowKind)(int row);
    int (*find)(int x, int y, int skipRow);
    // Row numbers are counted per table, so row 7 of one table is a different object from row 7 of
    // another. The excepted row may be skipped only in the table that the asked kind belongs to.
    bool (*skipsExcept)(int kind);
};

// For tables where the asked kind alone decides the family, so the row need not be read.
int noKind(int)
{
    return 0;
}
int connectionKind(int row)
{
    return get_pageConnection(row).typ;
}
// The asked kind stands for a group: 32 for rows of 32 to 52, 80 for 80 to 83, and 53 and 54 for
// each other. A row of kind 45 belongs to the family when 32 is asked, but not when 45 is.
bool connectionFamily(int kind, int rowKind)
{
    return (kind == 32 && rowKind >= 32 && rowKind <= 52)
        || ((kind == 53 || kind == 54) && (rowKind == 53 || rowKind == 54))
        || (kind == 80 && rowKind >= 80 && rowKind <= 83);
}

template <int Kind> bool isKind(int kind, int)
{
    return kind == Kind;
}
// The same test as isKind with one parameter, to fit the skipsExcept pointer.
template <int Kind> bool isKindOnly(int kind)
{
    return kind == Kind;
}
// Must list the same asked kinds as connectionFamily. A kind missing here would make a moved
// connection find its own row.
bool connectionSkipsExcept(int kind)
{
    return kind == 32 || kind == 53 || kind == 54 || kind == 80;
}

// The order matters, because the first table with a row at the point gives the answer. If
// pageWireSpec row 4 and pageWire row 9 share a point, asking for kind 160 returns -4.
const PointTable kPointTables[] = {
    { isKind<162>, noKind, rowAtPoint<pageWireSpec>, isKindOnly<162> },
    { isKind<160>, noKind, rowAtPoint<pageWire>, isKindOnly<160> },
    { isKind<150>, noKind, rowAtPoint<crossRefSymbol>, isKindOnly<150> },
    { connectionFamily, connectionKind, rowAtPoint<pageConnection>, connectionSkipsExcept },
    { isKind<140>, noKind, rowAtPoint<pageSymbol_Memory>, isKindOnly<140> },
    { isKind<144>, noKind, rowAtPoint<pageKabelPart>, isKindOnly<144> },
};

// One list in the editor state is shared by collecting, renaming and the used-number test.
// Collecting appends to it, and nothing here empties it.
std::vector<qint32>& collected()
{
    return editorState().collectedWireNames;
}

// Writes `r` into `row`, or for row 0 into the first free row or a new one; `row` becomes the
// row written.
template <class R>
void writeRow(qint32& row, const R& r, qint32 (*nextFree)(), void (*put)(int, const R&), int (*add)(const R&))
{
    // When no free row is found, `row` stays at 0 or below and the record is appended instead.
    if (row <= 0)
        row = nextFree();
    if (row > 0)
        put(row, r);
    else
        row = add(r);
}

// With 41 as the last number given, an undoID of 0 yields 42 and sets `drawn`; an undoID of 17
// stays 17. The caller must write a drawn number back to row 0, or the next object would get it
// again.
qint32 nextUndoId(qint32 lastGiven, qint32 undoID, bool& drawn)
{
    drawn = undoID == 0;
    return drawn ? lastGiven + 1 : undoID;
}

} // namespace

int find_object_at_point(int x, int y, int kind, int exceptRow)
{
    // Without an open page the answer is -1, the same as for row 1 of another family, so callers
    // that refuse negative results refuse this too.
    if (doc().pageSetting.ref_nuSida <= 0)
        return -1;
    for (const PointTable& t : kPointTables) {
        const int skip = t.skipsExcept(kind) && exceptRow > 0 ? exceptRow : 0;
        const int row = t.find(x, y, skip);
        if (row > 0)
            return t.ownFamily(kind, t.rowKind(row)) ? row : -row;
    }
    return 0;
}

// Offline names are left out, and installation, location and number must all match.
void collect_pageWires_by_number(qint32 installation, qint32 location, const QString& number)
{
    forEachActiveRow<pageWire>([&](int row, const pageWire& w) {
        if (!w.offline && w.inst_Ref == installation && w.loc_Ref == location && w.wireNumber == number)
            collected().push_back(row);
    });
}

void rename_collected_pageWires(qint32 installation, qint32 location, const QString& number)
{
    // The names renamed with the edited one belong to the dialog's undo step.
    for (qint32 row : collected()) {
        // The old record is kept beside the changed one because the undo entry takes both, and it
        // is saved before the row is overwritten.
        const pageWire before = get_pageWire(row);
        pageWire w = before;
        w.inst_Ref = installation;
        w.loc_Ref = location;
        w.wireNumber = number;
        undo_save_wireName_rename(row, before, w);
        put_pageWire(row, w);
    }
}

bool is_collected_pageWire(qint32 row)
{
    return std::find(collected().begin(), collected().end(), row) != collected().end();
}

// `mode` says which rows do not count: 0 excludes none, -1 the collected names, and any other
// value the row of that number. With mode 12, the number found only in row 12 is reported as
// unused.
bool find_wireNumber_used(
    int mode, qint32 installation, qint32 location, const QString& number, QString& address)
{
    // Emptied first, so the caller gets no old address when the answer is false.
    address.clear();
    const int row = findActiveRow<pageWire>([&](int r, const pageWire& w) {
        if (w.offline || w.inst_Ref != installation || w.loc_Ref != location || w.wireNumber != number)
            return false;
        if (mode == -1)
            return !is_collected_pageWire(r);
        return mode == 0 || r != mode;
    });
    if (row == 0)
        return false;
    const pageWire w = get_pageWire(row);
    address = get_crossRef_address(0, w.page_Ref, doc().pageSetting.ref_nuSida, w.x1, w.y1, 0);
    return true;
}

void store_pageWire(qint32& row, const PageWireFields& f)
{
    qint32 installation = f.installation;
    qint32 location = f.location;
    QString number = f.number;
    qint32 wireNameDef = f.wireNameDef;
    // A template supplies number, definition, installation and location, overriding the given
    // fields. Position, kind and symbol still come from `f`.
    if (f.templateRow > 0) {
        const pageWire t = get_pageWire(f.templateRow);
        number = t.wireNumber;
        wireNameDef = t.wireNameDef;
        installation = t.inst_Ref;
        location = t.loc_Ref;
    }
    // Comes after the template, so that its installation and location are cleared as well when the
    // project does not use them.
    if (!doc().projectSetting.useInstLocWirename) {
        installation = 0;
        location = 0;
    }
    pageWire header = get_pageWire(0);
    bool drawn = false;
    // Starts from a new record even when `row` exists: fields not set below take their defaults,
    // and both logic links become 0.
    pageWire w;
    w.aktiv = true;
    w.offline = f.offline;
    w.moved = false;
    w.wireNameDef = wireNameDef;
    w.typ = f.typ;
    w.page_Ref = doc().pageSetting.ref_nuSida;
    w.x1 = f.x;
    w.y1 = f.y;
    w.inst_Ref = installation;
    w.loc_Ref = location;
    w.wireNumber = number;
    w.symbolUndoID = nextUndoId(header.symbolUndoID, f.undoID, drawn);
    w.symbol_bibID = f.symbol_bibID;
    w.symbol_bibID_ID = f.variant;
    w.logic_back = 0;
    w.logic_forw = 0;
    // The wanted row counts only for a new name and only while it is free; otherwise writeRow
    // looks for a row itself.
    if (row <= 0 && isFreeRow<pageWire>(f.wantedRow))
        row = f.wantedRow;
    writeRow(row, w, next_free_pageWire, put_pageWire, add_pageWire);
    if (drawn) {
        // Row 0 holds the last undo number given. It is read again after the write, so that only
        // the counter changes in what is there now.
        header = get_pageWire(0);
        header.symbolUndoID = w.symbolUndoID;
        put_pageWire(0, header);
    }
}

void store_moved_pageWire(int row, qint32 x, qint32 y)
{
    if (row <= 0 || row >= familyRowCount<pageWire>())
        return;
    pageWire w = get_pageWire(row);
    if (!w.aktiv)
        return;
    w.moved = true;
    w.x1 = x;
    w.y1 = y;
    // The number is derived again only for definitions above 2, on kind 160 and not offline:
    // definition 3 renumbers, definition 2 keeps its text. The new coordinates are passed in
    // because the row is not written yet.
    if (w.wireNameDef > 2 && w.typ == 160 && !w.offline)
        w.wireNumber = make_wireNumber(w.wireNameDef, x, y, row);
    put_pageWire(row, w);
}

// Row 0, rows past the end and inactive rows are left alone, as for wire names, but a
// specification has no number to derive from its place.
void store_moved_pageWireSpec(int row, qint32 x, qint32 y)
{
    if (row <= 0 || row >= familyRowCount<pageWireSpec>())
        return;
    pageWireSpec s = get_pageWireSpec(row);
    if (!s.aktiv)
        return;
    s.moved = true;
    s.x1 = x;
    s.y1 = y;
    put_pageWireSpec(row, s);
}

void store_pageWireSpec(qint32& row, qint32 templateRow, qint32 x, qint32 y, qint32 typ, qint32 variant,
    qint32 symbol_bibID, qint32 undoID, qint32 wantedRow)
{
    bool drawn = false;
    const qint32 undoId = nextUndoId(get_pageWireSpec(0).symbolUndoID, undoID, drawn);
    pageWireSpec s;
    // An existing specification keeps the fields that are not set below, unlike store_pageWire,
    // which rebuilds the whole record.
    if (row > 0) {
        s = get_pageWireSpec(row);
    } else {
        if (templateRow > 0)
            s = get_pageWireSpec(templateRow);
        // A copy of a template must not share its logic links or its guid, so these are replaced
        // after the template has been read.
        s.logic_back = 0;
        s.logic_forw = 0;
        s.guid = new_guid_text();
    }
    s.aktiv = true;
    s.moved = false;
    s.typ = typ;
    s.page_Ref = doc().pageSetting.ref_nuSida;
    s.x1 = x;
    s.y1 = y;
    s.symbolUndoID = undoId;
    s.symbol_bibID = symbol_bibID;
    s.symbol_bibID_ID = variant;
    if (row <= 0 && isFreeRow<pageWireSpec>(wantedRow))
        row = wantedRow;
    writeRow(row, s, next_free_pageWireSpec, put_pageWireSpec, add_pageWireSpec);
    // Only a newly drawn number moves the counter in row 0; a number handed in by the caller
    // leaves it unchanged.
    if (drawn) {
        pageWireSpec header = get_pageWireSpec(0);
        header.symbolUndoID = undoId;
        put_pageWireSpec(0, header);
    }
}
