// The popup menus of the main window: the turn submenu switches the object under the menu to the
// chosen variant; the items only some objects offer name what they do, and the symbol menu offers
// only the rename its object has.
#include "model/editor_state.h"
#include "model/layout_service.h"
#include "model/open_page.h"
#include "model/open_page_writers.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "model/symbib_state.h"
#include "model/undo_list.h"
#include "render/page_open.h"
#include "support/main_form_page_view.h"
#include "support/open_example.h"
#include "support/shipped_language.h"
#include "support/store_difference.h"
#include "ui/layout/layout_service_ui.h"
#include "ui/modal_runner.h"
#include "ui/shell/main_form_popups.h"

#include <QAction>
#include <QMenu>

namespace
{

class MainFormPopupsTest : public MainFormPageViewTest
{
protected:
    void SetUp() override
    {
        MainFormPageViewTest::SetUp();
        reset_undoList();
        doc().pageSetting.undoFile = QStringLiteral("undo");
        add_pageKabelPart(pageKabelPart {});
    }
    void TearDown() override
    {
        undoList().clear();
        editorState() = {};
        MainFormPageViewTest::TearDown();
    }
};

} // namespace

TEST_F(MainFormPopupsTest, TheTurnItemsSwitchTheGrabbedObjectsVariant)
{
    pageKabelPart part;
    part.aktiv = true;
    part.symbol_bibID_ID = 1;
    const int row = add_pageKabelPart(part);
    objektRecord anchor;
    anchor.aktiv = true;
    anchor.typ = 144;
    anchor.filID = row;
    MainFormPopups& popups = main_form_popups(m_form);
    const char* const items[] = { "sym_p90", "sym_p180", "sym_p270", "sym_Grund" };
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(items[k]);
        // The page reload after each switch rebuilds the arrays: the anchor is put back.
        editorState().grabbedObject = append_objektRecord(anchor);
        QAction* item = popups.item(QString::fromLatin1(items[k]));
        ASSERT_NE(item, nullptr);
        item->trigger();
        EXPECT_EQ(get_pageKabelPart(row).symbol_bibID_ID, k == 3 ? 1 : k + 2);
        EXPECT_TRUE(doc().pageModified);
        doc().pageModified = false;
    }
}

