// Project-file commands of the main window: the open and save dialogs.
#include "ui/shell/project_commands.h"

#include "model/e_global.h"
#include "model/file_helpers.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "session/project_session.h"
#include "session/symbib_session.h"
#include "ui/file_dialog_dates.h"
#include "ui/library/library_commands.h"
#include "ui/main_window_widget.h"
#include "ui/modal_runner.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace
{

// Numbers of language texts, looked up in the current language at each use.
constexpr int kOpenDialogTitle = 42;
constexpr int kSaveAsDialogTitle = 45;
constexpr int kProjectFilter = 10;

// Kept in memory for the run only, one per dialog.
QString lastDialogFolders[2];

} // namespace

// A text such as "name (*ext)|*ext" gives "name (*ext)", since Qt reads the patterns from the
// parentheses; a text without a bar comes back whole.
QString file_dialog_filter(int text, const QString& extension)
{
    return lang_get_text_params(text, programSettings().languageIndex, extension)
        .section(QLatin1Char('|'), 0, 0);
}

QString run_file_dialog(QFileDialog& dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    show_interface_dates(dialog);
    // The result 1 is QDialog::Accepted. The test for an empty selection guards constFirst, which
    // must not be called on an empty list.
    if (ModalRunner::exec(dialog) != 1 || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString last_dialog_folder(DialogFolder which)
{
    // The enum value is the array index, Open 0 and NewProject 1, so another enumerator needs a
    // larger array.
    const QString& last = lastDialogFolders[static_cast<int>(which)];
    if (!last.isEmpty())
        return last;
    // Never the folder the program happened to be started from.
    if (doc().projectFolder.isEmpty() || doc().projectSetting.nuBibliotek.isEmpty())
        return QDir::homePath();
    // nuBibliotek is the project's own folder; its parent holds the user's projects.
    return QFileInfo(QDir::cleanPath(doc().projectSetting.nuBibliotek)).absolutePath();
}

void remember_dialog_folder(DialogFolder which, const QString& folder)
{
    // Cleaning gives one spelling of a folder: "C:/a/../b/" is kept as "C:/b".
    lastDialogFolders[static_cast<int>(which)] = folder.isEmpty() ? QString() : QDir::cleanPath(folder);
}

void projekt_formOpen()
{
    QFileDialog dialog(mainWindowWidget(), lang_get_text(kOpenDialogTitle, programSettings().languageIndex));
    dialog.setNameFilters({ file_dialog_filter(kProjectFilter, projectExtension),
        file_dialog_filter(kLibraryFileFilter, libraryExtension) });
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDirectory(last_dialog_folder(DialogFolder::Open));
    const QString path = run_file_dialog(dialog);
    if (path.isEmpty())
        return;
    // Remembered before the save questions, so the next dialog starts in this folder even if the
    // user stops at one of them.
    remember_dialog_folder(DialogFolder::Open, QFileInfo(path).absolutePath());
    // Both questions must be passed before anything is opened, whichever kind of file was chosen.
    // A refusal at the project question returns at once and the library question is not asked.
    if (!projekt_ask_save_changes(true) || !symbib_ask_save_changes(true))
        return;
    QString name, folder, extension;
    // The split fills name and folder as well as giving the kind, so the cases can use them; a
    // file of another kind opens nothing.
    switch (split_file_path(path, name, folder, extension)) {
    case fileKind_project:
        open_projekt(folder, name, false);
        break;
    case fileKind_library:
        symbib_open_library(folder, name);
        break;
    default:
        break;
    }
}

QString save_as_file_name(const QString& chosen)
{
    return chosen_path_with_extension(chosen, projectExtension, 4);
}

void save_projekt_as()
{
    QFileDialog dialog(
        mainWindowWidget(), lang_get_text(kSaveAsDialogTitle, programSettings().languageIndex));
    dialog.setNameFilter(file_dialog_filter(kProjectFilter, projectExtension));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A cancelled dialog gives an empty path, which stays empty through save_as_file_name, so the
    // one test below covers both cancelling and a name that is too short.
    const QString path = save_as_file_name(run_file_dialog(dialog));
    if (path.isEmpty())
        return;
    QString name, folder, extension;
    if (split_file_path(path, name, folder, extension) == fileKind_project)
        copy_project_to(folder, name);
}
