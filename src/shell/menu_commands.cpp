// Menu command handlers of the main form that other work fills in: new project, save, print, archive,
// settings, editors, help. The getting-started document and the About window come with start-up
// (shell/startup.cpp, shell/splash_form.cpp).
#include "shell/menu_commands.h"

#include "core/message_layout.h"
#include "platform/modal_runner.h"
#include "platform/pending_events.h"

#include <QDialog>

int show_dialog_centred(QDialog& dialog)
{
    // Its own size first: a dialog not shown yet has no size of its own to centre by.
    dialog.adjustSize();
    centreOnMainWindow(dialog); // lets pending events run before and after
    return ModalRunner::exec(dialog);
}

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
