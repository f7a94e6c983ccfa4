// The keyboard move of the drawing area's cursor point: one grid step or a jump to the next grip
// coordinate in a direction, treated like a snapped mouse position, with the pointer put on it.
#pragma once

// Moves the cursor point: codes 0 up, 1 right, 2 down, 3 left one step (the grid step, 1 world
// unit with the grid off); 10 up, 11 right, 12 down, 13 left to the next grip coordinate. A
// coordinate that would leave the visible view keeps its value.
void tangentBord_Move(int direction);
