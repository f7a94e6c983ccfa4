// Where the program folder is: the folder of the computer settings file, recent files, work
// files, the language file pair and the folders Font, Database and Temp.
#pragma once

#include <QString>

// The name the program and its headless command both go by: the per-user folders (the data
// folder below, the configuration holding the installation's identity, the cache of measured
// fonts) are named by it, so that both executables share them.
inline constexpr const char* kProgramApplicationName = "Quelt";

// The settings file whose presence marks a program folder.
inline constexpr const char* kSettingsFileName = "Quelt_settings.qls";

// Resolves the program folder, in this order: the environment variable QUELT_PROGRAM_FOLDER;
// the executable's folder when it is writable and holds the settings file (the build tree);
// otherwise a per-user data folder, seeded from the files shipped beside the executable the
// first time. The result ends with "/".
QString resolveProgramFolder();

// Copies the shipped run-time files from `shippedFolder` into `userFolder` where they are
// missing there; files already present are kept (they may hold the user's own settings).
bool seedProgramFolder(const QString& shippedFolder, const QString& userFolder);

// The text of fatal start-up message 1 to 4 (the settings file missing or unreadable, the
// language file or index invalid) with its path or number: fixed in both languages, since the
// language file may be what failed.
QString fatalStartupMessage(int nr, const QString& detail);
