// The small circle beside a field, or over a grid column, whose text is kept per translation
// language: it shows while the open project has translation languages, so the user knows the
// text typed there belongs to the language in use.
#pragma once

class QLabel;
class QWidget;

// A mark named `name`, hidden until show_translation_mark shows it.
QLabel* new_translation_mark(QWidget* parent, const char* name);
// Shows the mark, with its hint in the interface language, when the open project has at least
// one translation language; hides it otherwise. The dialogs call it each time they show.
void show_translation_mark(QLabel* mark);
