// Switching the translation slot that the open project or library shows.
#include "ui/shell/display_translation.h"

#include "formats/library/symbib_graphics_cache.h"
#include "model/computer_settings.h"
#include "model/e_global.h"
#include "model/page_settings.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/project_settings.h"
#include "model/symbib_state.h"
#include "model/translation_array.h"
#include "render/page_view_services.h"
#include "ui/layout/select_komp.h"
#include "ui/library/library_commands.h"

#include <QAction>
#include <QMenu>

namespace
{

// The page type of a library object open for editing.
constexpr int kLibraryObjectPageType = 64;

bool isTranslationSlot(int language)
{
    // The upper bound is exclusive: with 16 slots, 15 passes while 16 and -1 are refused.
    return language >= 0 && language < kTranslationSlots;
}

DisplayTranslationActions defaultActions()
{
    DisplayTranslationActions a;
    // Operations without arguments are bound directly; those that need fixed arguments are wrapped
    // in lambdas, so callers need not know them.
    a.resetComponentLists = reset_symbib_all;
    a.resetLibrarySearch = searchSymbib_reset_lists;
    a.resetLibraryCaches = symbib_reset_caches;
    a.rebuildProjectTree = [] { add_page_node(0); };
    a.updateLibraryTreeTexts = symbib_tree_update_texts;
    a.refreshStatusBar = [] { update_statusBar(true); };
    a.reopenPage
        = [](int pageRow, int listSheet, int listId) { oppnaSida(1, 0, 1, listSheet, listId, pageRow, 1); };
    a.redrawScreen = [] { ritaOm(1, 0); };
    return a;
}

void run(const std::function<void()>& action)
{
    // Calling an empty std::function throws, so a service left unset is skipped here.
    if (action)
        action();
}

} // namespace

DisplayTranslationActions& display_translation_actions()
{
    // Built on the first call and handed out by reference, so a service replaced through it is the
    // one that later language changes run.
    static DisplayTranslationActions actions = defaultActions();
    return actions;
}

void changeTranslationClick(int language)
{
    if (!isTranslationSlot(language))
        return;
    const DisplayTranslationActions& actions = display_translation_actions();
    // The two tests are independent: with both a library and a project open, both languages
    // change. The search lists are reset here even if the library already shows this slot, since
    // the early return in symbib_set_useTranslation does not end this method.
    if (!openSymbibPath.isEmpty()) {
        symbib_set_useTranslation(language);
        run(actions.resetLibrarySearch);
    }
    if (!doc().projectFolder.isEmpty()) {
        // The resets come before the switch because projekt_set_useTranslation rebuilds the tree
        // and reopens the page before it returns.
        run(actions.resetComponentLists);
        run(actions.resetLibrarySearch);
        run(actions.resetLibraryCaches);
        projekt_set_useTranslation(language);
    }
}

void projekt_set_useTranslation(int language)
{
    if (!isTranslationSlot(language) || language == doc().projectSetting.useTranslation)
        return;
    // Stored before the services run: none of them is passed the language, so the settings must
    // already hold the new one.
    doc().projectSetting.useTranslation = language;
    const DisplayTranslationActions& actions = display_translation_actions();
    // The tree's list pages carry their list names in the shown language, and its pages their
    // descriptions when the tree shows them: it is built again in the new language.
    run(actions.rebuildProjectTree);
    run(actions.refreshStatusBar);
    // Reopening draws the open page's texts in the new slot; with no page open there is none.
    if (doc().pageSetting.ref_nuSida >= 1 && actions.reopenPage)
        actions.reopenPage(
            doc().pageSetting.ref_nuSida, doc().pageSetting.ref_NuLista, doc().pageSetting.ref_NuListaID);
}

void symbib_set_useTranslation(int language)
{
    if (!isTranslationSlot(language) || language == symbib_useTranslation)
        return;
    symbib_useTranslation = language;
    const DisplayTranslationActions& actions = display_translation_actions();
    run(actions.updateLibraryTreeTexts);
    run(actions.refreshStatusBar);
    if (doc().pageSetting.nuSidaTyp == kLibraryObjectPageType)
        run(actions.redrawScreen);
}

QMenu* transPopup(QWidget& parent)
{
    const QString name = QStringLiteral("transPopup");
    // The object name is the key to the earlier menu, so a second call adds no duplicate items. A
    // menu of that name deeper in the widget tree does not count.
    if (auto* menu = parent.findChild<QMenu*>(name, Qt::FindDirectChildrenOnly))
        return menu;
    auto* menu = new QMenu(&parent);
    menu->setObjectName(name);
    for (int tag = 0; tag < kTranslationSlots; ++tag) {
        QAction* item = menu->addAction(QString());
        item->setObjectName(QStringLiteral("t%1").arg(tag));
        item->setProperty("tag", tag);
        // The tag is copied into the handler because the loop variable is gone when the item is
        // clicked.
        QObject::connect(item, &QAction::triggered, menu, [tag] { changeTranslationClick(tag); });
    }
    return menu;
}
