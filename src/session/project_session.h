// The open project as the rest of the program sees it: the open-project state, opening,
// saving (also under a new name), the save question, closing the open document, the
// modified stamp of a page, the application font and the check for another running instance.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// A project save, automatic archive, autosave or restore is running; a save that is not
// forced refuses to start meanwhile.
// The project folder + "Data/P": the start of every per-page file name; empty when no project
// is open.
// At least one linked library was found current (or upgraded) by the last open.
// pageSummary rows whose list pages the next open generates again (filled by the restore);
// at most kMaxRestoredListPages.
inline constexpr int kMaxRestoredListPages = 1000;

// Error and question numbers of this file's messages.
inline constexpr int kErrorProjectCopied = 650;
inline constexpr int kErrorProjectNotCopied = 651;
inline constexpr int kQuestionSaveChanges = 56;

// ---- Opening (project_open.cpp) ----

// Opens the project `name` in `folder` (with its trailing "/"). The previous document is
// closed first, also when the open then fails. True when the project is open afterwards;
// after a failure no project is open and no lock of it is left. A lock that cannot be
// written refuses the open with error 976. `isNew` is passed by the new-project command.
bool open_projekt(const QString& folder, const QString& name, bool isNew);
// Opens a project (".qlp") or symbol library (".qld") by its full path, after the save
// questions; the start-up file and the recent files come this way.
void open_file_by_name(const QString& path);
// True when another instance of the program is running.
bool second_instance_running();
// Sets the application's default font: with `useProjectFont` the project font at `size` (8
// when 0 or less), where a family that is not installed (nor mapped to an installed stand-in)
// leaves the family as it is; without it the desktop's general font the program started with.
void set_application_font(bool useProjectFont, const QString& fontName, int size);
// The project font, replaced by the default (error 14) when it is not installed, and its metric
// table; false (error 546) when the table cannot be built.
bool check_project_font();
// Shows error `nr` with the progress window out of the way while the message is up.
void show_error_over_progress(int nr);

// ---- Saving and closing (project_session.cpp) ----

// Saves the open project into its project file; false when not saved. Unless `force`, nothing
// happens while another save runs. A project whose folder is not an absolute path is not saved.
bool save_projekt(bool force);
// Error 59: the open project could not be saved because `failedFile` could not be written, for
// the system's reason `code` (errno; 0 when the data could not be stored).
void show_project_not_saved(const QString& failedFile, int code);
// The same for the project file `projectFile`, when it is not (yet) the open project's.
void show_project_not_saved(const QString& projectFile, const QString& failedFile, int code);
// The first of the project's sub-folders in the project folder `folder` (ending with "/"), or
// with `atAnyDepth` of the folders at any depth below them, that is a symbolic link; empty when
// none is. The program writes, renames and removes files there, and never outside the project.
QString find_linked_project_folder(const QString& folder, bool atAnyDepth);
// pageSummary row `row` gets modified := now and the user's initials; marks the project modified.
void stamp_page_modified(int row);
// Copies the open project, with its unsaved changes, to the folder `folder` + `name` + "/" as
// project `name` and opens the copy. Error 650 on success, 651 on failure.
bool copy_project_to(const QString& folder, const QString& name);
// Asks whether to save a changed project (with `ask`); false means the user cancelled or the
// save failed, and the caller must stay where it is.
bool projekt_ask_save_changes(bool ask);
// Closes the open project and the library open for editing: no project open afterwards, its
// lock removed, the modified state cleared. Neither saves nor asks.
void close_document();
// While one lives (an open in progress), the memory a close freed stays with the program: the
// open fills it again instead of mapping fresh memory page by page, and what it leaves free is
// given back to the system once the command that ran the last one has returned (the first page
// it opened is drawn without waiting for that).
class FreedMemoryKept
{
public:
    FreedMemoryKept();
    ~FreedMemoryKept();
    FreedMemoryKept(const FreedMemoryKept&) = delete;
    FreedMemoryKept& operator=(const FreedMemoryKept&) = delete;
};
