// The page-tools truth table: what is shown and enabled for each kind of open page; and the
// special symbols' tools of the main window, in its menu and on its ribbon, with their commands.
#include "formats/library/symbib_slot.h"
#include "formats/library_fixture.h"
#include "model/bib_id.h"
#include "model/project_document.h"
#include "render/page_open.h"
#include "render/page_view_services.h"
#include "support/main_form_page_view.h"
#include "support/recorded_messages.h"
#include "support/shipped_language.h"
#include "ui/shell/command_dispatch.h"
#include "ui/shell/page_tools.h"

#include <QAction>
#include <gtest/gtest.h>
#include <utility>

namespace
{

PageToolsInput circuitPage()
{
    PageToolsInput in;
    in.circuit = true;
    in.openPageType = 1;
    in.openPageRef = { 4, -1, -1 };
    in.wireNameSymbol = 17;
    in.revisionMark = true;
    return in;
}

PageToolsInput libraryObject(int type)
{
    PageToolsInput in;
    in.libraryObject = true;
    in.openPageType = 64;
    in.libraryObjectType = type;
    return in;
}

} // namespace

TEST(PageTools, NothingOpenLeavesNothingToPasteInto)
{
    const PageToolsState s = compute_page_tools({});
    EXPECT_FALSE(s.isVisible(Control::insert_symbol_panel));
    EXPECT_FALSE(s.isVisible(Control::layout291_panel));
    using enum Control;
    for (Control c : { cut103_panel, copy104_text, erase106_pic, edit109_panel, rect151_panel,
             bitmap158_panel, SelectAll111_panel, sok116_panel, nextPage_panel, lastPage_panel,
             lastOpenedPage_panel, printNow_panel, printProj_panel, EgenskaperSida140_panel, paste105_panel,
             menuBar_paste, pasteSpecial_panel })
        EXPECT_FALSE(s.isEnabled(c)) << controlName(c).toStdString();
    EXPECT_FALSE(s.isVisible(Control::menuBar_skapaMakro)); // hidden, not only disabled
}

// Without a drawing page open, paste makes the pages copied into a project, or the objects
// copied into a library: a project takes it only while copied pages wait. The clipboard's paste
// reads the clipboard first, which may hold pages.
TEST(PageTools, AProjectOrLibraryWithoutAPageTakesAPaste)
{
    struct Case {
        const char* name;
        bool project;
        bool copiedPages;
        bool paste;
    };
    for (const Case& c : { Case { "project", true, false, false },
             Case { "project, pages copied", true, true, true }, Case { "library", false, false, true } }) {
        SCOPED_TRACE(c.name);
        PageToolsInput in;
        in.projectOpen = c.project;
        in.libraryOpen = !c.project;
        in.copiedPages = c.copiedPages;
        const PageToolsState s = compute_page_tools(in);
        EXPECT_EQ(s.isEnabled(Control::paste105_panel), c.paste);
        EXPECT_EQ(s.isEnabled(Control::menuBar_paste), c.paste);
        EXPECT_TRUE(s.isEnabled(Control::pasteSpecial_panel));
        EXPECT_FALSE(s.isEnabled(Control::cut103_panel));
    }
}

TEST(PageTools, PageTypeThreeCanBePrinted)
{
    PageToolsInput in;
    in.openPageType = 3;
    const PageToolsState s = compute_page_tools(in);
    EXPECT_TRUE(s.isEnabled(Control::printNow_panel));
    EXPECT_TRUE(s.isEnabled(Control::printProj_panel));
    EXPECT_TRUE(s.isEnabled(Control::EgenskaperSida140_panel));
}

