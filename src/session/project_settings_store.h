// Checking and storing what the project settings dialog shows: the checks in their fixed order
// with their messages and questions, the collected values, and the store into the settings.
#pragma once

#include "model/project_settings.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>

// A library symbol edit: the name typed or picked, and the bibID of the object last picked,
// whose library is searched for the name (library 1 while it is 0).
struct ProjectSettingsSymbolEntry {
    QString text;
    qint32 tag = 0;
};

// The default library symbols the dialog offers: the field each one sets and the kind of library
// object it must be (150 takes every cross-reference kind).
struct ProjectSettingsSpecialSymbol {
    qint32 projectSetting_Memory::*field;
    qint32 kind;
};
inline constexpr std::array<ProjectSettingsSpecialSymbol, 8> kProjectSpecialSymbols { {
    { &projectSetting_Memory::wireName_symbol_bibID, 160 },
    { &projectSetting_Memory::wireSpec_symbol_bibID, 162 },
    { &projectSetting_Memory::cable_symbol_bibID, 144 },
    { &projectSetting_Memory::cable_continue_symbol_bibID, 144 },
    { &projectSetting_Memory::terminal_symbol_bibID, 142 },
    { &projectSetting_Memory::blackbox_symbol_bibID, 80 },
    { &projectSetting_Memory::crossRef_symbol_bibID, 150 },
    { &projectSetting_Memory::rev_symbol_bibID, 164 },
} };

// The page types that have a drawing-head choice, in the order they are checked.
inline constexpr std::array<int, 19> kProjectHeadPageTypes { 1, 2, 3, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
    70, 71, 72, 73, 74, 75 };

// What the dialog holds when OK is pressed.
struct ProjectSettingsEntries {
    // Every field the dialog shows, as entered: texts untrimmed, lengths in 1/10000 mm, choices
    // as the values they store, the texts of the translation slot in use in that slot. Fields
    // the dialog does not show are not read from here.
    projectSetting_Memory values;
    std::array<QString, 11> slotEdits; // [1..10] the slot edits' texts
    std::array<qint32, 80> ritHbib {}; // [1..79] the drawing head chosen per page type
    std::array<QString, 80> headEdits; // [1..79] the drawing-head edits' texts
    std::array<ProjectSettingsSymbolEntry, kProjectSpecialSymbols.size()> specialSymbols;
    std::array<ProjectSettingsSymbolEntry, 7> userSymbols; // [1..6]
    std::array<QString, 7> userHints; // [1..6]
    std::array<QString, 7> externalLocations; // [1..6] the location names chosen
    // The two "installation and location" options when the dialog was shown.
    bool rememberCrossRefInstLoc = false;
    bool rememberWirenameInstLoc = false;
};

// Runs the checks and, when every one holds, gives in `result` the settings `current` with the
// dialog's values; fields the dialog does not show keep their values. Messages and questions
// are shown as the checks fail. Some entries are tidied even when a check fails: arrow names are
// trimmed (dropped rows emptied), hints trimmed, and a slot kept at its previous library by the
// answer to question 42 shows that library again. `fontInstalled` tells whether a font name is
// installed.
bool projectSettings_store(ProjectSettingsEntries& entries, const projectSetting_Memory& current,
    const std::function<bool(const QString&)>& fontInstalled, projectSetting_Memory& result);
