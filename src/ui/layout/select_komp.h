// The component picker of layout symbols, as the shell reaches it.
// Entry point that the layout-object subsystem fills in; until then it does nothing.
#pragma once

// Invalidates the cached component lists of all 10 library slots.
void reset_symbib_all();
