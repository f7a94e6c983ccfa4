// The font dialog of the library and project settings: only a font family is chosen there, so
// the dialog's style, size and writing-system choices are hidden.
#pragma once

class QFontDialog;

// Hides the style and size columns and the writing-system choice of a font dialog that does not
// use the desktop's own dialog (its controls carry no names: they are found by their places in
// the dialog's grid and by their kind).
void hide_font_dialog_non_family_choices(QFontDialog& dialog);
