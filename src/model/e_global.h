// Program-wide variables every subsystem reads: the settings records, the language column,
// the program's folders, work-file names and file extensions.
#pragma once

#include "model/computer_settings.h"
#include "model/page_settings.h"
#include "model/project_settings.h"

#include <QDateTime>
#include <QString>
#include <array>

// Language column 1-12 of the user-interface texts; 255 until the settings are read.
inline constexpr int kLanguageIndexUnset = 255;
extern int languageIndex;

// Folders, each with a trailing "/". projectFolder is empty while no project is open.
extern QString programFolder;
extern QString fontFolder;
extern QString databaseFolder;
extern QString tempFolder;
extern QString projectFolder;

// Files in the program folder.
extern QString settingsFilePath;    // programFolder + "Quelt_settings.qls"
extern QString recentFilesPath;     // programFolder + "Quelt.lof"
extern QString tbWorkFile;          // programFolder + "$tb"
extern QString workFileE2;          // programFolder + "temp.e2"
extern QString workFileE3;          // programFolder + "temp.e3"
extern QString symbibWorkFile;      // programFolder + "temp.qld"
extern QString undoFileName;        // programFolder + "undo.tmp"
extern QString clipboardFileName;   // programFolder + "clipboard.tmp"
extern QString copyBufferAFileName; // the same name, kept as copy buffer A's
extern QString duplicateFileName;   // programFolder + "duplicate.tmp"
extern QString macroLayoutTempFile; // tempFolder + "tempMLay.tmp"

inline const QString projectExtension = QStringLiteral(".qlp");
inline const QString libraryExtension = QStringLiteral(".qld");
inline const QString libraryOldExtension = QStringLiteral(".qld00");
inline const QString macroExtension = QStringLiteral(".qlm");
inline const QString languageFileExtension = QStringLiteral(".qll");
inline const QString archiveExtension = QStringLiteral(".qla");
inline const QString restoreInfoFileName = QStringLiteral("RestoreInfo.info");

// ".qlp00" to ".qlp24": one per record family of the older typed-file project format.
QString projectV1Extension(int index);
extern const std::array<QString, 25> projectV1Extensions;

// The seven sub-folders of a project folder, spelled as the project format gives them.
inline const std::array<QString, 7> projectSubFolders = {
    QStringLiteral("dxfOutput"), QStringLiteral("Bitmap"), QStringLiteral("pdfOutput"), QStringLiteral("Data"),
    QStringLiteral("xlsOutput"), QStringLiteral("qlaOutput"), QStringLiteral("Backup"),
};

// Language texts the helpers need, copied from the language files whenever the user-interface
// language is applied. text5 is the date pattern (see format_date_text); text20 to text22 and
// text23 to text25 are the two halves of the names of the nine text justifications.
extern QString text5;
extern QString text20;
extern QString text21;
extern QString text22;
extern QString text23;
extern QString text24;
extern QString text25;

// The range of valid time stamps: 1 January 1995 00:00 to 1 January 2995 00:00.
QDateTime timeStampMin();
QDateTime timeStampMax();

// Sets programFolder (given with or without the trailing "/") and every name derived from it.
void set_program_folders(const QString& folder);
