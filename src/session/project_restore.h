// Restoring a project from an archive into a new project folder.
#pragma once

#include <QString>

// Error 52 reports an archive that could not be restored; question 46 offers to open the
// restored project.
inline constexpr int kArchiveRestoreError = 52;
inline constexpr int kOpenRestoredQuestion = 46;
// The progress window's job kind of a restore.
inline constexpr int kRestoreProgressJob = 15;

// FolderRefused: the project's folder could not be made in the chosen directory (it is there
// already, or the directory is missing); nothing was written, another directory may do.
enum class RestoreResult { Restored, NotAnArchive, Failed, FolderRefused, Cancelled };

// Restores the archive at `archivePath` into a new folder, named after the archived project,
// in `directory`: the folder must not exist yet. The files are written with a progress window
// whose cancel button is polled after each file; a failed or cancelled restore removes the
// folder and everything in it, so nothing is left of it. A failure shows error 52 (text1 the
// archive, text2 the version of an archive of a version no restore reads); a file that is no
// archive and a cancel end without a message. `projectPath` gets the restored project file.
RestoreResult restore_archive_file(
    const QString& archivePath, const QString& directory, QString& projectPath);
