// File, folder and file-name helpers. Failures are results (false, -1, empty text); nothing
// throws. Paths use "/"; an absolute path begins with "/".
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

// The document kind of a file name.
enum fileKind : qint32 {
    fileKind_other = 0, // any other file, or no name or no folder
    fileKind_project = 1,
    fileKind_macro = 3,
    fileKind_library = 4,
};

// True when a file (not a folder) exists at the path.
bool file_exists(const QString& path);
// Size in bytes from the file's attributes; -1 when the path is not a readable file entry.
qint64 get_file_size(const QString& path);
// Truncates an existing file to zero length; true when it is gone or empty afterwards.
bool clear_file(const QString& path);

// Library paths that are not absolute are relative to databaseFolder; empty stays empty, and a
// path written on another system with a drive letter ("C:...") is kept as it is.
QString make_database_path_absolute(const QString& path);
// A library path as a project file keeps it: the name alone for a library directly in
// databaseFolder, a path relative to databaseFolder for one elsewhere in the program's folder (so
// that a program folder copied elsewhere, with its example project, still finds it), and the
// cleaned absolute path otherwise.
QString make_database_path_stored(const QString& path);
// When the path lies directly in the folder (the folder text is its case-sensitive start), the
// rest of the path as name and true. A rest that holds "/" or "\" (a sub-folder), or a path that
// does not start with the folder, gives an empty name and false.
bool get_name_in_folder(const QString& folder, const QString& path, QString& name);
// Splits "folder/name.extension": the folder keeps its trailing "/", the extension has no dot
// (the whole path when there is no "."). Returns the kind by the extension, compared exactly.
fileKind split_file_path(const QString& path, QString& name, QString& folder, QString& extension);
// True when the texts after the last "." are equal, case-sensitive.
bool same_file_extension(const QString& a, const QString& b);
// A path chosen in a save dialog with `extension` (".xyz") appended unless it already ends with it
// in any case; empty when the path is shorter than `shortest` characters.
QString chosen_path_with_extension(const QString& chosen, const QString& extension, int shortest);
// True when a name stored in project data can be used as a file name inside one folder: not
// empty or blank, no "/", "\\", ":", "..", and no control characters. Every stored name that
// becomes part of a path is checked with it.
bool is_plain_file_name(const QString& name);
// Removes the nine characters Windows forbids in file names (" * / : < > ? \ |), so that project
// folders can travel between systems.
QString remove_invalid_filename_chars(const QString& text);

// Why a file operation failed, in the user's language, from the system's error number (errno):
// "no space is left on the disk", "permission is denied", ... The same under every desktop
// locale; 0 (a failure that was not the file system's) says the data could not be stored.
QString file_failure_reason(int code);
// Why the folder `path` could not be created, from the system's error number: as
// file_failure_reason, but naming the missing folder above it, and saying that a folder of that
// name is there already where the system only says that the name is taken.
QString folder_creation_failure_reason(const QString& path, int code);
// The message "The file ##1 cannot be read: ##2." (##2 a reason of file_failure_reason).
inline constexpr qint32 kFileNotReadableError = 771;
// Why a file cannot be written at `path` now, for a failure whose reason did not come back
// with it: a temporary file of a few kilobytes is written beside it and removed again, and
// the reason it fails for is given (the reason for 0 when it succeeds).
QString write_failure_reason(const QString& path);
// Why the file at `path` could not be read, for a failure whose reason did not come back with
// it: it is missing, a folder, no regular file, cannot be opened (the system's reason), is
// empty, or else its content is damaged, cut short or of another kind.
QString read_failure_reason(const QString& path);

// Shows error 776 ("##1 is not written or removed: ##2 is a symbolic link...") when `code` says
// that a write, rename or removal of `path` below the open project's or library's folder was
// refused for a link on its way, naming the file and the link; true then. False, with nothing
// shown, for any other failure: the caller reports it its own way.
bool show_refused_link(const QString& path, int code);

// Creates the project folder (path without trailing "/") and then its seven sub-folders, in the
// order of projectSubFolders. The first creation that fails (also because the folder exists)
// stops the sequence, shows error 40 with the folder's path (text1) and the system's reason
// (text2) and gives false.
bool create_project_folders(const QString& folder);
