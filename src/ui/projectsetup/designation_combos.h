// The designation combo boxes of the dialogs that let the user type or pick an installation,
// location or function: each dialog registers its boxes once, and fill_instLocFunc_combos
// refills them from the project just before a dialog is shown.
#pragma once

#include "model/designation_merge.h"

class QComboBox;
class QHBoxLayout;
class QLabel;
class QWidget;

// `clearText` also empties the box's text at every refill (boxes that must not keep a
// designation typed for an earlier showing). A box leaves the list when it is destroyed.
void register_instLocFunc_combo(DesignationKind kind, QComboBox* combo, bool clearText = false);
// Refills every registered box with the names of the active designations of its kind, in row
// order; the text shown stays unless the box was registered with `clearText`.
void fill_instLocFunc_combos();
// An editable box of designation names named `name`, registered for the refills.
QComboBox* new_designation_combo(QWidget* parent, const char* name, DesignationKind kind);
// A row of a right-aligned label named `name`, made in `sign`, in front of `field`: the label
// shows the project's sign of the field's designation (show_designation_sign).
QHBoxLayout* designation_sign_row(QWidget* parent, QLabel*& sign, const char* name, QWidget* field);
// The project's signs of an installation, location and function designation and of an object's
// ID, as the labels in front of their fields show them.
enum class DesignationSign { Installation, Location, Function, ObjectID };
void show_designation_sign(QLabel* sign, DesignationSign kind);
// The rows of the designations that three boxes name exactly (blanks at both ends ignored);
// 0 for an empty or unknown name.
void designation_combo_refs(const QComboBox* inst, const QComboBox* loc, const QComboBox* func, int& instRef,
    int& locRef, int& funcRef);