TEST(PageTools, CircuitPageFollowsTheConfiguredSpecialSymbols)
{
    PageToolsInput in = circuitPage();
    in.userSymbols = { 0, 5, 0, 0, 0, 0 };
    const PageToolsState s = compute_page_tools(in);
    EXPECT_TRUE(s.isVisible(Control::wireName_panel));
    EXPECT_TRUE(s.isEnabled(Control::wireName_panel));
    EXPECT_TRUE(s.isVisible(Control::wireSpec_panel));
    EXPECT_FALSE(s.isEnabled(Control::wireSpec_panel)); // no wire specification symbol configured
    EXPECT_FALSE(s.isEnabled(Control::insertUser1_panel));
    EXPECT_TRUE(s.isEnabled(Control::insertUser2_panel));
    EXPECT_TRUE(s.isVisible(Control::menuBar_Kretsschema));
    EXPECT_FALSE(s.isVisible(Control::menuBar_Layout));
    EXPECT_FALSE(s.isVisible(Control::mSetting160_panel));
    EXPECT_TRUE(s.isVisible(Control::menuBar_skapaMakro));
    EXPECT_TRUE(s.isEnabled(Control::insertRev_panel));
    EXPECT_FALSE(s.isEnabled(Control::insertRev_layout_panel));
}

// A special-symbol tool without its symbol is disabled on a circuit page and says what it lacks;
// off circuit pages it lacks nothing (it is hidden there).
TEST(PageTools, ASpecialSymbolToolWithoutItsSymbolSaysWhatItLacks)
{
    using Lack = PageToolsState::Lack;
    const PageToolsInput circuit = circuitPage(); // only the wire name symbol is chosen
    PageToolsInput layout;
    layout.layout = true;
    layout.openPageType = 2;
    const PageToolsState onCircuit = compute_page_tools(circuit);
    const PageToolsState onLayout = compute_page_tools(layout);
    using enum Control;
    for (Control c : { wireSpec_panel, insertCable_panel, insertTerminal_panel, insertBBterminal_panel,
             insertCrossRef_panel }) {
        SCOPED_TRACE(controlName(c).toStdString());
        EXPECT_FALSE(onCircuit.isEnabled(c));
        EXPECT_EQ(onCircuit.lack(c), Lack::SpecialSymbol);
        EXPECT_EQ(onLayout.lack(c), Lack::Nothing);
    }
    EXPECT_TRUE(onCircuit.isEnabled(wireName_panel));
    EXPECT_EQ(onCircuit.lack(wireName_panel), Lack::Nothing);
    EXPECT_EQ(onCircuit.lack(cut103_panel), Lack::Nothing);
    PageToolsInput nothingSelected = circuit;
    nothingSelected.selection = false;
    EXPECT_EQ(compute_page_tools(nothingSelected).lack(cut103_panel), Lack::Selection);
    EXPECT_FALSE(compute_page_tools(nothingSelected).isEnabled(cut103_panel));
}

// The Insert menu's item of a special symbol follows its ribbon button: one rule serves both.
TEST(PageTools, TheMenuItemOfASpecialSymbolFollowsItsButton)
{
    using enum Control;
    const std::pair<Control, Control> tools[] = { { wireName_panel, menuBar_160 },
        { wireSpec_panel, menuBar_162 }, { insertCable_panel, menuBar_144 },
        { insertTerminal_panel, menuBar_142 }, { insertBBterminal_panel, menuBar_80 },
        { insertCrossRef_panel, menuBar_150 }, { insertRev_panel, menuBar_164 },
        { insertUser1_panel, menuBar_userFav1 }, { insertUser2_panel, menuBar_userFav2 } };
    PageToolsInput layout;
    layout.layout = true;
    layout.openPageType = 2;
    PageToolsInput noRevisionMark = circuitPage();
    noRevisionMark.revisionMark = false;
    PageToolsInput userSymbol = circuitPage();
    userSymbol.userSymbols = { 0, 5, 0, 0, 0, 0 };
    for (const PageToolsInput& in : { circuitPage(), noRevisionMark, userSymbol, layout }) {
        const PageToolsState s = compute_page_tools(in);
        for (const auto& [button, item] : tools) {
            SCOPED_TRACE(controlName(item).toStdString());
            EXPECT_EQ(s.isEnabled(item), s.isEnabled(button));
        }
    }
    EXPECT_FALSE(compute_page_tools(noRevisionMark).isEnabled(menuBar_164));
    EXPECT_FALSE(compute_page_tools(layout).isEnabled(menuBar_revMenu));
    PageToolsInput layoutWithMark = layout;
    layoutWithMark.revisionMark = true;
    EXPECT_TRUE(compute_page_tools(layoutWithMark).isEnabled(menuBar_revMenu));
    EXPECT_TRUE(compute_page_tools(layoutWithMark).isEnabled(insertRev_layout_panel));
}

