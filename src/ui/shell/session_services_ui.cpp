// The session services carried out by the page view, the project trees, the check log, the
// list generation, the project dialogs and the main window.
#include "ui/shell/session_services_ui.h"

#include "analysis/check_commands.h"
#include "editor/symbol_editor_open.h"
#include "editor/symbol_editor_store.h"
#include "lists/lista_generate.h"
#include "model/check_log.h"
#include "model/e_global.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/symbib_state.h"
#include "render/font_metrics.h"
#include "render/page_view_services.h"
#include "render/picture_cache.h"
#include "ui/library/library_commands.h"
#include "ui/main_window_widget.h"
#include "ui/projectsetup/project_dbs_form.h"
#include "ui/projectsetup/project_settings_commands.h"
#include "ui/shell/main_window.h"
#include "ui/shell/project_commands.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QTreeWidget>

namespace
{

constexpr int kLibrarySaveAsTitle = 43;

} // namespace

void SessionServicesUi::closePageView()
{
    // The object the symbol editor held went with its library: no later command opens or stores
    // it (its id may name another object of the next library).
    symbib_close_editor();
}

void SessionServicesUi::openPage(int pageRow, int list, int listID)
{
    oppnaSida(1, 0, 1, list, listID, pageRow, 1);
}

void SessionServicesUi::openPageForUpgrade(int pageRow)
{
    oppnaSida(0, 0, 1, -1, -1, pageRow, 0);
}

void SessionServicesUi::startMouseMovePause()
{
    start_timer_moveOK();
}

void SessionServicesUi::clearPageCaches()
{
    clear_bitmap_cache();
}

bool SessionServicesUi::buildFontTable()
{
    return textout_create_font_table(false);
}

void SessionServicesUi::setApplicationFont(const QFont& font)
{
    // QApplication's setter also tells every window, so open windows take the font.
    QApplication::setFont(font);
}

void SessionServicesUi::clearProjectTree()
{
    // The tree views show the project tree or, in library mode, the library tree: both go.
    clear_projektMMTree();
    symbib_tree_clear();
}

void SessionServicesUi::setProjectTreesEnabled(bool enabled)
{
    // Both project trees: the one docked in the main window and the tree window's.
    QWidget* main = mainWindowWidget();
    if (!main)
        return;
    const QList<QTreeWidget*> trees = main->findChildren<QTreeWidget*>(QStringLiteral("projektMMTree"));
    for (QTreeWidget* tree : trees)
        tree->setEnabled(enabled);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top != main) {
            if (auto* tree = top->findChild<QTreeWidget*>(QStringLiteral("projektMMTree")))
                tree->setEnabled(enabled);
        }
    }
}

void SessionServicesUi::removePageNode(int pageRow)
{
    delete_page_node(pageRow);
}

void SessionServicesUi::checkProject()
{
    kontrollera_projekt();
}

void SessionServicesUi::resetCheckLog()
{
    // The findings name pages of the project that closes: they go with it, so that no later
    // refill of the log (a filter box, a change of the interface language) lists them again.
    logg_clear();
    logg_reset_grids();
}

void SessionServicesUi::regenerateAllListPages()
{
    generate_all_lista_pages(false, false, true);
}

void SessionServicesUi::regenerateListPage(int typ, int pageRow, bool secondForm)
{
    generate_lista(typ, pageRow, false, false, secondForm, true);
}

bool SessionServicesUi::confirmProjectLibraries()
{
    return projectDBs_show() == 1;
}

bool SessionServicesUi::confirmProjectSettings()
{
    return projektSettings_dialog(false);
}

void SessionServicesUi::openLibrary(const QString& folder, const QString& name)
{
    symbib_open_library(folder, name);
}

bool SessionServicesUi::storeEditedSymbol()
{
    return symbib_store_symbol(1, true);
}

QString SessionServicesUi::chooseLibrarySaveAsPath()
{
    QFileDialog dialog(
        mainWindowWidget(), lang_get_text(kLibrarySaveAsTitle, programSettings().languageIndex));
    dialog.setNameFilter(file_dialog_filter(kLibraryFileFilter, libraryExtension));
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A library saved before stays in its folder; a new one (not yet a file) goes to the
    // program's library folder, not to the folder the program happened to start in.
    if (!openSymbibPath.isEmpty() && openSymbibPath != untitledSymbibName)
        dialog.setDirectory(QFileInfo(openSymbibPath).absolutePath());
    else
        dialog.setDirectory(programSettings().databaseFolder);
    return run_file_dialog(dialog);
}

bool SessionServicesUi::mainWindowActive() const
{
    const QWidget* main = mainWindowWidget();
    return main != nullptr && QApplication::activeWindow() == main;
}

void CommandLockUi::disableAllObjects()
{
    if (auto* form = qobject_cast<TMain_form*>(mainWindowWidget()))
        form->disable_all_objects();
}

void CommandLockUi::resetAllObjects()
{
    if (auto* form = qobject_cast<TMain_form*>(mainWindowWidget()))
        form->reset_all_objects();
}

SessionServicesUi& sessionServicesUi()
{
    static SessionServicesUi services;
    return services;
}

CommandLockUi& commandLockUi()
{
    static CommandLockUi lock;
    return lock;
}
