// Program-wide settings of this installation: the computer settings record, the user-interface
// language column, and the program folder with the folders and work files derived from it.
#pragma once

#include "model/computer_settings.h"

#include <QString>

// Language column 1-12 of the user-interface texts; 255 until the settings are read.
inline constexpr int kLanguageIndexUnset = 255;

struct ProgramSettings {
    computerSettingRecord_Memory computerSetting;
    int languageIndex = kLanguageIndexUnset;
    // The program's web server as scheme, "://" and host, for the version check and the home
    // page; empty when none is set.
    QString versionServerAddress;

    // Folders, each with a trailing "/".
    QString programFolder;
    QString fontFolder;
    QString databaseFolder;
    QString tempFolder;

    // Files in the program folder.
    QString settingsFilePath; // programFolder + "Quelt_settings.qls"
    QString recentFilesPath; // programFolder + "Quelt.lof"
    QString tbWorkFile; // programFolder + "$tb"
    QString workFileE2; // programFolder + "temp.e2"
    QString workFileE3; // programFolder + "temp.e3"
    QString symbibWorkFile; // programFolder + "temp.qld"
    QString undoFileName; // programFolder + "undo.tmp"
    QString clipboardFileName; // programFolder + "clipboard.tmp"
    QString copyBufferAFileName; // the same name, kept as copy buffer A's
    QString duplicateFileName; // programFolder + "duplicate.tmp"
    QString macroLayoutTempFile; // tempFolder + "tempMLay.tmp"
};

// The settings of this run.
ProgramSettings& programSettings();

// Sets programFolder (given with or without the trailing "/") and every name derived from it.
void set_program_folders(const QString& folder);
