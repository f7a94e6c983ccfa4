// Connection ends of the open circuit page: the ends of connection graphics, connection lines
// and black-box connections in e_conn, and the page logic build that appends them with the
// display objects of those connections.
#pragma once

#include "model/store_row_helpers.h"

#include <QtGlobal>

// What an object kind's connection ends are: the group code of their pageLogic rows (-1 none,
// 0 the blocker, whose ends have no rows), how far each end lies from the object's point in
// its direction, the length of the dot a drawn wire starts after, and whether the ends are
// those of a wire name or specification.
struct ConnKindGroup {
    qint32 group = -1;
    qint32 offset = 0;
    qint32 dotLength = 0;
    bool labelEnd = false;
};
ConnKindGroup group_of_connKind(int kind);

// Appends the ends of connection graphic or line `row` of `kind` at (x, y), whose pageLogic
// rows start at `first`; logs 3101 once when one of them had no partner at the last pairing.
void add_connectionGraphic_ends(int kind, int x, int y, int row, int first, bool log);

// The store row of the first black box of the open page whose rectangle holds the point
// (bounds included); 0 when none does.
qint32 find_blackBox_at_point(int x, int y);

// Appends the connection ends and display objects of every connection graphic, connection
// line and black-box connection of the open page, in row order.
void build_page_logic(bool log);
