// The occupied test of a point of the open page, the wire-number helpers that find, collect and
// rename wire names by number, and the creation and update of wire name and wire specification rows.
#pragma once

#include <QString>
#include <QtGlobal>

// The row of the stored object whose reference point is exactly (x, y) on the open page: -1
// when no page is open, 0 when the point is free, +row when the object belongs to the family of
// `kind` (160 wire names, 162 wire specifications, 150 cross references, 32 connection graphics,
// 53/54 connection lines, 80 black-box connections, 140 placed symbols, 144 cable parts), -row
// when it is of another kind. Within the asked family, row `exceptRow` is passed over. The
// tables are searched in that order: wire specifications, wire names, cross references,
// connections, placed symbols, cable parts; the first object found decides.
int find_object_at_point(int x, int y, int kind, int exceptRow = 0);

// Appends to the collected wire names every online pageWire row with that installation,
// location and number (the caller empties the list first).
void collect_pageWires_by_number(qint32 installation, qint32 location, const QString& number);
// Gives every collected wire name the new installation, location and number.
void rename_collected_pageWires(qint32 installation, qint32 location, const QString& number);
// True when pageWire row `row` is among the collected wire names.
bool is_collected_pageWire(qint32 row);
// True when an active, online wire name with that installation, location and number counts under
// `mode`: -1 only names that are not collected, 0 any name, r > 0 any name but row r. `address`
// is then the address of its page and position seen from the open page, else empty.
bool find_wireNumber_used(
    int mode, qint32 installation, qint32 location, const QString& number, QString& address);

// The fields of a wire name written by store_pageWire.
struct PageWireFields {
    qint32 templateRow = 0; // a row above 0 supplies number, format, installation and location
    qint32 x = 0;
    qint32 y = 0;
    bool offline = false;
    qint32 variant = 0; // the orientation: 1 on a vertical wire, 2 on a horizontal one
    qint32 symbol_bibID = 0;
    qint32 wireNameDef = 0;
    QString number;
    qint32 installation = 0;
    qint32 location = 0;
    qint32 undoID = 0; // 0 draws the next one from row 0
    qint32 typ = 160;
    qint32 wantedRow = 0; // a new name takes this row while it is free (undo gives a name its row)
};
// Creates (row 0) or updates wire name `row` on the open page; `row` becomes the row written.
void store_pageWire(qint32& row, const PageWireFields& f);

// Stores wire name `row` (or specification) moved to (x, y), marked moved, so that the next
// analysis of its potential takes it as the one changed. A leading, online wire name numbered by
// its page and place (modes 3 to 5) takes the number its new place gives; other wire names keep
// theirs. An inactive row is left alone.
void store_moved_pageWire(int row, qint32 x, qint32 y);
void store_moved_pageWireSpec(int row, qint32 x, qint32 y);

// Creates (row 0) or updates wire specification `row` at (x, y) on the open page. A new one
// starts from `templateRow` (above 0) or empty, with a new GUID, and takes row `wantedRow` while
// it is free (undo gives a specification back its row); an existing one keeps its wire type,
// length, comments and size. An undo id of 0 draws the next one from row 0.
void store_pageWireSpec(qint32& row, qint32 templateRow, qint32 x, qint32 y, qint32 typ, qint32 variant,
    qint32 symbol_bibID, qint32 undoID, qint32 wantedRow = 0);
