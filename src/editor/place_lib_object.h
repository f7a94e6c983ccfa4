// Placing the library object armed with tool mode 20 at the click point.
#pragma once

// Places the armed library object at the cursor point by its kind.
void place_libObject_at_click();
