// The example project the first start offers: a symbol library of common control-circuit
// symbols with an A3 drawing header, and the project "Example1": a motor starter on a main and a control
// circuit page.
#pragma once

#include <QString>

// Folder of the example below the program folder, and the name of its project and library.
inline const QString kExampleFolder = QStringLiteral("Example/Example1/");
inline const QString kExampleName = QStringLiteral("Example1");

// The library's symbols by name, in the order they are stored.
inline constexpr const char* kExampleSymbolNames[] = { "CONTACTOR_COIL", "MAIN_CONTACTS", "CONTACT_NO",
    "CONTACT_NC", "PUSH_BUTTON_NO", "PUSH_BUTTON_NC", "SIGNAL_LAMP", "MOTOR_3PH", "CIRCUIT_BREAKER",
    "CIRCUIT_BREAKER_3", "MOTOR_PROTECTION", "TERMINAL", "REVISION", "PLC_INPUT_MODULE", "TIMER_RELAY_COIL",
    "CONTACT_NO_ON_DELAY", "SELECTOR_SWITCH_HOA", "LEVEL_SWITCH", "EMERGENCY_STOP", "POWER_SUPPLY_24V",
    "MOTOR_3PH_STAR_DELTA" };

// Writes the library and the project into programFolder + kExampleFolder (an example written
// before is replaced) with fixed dates and identities, so that the same program writes the same
// bytes. Leaves the project in the document and the library in slot 1. False when a file could
// not be written.
bool write_example_project(const QString& programFolder);

// Writes the "Standard" symbol library into the library folder of a program folder
// (programFolder + "Database/Standard.qld"; a library written before is replaced) with the
// example's fixed dates. Leaves the library in slot 1. False when it could not be written.
bool write_standard_library(const QString& programFolder);

// Writes a project of `pages` circuit pages at industrial density into `projectFolder` (what was
// there is replaced), named by the folder, with the example library beside it: motor starters
// whose contacts lie on other pages than their coils, terminals, wire numbers, a cable every
// third page, and a generated list page of every list type. False when a file could not be
// written.
bool write_bench_project(const QString& programFolder, const QString& projectFolder, int pages);