namespace
{

// The main window over a circuit page of a project whose library 1 holds objects of none of the
// special symbols' kinds, and whose settings choose none.
class SpecialSymbolTools : public MainFormPageViewTest
{
protected:
    void SetUp() override
    {
        MainFormPageViewTest::SetUp();
        symbib_reset_state();
        makeLibrary(1);
        doc().projectSetting.symbolDatabas_A1[1] = QStringLiteral("/tmp/project/Symbols.qld");
        install_command_dispatch(m_form);
        languageFilePath = shippedLanguageFile();
        programSettings().languageIndex = 2;
        ASSERT_TRUE(lang_test_file(languageFilePath));
    }
    void TearDown() override
    {
        languageFilePath.clear();
        programSettings().languageIndex = kLanguageIndexUnset;
        symbib_reset_state();
        MainFormPageViewTest::TearDown();
    }

    bool menuItemEnabled(Control c) const
    {
        const auto* item = m_form.controlAs<QAction>(c);
        return item && item->isEnabled();
    }
};

} // namespace

// Insert > Terminal, Cable and Revision mark are greyed in the menu as on the ribbon while the
// project has nothing of the kind to place, and the command run by its key says where the
// project's default is chosen instead of doing nothing, or saying only that an object was not
// found.
TEST_F(SpecialSymbolTools, InsertWithoutADefaultIsGreyedAndSaysWhereTheDefaultIsChosen)
{
    struct Case {
        const char* name;
        Control item;
        Control button;
        int command;
        const char* kind;
        qint32 projectSetting_Memory::*setting;
        qint32 kindCode;
    };
    using enum Control;
    const Case cases[] = {
        { "terminal", menuBar_142, insertTerminal_panel, 1069, "terminal",
            &projectSetting_Memory::terminal_symbol_bibID, 142 },
        { "cable", menuBar_144, insertCable_panel, 1068, "cable", &projectSetting_Memory::cable_symbol_bibID,
            144 },
        { "revision mark", menuBar_164, insertRev_panel, 1065, "revision",
            &projectSetting_Memory::rev_symbol_bibID, 164 },
    };
    // The revision mark's default names an object library 1 does not hold (the search window
    // once said only that the object was not found).
    doc().projectSetting.rev_symbol_bibID = bibID_make(1, 57);
    m_form.show_page_tools(true, false, false, false); // the circuit page opens
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(menuItemEnabled(c.item));
        EXPECT_FALSE(m_form.controlEnabled(c.button));

        ScopedMessageWindows messages;
        command_execute(c.command);
        ASSERT_EQ(messages.errors, QList<int>({ 617 }));
        EXPECT_TRUE(messages.errorBodies[0].contains(QStringLiteral("project settings")))
            << messages.errorBodies[0].toStdString();
        EXPECT_TRUE(messages.errorBodies[0].contains(QStringLiteral("\"Special symbols\"")));
        EXPECT_TRUE(messages.errorBodies[0].contains(QLatin1String(c.kind), Qt::CaseInsensitive));
    }

    // Chosen in the settings (the revision mark: only held by the library, to pick), each is
    // offered again.
    for (const Case& c : cases) {
        const qint32 record = addObject(1, newHeader(c.kindCode, QString::fromLatin1(c.name).toUpper()));
        ASSERT_GE(record, 2);
        if (c.kindCode != 164)
            doc().projectSetting.*c.setting = bibID_make(1, record);
    }
    m_form.refresh_page_tools();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(menuItemEnabled(c.item));
        EXPECT_TRUE(m_form.controlEnabled(c.button));
    }
}

