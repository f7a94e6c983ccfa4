// Placing the armed library object at the click point.
#include "editor/place_lib_object.h"

void place_libObject_at_click()
{
    // Not built yet: the placement of a library object by its kind (symbol dialog, undo step
    // and reopen); nothing is placed.
}
