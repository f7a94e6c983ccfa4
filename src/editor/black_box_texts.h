// The designation texts of a black box that the user drags to a place of their own: their
// offsets from the box are kept in the box's symbol row.
#pragma once

// Stores where text `which` (1 installation, 2 location, 3 designation, 4 reference) of the black
// box whose rectangle is e_gfx entry `box` now lies, and turns the box's texts to manual
// placement; the later lines of a reference text follow its first line, one line step apart.
// False (nothing stored) when the entry names no active black box.
bool store_blackBox_textPosition(int box, int which);
