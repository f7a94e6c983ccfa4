// The file dialogs' date column in the program's own form of dates: Qt writes the dates of its
// file dialog in the desktop's format, whatever the interface language.
#pragma once

class QFileDialog;

// Makes `dialog` (one that does not use the desktop's native dialog) show each file's
// modification date and time as the program writes every date, in the interface language's
// pattern. The name, size and type columns stay as Qt shows them.
void show_interface_dates(QFileDialog& dialog);
