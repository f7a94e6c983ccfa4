// The connection list (list type 10) and the terminal list (16): the walk along the page logic
// from a symbol connection to the symbol connections at the other end of its wires, the walk
// to the first end that the cable lists and the bills use, and the texts of their cells.
#pragma once

#include "lists/lista_records.h"

#include <QString>
#include <QtGlobal>

// The end of a connection walk (follow_logic_to_endpoint). The fran_ fields describe the
// starting end: the walk sets fran_anslutning, fran_anslutTyp and fran_logic_filID, callers
// fill the others they use. The till_ fields describe the end found.
struct help1000 {
    bool faulted = false; // the end's connection graphic is inactive
    bool hittat = false; // an end was found
    qint32 wireNamn_FilID = 0; // pageWire row of the first wire name met
    qint32 wireSpec_FilID = 0; // largest pageWireSpec row met on the straight path
    qint32 fran_filID_EDS = 0;
    QString fran_symbolID, fran_anslutning, fran_referens, fran_installation, fran_location;
    qint32 fran_anslutTyp = 0, fran_pageRef = 0, fran_x = 0, fran_y = 0, fran_anslutIndex = 0;
    qint32 fran_symbol_bibID = 0, fran_symbol_bibID_ID = 0, fran_symbolTyp = 0;
    QString fran_plintNummer;
    qint32 fran_logic_filID = 0;
    qint32 till_filID_EDS = 0;
    QString till_symbolID, till_anslutning, till_referens;
    qint32 till_installation = 0, till_location = 0;
    qint32 till_anslutTyp = 0, till_pageRef = 0, till_x = 0, till_y = 0, till_anslutIndex = 0;
    qint32 till_symbol_bibID = 0, till_symbol_bibID_ID = 0, till_symbolTyp = 0;
    QString till_plintNummer;
    qint32 till_logic_filID = 0;
};

// Walks from logic row `start` (a connection) along its wire to the first symbol or black-box
// connection. With `markEnds` the end row's analys flag is set, and a start row whose flag is
// set already is not walked. A line type above 0 is written into the rows of the straight path
// and leaves the end's cross reference and connection offset out. A row met twice ends the walk
// with check-log code 1102 (`logLoops`) or error 212 at the connection graphic last read.
void follow_logic_to_endpoint(
    qint32 start, bool markEnds, bool logLoops, qint32 listPageRow, qint32 lineType, help1000& out);

// Adds to (x, y) the position of the n-th connection point (graphic elements 120 to 123) of
// variant `variant` of library symbol `bibID`; nothing when it has no such point.
void connection_point_offset(qint32& x, qint32& y, qint32 n, qint32 bibID, qint32 variant);
// The position of a connection graphic; false when it is not active (or no row).
bool get_connection_graphic_position(qint32 row, qint32& x, qint32& y);

// Whether a connection row should show its to end first: a from end pointing up or left before
// a to end pointing right or down, or, between like directions, the later end first.
bool lista_ends_should_swap(
    qint32 dir1, qint32 page1, qint32 x1, qint32 y1, qint32 dir2, qint32 page2, qint32 x2, qint32 y2);
bool lista10_should_swap(const type1000& row);
void lista10_swap_ends(type1000& row);
// The wire specification's wire type data into t1031 to t1050 (nothing when its type or row
// cannot be read).
void lista10_fill_wireSpec(qint32 wireSpec, type1000& row);

// A number of tenths (or hundredths with `divisor` 100) in the shortest decimal form with the
// user's decimal separator: 1234 / 10 gives "123.4", 1230 / 10 gives "123".
QString lista_decimal_text(qint64 value, int divisor);

// The text with each "¤" (a line break in a connection text) turned into a blank.
QString lista_spaced_text(QString text);
// The text of the project's translation slot in use, without fallback.
QString lista_slot_in_use(const translationArray15& texts);
// A designation from the project's signs: installation and location when not empty, then the
// symbol ID and, when given, the connection, each `always` or only when not empty.
QString lista_designation_text(
    const QString& inst, const QString& loc, const QString& id, bool always, const QString* connection);

// The texts that field code `code` of a connection or terminal list template shows for `row`;
// empty for a code the list does not have.
QString lista10_cellText(qint32 code, const type1000& row);
QString lista16_cellText(qint32 code, const type1000& row);

// The fillers of a connection and a terminal list sheet (0-based).
bool fill_lista10_page(qint32 sheetIndex);
bool fill_lista16_page(qint32 sheetIndex);
