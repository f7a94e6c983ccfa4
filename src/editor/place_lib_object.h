// The placing click of a library object (tool mode 20): creates the placed object by the kind
// of the armed template, through the symbol dialog for symbols, as one undo step each.
#pragma once

// Reads the template (the e_gfx entries from objektNasta), editorState().dragPoint (the click)
// and editorState().placingBibID (the library object), and places the object.
void place_libObject_at_click();
