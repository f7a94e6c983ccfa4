// The small circle beside a field, or over a grid column, whose text is kept per translation
// language: it shows while the document the text belongs to (the open project, or the library
// whose object a dialog edits) has translation languages, so the user knows the text typed there
// belongs to the language in use.
#pragma once

class QHBoxLayout;
class QLabel;
class QTableView;
class QWidget;

// The document whose translation languages a text is kept in.
enum class TranslatedIn {
    Project, // the open project: page objects, project settings
    Library, // the library in slot 1, whose objects the library dialogs edit
};

// A mark named `name`, hidden until show_translation_mark shows it.
QLabel* new_translation_mark(QWidget* parent, const char* name);
// `field` with `mark` at its right, as one row of a form.
QHBoxLayout* translation_marked_row(QWidget* field, QLabel* mark);
// A page holding `grid`, whose texts are kept per translation language, with `mark` at the top of
// a narrow panel at its right; `grid` and `mark` become the page's.
QWidget* translation_marked_grid(QWidget* parent, QWidget* grid, QLabel* mark);
// Gives the mark its hint in the interface language of the moment.
void set_translation_mark_hint(QLabel* mark);
// Shows the mark, with its hint in the interface language, when the document `owner` names has
// at least one translation language; hides it otherwise. The dialogs call it each time they show.
void show_translation_mark(QLabel* mark, TranslatedIn owner);
// Keeps `mark`, placed in a strip of its own above `grid`, over column `column` of the grid:
// 10 pixels right of the column's left edge as the user sees it, as columns are resized, the
// grid scrolls or changes its size.
void keep_translation_mark_over_column(QLabel* mark, QTableView* grid, int column);
