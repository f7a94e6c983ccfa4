// Names every subsystem shares: file extensions, the project's sub-folders, the language texts
// the helpers need and the range of time stamps. The settings of this run are in
// program_settings.h, the open project in project_document.h.
#pragma once

#include "model/program_settings.h"

#include <QDateTime>
#include <QString>
#include <array>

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
    QStringLiteral("dxfOutput"),
    QStringLiteral("Bitmap"),
    QStringLiteral("pdfOutput"),
    QStringLiteral("Data"),
    QStringLiteral("xlsOutput"),
    QStringLiteral("qlaOutput"),
    QStringLiteral("Backup"),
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
// User-interface text 8: what an empty library element text shows in the symbol editor.
extern QString defaultMissingTranslationText;

// The range of valid time stamps: 1 January 1995 00:00 to 1 January 2995 00:00.
QDateTime timeStampMin();
QDateTime timeStampMax();
