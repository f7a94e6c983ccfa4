// The create-macro command: saves the selection of the open page as a macro file.
#pragma once

// Asks for the file and a description, writes the macro header and has the selection copied
// after it (command 2003).
void mnu_skapaMakro();
