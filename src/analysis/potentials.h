// Potentials and wire-name propagation: the walks that carry a wire name or a wire
// specification from the wire it lies on over the connection logic (through connection
// graphics and lines, across cross references to other pages, and for a potential through the
// branches of junctions and optionally through terminals), writing it into every logic row
// reached, and the probes that look for the first name or specification on the way.
#pragma once

#include <QtGlobal>

// Removes the open page's old links of wire names (`names`) and specifications (`specs`).
void clear_logic_wire_links(bool names, bool specs);

// Follows one wire from logic row `start`: ref > 0 spreads wire name ref, ref < 0 wire
// specification -ref; ref 0 probes and gives the first wire name (`probeNames`) or wire
// specification met, else 0. The spreading modes give 0.
qint32 spread_wireRef_on_potential(qint32 start, qint32 ref, bool probeNames);

// Follows the whole potential from logic row `start` and spreads wire name `wireName` over it;
// a wire name below 1 probes and gives the first wire name met (0 none).
qint32 trace_wirePot(qint32 start, qint32 wireName);

// The rows of a three-way junction of `kind` entered at `row` looking in `direction`
// (120-123): where the walk goes on and the junction's other row; both 0 when the kind has no
// end in that direction.
struct ThreeWayEnds {
    qint32 next = 0;
    qint32 other = 0;
};
ThreeWayEnds get_threeWay_ends(int kind, int direction, qint32 row);

// For the lists: entering connection `kind` at `row` looking in `direction`, `first` is the
// row where the wire goes on, `second` the branch row when the wire enters at a junction's feed
// end (else 0) and `through` tells that it entered at an end of the through pair; `third` is
// always 0. All are 0 when the kind has no end in that direction.
void get_connKind_branches(
    int kind, int direction, qint32 row, qint32& first, qint32& second, qint32& third, bool& through);
