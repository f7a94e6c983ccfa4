// The designation combo boxes of the dialogs that let the user type or pick an installation,
// location or function: each dialog registers its boxes once, and fill_instLocFunc_combos
// refills them from the project just before a dialog is shown.
#pragma once

#include "model/designation_merge.h"

class QComboBox;

// `clearText` also empties the box's text at every refill (boxes that must not keep a
// designation typed for an earlier showing). A box leaves the list when it is destroyed.
void register_instLocFunc_combo(DesignationKind kind, QComboBox* combo, bool clearText = false);
// Refills every registered box with the names of the active designations of its kind, in row
// order; the text shown stays unless the box was registered with `clearText`.
void fill_instLocFunc_combos();
