// Layout shared by the question and error windows: the text box sized to its lines, and the
// placement centred on the main window.
#pragma once

class QTextEdit;
class QWidget;

// Sets the text box's height for the lines it now holds (wrapped at its width):
// round(dpi / 96 × lines × (|font size in points| + 6)) + 20, halves to even. Returns it.
int fitMessageTextHeight(QTextEdit& box);

// Moves the window to the centre of the main window (of its screen when there is none),
// letting pending events run before and after.
void centreOnMainWindow(QWidget& window);

// A read-only, borderless text box in the button-face colour that never takes the focus.
void makeMessageTextBox(QTextEdit& box);
