// Copy buffer A as one clipboard text, so that copied objects travel between two running
// programs: the header, the record count, each record's 18 fields and "END".
#pragma once

#include <QString>

// The text of copy buffer A; empty when the buffer is empty or one of its texts holds the text
// terminator (it could not be read back).
QString copyBufferA_clipboardText();
// Replaces copy buffer A by the records of `text`; true when the text was accepted. A text that
// does not start with the header, or holds nothing else, is refused and buffer A kept; any other
// refused text leaves buffer A empty. The current copy target becomes buffer A.
bool read_copyBufferA_clipboardText(const QString& text);

// Puts copy buffer A on the system clipboard; false, clipboard untouched, when there was nothing
// to put there.
bool write_copyBufferA_to_clipboard();
// Replaces copy buffer A by the clipboard's text, as read_copyBufferA_clipboardText.
bool read_clipboard_to_copyBufferA();
