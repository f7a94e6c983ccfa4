// The create-macro command: the checks of the selection, the save and description dialogs and
// the header, after which the copy commands append the selected objects.
#include "ui/shell/macro_file_command.h"

#include "editor/selection_copy.h"
#include "editor/selection_library.h"
#include "formats/copy_record_files.h"
#include "formats/settings_file.h"
#include "model/e_global.h"
#include "model/error_service.h"
#include "model/file_helpers.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "render/status_panels.h"
#include "ui/dialogs/makro_besk_form.h"
#include "ui/form_base.h"
#include "ui/main_window_widget.h"
#include "ui/shell/menu_commands.h"
#include "ui/shell/project_commands.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

namespace
{

constexpr int kNothingSelected = 230;
constexpr int kMoreThanOneLibrary = 313;
constexpr int kFileNotWritten = 57;
constexpr int kSaveDialogTitle = 41;
constexpr int kMacroFilter = 14;
constexpr int kDescriptionHelp = 561;
// "The macro ##1 was written."
constexpr int kMacroWritten = 13306;

} // namespace

void mnu_skapaMakro()
{
    qint32 originX = 0;
    qint32 originY = 0;
    get_selection_origin(originX, originY, false, 0, 0);
    if (originX == kNoSelectionOrigin) {
        errorMsg().visa(kNothingSelected);
        return;
    }
    const qint32 slot = selection_library_index();
    if (slot == -1) {
        errorMsg().visa(kMoreThanOneLibrary);
        return;
    }

    QFileDialog dialog(mainWindowWidget(), lang_get_text(kSaveDialogTitle, programSettings().languageIndex));
    dialog.setNameFilter(file_dialog_filter(kMacroFilter, macroExtension));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile); // the folder must exist; the file may
    dialog.setOption(QFileDialog::DontConfirmOverwrite); // a macro of that name is replaced
    if (const QString start = macro_folder(); !start.isEmpty())
        dialog.setDirectory(start);
    const QString path = macro_file_name(run_file_dialog(dialog));
    if (path.isEmpty())
        return;

    TmakroBesk& form = makroBesk();
    form.applyTexts();
    form.helpContext = kDescriptionHelp;
    // An existing file offers its description; otherwise the text of the last use stays.
    if (QFileInfo::exists(path)) {
        QString description;
        read_makro_description(path, description);
        form.makroBeskrivning->setText(description);
    }
    if (show_dialog_centred(form) != 1)
        return;

    macroFileHeader header;
    header.description = form.makroBeskrivning->text();
    const auto& libraryIds = doc().projectSetting.symbolDatabas_ID1;
    header.libraryId = slot > 0 && size_t(slot) < libraryIds.size() ? libraryIds[size_t(slot)] : 0;
    header.pageType = doc().pageSetting.nuSidaTyp;
    header.initials = programSettings().computerSetting.anvandare_initialer;
    header.fullName = programSettings().computerSetting.anvandare_fullname;
    header.created = QDateTime::currentDateTime();
    int error = 0;
    if (!create_macro_file(path, header, &error)) {
        // Nothing is appended to a file that does not hold the header.
        errorMsg().text1 = path;
        errorMsg().text2 = file_failure_reason(error);
        errorMsg().visa(kFileNotWritten);
        return;
    }
    if (!copy_selection(true, true, CopyDestination::File, path)) {
        // The file keeps its header alone: say so rather than leave an empty macro unnoticed.
        errorMsg().text1 = path;
        errorMsg().text2 = write_failure_reason(path);
        errorMsg().visa(kFileNotWritten);
        return;
    }
    // The insert-macro dialog opens where the macros are written.
    settingsFileState.windowLayout.macroFolder = QFileInfo(path).absolutePath();
    statusPanels().setText(kStatusNotePanel,
        lang_get_text_params(kMacroWritten, programSettings().languageIndex, QDir::toNativeSeparators(path)));
}

QString macro_folder()
{
    const QString& folder = settingsFileState.windowLayout.macroFolder;
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    // Without a macro folder yet, the folder that holds the user's projects.
    return last_dialog_folder(DialogFolder::Open);
}
