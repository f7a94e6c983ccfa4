// Creating a new project and checking a template project's version.
#include "session/new_project.h"

#include "formats/project_file_reader.h"
#include "formats/project_settings_block.h"
#include "model/column_store.h"
#include "model/contact_mirror_option.h"
#include "model/e_global.h"
#include "model/error_service.h"
#include "model/file_helpers.h"
#include "model/language_texts.h"
#include "model/number_helpers.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/time_stamps.h"
#include "platform/byte_stream.h"

#include <QDir>
#include <QFileInfo>

namespace
{

// "the template project ##1 could not be read"
constexpr int kTemplateNotReadText = 12018;
// "type a name for the project"
constexpr int kProjectNameMissingText = 15030;

bool versionAccepted(qint32 major, qint32 minor, qint32 patch, bool& notice)
{
    notice = false;
    if (major == 1 && minor == 2 && patch >= 0 && patch <= 10) {
        notice = true;
        return true;
    }
    if (major == 2 && minor == 0)
        return patch >= 0 && patch <= 6;
    return major == 2 && minor >= 1 && minor <= 3;
}

// Takes back the folders a failed creation made, so that the user can try again under the
// same name; a folder that holds anything stays.
void removeEmptyProjectFolders(const QString& folder)
{
    QDir dir(folder);
    for (const QString& sub : projectSubFolders)
        dir.rmdir(sub);
    QDir().rmdir(folder);
}

} // namespace

void read_project_version_triple(const QString& path, qint32& major, qint32& minor, qint32& patch)
{
    major = minor = patch = 0;
    std::optional<ByteReader> file = ByteReader::fromFile(path);
    if (!file)
        return;
    qint32 a = 0, b = 0, c = 0;
    // Each value is taken only while the file still holds four bytes for it.
    if (file->readI32(a))
        major = a;
    if (file->readI32(b))
        minor = b;
    if (file->readI32(c))
        patch = c;
}

bool check_copy_source(const QString& path)
{
    qint32 major = 0, minor = 0, patch = 0;
    read_project_version_triple(path, major, minor, patch);
    TerrorMsg& error = errorMsg();
    error.text1 = version_text(major, minor, patch);
    error.text2 = QStringLiteral("2.3.2");
    if (major == 0) {
        error.text1 = path;
        error.visa(kTemplateUnreadableError);
        return false;
    }
    if (major == 1 && minor < 2 && minor >= 0) {
        error.visa(kTemplateTooOldError);
        return false;
    }
    bool notice = false;
    if (!versionAccepted(major, minor, patch, notice)) {
        error.visa(kTemplateTooNewError);
        return false;
    }
    if (notice)
        error.visa(kTemplateUpgradedNotice);
    return true;
}

bool is_valid_project_name(const QString& name)
{
    // "." is the parent folder itself, not a new folder in it.
    if (name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')
            || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString new_project_folder(const QString& typedParent, const QString& name)
{
    // A typed "~" is the home folder, as in the shell; blanks around the path are no part of it.
    QString parent = typedParent.trimmed();
    if (parent == QStringLiteral("~") || parent.startsWith(QStringLiteral("~/")))
        parent.replace(0, 1, QDir::homePath());
    // A folder typed without its leading "/" lies in the home folder, as a file dialog starts
    // there: the program's working folder is no folder the user chose or can see.
    else if (!parent.startsWith(QLatin1Char('/')))
        parent = parent.isEmpty() ? QDir::homePath() : QDir::homePath() + QLatin1Char('/') + parent;
    if (parent.endsWith(QLatin1Char('/')))
        return parent + name;
    return parent + QLatin1Char('/') + name;
}

NewProjectResult create_new_project(
    const QString& parentFolder, const QString& typedName, const QString& templatePath)
{
    if (!templatePath.isEmpty() && !check_copy_source(templatePath))
        return NewProjectResult::Refused;
    // Blanks around the typed name would end up, hard to see, in the folder and file names.
    const QString name = typedName.trimmed();
    TerrorMsg& error = errorMsg();
    // Create without a name says why nothing happened.
    if (name.isEmpty()) {
        error.text1 = new_project_folder(parentFolder, name);
        error.text2 = lang_get_text(kProjectNameMissingText, programSettings().languageIndex);
        error.visa(kNewProjectFailedError);
        return NewProjectResult::Refused;
    }
    if (!is_valid_project_name(name)) {
        error.text1 = name;
        error.visa(kProjectNameInvalidError);
        return NewProjectResult::Refused;
    }
    const QString folder = new_project_folder(parentFolder, name);
    if (QFileInfo::exists(folder)) {
        error.text1 = folder;
        error.visa(kProjectFolderExistsError);
        return NewProjectResult::Refused;
    }

    // A folder that cannot be made has said why in its own message: one message for one failure.
    if (!create_project_folders(folder)) {
        removeEmptyProjectFolders(folder);
        return NewProjectResult::Refused;
    }
    bool ok = true;
    QString reason;
    if (!templatePath.isEmpty()) {
        qint32 major = 0, minor = 0, build = 0;
        // A file without the project file marker reads as version 0 and gives no settings.
        ok = read_project_file(templatePath, QString(), true, major, minor, build) == 0 && major > 0;
        if (!ok)
            reason
                = lang_get_text_params(kTemplateNotReadText, programSettings().languageIndex, templatePath);
    } else {
        // A new project starts from clean settings: nothing of the project open before (its
        // revision number, drawing headers 21-79, last page) carries over.
        doc().projectSetting = new_projectSetting(projectDefaultTexts, programSettings().computerSetting);
        // Designers expect a coil to show its contacts; projects from before the option keep
        // their pages as they were.
        set_contact_mirrors_shown(doc().projectSetting, true);
    }
    if (!ok) {
        removeEmptyProjectFolders(folder);
        error.text1 = folder;
        error.text2 = reason;
        error.visa(kNewProjectFailedError);
        return NewProjectResult::Refused;
    }

    doc().projectSetting.nuBibliotek = folder + QLatin1Char('/');
    doc().projectSetting.nuProjekt = name;
    doc().projectSetting.prg_verA = 2;
    doc().projectSetting.prg_verB = 3;
    doc().projectSetting.prg_verC = 0;
    doc().projectSetting.projID = time_stamp_int();
    doc().projectSetting.last_page_page_Ref = 0;
    doc().projectSetting.last_page_list = 0;
    doc().projectSetting.last_page_listID = 0;
    doc().projectSetting.backup_counter = 0;
    // The header rows go into an empty store; reading a template leaves it empty as well.
    clear_project_lists();
    add_project_header_rows(doc().projectSetting.projID);
    return NewProjectResult::Created;
}
