// Tests of the tool setters and insert commands: which tool each arms, when they do nothing,
// the default library objects and the pickers they open.
#include "editor/editor_windows.h"
#include "editor/tool_setters.h"
#include "editor_page.h"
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
        messages.errors.clear();
        editorState().toolMode = 5;
        doc().projectSetting.*c.setting = 0;
        c.insert();
        EXPECT_TRUE(messages.errors.isEmpty());
        EXPECT_EQ(tool(), 5);
        // A default missing from the linked libraries is reported and arms nothing.
        doc().projectSetting.*c.setting = 4711;
        c.insert();
        EXPECT_EQ(messages.errors, QList<int> { 611 });
        EXPECT_FALSE(errorMsg().text1.isEmpty());
        EXPECT_EQ(tool(), 5);
    }
    EXPECT_TRUE(windows.picks.empty());
}

TEST_F(ToolSettersTest, AMissingRevisionDefaultOpensTheLibrarySearch)
{
    doc().projectSetting.rev_symbol_bibID = 4711;
    insert_revision();
    EXPECT_TRUE(messages.errors.isEmpty());
    ASSERT_EQ(windows.picks.size(), 1u);
    EXPECT_EQ(windows.picks[0].sortSearch, 11);
    EXPECT_EQ(windows.picks[0].preselected, 4711);
    EXPECT_EQ(windows.picks[0].kind, 164);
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
