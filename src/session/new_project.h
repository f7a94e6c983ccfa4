// Creating a new project: the project folder with its sub-folders, the settings (the
// defaults of a new project or those of a template project) and the header row of every
// table. The dialog that asks for name, parent folder and template is new_project_form.h.
#pragma once

#include <QString>
#include <QtGlobal>

// Messages of the new-project dialog.
inline constexpr int kTemplateUnreadableError = 34;
inline constexpr int kTemplateTooNewError = 100;
inline constexpr int kTemplateTooOldError = 116;
inline constexpr int kTemplateUpgradedNotice = 117;
inline constexpr int kNewProjectFailedError = 283;
inline constexpr int kProjectNameInvalidError = 960;
inline constexpr int kProjectFolderExistsError = 961;

// The first three 32-bit values of the file; all 0 when it cannot be read that far.
void read_project_version_triple(const QString& path, qint32& major, qint32& minor, qint32& patch);

// Whether a project file may serve as template: versions 1.2.0-1.2.10 (after notice 117),
// 2.0.0-2.0.6 and 2.1.x-2.3.x. Shows error 34 (unreadable), 116 (too old) or 100 (any other
// version) and gives false otherwise.
bool check_copy_source(const QString& path);

// True for a name that can be a folder name of its own: not empty, not ".", no "/", "\", ":",
// "..", and no control characters.
bool is_valid_project_name(const QString& name);

// The folder of the new project: `parent` followed by `name`, with exactly one "/" between; a
// parent typed as "~" or "~/...", or without a leading "/" (empty too), lies in the home folder,
// and blanks around it are left out.
QString new_project_folder(const QString& parent, const QString& name);

enum class NewProjectResult {
    Created, // the folders exist; projectSetting and the header rows describe the new project
    Refused, // the message has been shown; the dialog stays open
};

// The create action of the dialog: checks the template and the name (without the blanks
// around it; blanks alone are an empty name, refused with error 283), refuses a folder that
// already exists (so no project or other files are overwritten), creates the folders, takes
// the settings from `templatePath` (empty = the defaults of a new project), gives the project
// its identity and adds the 22 header rows to the store.
NewProjectResult create_new_project(
    const QString& parentFolder, const QString& name, const QString& templatePath);
