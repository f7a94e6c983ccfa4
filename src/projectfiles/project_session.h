// The open project as the shell sees it: opening a file by name, the save question before
// closing, closing the open document, the modified stamp of a page, and whether another
// instance of the program runs.
#pragma once

#include <QString>

// A project save or restore is running.
extern bool saveInProgress;

// Opens a project (".qlp") or symbol library (".qld") by its full path.
void open_file_by_name(const QString& path);
// Opens the project `name` in `folder`; true on success.
bool open_projekt(const QString& folder, const QString& name, int flag);
// Asks to save a changed project; false when the user cancelled (or the save failed).
bool projekt_ask_save_changes(bool ask);
// Closes the open project or library and clears the modified state.
void close_document();
// Writes the modified stamp of page row `pageRow`.
void stamp_page_modified(int pageRow);
// True when another instance of the program is running.
bool second_instance_running();
