// Program start-up and shut-down: the main block (splash, the forms in their fixed order, the
// second start-up stage), the main form's creation checks with the four fatal start-up
// messages, its first show (window placement), its close (save questions, settings written
// back, work files deleted), the layout reset and the getting-started document.
#pragma once

#include "formats/settings_file.h"
#include "platform/program_folder.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class MainFormTimers;
class QWidget;
class TMain_form;
class TsplashScreen;

// What start-up keeps of this run.
struct QueltStartup {
    // Set after a fatal start-up message; the main block then ends the program.
    bool startupFailed = false;
    // At least one printer is installed: unknown until printerAvailable() first asks.
    std::optional<bool> printerAvailable;
    TsplashScreen* splash = nullptr;
    TMain_form* mainForm = nullptr;
    // The dialog and tool windows of the program that exist, in their order of creation.
    QList<QWidget*> forms;
    // The command-line file: its kind (1 project, 4 library, other) and its parts.
    int commandLineKind = 0;
    QString commandLineFolder;
    QString commandLineName;
    // The settings file's version as the second stage probed it.
    SettingsFileVersion settingsVersion;
};
extern QueltStartup queltStartup;

// Whether at least one printer is installed. The system's printer list is read the first time
// this run asks (loading the print support takes a while), and kept for the rest of the run.
bool printerAvailable();

// The forms the main block creates after the main form, in order: numbers 2 to 75. Each
// takes its splash step; only those that start-up itself may show are made here, the others
// when they are first shown.
struct StartupFormEntry {
    const char* name;
    QWidget* (*create)(); // nullptr for a form made when it is first shown
};
const QList<StartupFormEntry>& startupForms();

// The main block up to the message loop: splash, main form and its checks, the other forms,
// the second stage, the step-count check, the splash turned into the About window, and the
// main window shown. False when a fatal start-up message ended start-up: the program then
// ends without a main window.
bool quelt_main_block(const QStringList& arguments);

// The main form's creation handler: program-wide values, the settings file read up to its
// window layout, the language files and the language index checked.
void FormCreate(TMain_form& form);
// The second start-up stage, once every form exists. `arguments` are the program's
// arguments without the program itself.
void quelt_program_start(const QStringList& arguments);
// The main form's first show: the start-file timer and the window placement.
void FormShow();
// The main form's close handler; false keeps the program running.
bool FormClose();

// The main window, the project tree and the log window back at their default places.
void reset_window_layout();
// Opens the getting-started document of the current language.
void open_getting_started();
// At the first start: offers the getting-started document and the example project.
void first_start_offers();

// Deletes the forms of this run and puts start-up back to its state at process start
// (tests).
void end_quelt_program();

// What start-up connects and the running program relies on, each named where it is missing:
// the windows and services the layers below call, the followers of the document's and the
// recent-files list's signals, the main window's handlers and the table of switched controls.
// Empty once start-up has run.
QStringList startup_wiring_gaps();
