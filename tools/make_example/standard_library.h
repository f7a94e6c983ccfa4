// The "Standard" symbol library the program ships beside the example's: the common devices of
// power and control circuits drawn to the international graphical symbols, their components, and
// the objects a new project takes from a library.
#pragma once

#include "make_example/library_drawing.h"

// The library's symbols, a few priced components drawn with them, and its terminal.
LibraryContent standardLibraryContent();
