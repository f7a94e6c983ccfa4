// The shared names, the settings of this run and the names derived from the program folder.
#include "model/e_global.h"

ProgramSettings& programSettings()
{
    static ProgramSettings settings;
    return settings;
}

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
    programSettings().programFolder = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    programSettings().fontFolder = programSettings().programFolder + QStringLiteral("Font/");
    programSettings().databaseFolder = programSettings().programFolder + QStringLiteral("Database/");
    programSettings().tempFolder = programSettings().programFolder + QStringLiteral("Temp/");
    programSettings().settingsFilePath
        = programSettings().programFolder + QStringLiteral("Quelt_settings.qls");
    programSettings().recentFilesPath = programSettings().programFolder + QStringLiteral("Quelt.lof");
    programSettings().tbWorkFile = programSettings().programFolder + QStringLiteral("$tb");
    programSettings().workFileE2 = programSettings().programFolder + QStringLiteral("temp.e2");
    programSettings().workFileE3 = programSettings().programFolder + QStringLiteral("temp.e3");
    programSettings().symbibWorkFile = programSettings().programFolder + QStringLiteral("temp.qld");
    programSettings().undoFileName = programSettings().programFolder + QStringLiteral("undo.tmp");
    programSettings().clipboardFileName = programSettings().programFolder + QStringLiteral("clipboard.tmp");
    programSettings().copyBufferAFileName = programSettings().clipboardFileName;
    programSettings().duplicateFileName = programSettings().programFolder + QStringLiteral("duplicate.tmp");
    programSettings().macroLayoutTempFile = programSettings().tempFolder + QStringLiteral("tempMLay.tmp");
}
