// Select all: every selectable object of the open page's own entries, the command of the
// "select all" button.
#pragma once

// Sets `selekt` on the active entries from the start counters on: graphic entries by kind
// (free shapes only when not locked, placed objects by their anchor, a dimension by its first
// entry, connection points with their name text), texts of kinds 1 and 5 and pictures of kinds
// 11 and 12 that are not locked. Does not redraw.
void select_all_objects();
