// Grabbing a placed object with the select tool: at its anchor point (the selection moves), by
// a connection line's end, a layout symbol's outline corner or text, a rail's or duct's end, or
// the upper or lower edge of a kind-248 entry (each starts its stretch tool).
#pragma once

// Tries the selected active entries (every active entry when fromKeyboard) against the click at
// device pixel (px, py), in page order. The index grabbed (an e_gfx index, or the e_txt index
// of a layout symbol's text), or -1.
int grab_object_at_click(int px, int py, bool fromKeyboard);
