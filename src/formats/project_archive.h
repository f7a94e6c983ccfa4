// Project archives (".qla" in the project's "qlaOutput" folder): one file that carries the
// project file, the list caches of the list pages, the pictures placed on pages and, on
// request, the linked symbol libraries; the automatic archive and the pruning of old ones.
#pragma once

#include "platform/files.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

// Error 51 reports an archive that could not be written (##1 the archive, ##2 why); message 53
// one that was.
inline constexpr int kArchiveWriteError = 51;
// Why error 51: "the file ##1 it takes could not be read (##2)".
inline constexpr int kArchiveFileNotReadText = 12962;
inline constexpr int kArchiveWrittenMessage = 53;

// Markers of the archive layout.
inline constexpr quint8 kArchiveStartByte = 123; // "{"
inline constexpr quint8 kArchiveVersionA = 2;
inline constexpr quint8 kArchiveVersionB = 3;
inline constexpr quint8 kArchiveVersionC = 2;
inline constexpr quint8 kArchiveProjectFileTag = 120;
inline constexpr quint8 kArchivePageBlockEnd = 203;
inline constexpr quint8 kArchivePictureStart = 245;
inline constexpr quint8 kArchivePictureTag = 246;
inline constexpr quint8 kArchivePictureBlockEnd = 247;
inline constexpr quint8 kArchiveLibraryTag = 80;
inline constexpr qint32 kArchiveLibraryPresent = 32001;
inline constexpr qint32 kArchiveLibraryEmpty = 32002;
inline constexpr qint32 kArchiveLibraryBlockEnd = 32003;
inline constexpr qint32 kArchiveList12TwoTables = 12000;
inline constexpr qint32 kArchiveList12OneTable = 12001;
inline constexpr qint32 kArchiveEndValue = 346224;

// projectSetting.nuBibliotek + "qlaOutput/" + the time stamp of `at` + ".qla".
QString archive_file_name(const QDateTime& at = QDateTime::currentDateTime());

// The picture file names of the pageText rows (deleted rows too) of type 11 whose first
// language text names a file in the project's "Bitmap" folder; each name once, in the order
// of first appearance, compared case-sensitively.
QStringList collect_archive_pictures();

// The whole archive of the open project, items in file order. The project file is taken as
// it lies on disk. A list page whose cache files are missing is archived as a row without
// files (its list is generated anew when needed) and a line in the debug log, so that a missing cache
// does not stop every automatic archive; a missing project file, picture or library gives
// nothing, and names that file and the system's reason in `failure` (when given).
std::optional<QByteArray> build_archive_image(bool withLibraries, FileFailure* failure = nullptr);

// Writes the archive to `target`, which must not exist yet, then prunes the archive folder to
// computerSetting.keep_archive_files_in_folder. Reports error 51 with the archive and the
// reason (the file that could not be read, or why the archive could not be written) on
// failure and, with
// showResult, message 53 on success. The project and its files are not changed.
bool write_project_archive(const QString& target, bool withLibraries, bool showResult);

// Deletes the oldest files (by last-write time) of `folder` matching `mask` until at most
// `keep` remain. keep = 2147483647 does nothing. A file that cannot be deleted ends the
// pruning, so it never repeats without end. `removeFile` deletes one file (tests make it fail).
using RemoveArchiveFile = bool (*)(const QString& path);
bool removeArchiveFile(const QString& path);
void prune_archives(const QString& folder, const QString& mask, qint32 keep,
    RemoveArchiveFile removeFile = removeArchiveFile);

// Archives the open project under the name of now without asking; the library option comes
// from the computer settings of the close (onClose) or of the timer. Success is silent.
bool auto_archive_projekt(bool onClose);
