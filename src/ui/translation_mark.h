// The small circle beside a field, or over a grid column, whose text is kept per translation
// language: it shows while the open project has translation languages, so the user knows the
// text typed there belongs to the language in use.
#pragma once

class QLabel;
class QTableView;
class QWidget;

// A mark named `name`, hidden until show_translation_mark shows it.
QLabel* new_translation_mark(QWidget* parent, const char* name);
// Shows the mark, with its hint in the interface language, when the open project has at least
// one translation language; hides it otherwise. The dialogs call it each time they show.
void show_translation_mark(QLabel* mark);
// Keeps `mark`, placed in a strip of its own above `grid`, over column `column` of the grid:
// 10 pixels right of the column's left edge as the user sees it, as columns are resized, the
// grid scrolls or changes its size.
void keep_translation_mark_over_column(QLabel* mark, QTableView* grid, int column);
