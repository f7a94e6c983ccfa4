// Connection-end pairing of the open circuit page and the wire under a point. A wire runs
// between two ends on one horizontal or vertical line that look at each other with no end
// nearer in between; wires are not stored.
#pragma once

// Finds each end's partner (the nearest end in its direction, when that one faces it) and
// writes it into the end and into its pageLogic row's connectionRef. Ends sharing a line are
// found through a hash of their coordinates, not by comparing every pair.
bool pair_connection_ends();

// The wire through (x, y): 1 vertical, 2 horizontal, 0 none. `upper` and `lower` get the e_conn
// indexes of the end above or left of the point and the one below or right (both 0 for none).
int find_wire_at_point(int x, int y, int& upper, int& lower);
