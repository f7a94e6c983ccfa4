// Store-level operations on the placed objects of a circuit page, per kind: connection graphics
// and connection lines with their pageLogic rows, deleting them and a symbol's editable texts
// and engravings, and writing back the position of moved objects.
#pragma once

#include "model/record_access.h"

#include <QPoint>
#include <vector>

// The directions of a connection end (pageLogic.typ).
inline constexpr int kLogicEndUp = 120;
inline constexpr int kLogicEndRight = 121;
inline constexpr int kLogicEndDown = 122;
inline constexpr int kLogicEndLeft = 123;

// One end of a connection graphic or line: its direction (pageLogic.typ 120 up, 121 right, 122
// down, 123 left) and the end it is connected through to (-1: the branch of a junction).
struct ConnectionEnd {
    int typ;
    int partner;
};
// The ends that connection graphic or line `kind` gets, in the order of their logic rows; none
// for kind 52 and every other kind.
const std::vector<ConnectionEnd>& connection_ends(int kind);

// The first pageConnection row from 1 on that is not in use; 0 when there is none.
int first_free_pageConnection_row();
// The rows a connection had, which undo and redo give back to the one they create again while
// those rows are free; 0 for none.
struct ConnectionRowsHad {
    int row = 0;
    int logicStart = 0;
};
// Creates (row 0) or rewrites (row above 0) a connection line from p1 towards p2: kind 54 when
// it runs mostly vertically, else 53, made exactly horizontal or vertical through p1. An undo id
// of 0 draws a new one from row 0. The row written.
int create_connectionLine(int row, QPoint p1, QPoint p2, int undoID, ConnectionRowsHad had = {});
// Creates or rewrites a connection graphic of kind 32-52 at (x, y) with the logic rows of its
// ends. The row written, or 0 when the point lies outside the page.
int create_connectionGraphic(int row, int kind, int x, int undoID, int y, ConnectionRowsHad had = {});
// Creates (row 0) or updates black-box connection `row` of kind 80-83 at (x, y) with its library
// symbol and variant and its one logic row (the connection's name as text, the direction of the
// kind). The row written, or 0 for another kind or a point outside the page.
int store_connectionGraphic(int row, int kind, int x, qint32 variant, qint32 bibID, int undoID,
    const QString& text, int y, ConnectionRowsHad had = {});
// Removes connection graphic, line or black-box connection `row` and its logic rows; the ends
// that were connected through a removed end are left without a partner.
void delete_connectionGraphic(int row);
// Removes cross reference `row` and its logic rows, then pairs the cross references that remain
// with its designation; a row of 0 or less does nothing.
void delete_crossRef(int row);
// Removes placed symbol `row` with its editable texts, engravings and IO list rows; unless
// `keepLogic` (the symbol is re-created at once) also its logic rows, and the links of its
// designation are rebuilt. A row of 0 or less does nothing.
void delete_pageSymbol(int row, bool keepLogic);
// Removes cable part `row` with its texts (pageText kind 144); its cable stays, with its other
// parts. A row of 0 or less does nothing.
void delete_kabelPart(int row);
// Remove wire name or wire specification `row` and the links of the logic rows that pointed at
// it: the specification's record is emptied, the name's made inactive with its values (whether
// it was offline, which its undo entry does not carry). A row outside the table does nothing.
void delete_pageWire(int row);
void delete_pageWireSpec(int row);
// Removes every text (pageText kind 144) of cable part `row`.
void delete_kabelPart_texts(int row);
// Removes every editable text (pageText kinds 146 and 147) of placed symbol `row`.
void delete_pageSymbol_texts(int row);
// Removes every engraving row of placed symbol `row`.
void delete_pageSymbol_engravings(int row);
// Write the position of the moved object whose anchor is e_gfx entry i back into its row;
// false when the entry names no stored row of its kind.
bool store_moved_crossRef(int i);
bool store_moved_symbol(int i);
bool store_moved_kabelPart(int i);

// Writes a moved object's top left point into row `row` of its store family R (a record with
// x1 and y1); `more` may change further fields of the record before it is written. False,
// with nothing written, when `row` is no object row of the family (row 0 is the project's).
template <class R, class F = void (*)(R&)>
bool store_moved_position(
    int row, int x, int y, F more = [](R&) {})
{
    if (row <= 0 || row >= doc().store.table(R::family).rowCount())
        return false;
    R r = getRecord<R>(row);
    r.x1 = x;
    r.y1 = y;
    more(r);
    putRecord(row, r);
    return true;
}
