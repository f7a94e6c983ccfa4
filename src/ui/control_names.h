// The object names of a form's controls: the names the form's code, its tests and its help know
// each control by, given where the control is made by shared code that cannot know them.
#pragma once

#include <initializer_list>
#include <utility>

class QLabel;
class QString;
class QWidget;

// The label of the form-layout row that holds `field` (directly, or inside a row layout beside a
// unit or a button); null when it stands in no such row.
QLabel* row_label(const QWidget* field);

// Names `field` and, when `labelName` is not empty, the label of its row.
void name_row(QWidget* field, const QString& name, const QString& labelName);

// Names each control of a form that its code holds by a member of that name.
void name_controls(std::initializer_list<std::pair<QWidget*, const char*>> controls);
