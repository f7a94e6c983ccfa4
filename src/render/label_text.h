// The labels of composed drawings (duct sizes, dimension values, border-zone labels): their
// measured width and their drawing, in one place for all of them.
#pragma once

#include <QString>

class DeviceOutput;

// A world length in millimetres, in the shortest decimal form with the desktop's decimal
// separator, as every number the program shows ("60", "1.2345" or "1,2345").
QString millimetre_text(long double worldLength);
// The width in world units of `text` at text height `textHeight` (world units), as the current
// output draws it.
long double label_text_width(const QString& text, int textHeight);
// Writes `text` at world point (x, y) with text height, rotation (degrees) and justification
// (1..9) on `out`, the current output's writer: the PDF's and the DXF's texts on those outputs.
void draw_label_text(
    DeviceOutput& out, const QString& text, int x, int y, int textHeight, int rotation, int just);
