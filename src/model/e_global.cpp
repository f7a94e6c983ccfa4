// Program-wide variables and the names derived from the program folder.
#include "model/e_global.h"

int languageIndex = kLanguageIndexUnset;

QString programFolder;
QString fontFolder;
QString databaseFolder;
QString tempFolder;
QString projectFolder;

QString settingsFilePath;
QString recentFilesPath;
QString tbWorkFile;
QString workFileE2;
QString workFileE3;
QString symbibWorkFile;
QString undoFileName;
QString clipboardFileName;
QString copyBufferAFileName;
QString duplicateFileName;
QString macroLayoutTempFile;

QString projectV1Extension(int index)
{
    return QStringLiteral(".qlp%1").arg(index, 2, 10, QLatin1Char('0'));
}

const std::array<QString, 25> projectV1Extensions = [] {
    std::array<QString, 25> names;
    for (int i = 0; i < 25; ++i)
        names[i] = projectV1Extension(i);
    return names;
}();

QString text5;
QString text20;
QString text21;
QString text22;
QString text23;
QString text24;
QString text25;

QDateTime timeStampMin()
{
    return QDateTime(QDate(1995, 1, 1), QTime(0, 0));
}

QDateTime timeStampMax()
{
    return QDateTime(QDate(2995, 1, 1), QTime(0, 0));
}

void set_program_folders(const QString& folder)
{
    programFolder = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    fontFolder = programFolder + QStringLiteral("Font/");
    databaseFolder = programFolder + QStringLiteral("Database/");
    tempFolder = programFolder + QStringLiteral("Temp/");
    settingsFilePath = programFolder + QStringLiteral("Quelt_settings.qls");
    recentFilesPath = programFolder + QStringLiteral("Quelt.lof");
    tbWorkFile = programFolder + QStringLiteral("$tb");
    workFileE2 = programFolder + QStringLiteral("temp.e2");
    workFileE3 = programFolder + QStringLiteral("temp.e3");
    symbibWorkFile = programFolder + QStringLiteral("temp.qld");
    undoFileName = programFolder + QStringLiteral("undo.tmp");
    clipboardFileName = programFolder + QStringLiteral("clipboard.tmp");
    copyBufferAFileName = clipboardFileName;
    duplicateFileName = programFolder + QStringLiteral("duplicate.tmp");
    macroLayoutTempFile = tempFolder + QStringLiteral("tempMLay.tmp");
}
