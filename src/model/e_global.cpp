// The shared names, the settings of this run and the names derived from the program folder.
#include "model/e_global.h"

// Holds the settings object shared by the whole run, created on the first call, along with shared
// texts, time limits and file names. set_program_folders must run before the paths it fills in are
// used.
ProgramSettings& programSettings()
{
    static ProgramSettings settings;
    return settings;
}

// The index is padded to two digits, so 3 gives ".qlp03".
QString projectV1Extension(int index)
{
    return QStringLiteral(".qlp%1").arg(index, 2, 10, QLatin1Char('0'));
}

// Filled once during static initialization, with ".qlp00" to ".qlp24".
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
QString defaultMissingTranslationText;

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
    ProgramSettings& p = programSettings();
    // The folder gets its closing slash first, because every path below is formed by plain
    // appending.
    p.programFolder = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    p.fontFolder = p.programFolder + QStringLiteral("Font/");
    p.databaseFolder = p.programFolder + QStringLiteral("Database/");
    p.tempFolder = p.programFolder + QStringLiteral("Temp/");
    p.settingsFilePath = p.programFolder + QStringLiteral("Quelt_settings.qls");
    p.recentFilesPath = p.programFolder + QStringLiteral("Quelt.lof");
    p.tbWorkFile = p.programFolder + QStringLiteral("$tb");
    p.workFileE2 = p.programFolder + QStringLiteral("temp.e2");
    p.workFileE3 = p.programFolder + QStringLiteral("temp.e3");
    p.symbibWorkFile = p.programFolder + QStringLiteral("temp.qld");
    p.undoFileName = p.programFolder + QStringLiteral("undo.tmp");
    p.clipboardFileName = p.programFolder + QStringLiteral("clipboard.tmp");
    // The copy buffer and the clipboard share one file, so writing either replaces the other's
    // content.
    p.copyBufferAFileName = p.clipboardFileName;
    p.duplicateFileName = p.programFolder + QStringLiteral("duplicate.tmp");
    // Built on tempFolder, so it must follow that assignment.
    p.macroLayoutTempFile = p.tempFolder + QStringLiteral("tempMLay.tmp");
}