// The items that only some objects offer: each caption names what the item does, and the
// separator that belongs to an item shows and hides with it.
TEST_F(MainFormPopupsTest, TheObjectOnlyItemsSayWhatTheyDoAndBringTheirSeparators)
{
    // The menus made now speak the shipped English texts.
    languageFilePath = shippedLanguageFile();
    programSettings().languageIndex = 2;
    ASSERT_TRUE(lang_test_file(languageFilePath));
    LayoutService* previous = installLayoutService(&layoutServiceUi());
    MainFormPopups& popups = main_form_popups(m_form);
    const auto separatorAfter = [&popups](const char* menu, const char* item) {
        const QList<QAction*> actions = popups.menu(QString::fromLatin1(menu))->actions();
        const qsizetype at = actions.indexOf(popups.item(QString::fromLatin1(item)));
        return at >= 0 && at + 1 < actions.size() ? actions[at + 1] : nullptr;
    };
    const auto separatorBefore = [&popups](const char* menu, const char* item) {
        const QList<QAction*> actions = popups.menu(QString::fromLatin1(menu))->actions();
        const qsizetype at = actions.indexOf(popups.item(QString::fromLatin1(item)));
        return at >= 1 ? actions[at - 1] : nullptr;
    };

    // A layout symbol with a text placed by hand offers to put its texts back.
    add_pageMacroLayoutTyp(pageMacroLayoutTyp {}); // the header row
    pageMacroLayoutTyp symbol;
    symbol.aktiv = true;
    symbol.typ = 200;
    symbol.bibID = 1;
    symbol.texter[2].man = true;
    const int row = add_pageMacroLayoutTyp(symbol);
    objektRecord anchor;
    anchor.aktiv = true;
    anchor.typ = 200;
    anchor.filID = row;
    editorState().grabbedObject = append_objektRecord(anchor);
    popups.prepare(QStringLiteral("layout_Popup"), 0);
    QAction* reset = popups.item(QStringLiteral("pop6_7"));
    QAction* line = separatorAfter("layout_Popup", "pop6_7");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(reset->isVisible());
    EXPECT_TRUE(line->isSeparator());
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(reset->text(), QStringLiteral("All texts automatic"));
    reset->trigger();
    EXPECT_FALSE(get_pageMacroLayoutTyp(row).texter[2].man);
    // Its texts all automatic, the item goes and its separator with it.
    editorState().grabbedObject = append_objektRecord(anchor);
    popups.prepare(QStringLiteral("layout_Popup"), 0);
    EXPECT_FALSE(reset->isVisible());
    EXPECT_FALSE(line->isVisible());

    // In the symbol editor: a part of a component symbol, and a gap box of a layout symbol.
    openSymbibPath = QStringLiteral("/tmp/lib.qld");
    struct Case {
        qint32 editedKind;
        qint32 grabbedKind;
        const char* item;
        const char* caption;
    };
    const Case cases[] = { { 145, 2, "gfx145B", "Part of the component" }, { 200, 1, "gfx200", "Gap box" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        openSymbibObjectType = c.editedKind;
        objektRecord element;
        element.aktiv = true;
        element.typ = c.grabbedKind;
        editorState().grabbedObject = append_objektRecord(element);
        popups.prepare(QStringLiteral("editStaticGfx"), 0);
        QAction* item = popups.item(QString::fromLatin1(c.item));
        EXPECT_TRUE(item->isVisible());
        EXPECT_EQ(item->text(), QString::fromUtf8(c.caption));
    }
    QAction* componentLine = separatorBefore("editStaticGfx", "gfx145B");
    ASSERT_NE(componentLine, nullptr);
    EXPECT_TRUE(componentLine->isSeparator());
    EXPECT_FALSE(componentLine->isVisible()); // the gap box case came last
    openSymbibObjectType = 145;
    popups.prepare(QStringLiteral("editStaticGfx"), 0);
    EXPECT_TRUE(componentLine->isVisible());
    openSymbibPath.clear();
    openSymbibObjectType = 0;
    installLayoutService(previous);
    languageFilePath.clear();
    programSettings().languageIndex = kLanguageIndexUnset;
}

// The symbol menu offers the rename of the object it was opened on: a symbol's designation, a
// cross reference's, and nothing for a revision mark on a layout page, which has none; its
// item, reached anyway, renames nothing and asks nothing.
TEST_F(MainFormPopupsTest, TheSymbolMenuRenamesOnlyWhatTheObjectHas)
{
    ProjectSessionFixture fixture;
    OpenExample example(fixture);
    ASSERT_TRUE(example.opened);
    struct Case {
        const char* name;
        qint32 pageType;
        int kindFirst, kindLast; // the kinds of the entry the menu is opened on
        bool renameSymbol, renameCrossRef;
    };
    const Case cases[] = {
        { "placed symbol", 1, 140, 143, true, false },
        { "cross reference", 1, 150, 157, false, true },
        { "revision mark on the layout", 2, 164, 164, false, false },
    };
    MainFormPopups& popups = main_form_popups(m_form);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int grabbed = 0;
        for (int page = 1; page < familyRowCount<pageSummary>() && grabbed == 0; ++page) {
            if (!get_pageSummary(page).aktiv || get_pageSummary(page).typ != c.pageType)
                continue;
            oppnaSida(1, 0, 1, 0, 0, page, 1);
            const OpenPageState& p = doc().openPage;
            for (int i = p.objektStart; i < p.objektNasta && grabbed == 0; ++i)
                if (p.e_gfx[i].typ >= c.kindFirst && p.e_gfx[i].typ <= c.kindLast && p.e_gfx[i].filID > 0)
                    grabbed = i;
        }
        ASSERT_GT(grabbed, 0);
        editorState().grabbedObject = grabbed;
        popups.prepare(QStringLiteral("editSymbolPopup"), 1);
        EXPECT_EQ(popups.item(QStringLiteral("pop3_10"))->isVisible(), c.renameSymbol);
        EXPECT_EQ(popups.item(QStringLiteral("pop3_11"))->isVisible(), c.renameCrossRef);
        if (c.renameSymbol || c.renameCrossRef)
            continue;
        const ProjectColumnStore before = doc().store;
        int dialogs = 0;
        ScopedModalHandler count([&dialogs](QDialog&) { return ++dialogs, 2; });
        popups.item(QStringLiteral("pop3_10"))->trigger();
        EXPECT_EQ(dialogs, 0);
        EXPECT_EQ(firstStoreDifference(before, doc().store), "") << "nothing renamed";
    }
    close_document();
}
