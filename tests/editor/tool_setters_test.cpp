// Tests of the tool setters and insert commands: which tool each arms, when they do nothing,
// the default library objects and the pickers they open.
#include "editor/editor_windows.h"
#include "editor/tool_setters.h"
#include "editor_page.h"
#include "formats/library/symbib_slot.h"
#include "formats/library_fixture.h"
#include "model/project_settings.h"
#include "model/symbib_state.h"
#include "render/page_view_services.h"
#include "support/recorded_messages.h"

#include <vector>

namespace
{

// Answers the pickers as the test says and records what was asked.
class ScriptedWindows : public EditorWindows
{
public:
    qint32 pickLibraryObject(int sortSearch, qint32 preselected, qint32 kind) override
    {
        picks.push_back({ sortSearch, preselected, kind });
        return pickAnswer;
    }
    int pickConnectionType(int current) override
    {
        connectionPickerOpenedOn = current;
        return connectionAnswer;
    }
    void putPointerAt(int, int) override { }

    struct Pick {
        int sortSearch;
        qint32 preselected;
        qint32 kind;
    };
    std::vector<Pick> picks;
    qint32 pickAnswer = 0;
    int connectionAnswer = 2;
    int connectionPickerOpenedOn = -1;
};

class ToolSettersTest : public EditorPageTest
{
protected:
    void SetUp() override
    {
        EditorPageTest::SetUp();
        installEditorWindows(&windows);
        pageActive = true;
    }
    void TearDown() override
    {
        installEditorWindows(nullptr);
        pageActive = false;
        openSymbibObjectType = 0;
        EditorPageTest::TearDown();
    }
    static int tool() { return editorState().toolMode; }
    ScriptedWindows windows;
    ScopedMessageWindows messages;
};

TEST_F(ToolSettersTest, PlainSettersArmTheirTool)
{
    menu_newGraphics(18);
    EXPECT_EQ(tool(), 18);
    set_connection_tool(47);
    EXPECT_EQ(tool(), 47);
    EXPECT_EQ(editorState().grabbedObject, -1);
    editorState().toolMode = 0;
    set_zoom_window_tool();
    EXPECT_EQ(tool(), 100);

    openSymbibObjectType = 142;
    connClick();
    EXPECT_EQ(tool(), 124);
    openSymbibObjectType = 140;
    connClick();
    EXPECT_EQ(tool(), 120);
}

TEST_F(ToolSettersTest, TheConnectionPickerArmsOnlyAConnectionKind)
{
    struct Case {
        int answer;
        int tool;
    };
    const Case cases[] = { { 32, 32 }, { 47, 47 }, { 52, 52 }, { 2, 0 }, { 53, 0 }, { 31, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        editorState().toolMode = 0;
        windows.connectionAnswer = c.answer;
        connection_graphic_dialog();
        EXPECT_EQ(windows.connectionPickerOpenedOn, 0);
        EXPECT_EQ(tool(), c.tool);
    }
}

TEST_F(ToolSettersTest, PlacementNeedsAPageViewAndALibraryObject)
{
    editorState().toolMode = 5;
    start_libObject_placement(0, 0);
    EXPECT_EQ(tool(), 5);
    pageActive = false;
    start_libObject_placement(123, 0);
    EXPECT_EQ(tool(), 5);
    EXPECT_TRUE(messages.errors.isEmpty());

    // A library object that cannot be built ends the running tool and arms nothing.
    pageActive = true;
    start_libObject_placement(123, 0);
    EXPECT_EQ(tool(), 0);
    EXPECT_EQ(messages.errors, QList<int> { 602 });
}

TEST_F(ToolSettersTest, DefaultInsertsNeedADefaultThatExists)
{
    using Insert = void (*)();
    struct Case {
        const char* name;
        Insert insert;
        qint32 projectSetting_Memory::*setting;
    };
    const Case cases[] = {
        { "wire name", insert_wirename, &projectSetting_Memory::wireName_symbol_bibID },
        { "wire specification", insert_wireSpec, &projectSetting_Memory::wireSpec_symbol_bibID },
        { "cable", insert_cable, &projectSetting_Memory::cable_symbol_bibID },
        { "terminal", insert_terminal, &projectSetting_Memory::terminal_symbol_bibID },
        { "black-box connection", insert_BBconnection, &projectSetting_Memory::blackbox_symbol_bibID },
        { "cross reference", insert_crossRef, &projectSetting_Memory::crossRef_symbol_bibID },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No default (a key runs the command the menu greys), or one missing from the linked
        // libraries: reported with where the default is chosen, and nothing armed.
        for (const qint32 setting : { 0, 4711 }) {
            SCOPED_TRACE(setting);
            messages.errors.clear();
            errorMsg().text1.clear();
            errorMsg().text2.clear();
            editorState().toolMode = 5;
            doc().projectSetting.*c.setting = setting;
            c.insert();
            EXPECT_EQ(messages.errors, QList<int> { 617 });
            EXPECT_FALSE(errorMsg().text1.isEmpty()); // the kind
            EXPECT_FALSE(errorMsg().text2.isEmpty()); // the settings tab where it is chosen
            EXPECT_EQ(tool(), 5);
        }
    }
    EXPECT_TRUE(windows.picks.empty());
}

// Without a usable default revision mark the user picks one in the library search, with nothing
// preselected (a default naming no revision mark was once looked for there, which said only
// that the object was not found); with none in the libraries to pick, a message says where the
// default is chosen.
TEST_F(ToolSettersTest, AMissingRevisionDefaultOpensTheLibrarySearch)
{
    doc().projectSetting.rev_symbol_bibID = 4711;
    makeLibrary(1);
    doc().projectSetting.symbolDatabas_A1[1] = QStringLiteral("/tmp/Plant/Symbols.qld");
    insert_revision();
    EXPECT_EQ(messages.errors, QList<int> { 617 });
    EXPECT_TRUE(windows.picks.empty());
    EXPECT_FALSE(revision_mark_to_place());

    messages.errors.clear();
    ASSERT_GE(addObject(1, newHeader(164, QStringLiteral("REV"))), 2);
    EXPECT_TRUE(revision_mark_to_place());
    insert_revision();
    EXPECT_TRUE(messages.errors.isEmpty());
    ASSERT_EQ(windows.picks.size(), 1u);
    EXPECT_EQ(windows.picks[0].sortSearch, 11);
    EXPECT_EQ(windows.picks[0].preselected, 0);
    EXPECT_EQ(windows.picks[0].kind, 164);
    symbib_reset_state();
}

TEST_F(ToolSettersTest, InsertSymbolPicksOnlyOnACircuitPage)
{
    doc().pageSetting.nuSidaTyp = 12; // a list page
    editorState().toolMode = 5;
    menu_InfogaSymbol();
    EXPECT_EQ(tool(), 0);
    EXPECT_TRUE(windows.picks.empty());

    doc().pageSetting.nuSidaTyp = 1;
    menu_InfogaSymbol();
    ASSERT_EQ(windows.picks.size(), 1u);
    EXPECT_EQ(windows.picks[0].sortSearch, 11);
    // Cancelled: nothing armed.
    EXPECT_EQ(tool(), 0);
}

} // namespace
