// The writer of the project file (".qlp"): the whole file is assembled in memory and then
// replaces the project file, the previous one becoming a rotating backup.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

struct FileFailure;

// The version triple the program writes, and the format marker after it (the letter O).
inline constexpr qint32 kProjectFileVersionA = 2;
inline constexpr qint32 kProjectFileVersionB = 3;
inline constexpr qint32 kProjectFileVersionC = 2;
inline constexpr qint32 kProjectFileMarker = 79;
// The project file's last item.
inline constexpr qint32 kProjectFileEndValue = 346224;

// The error the save reports when the project file could not be written.
inline constexpr int kProjectWriteError = 59;

// The complete project file of the open project (projectSetting and the column store):
// header, libraries-included flag (false), project name, settings block, the 22 sections and
// the end value. Sets column 1 of pageConnection's row 0 to projID. Nothing when a text is
// too long for the file. The image shares the memory of the program-wide write stream, which
// the next build reuses when no copy of the image is kept.
std::optional<QByteArray> build_project_file_image();
// Lets go of the write stream's memory, as large as the last project file built: for the close
// of the project, whose saves it served. Images built before keep their own copy.
void release_project_file_image();

// The open project as a project file of version 2.minor.build (2.0.0 to 2.3.1) held it: what
// the version did not store is left out. For building projects of earlier versions (test
// fixtures, fuzz seeds); nothing for a version without a reader or a text too long.
std::optional<QByteArray> build_project_file_image_of_version2(int minor, int build);

// Writes the open project to `path` (the project folder + nuProjekt + ".qlp"), keeping the
// previous file as backup number backup_counter in the "Backup" folder and deleting the one
// backup_save_number_of_files older. On success backup_counter grows by one and the result
// is 0; otherwise the result is error 59, `failure` (when given) names the file that could not
// be written and the system's reason (code 0: the image could not be built), and the project
// file, the backups and backup_counter are as they were.
int write_project_file(const QString& path, FileFailure* failure = nullptr);
