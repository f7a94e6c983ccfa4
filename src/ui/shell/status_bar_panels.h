// The main window's status bar: six panels that show what the page view writes into them, and
// the double click that switches the grid, opens the grid dialog or switches the translation
// language shown.
#pragma once

class QStatusBar;
class TMain_form;

// Puts the six panels on `bar` and lets the page view's panel texts reach them.
void build_status_panels(TMain_form& form, QStatusBar& bar);
// A double click on panel `panel` (0 to 5) of the status bar of `form`.
void StatusBar1DblClick(TMain_form& form, int panel);
