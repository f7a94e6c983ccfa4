// The "Standard" symbol library the program ships in its library folder, and how a new project
// takes it in one step: linked in the project's first empty library slot, with its drawing
// headers, list templates and the symbols a project places by default named in the settings.
#pragma once

#include <QString>

// The library's file name in the program's library folder.
inline const QString kStandardLibraryFile = QStringLiteral("Standard.qld");

// The library's file in the program's library folder.
QString standard_library_path();

// Links the Standard library into the open project's first empty slot and loads it there; each
// default of the project's settings that names no object yet (a page type's drawing header, the
// wire name, cable, cross reference, wire specification, terminal, black-box connection and
// revision symbols) takes the library's object of that kind. Shows the library checks' message
// (542, 549, 111) and gives false, changing nothing, when the file is no library of this
// version; error 1648 when every slot is taken.
bool link_standard_library();
