// Menu command handlers of the main form that other work fills in: new project, save, print, archive,
// settings, editors, help. The getting-started document and the About window come with start-up
// (shell/startup.cpp, shell/splash_form.cpp).
#include "shell/menu_commands.h"

void project_new() { }

void menu_sparaClick() { }

void menu_sparaSomClick() { }

void importDB() { }

void mnu_print_now() { }

void projektSettings() { }

void utskriftProjekt(int) { }

void mnu_Arkivera() { }

void mnu_CompClick() { }

void mnu_IOtabell() { }

void mnu_skapaMakro() { }

void instlocFunc120Click() { }

void importeraKOmponenter() { }

void translation_edit_project() { }

void translation_edit_symbib() { }

void show_help_context(int) { }
