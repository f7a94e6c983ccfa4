// Wire names and wire specifications of the open circuit page attached to the wire under each
// of them and spread over its wire or potential, offline names brought back onto a named
// potential, and the moved marks cleared once the page has been analysed.
#pragma once

#include "model/circuit_analysis_service.h"

// The wire of the open page through (x, y) and the logic rows of its two facing ends.
CircuitAnalysis::WireThrough wire_through_point(int x, int y);

// Attach every active, online wire name (every active wire specification) of the open page to
// the wire at its point and spread it; with `log`, one that lies on no wire is logged.
void link_wireNames(bool log);
void link_wireSpecs(bool log);

// Puts every offline wire name of the open page that lies on a wire whose potential carries a
// wire name back online with a temporary number; true when it did so for one.
bool reconnect_offline_wireNames();

// Clears the moved mark of every wire name and specification of the open page.
void clear_wire_moved_flags();

// The first wire name on the potential of the wire between logic rows `back` and `forw`; 0
// when it carries none.
int find_wireName_on_potential(int back, int forw);
// The wire specification that the wire between logic rows `back` and `forw` carries: the one
// the last analysis spread over it (the leading specification of its potential), searched from
// `back` and then from `forw`; 0 when it carries none.
int find_wireSpec_on_potential(int back, int forw);
