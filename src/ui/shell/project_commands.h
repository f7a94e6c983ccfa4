// Project-file commands of the main window: the open dialog and Save As.
#pragma once

#include <QString>
#include <QtGlobal>

class QFileDialog;

// The language text of the library file filter, "name (*ext)|*ext" with ##1 the extension.
inline constexpr int kLibraryFileFilter = 12;
// A filter text "name (*ext)|*ext" of the language files as the file dialog takes it: the part
// before "|", with the extension filled in.
QString file_dialog_filter(int text, const QString& extension);
// Runs a file dialog through the modal runner; the chosen path, empty when cancelled.
QString run_file_dialog(QFileDialog& dialog);

// Shows the open dialog for a project or a library and opens the chosen file after the save
// questions.
void projekt_formOpen();
// Shows the save dialog and saves a copy of the open project under the chosen name, which
// then becomes the open project.
void save_projekt_as();
// The chosen save-as name with the project extension: appended unless the name already ends
// with it (in any case). Empty for a name of 3 characters or fewer.
QString save_as_file_name(const QString& chosen);

// The folders the open and new-project dialogs start in: the one last used in that dialog
// during this run, else the folder that holds the open project's folder, else the user's home.
enum class DialogFolder { Open, NewProject };
QString last_dialog_folder(DialogFolder which);
// An empty folder forgets the one remembered.
void remember_dialog_folder(DialogFolder which, const QString& folder);
