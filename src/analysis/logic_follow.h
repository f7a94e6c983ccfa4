// The walk along the page logic from a connection to the first symbol or black-box connection at
// the other end of its wire: the circuit analysis marks cable cores with it, the lists read the
// ends it finds. Also the small lookups every logic walk shares.
#pragma once

#include "analysis/logic_columns.h"

#include <QString>
#include <QtGlobal>
#include <unordered_set>
#include <vector>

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

// The rows one walk has read, with the lengths a branch stack goes back to.
class LogicVisitedRows
{
public:
    explicit LogicVisitedRows(qint32 start) { add(start); }
    // False when the row was visited already.
    bool add(qint32 row)
    {
        if (!m_set.insert(row).second)
            return false;
        m_order.push_back(row);
        return true;
    }
    bool contains(qint32 row) const { return m_set.count(row) != 0; }
    size_t size() const { return m_order.size(); }
    void truncate(size_t length)
    {
        while (m_order.size() > length) {
            m_set.erase(m_order.back());
            m_order.pop_back();
        }
    }

private:
    std::vector<qint32> m_order;
    std::unordered_set<qint32> m_set;
};

// Whether a logic group is a connection of a placed symbol (not a connection graphic, cross
// reference, black-box connection, wire name or specification).
bool logic_is_symbol_group(qint32 group);
// The wire name or wire specification linked to a logic row: its own link, else the one a
// neighbouring page wrote.
qint32 logic_wire_ref(const LogicColumns& logic, qint32 row);
qint32 logic_wireSpec_ref(const LogicColumns& logic, qint32 row);
// The connection graphic kind of a 99999 row; 0 when its graphic row does not exist.
qint32 logic_connection_kind(qint32 graphicRow);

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
