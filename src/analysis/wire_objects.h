// The line types of the open circuit page's connections and the wire objects drawn between
// paired connection ends, with jump marks where a wire of one direction crosses one of the
// other.
#pragma once

// Resets the line type of every logic row of the open page's symbols, cross references and
// connections to an ordinary wire.
void clear_page_line_types();

// Marks with the cable line type the connection chains that leave their symbol's installation
// or location, or start in an external location, and copies the line types into the ends.
void set_connection_line_types(bool log);

// Appends a wire object (kind 31, kind 30 towards a connection line) for every pair of
// connection ends and, by the project's jump setting, jump marks (kind 18) where horizontal
// wires cross vertical ones (1) or vertical wires cross horizontal ones (2), leaving a gap in
// the jumping wire; 0 draws every wire without marks, any other setting draws none.
void add_jump_marks();