TEST(PageTools, ListPageAllowsSearchAndNavigationOnly)
{
    PageToolsInput in;
    in.list = true;
    in.openPageType = 12;
    in.pageDownPage = 9;
    in.projectOpen = true;
    const PageToolsState s = compute_page_tools(in);
    EXPECT_TRUE(s.isEnabled(Control::sok116_panel));
    EXPECT_TRUE(s.isEnabled(Control::deSel110_panel));
    EXPECT_TRUE(s.isEnabled(Control::EgenskaperSida140_panel));
    EXPECT_TRUE(s.isEnabled(Control::nextPage_panel));
    EXPECT_FALSE(s.isEnabled(Control::lastPage_panel));
    // Objects are not pasted onto a list page; copied pages are, as new pages.
    EXPECT_FALSE(s.isEnabled(Control::paste105_panel));
    EXPECT_EQ(s.lack(Control::paste105_panel), PageToolsState::Lack::PastePlace); // its hint says where
    in.copiedPages = true;
    EXPECT_TRUE(compute_page_tools(in).isEnabled(Control::paste105_panel));
    EXPECT_EQ(compute_page_tools(in).lack(Control::paste105_panel), PageToolsState::Lack::Nothing);
    using enum Control;
    for (Control c : { cut103_panel, SelectAll111_panel, rect151_panel, bitmap158_panel })
        EXPECT_FALSE(s.isEnabled(c)) << controlName(c).toStdString();
}

// A cover sheet is a page of the project like the others: it steps to the next page and back to
// the page opened before it.
TEST(PageTools, ACoverSheetStepsToTheNextAndTheLastOpenedPage)
{
    PageToolsInput in;
    in.openPageType = 3;
    in.pageDownPage = 2;
    in.openPageRef = { 1, 0, 0 };
    in.lastOpenedPageRef = { 2, 0, 0 };
    const PageToolsState s = compute_page_tools(in);
    EXPECT_TRUE(s.isEnabled(Control::nextPage_panel));
    EXPECT_FALSE(s.isEnabled(Control::lastPage_panel));
    EXPECT_TRUE(s.isEnabled(Control::lastOpenedPage_panel));
    EXPECT_FALSE(s.isEnabled(Control::cut103_panel));
}

