// What the symbol editor draws of a library object beyond its own graphics: for a drawing
// header its border zones, the repeated rows of a list template and the label cells of the
// engraving list and the table of pages; for a component symbol its repeated test rows. Every
// loop is bounded, so a damaged header or object cannot stall the redraw.
#pragma once

#include <QtGlobal>

class DeviceOutput;

// At most this many repeated rows, cells or test rows are drawn.
inline constexpr int kPreviewRowLimit = 1000;
inline constexpr int kPreviewCellLimit = 10000;
// A component symbol's test rows as its dialog allows them.
inline constexpr int kTestRowLimit = 99;

// The previews of the library object open in the symbol editor (a drawing header or a
// component symbol), on the current output with its pen set.
void draw_library_object_previews(DeviceOutput& out);

// The rows 2 to `listRaderMax` of a list template (pageSetting's list fields): its list field
// texts again below the first row, row by row and group by group.
void draw_ritHuvud_listRows(DeviceOutput& out);
// The label cells of the table of pages (list type 73): the area, the cells in rows and
// columns, and the cell texts again in every cell but the first.
void draw_ritHuvud_cellGrid(DeviceOutput& out);
// The label cells of the engraving list (list type 15): cells column by column while they fit
// the area, with guide lines between rows and columns.
void draw_ritHuvud_cellFlow(DeviceOutput& out);
// The texts of the first cell again at the cell whose corner is (x, y).
void draw_ritHuvud_cellTexts(DeviceOutput& out, qint32 x, qint32 y);
// Rows 2 to n of component-symbol object i (kind 128): its row graphics and field texts again,
// each row one spacing further in its direction.
void draw_kompSymbol_testRows(DeviceOutput& out, int i);
