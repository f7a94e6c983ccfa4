// The main window's share of the language pass: the main menu, the ribbon, the popup menus,
// the buttons of the docked tool windows and the docked log panel; and the command list of
// the computer settings with each command's name.
#pragma once

#include "ui/shell/ui_language.h"

#include <QList>
#include <QPair>
#include <functional>

class MainFormPopups;
class TMain_form;
struct computerSettingRecord_Memory;

// How many splash steps apply_main_window_texts makes.
inline constexpr int kMainWindowTextSteps = 13;

// The 152 entries of the command list in their fixed order: command number and its name.
QList<QPair<qint32, QString>> command_list_entries(const UiTexts& t);

// Rebuilds entries 1 to 152 of the command list; `clearShortcuts` empties their shortcut
// texts (at start-up), otherwise they stay with their entries.
void rebuild_command_list(computerSettingRecord_Memory& settings, const UiTexts& t, bool clearShortcuts);

// Puts the texts into the main window, its popups (once they are made) and its docked panels.
// The floating log window's texts must be set first: the docked log copies them. `step` runs
// after each group.
void apply_main_window_texts(TMain_form& form, const UiTexts& t, const std::function<void()>& step = {});

// The popup menus of `form`, made after the pass that gave the main window its texts.
void apply_popup_texts(TMain_form& form, MainFormPopups& popups, const UiTexts& t);

// The floating log window of `form` (the floating project tree window carries its own texts).
void apply_log_window_texts(TMain_form& form, const UiTexts& t);
