// Menu command handlers of the main form that other work fills in: new project, save, print, archive,
// settings, editors, help. Until filled in they do nothing.
#pragma once

#include <QString>
#include <QtGlobal>

// Creates a new project.
void project_new();
// Saves the open project or library.
void menu_sparaClick();
// Saves the open project or library under a new name.
void menu_sparaSomClick();
// Imports objects from another library.
void importDB();
// Prints the open page.
void mnu_print_now();
// Shows the project settings.
void projektSettings();
// Prints (1), writes PDF (2) or DXF (3) of project pages.
void utskriftProjekt(int jobType);
// Archives the project.
void mnu_Arkivera();
// Component editing.
void mnu_CompClick();
// The IO list editor.
void mnu_IOtabell();
// The installation, location and function editor.
void instlocFunc120Click();
// Imports components from a spreadsheet.
void importeraKOmponenter();
// The translation editor of the project.
void translation_edit_project();
// The translation editor of the symbol library.
void translation_edit_symbib();
// Opens the getting-started document of the user-interface language.
void open_getting_started();
// Opens the help page of a context number in the user-interface language with the desktop's
// browser; a context without a page of its own shows the main help page (Help::pageFile).
// Shows message 970 when no page can be opened.
void show_help_context(int context);
// The message that a help page or document could not be opened; text1 names it.
inline constexpr int kHelpPageNotOpened = 970;
// Shows the About window (the splash window in its About form).
void show_about();
