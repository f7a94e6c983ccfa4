// Projects of versions 1.x count lengths and coordinates in a unit 1000 times coarser than the
// store does; these helpers bring rows read from such files to the store's unit.
#pragma once

#include <QtGlobal>

// Multiplies by 1000 every stored length and coordinate of rows 1 and later of every family
// (row 0 is the header row, which holds no object): positions, sizes, text heights, the
// arrows of dimensions, the second end point of connection lines (kinds 53 and 54), the
// sizes held in the black-box symbols' (`typ` 10) group counts, and the angle of picture
// objects (`typ` 11). The angles of other texts are snapped to a quarter turn.
void scale_old_lengths_in_store();

// One old length in the store's unit; a value too large for the store (only a damaged file
// holds one) is held at the largest length of its sign.
qint32 old_length_to_store(qint32 length);

// The quarter turn nearest to an old text angle in degrees: 0, 90, 180 or 270; 0 for an
// angle outside -315 to 315.
int snap_old_text_angle(int degrees);