TEST(PageTools, LibraryObjectTypesTable)
{
    struct Case {
        int type;
        bool cut, draw, picture, ioConn, ioPoint, logicName, mirror, print;
    };
    const Case cases[] = {
        { 199, false, false, false, false, false, false, false, false },
        { 198, true, true, true, false, false, false, false, true },
        { 148, true, true, true, true, true, true, true, false },
        { 149, true, true, true, true, false, true, false, false },
        { 145, true, true, true, false, false, false, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        PageToolsInput in = libraryObject(c.type);
        in.pageActive = true;
        in.printerAvailable = true;
        const PageToolsState s = compute_page_tools(in);
        EXPECT_EQ(s.isEnabled(Control::cut103_panel), c.cut);
        EXPECT_EQ(s.isEnabled(Control::editRev119_pic), c.cut);
        EXPECT_TRUE(s.isEnabled(Control::paste105_panel));
        EXPECT_EQ(s.isEnabled(Control::rect151_panel), c.draw);
        EXPECT_EQ(s.isEnabled(Control::bitmap158_panel), c.picture);
        EXPECT_EQ(s.isEnabled(Control::insert_IOconn_panel), c.ioConn);
        EXPECT_EQ(s.isEnabled(Control::insert_IOpunkt_panel), c.ioPoint);
        EXPECT_EQ(s.isEnabled(Control::insert_logiknamn_panel), c.logicName);
        EXPECT_EQ(s.isEnabled(Control::insert_korsreferens_panel), c.logicName);
        EXPECT_EQ(s.isEnabled(Control::insertMainSpegel_panel), c.mirror);
        EXPECT_EQ(s.isEnabled(Control::printNow_panel), c.print);
        EXPECT_FALSE(s.isEnabled(Control::printProj_panel));
        EXPECT_TRUE(s.isVisible(Control::menuBar_symbib));
    }
}

TEST(PageTools, PreviouslyOpenedPage)
{
    struct Case {
        const char* name;
        std::array<int, 3> last;
        bool enabled;
    };
    const Case cases[] = {
        { "none opened before", { -1, 0, 0 }, false },
        { "the open page itself", { 4, -1, -1 }, false },
        { "another page", { 3, -1, -1 }, true },
        { "same page, other list sheet", { 4, -1, 2 }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageToolsInput in = circuitPage();
        in.lastOpenedPageRef = c.last;
        EXPECT_EQ(compute_page_tools(in).isEnabled(Control::lastOpenedPage_panel), c.enabled);
    }
}

TEST(PageTools, TheInputKeepsTheListSheetOfThePageOpenedBefore)
{
    doc().replaceWithFresh();
    doc().projectFolder = QStringLiteral("/home/u/Plant/");
    pageActive = true;
    doc().pageSetting.ref_nuSida = 7;
    doc().pageSetting.ref_NuLista = 1;
    doc().pageSetting.ref_NuListaID = -1;
    doc().lastOpenedPageRef = 7;
    pageOpenState().lastOpenedList = 2;
    pageOpenState().lastOpenedListID = -1;
    const PageToolsInput in = currentPageToolsInput();
    // Sheet 2 of the list, while sheet 1 is open: the button offers it (PreviouslyOpenedPage).
    EXPECT_EQ(in.lastOpenedPageRef, (std::array<int, 3> { 7, 2, -1 }));
    pageOpenState() = {};
    pageActive = false;
    doc().replaceWithFresh();
}

// The library's own commands (components, their import, the translation) follow the open
// library, not an open library object: closing the object, as a save does, leaves them shown.
TEST(PageTools, TheLibrarysOwnCommandsFollowTheLibraryNotAnOpenObject)
{
    for (const bool libraryOpen : { false, true }) {
        for (const bool objectOpen : { false, true }) {
            PageToolsInput in;
            in.libraryOpen = in.libraryTranslatable = libraryOpen;
            in.libraryObject = libraryOpen && objectOpen;
            in.libraryObjectType = in.libraryObject ? 140 : 0;
            const PageToolsState state = compute_page_tools(in);
            for (const Control c : { Control::Comp117_symbib_panel, Control::importKomponenter_panel,
                     Control::transSymbib_panel })
                EXPECT_EQ(state.isVisible(c), libraryOpen) << libraryOpen << objectOpen;
        }
    }
}

// The library's Open object and Store object items are greyed while they have nothing to act on:
// no object with graphics to open, no object open, or a picture (which has nothing to store).
TEST(PageTools, TheLibrarysOpenAndStoreItemsNeedSomethingToActOn)
{
    struct Case {
        const char* name;
        bool objectsToOpen;
        int openType; // 0: no object open
        bool open, store;
    };
    const Case cases[] = {
        { "empty library", false, 0, false, false },
        { "objects, none open", true, 0, true, false },
        { "a symbol open", true, 140, true, true },
        { "a picture open", true, 199, true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageToolsInput in = c.openType ? libraryObject(c.openType) : PageToolsInput {};
        in.libraryOpen = true;
        in.pageActive = c.openType != 0;
        in.libraryObjectsToOpen = c.objectsToOpen;
        const PageToolsState s = compute_page_tools(in);
        EXPECT_EQ(s.isEnabled(Control::menuBar_openSymbol), c.open);
        EXPECT_EQ(s.isEnabled(Control::openSymbol75_panel), c.open);
        EXPECT_EQ(s.isEnabled(Control::menuBar_storeSymbol), c.store);
        EXPECT_EQ(s.isEnabled(Control::storeSymbol76_panel), c.store);
    }
}
