// The test rows of a component symbol in the symbol editor: the elements of its first row drawn
// again for each further row its component-symbol area (kind 128) asks for, so that the symbol
// shows how its rows will stack.
#pragma once

class DeviceOutput;

// Draws rows 2 to n of component-symbol area `i` of the open page: the active elements that
// belong to the first row (kinds 1-5, 7-9 and 18 with owner 1, and the texts of field codes
// 401 to 449), each row moved by the area's spacing in its direction.
void draw_kompSymbol_testRows(DeviceOutput& out, int i);
// The rows of the symbol open in the symbol editor (page type 64), from its first active area.
void draw_open_kompSymbol_testRows(DeviceOutput& out);
