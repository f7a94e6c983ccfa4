// Showing and hiding the pages of a tab widget on forms that are reused while hidden.
#pragma once

class QTabWidget;

// Shows or hides page `index` of `tabs`. Only a real change reaches the tab bar: on a hidden
// form the bar lays its tabs out again at the next show, and a call that changes nothing would
// cancel that pending layout, leaving the tabs where the previous use of the form put them
// (a page shown now without a tab, captions cut to the widths of earlier ones).
void set_tab_visible(QTabWidget& tabs, int index, bool visible);
