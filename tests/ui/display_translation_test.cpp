// Switching the display translation language in project and library mode.
#include "model/computer_settings.h"
#include "model/e_global.h"
#include "model/page_settings.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/project_settings.h"
#include "model/symbib_state.h"
#include "ui/shell/display_translation.h"

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <gtest/gtest.h>

namespace
{

// Records the services a language change calls, and restores every global the tests touch.
class DisplayTranslation : public ::testing::Test
{
protected:
    // Names of the called services in call order; the tests compare the whole list, so an extra,
    // lacking or misplaced call fails.
    QStringList calls;

    void SetUp() override
    {
        // A reference to the shared set of actions: what is assigned here replaces the services
        // for the whole program until TearDown puts the saved set back.
        DisplayTranslationActions& a = display_translation_actions();
        // Makes an action that appends its own name. It keeps the bare char pointer, which is fine
        // for the string literals below but not for a temporary buffer.
        const auto record
            = [this](const char* name) { return [this, name] { calls << QLatin1String(name); }; };
        a.resetComponentLists = record("components");
        a.resetLibrarySearch = record("search");
        a.resetLibraryCaches = record("caches");
        a.rebuildProjectTree = record("tree");
        a.updateLibraryTreeTexts = record("libtree");
        a.refreshStatusBar = record("status");
        a.redrawScreen = record("redraw");
        a.reopenPage = [this](int page, int list, int id) {
            calls << QStringLiteral("reopen %1 %2 %3").arg(page).arg(list).arg(id);
        };
        // Start with neither a project nor a library open; a test picks its mode by setting one of
        // the two paths.
        doc().projectFolder.clear();
        openSymbibPath.clear();
        doc().projectSetting.useTranslation = 0;
        symbib_useTranslation = 0;
        programSettings().computerSetting.show_PageDesc = false;
        doc().pageSetting.ref_nuSida = 0;
        doc().pageSetting.nuSidaTyp = 0;
    }
    void TearDown() override
    {
        // The recorders hold this fixture's pointer, so they must be gone before the fixture is
        // destroyed.
        display_translation_actions() = m_saved;
        doc().projectFolder = m_projectFolder;
        openSymbibPath = m_openSymbibPath;
        doc().projectSetting = m_project;
        symbib_useTranslation = m_symbib;
        programSettings().computerSetting = m_computer;
        doc().pageSetting = m_page;
    }

private:
    // These copies are taken while the fixture is constructed, before SetUp overwrites the
    // globals. A global that a new test changes needs its copy here and its line in TearDown.
    DisplayTranslationActions m_saved = display_translation_actions();
    QString m_projectFolder = doc().projectFolder;
    QString m_openSymbibPath = openSymbibPath;
    projectSetting_Memory m_project = doc().projectSetting;
    qint32 m_symbib = symbib_useTranslation;
    computerSettingRecord_Memory m_computer = programSettings().computerSetting;
    pageSetting_Memory m_page = doc().pageSetting;
};

} // namespace

TEST_F(DisplayTranslation, ProjectMode)
{
    doc().projectFolder = QStringLiteral("/p/");
    doc().pageSetting.ref_nuSida = 7;
    doc().pageSetting.ref_NuLista = 2;
    doc().pageSetting.ref_NuListaID = 3;
    // The page, list and list id set above come back as the arguments of the recorded reopen,
    // which is the last step, after the tree has been rebuilt.
    changeTranslationClick(3);
    EXPECT_EQ(doc().projectSetting.useTranslation, 3);
    // The tree is built again: its list pages carry their names in the shown language.
    EXPECT_EQ(calls, QStringList({ "components", "search", "caches", "tree", "status", "reopen 7 2 3" }));

    // The language already shown: the lists and caches are still reset, nothing else.
    calls.clear();
    changeTranslationClick(3);
    EXPECT_EQ(calls, QStringList({ "components", "search", "caches" }));

    // With no page open nothing is reopened.
    calls.clear();
    programSettings().computerSetting.show_PageDesc = true;
    doc().pageSetting.ref_nuSida = 0;
    // Language 0 is a valid choice and goes through the same steps as the others.
    changeTranslationClick(0);
    EXPECT_EQ(doc().projectSetting.useTranslation, 0);
    EXPECT_EQ(calls, QStringList({ "components", "search", "caches", "tree", "status" }));
}

TEST_F(DisplayTranslation, LibraryMode)
{
    openSymbibPath = QStringLiteral("/lib/a.qld");
    // 15 is the highest language accepted; the library takes it while the project's own setting
    // stays at 0.
    changeTranslationClick(15);
    EXPECT_EQ(symbib_useTranslation, 15);
    EXPECT_EQ(doc().projectSetting.useTranslation, 0);
    EXPECT_EQ(calls, QStringList({ "libtree", "status", "search" }));

    calls.clear();
    doc().pageSetting.nuSidaTyp = 64; // a library object open for editing is redrawn
    changeTranslationClick(2);
    EXPECT_EQ(calls, QStringList({ "libtree", "status", "redraw", "search" }));

    calls.clear();
    // Choosing the shown language again still resets the search, but leaves the tree texts, the
    // status bar and the drawing alone.
    changeTranslationClick(2);
    EXPECT_EQ(calls, QStringList({ "search" }));
}

TEST_F(DisplayTranslation, LanguagesOutsideTheSlotsAreIgnored)
{
    doc().projectFolder = QStringLiteral("/p/");
    openSymbibPath = QStringLiteral("/lib/a.qld");
    // -1 and 16 lie just outside the accepted 0 to 15. Both paths are set, so a value let through
    // for the project or the library would show in its setting.
    for (int language : { -1, 16, 255 }) {
        // The click and the two setters are tried separately, because each has to refuse the value
        // by itself.
        changeTranslationClick(language);
        projekt_set_useTranslation(language);
        symbib_set_useTranslation(language);
    }
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(doc().projectSetting.useTranslation, 0);
    EXPECT_EQ(symbib_useTranslation, 0);
}

TEST_F(DisplayTranslation, PopupItemsCarryTheirLanguage)
{
    QWidget form;
    QMenu* menu = transPopup(form);
    ASSERT_EQ(menu->actions().size(), 16);
    // A second request for the same form returns the menu already built instead of adding another.
    EXPECT_EQ(transPopup(form), menu);
    doc().projectFolder = QStringLiteral("/p/");
    auto* item = menu->findChild<QAction*>(QStringLiteral("t5"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->property("tag").toInt(), 5);
    // Triggering the action runs the whole way to the project setting, so the item is connected
    // and passes on its own number.
    item->trigger();
    EXPECT_EQ(doc().projectSetting.useTranslation, 5);
}
