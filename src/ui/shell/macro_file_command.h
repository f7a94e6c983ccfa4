// The create-macro command: saves the selection of the open page as a macro file.
#pragma once

#include <QString>

// Asks for the file and a description, writes the macro header and has the selection copied
// after it (command 2003).
void mnu_skapaMakro();

// The folder the macro dialogs open at: the one macros were last written to or picked from, else
// the folder of the user's projects; empty when there is neither.
QString macro_folder();
