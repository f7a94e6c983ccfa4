// The edit-buffer commands on a project page: erase, cut, copy, duplicate, paste and move, with
// the undo entries they leave, and the paste source's unit conversion and picture names.
#include "editor/buffer_commands.h"
#include "editor/editor_commands.h"
#include "editor/move_selection.h"
#include "editor/object_operations.h"
#include "editor/object_serialisers.h"
#include "editor/paste_source.h"
#include "editor/selection_copy.h"
#include "editor/undo_engine.h"
#include "editor/undo_steps.h"
#include "formats/copy_record_files.h"
#include "model/circuit_analysis_service.h"
#include "model/copy_buffer_a.h"
#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_access.h"
#include "model/store_rows.h"
#include "model/undo_list.h"
#include "platform/clipboard.h"
#include "render/page_entries.h"
#include "support/copy_tables_fixture.h"
#include "support/recorded_messages.h"
#include "support/store_difference.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>
#include <map>

namespace
{

// Keeps a project page in two layers that the tests build side by side: rows in the store's
// tables, and entries in the open page whose filID names their row. The commands find their
// objects through the entries' selection flags and write the outcome to the rows, so the tests
// select on entries and check rows. Document, editor state and undo list are reached through
// global accessors, which is why they are reset around each test.
class BufferCommandsTest : public CopyTablesFixture
{
protected:
    void SetUp() override
    {
        CopyTablesFixture::SetUp();
        editorState() = {};
        reset_undoList();
        doc().pageSetting.undoFile = QStringLiteral("/quelt/page.undo");
        doc().pageSetting.nuSidaTyp = 1;
        doc().pageSetting.ref_nuSida = 3;
        // The erase question takes 2 as no and 1 as yes, so an erase that asks unexpectedly keeps
        // its objects and fails the test instead of passing unnoticed.
        m_messages.answer = 2;
        addHeaderRows();
    }
    // Starts again from an empty page 3 with an empty undo list and no tool.
    static void freshPage()
    {
        // The replaced document loses its page settings and header rows, so both are put in again
        // here. The method is static and cannot reach m_messages; a test that loops over cases
        // clears the recorded questions itself.
        doc().replaceWithFresh();
        doc().pageSetting.undoFile = QStringLiteral("/quelt/page.undo");
        doc().pageSetting.nuSidaTyp = 1;
        doc().pageSetting.ref_nuSida = 3;
        addHeaderRows();
        reset_undoList();
        editorState() = {};
    }
    // Row 0 of each family is its header, never an object.
    static void addHeaderRows()
    {
        // The row loops in these tests start at 1 and rely on this. Wire specifications and
        // connections get no header row here, so the tests that use those families add their own
        // before the first real record.
        addRecord(pageGrafik {}, false);
        addRecord(pageText {}, false);
        addRecord(pageSymbol_Memory {}, false);
        addRecord(pageLogic {}, false);
        addRecord(pageWire {}, false);
    }
    void TearDown() override
    {
        // A failed assertion can end a test with a tool still armed; clearing the global editor
        // state here keeps that tool from reaching the next test.
        editorState() = {};
        CopyTablesFixture::TearDown();
    }

    // A stored line or rectangle of page 3 with its entry; the entry's index.
    static int addGraphic(qint32 typ, qint32 x1, qint32 y1, qint32 x2, qint32 y2, bool selected = true)
    {
        const int row = addRecord(pageGrafik { true, 3, typ, x1, y1, x2, y2, 0, 0, 0, 0 }, false);
        objektRecord e = graphicEntry(typ, x1, y1, x2, y2);
        // The link from entry to row must be set before the entry is appended, since the commands
        // reach the stored record through it. Passing false for selected gives a bystander that a
        // selection command has to leave alone.
        e.filID = row;
        e.selekt = selected;
        return append_objektRecord(e);
    }
    // A stored free text of page 3 with its entry; the entry's index.
    static int addText(qint32 x, qint32 y, const QString& text)
    {
        pageText t;
        t.aktiv = true;
        t.page_Ref = 3;
        t.typ = 1;
        t.x1 = x;
        t.y1 = y;
        t.text[0] = text;
        t.textH = 25000;
        const int row = addRecord(t, false);
        // The text exists twice, as row and as entry, with the same point and wording. The entry
        // starts selected; a test that needs an unselected text clears Selekt afterwards.
        textRecord e;
        e.Aktiv = true;
        e.Selekt = true;
        e.typ = 1;
        e.FilID = row;
        e.X1 = x;
        e.Y1 = y;
        e.Text[0] = text;
        return append_textRecord(e);
    }
    // A stored symbol of page 3 and its selected anchor entry; the symbol's row.
    static int addSymbol(qint32 x, qint32 y, const QString& designation)
    {
        pageSymbol_Memory s;
        s.aktiv = true;
        s.page_Ref = 3;
        s.typ = 140;
        s.x1 = x;
        s.y1 = y;
        s.symbolID = designation;
        s.symbol_bibID = 100000005;
        s.symbol_bibID_ID = 1;
        const int row = addRecord(s, false);
        objektRecord e = graphicEntry(140, x, y, 1, 0);
        e.filID = row;
        e.selekt = true;
        e.lock = true;
        const int i = append_objektRecord(e);
        // The anchor refers to itself, and its index is known only once it has been appended, so
        // refID is filled in on the page's copy and not on the local one.
        doc().openPage.e_gfx[i].refID = i;
        return row;
    }
    // A stored wire name of page 3 and its selected anchor entry; its row.
    static int addWireName(
        qint32 x, qint32 y, const QString& number, qint32 numbering = 0, qint32 typ = 160, bool offline = false)
    {
        // The optional arguments choose the numbering mode, the kind (160 for a name that leads
        // its potential, 161 for a further one) and whether the name is offline. The result is the
        // store row, not the entry's index; a test that needs the entry takes the last one
        // appended.
        pageWire w;
        w.aktiv = true;
        w.typ = typ;
        w.wireNameDef = numbering;
        w.offline = offline;
        w.page_Ref = 3;
        w.x1 = x;
        w.y1 = y;
        w.wireNumber = number;
        w.symbol_bibID = 100000009;
        w.symbol_bibID_ID = 1;
        objektRecord e = graphicEntry(typ, x, y);
        e.filID = addRecord(w, false);
        e.selekt = true;
        append_objektRecord(e);
        return e.filID;
    }
    static std::vector<qint32> undoKinds()
    {
        std::vector<qint32> kinds;
        // Entry 0 is skipped, as are inactive records and those with typ 0, which belong to the
        // main record before them. A moved object shows up twice, once for its state before the
        // move and once with kUndoAfterChange added for the state after it.
        for (size_t i = 1; i < undoList().size(); ++i)
            if (undoList()[i].aktiv && undoList()[i].typ != 0) // the main record of each entry
                kinds.push_back(undoList()[i].undoTyp);
        return kinds;
    }
    static int activeRows(StoreFamily family)
    {
        // Counts the active rows after the header. A family other than pageGrafik or pageText is
        // read as pageSymbol_Memory, so calling this for wires or connections needs a new branch
        // first.
        const columnTable& table = doc().store.table(family);
        int n = 0;
        for (int row = 1; row < table.rowCount(); ++row)
            n += family == StoreFamily::pageGrafik ? getRecord<pageGrafik>(row).aktiv
                : family == StoreFamily::pageText  ? getRecord<pageText>(row).aktiv
                                                   : getRecord<pageSymbol_Memory>(row).aktiv;
        return n;
    }

    // Stands in for the message windows: it gives the preset answer and records the numbers of the
    // questions and errors shown, so the tests can check which ones appeared.
    ScopedMessageWindows m_messages;
    QTemporaryDir m_dir;
};

} // namespace

// Erase works on selected objects that have a stored row. Three graphics are stored, two of them
// selected, so one active row and two undo entries must remain; a selected mark without a row adds
// no entry.
TEST_F(BufferCommandsTest, EraseRemovesTheSelectionAsOneUndoStepAndLeavesMarks)
{
    const int line = doc().openPage.e_gfx[addGraphic(2, 100000, 100000, 300000, 100000)].filID;
    const int rect = doc().openPage.e_gfx[addGraphic(3, 400000, 400000, 600000, 500000)].filID;
    addGraphic(2, 0, 0, 10, 10, false); // not selected
    // The mark exists as an entry only and was never given a store row, so erasing it has nothing
    // to record for undo.
    const int mark = append_objektRecord(graphicEntry(16, 50, 50, 50, 50));
    doc().openPage.e_gfx[mark].selekt = true;

    Click_erase();

    EXPECT_FALSE(getRecord<pageGrafik>(line).aktiv);
    EXPECT_FALSE(getRecord<pageGrafik>(rect).aktiv);
    EXPECT_EQ(activeRows(StoreFamily::pageGrafik), 1);
    EXPECT_EQ(undoKinds(), (std::vector<qint32> { undoTyp_deleted, undoTyp_deleted }));
    // The undo state is demanded only where a view for the undo commands is installed; without one
    // the second half makes the check pass.
    EXPECT_TRUE(undoCommandsState().canUndo || !undoCommandsViewInstalled());
    EXPECT_TRUE(m_messages.questions.isEmpty()) << "askBeforeDelete is off";
    EXPECT_TRUE(copyBufferA().empty()) << "erase copies nothing";
}

TEST_F(BufferCommandsTest, EraseAsksFirstWhenTheSettingSaysSo)
{
    struct Case {
        const char* name;
        int answer;
        int activeAfter;
        size_t undoEntries;
    };
    // With no, the row stays active and the undo list stays empty; with yes, the row goes inactive
    // and leaves one undo entry.
    const Case cases[] = { { "no keeps everything", 2, 1, 0 }, { "yes erases", 1, 0, 1 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc().replaceWithFresh();
        doc().pageSetting.undoFile = QStringLiteral("/quelt/page.undo");
        doc().pageSetting.nuSidaTyp = 1;
        addHeaderRows();
        reset_undoList();
        programSettings().computerSetting.askBeforeDelete = true;
        m_messages.answer = c.answer;
        m_messages.questions.clear();
        addGraphic(2, 100000, 100000, 300000, 100000);
        Click_erase();
        // Question 2 is the one for a selection. The popup's erase of a single object asks
        // question 5 instead, which a later test checks.
        EXPECT_EQ(m_messages.questions, QList<int> { 2 });
        EXPECT_EQ(activeRows(StoreFamily::pageGrafik), c.activeAfter);
        EXPECT_EQ(undoKinds().size(), c.undoEntries);
    }
}

// The object popups act on the object they were opened on: the other selected objects stay,
// and an unselected grabbed object is taken all the same.
TEST_F(BufferCommandsTest, ObjectPopupCommandsActOnTheGrabbedObjectOnly)
{
    struct Case {
        const char* name;
        ObjectCommand command;
        bool grabbedSelected;
        int linesAfter; // active stored lines after the command
        size_t buffered; // records in copy buffer A
        int toolMode;
    };
    // Three graphics are stored and linesAfter counts them all, the rectangle included, so 2 means
    // that just the grabbed one went. Erasing the whole selection in the first case would leave 0.
    // Duplicate leaves copy buffer A empty because it works through buffer B; it arms the paste
    // tool, 21, while Move arms tool 23.
    const Case cases[] = {
        { "erase a selected one", ObjectCommand::Erase, true, 2, 0, 0 },
        { "erase an unselected one", ObjectCommand::Erase, false, 2, 0, 0 },
        { "cut", ObjectCommand::Cut, true, 2, 1, 0 },
        { "copy", ObjectCommand::Copy, false, 3, 1, 0 },
        { "duplicate", ObjectCommand::Duplicate, true, 3, 0, 21 },
        { "move", ObjectCommand::Move, true, 3, 0, 23 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshPage();
        // The number of buffered records is compared as it stands below, so a copy left from the
        // pass before would spoil the count.
        copyBufferA().clear();
        m_messages.questions.clear();
        // Asking is switched on with yes as the answer, so that Erase both goes through and leaves
        // the number of the question it asked.
        programSettings().computerSetting.askBeforeDelete = true;
        m_messages.answer = 1;
        const int first = addGraphic(2, 100000, 100000, 300000, 100000);
        const int grabbed = addGraphic(2, 100000, 400000, 300000, 400000, c.grabbedSelected);
        addGraphic(3, 400000, 400000, 600000, 500000);
        const int grabbedRow = doc().openPage.e_gfx[grabbed].filID;
        const int firstRow = doc().openPage.e_gfx[first].filID;
        // An index into the graphic or the text entries, depending on the scope given to the
        // command; here it is a graphic one.
        editorState().grabbedObject = grabbed;

        popup_object_command(c.command, SelectionScope::Graphic);

        EXPECT_EQ(activeRows(StoreFamily::pageGrafik), c.linesAfter);
        EXPECT_TRUE(getRecord<pageGrafik>(firstRow).aktiv);
        if (c.linesAfter == 2) {
            EXPECT_FALSE(getRecord<pageGrafik>(grabbedRow).aktiv);
        }
        EXPECT_EQ(copyBufferA().size(), c.buffered);
        EXPECT_EQ(editorState().toolMode, c.toolMode);
        if (c.command == ObjectCommand::Erase) {
            EXPECT_EQ(m_messages.questions, QList<int> { 5 }) << "one object, not the selection";
        }
        // Duplicate and Move leave their tool armed with objects staged or lifted, which has to
        // end before the next pass replaces the page.
        cancel_tool();
    }
}

// A popup command on an object nobody selected leaves the selection as it found it: the
// ribbon's Erase afterwards takes what the user had selected, never the popup's object.
TEST_F(BufferCommandsTest, APopupCommandLeavesTheSelectionAsItFoundIt)
{
    struct Case {
        const char* name;
        ObjectCommand command;
        int answer; // to the erase question
        bool selectionKept; // a paste drop reloads the page, which ends the selection
    };
    // The answer matters to Erase alone. In the duplicate case the drop reloads the page and
    // nothing stays selected, so the ribbon's Erase at the end removes nothing and the first line
    // survives.
    const Case cases[] = {
        { "copy", ObjectCommand::Copy, 1, true },
        { "duplicate, dropped", ObjectCommand::Duplicate, 1, false },
        { "move, dropped", ObjectCommand::Move, 1, true },
        { "erase, answered no", ObjectCommand::Erase, 2, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshPage();
        programSettings().computerSetting.askBeforeDelete = true;
        m_messages.answer = c.answer;
        const int selected = addGraphic(2, 100000, 100000, 300000, 100000);
        const int grabbed = addGraphic(3, 100000, 400000, 300000, 500000, false);
        const int selectedRow = doc().openPage.e_gfx[selected].filID;
        const int grabbedRow = doc().openPage.e_gfx[grabbed].filID;
        editorState().grabbedObject = grabbed;

        popup_object_command(c.command, SelectionScope::Graphic);
        // Duplicate and Move have only armed a tool at this point, so the drop is carried out here
        // to reach the end of the command. Copy and the refused Erase leave neither mode and pass
        // through both conditions.
        if (editorState().toolMode == 21)
            place_paste_at_click(600000, 600000, false);
        if (editorState().toolMode == 23) {
            editorState().dragPoint = QPoint(0, 200000);
            drop_moved_selection();
        }
        if (c.selectionKept) {
            EXPECT_FALSE(doc().openPage.e_gfx[grabbed].selekt);
            EXPECT_TRUE(doc().openPage.e_gfx[selected].selekt);
        }

        // The question is switched off so that the ribbon's Erase acts at once; in the last case
        // the preset answer is still no and would stop it.
        programSettings().computerSetting.askBeforeDelete = false;
        Click_erase();
        EXPECT_TRUE(getRecord<pageGrafik>(grabbedRow).aktiv) << "the popup's object stays";
        // The selected line is gone exactly when its selection outlived the popup command, which
        // proves the flag through its effect and not just by its value.
        EXPECT_EQ(getRecord<pageGrafik>(selectedRow).aktiv, !c.selectionKept);
    }
}

// Duplicate from an object's popup puts the pointer on the object's origin, where the copy
// hangs by its own origin: the copy starts over the object, and a click there drops it on it.
// It shows there at once, also when the user duplicates the same object again after Escape
// (the point the last copy was shown at).
TEST_F(BufferCommandsTest, APopupDuplicateStartsOverTheObject)
{
    struct Case {
        const char* name;
        SelectionScope scope;
        QPoint origin;
    };
    const Case cases[] = {
        { "a rectangle drawn from its lower right corner", SelectionScope::Graphic, { 200000, 300000 } },
        { "a text", SelectionScope::Text, { 150000, 250000 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshPage();
        // The pointer starts well away from both objects, so finding it on an origin afterwards
        // shows that the command moved it there.
        editorState().toolCursorPoint = QPoint(900000, 900000); // where the menu item was clicked
        // Both coordinates of the first point are larger than those of the second, so the origin
        // (200000, 300000) has to come from the smallest x and y and not from the point where
        // drawing began.
        const int rect = addGraphic(3, 500000, 600000, 200000, 300000, false);
        const int text = addText(150000, 250000, QStringLiteral("pump"));
        doc().openPage.e_txt[text].Selekt = false;
        // The second pass keeps the page and editor state of the first, with only the tool
        // cancelled and the pointer moved away again. A check that skips drawing because the point
        // has not changed since the last preview would show up here.
        for (const char* time : { "first", "again" }) {
            SCOPED_TRACE(time);
            editorState().grabbedObject = c.scope == SelectionScope::Text ? text : rect;

            popup_object_command(ObjectCommand::Duplicate, c.scope);

            ASSERT_EQ(editorState().toolMode, 21);
            EXPECT_EQ(editorState().toolCursorPoint, c.origin);
            // The preview of the copy was drawn at the origin.
            EXPECT_EQ(editorState().dragPoint, c.origin);
            cancel_tool();
            editorState().toolCursorPoint = QPoint(900000, 900000);
        }
    }
}

// Takes a line and a text through cut, staging and drop. The cut leaves its rows in the table as
// inactive, and the paste is checked by counting active rows, whichever rows it uses.
TEST_F(BufferCommandsTest, CutThenPasteRestoresTheObjectsAtTheDropPoint)
{
    addGraphic(2, 100000, 200000, 300000, 200000);
    addText(150000, 250000, QStringLiteral("pump"));

    Click_Cut();
    EXPECT_EQ(activeRows(StoreFamily::pageGrafik), 0);
    EXPECT_EQ(activeRows(StoreFamily::pageText), 0);
    EXPECT_EQ(undoKinds(), (std::vector<qint32> { undoTyp_deleted, undoTyp_deleted }));
    EXPECT_FALSE(copyBufferA().empty());

    // The cut's two deleted entries are dropped, so that the list checked at the end holds nothing
    // but what the paste created.
    reset_undoList();
    Click_paste_meny(false);
    ASSERT_EQ(editorState().toolMode, 21);
    // Staged graphics stand after the page's own, between objektNasta and objektInserted, until
    // the drop stores them. The text is not part of this count, as texts have their own entries.
    EXPECT_EQ(doc().openPage.objektInserted - doc().openPage.objektNasta, 1) << "the line is staged";
    // The copy origin is the smallest x and y: (100000, 200000); dropped there it is back.
    place_paste_at_click(100000, 200000, false);

    EXPECT_EQ(editorState().toolMode, 0);
    std::vector<pageGrafik> lines;
    for (int row = 1; row < doc().store.table(StoreFamily::pageGrafik).rowCount(); ++row)
        if (getRecord<pageGrafik>(row).aktiv)
            lines.push_back(getRecord<pageGrafik>(row));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].x1, 100000);
    EXPECT_EQ(lines[0].x2, 300000);
    EXPECT_EQ(lines[0].page_Ref, 3);
    ASSERT_EQ(activeRows(StoreFamily::pageText), 1);
    EXPECT_EQ(undoKinds(), (std::vector<qint32> { undoTyp_created, undoTyp_created }));
}

// A text copied on a layout page and pasted there is stored as a free text, of kind 1 as the
// text table keeps every free text, so the page shows it (as a layout text, kind 5) when it
// loads it again; undo and redo give back the store as it was before and after the paste.
TEST_F(BufferCommandsTest, ATextPastedOnALayoutPageIsStoredAsAFreeTextThatThePageShows)
{
    doc().pageSetting.nuSidaTyp = 2;
    addText(150000, 250000, QStringLiteral("cabinet"));
    Click_Copy(false);
    // A full copy of the store, compared as a whole after undo. Any row or field the paste changed
    // beyond the new text would therefore be reported as a difference.
    const ProjectColumnStore before = doc().store;
    Click_paste_meny(false);
    ASSERT_EQ(editorState().toolMode, 21);
    place_paste_at_click(400000, 500000, false);

    const int row = doc().store.table(StoreFamily::pageText).rowCount() - 1;
    // Row 0 is the header and row 1 the copied text, so the pasted one must be at row 2 or later;
    // otherwise the checks below would read the source.
    ASSERT_GT(row, 1);
    const pageText pasted = getRecord<pageText>(row);
    ASSERT_TRUE(pasted.aktiv);
    EXPECT_EQ(pasted.text[0], QStringLiteral("cabinet"));
    EXPECT_EQ(pasted.typ, 1);
    const OpenPageState& p = doc().openPage;
    int shown = 0;
    // Counts the entries that point at the pasted row with the layout kind 5. Exactly one is
    // wanted: 0 would mean that the page does not show the text, 2 that the drop added it again
    // beside the reloaded one.
    for (int i = p.textStart; i < p.textNasta; ++i)
        shown += p.e_txt[i].Aktiv && p.e_txt[i].FilID == row && p.e_txt[i].typ == 5;
    EXPECT_EQ(shown, 1);
    const ProjectColumnStore after = doc().store;
    undo_lastStep();
    EXPECT_EQ(firstStoreDifference(before, doc().store), "");
    redo_nextStep();
    EXPECT_EQ(firstStoreDifference(after, doc().store), "");
}

// Paste from the clipboard when the clipboard holds a damaged copy: the copy the user made in the
// program is still there to paste.
TEST_F(BufferCommandsTest, PasteFromADamagedClipboardTextPastesTheCopyMadeBefore)
{
    addGraphic(2, 100000, 200000, 300000, 200000);
    Click_Cut();
    const std::vector<copyRecord_Memory> cut = copyBufferA();
    ASSERT_FALSE(cut.empty());
    // A copy of this program's format cut short after its header and count.
    Clipboard::setText(QStringLiteral("Quelt\r\r\n\n1") + QString(QChar(0x00FE)) + QChar(0x00FF) + QChar(0x00FF)
        + QChar(0x00FF) + QStringLiteral("7"));

    // True asks for the clipboard's content. Its text breaks off before the first record, so the
    // command has to fall back on copy buffer A, and it must not have emptied or partly
    // overwritten that buffer while reading.
    Click_paste_meny(true);
    EXPECT_EQ(copyBufferA(), cut);
    ASSERT_EQ(editorState().toolMode, 21);
    place_paste_at_click(100000, 200000, false);
    EXPECT_EQ(activeRows(StoreFamily::pageGrafik), 1);
}

// Duplicate must not cost the user an earlier copy. A record with a recognisable text is put in
// buffer A beforehand and has to be there unchanged afterwards, while the duplicated rectangle
// travels through buffer B.
TEST_F(BufferCommandsTest, DuplicateCopiesIntoBufferBAndArmsThePaste)
{
    copyRecord_Memory earlier;
    earlier.text = QStringLiteral("what the user copied");
    copyBufferA().push_back(earlier);
    addGraphic(3, 100000, 100000, 200000, 200000);

    Click_duplicate();

    ASSERT_EQ(copyBufferA().size(), 1u);
    EXPECT_EQ(copyBufferA()[0].text, earlier.text);
    EXPECT_FALSE(copyRecordTables().bufferB.empty());
    EXPECT_EQ(editorState().toolMode, 21);
    place_paste_at_click(500000, 500000, false);
    EXPECT_EQ(activeRows(StoreFamily::pageGrafik), 2);
    EXPECT_EQ(undoKinds().back(), undoTyp_created);
}

// Pastes two symbols beside their originals. The copy origin is (100000, 100000), so the second
// symbol keeps its distance of 200000 and lands at x 15000000 + 200000 = 15200000. Since -K1 and
// -K2 still belong to the originals, the copies keep the designations but go offline.
TEST_F(BufferCommandsTest, APasteFarRightOfTheOriginKeepsItsSymbolsAndMarksTakenDesignationsOffline)
{
    addSymbol(100000, 100000, QStringLiteral("-K1"));
    addSymbol(300000, 100000, QStringLiteral("-K2"));
    Click_Copy(false);
    ASSERT_FALSE(copyBufferA().empty());

    Click_paste_meny(false);
    ASSERT_EQ(editorState().toolMode, 21);
    // 1.5 m to the right of the page origin.
    place_paste_at_click(15000000, 2000000, false);

    std::vector<pageSymbol_Memory> pasted;
    // Rows 1 and 2 are the originals, so what the paste added starts at row 3.
    for (int row = 3; row < doc().store.table(StoreFamily::pageSymbol_Memory).rowCount(); ++row)
        pasted.push_back(getRecord<pageSymbol_Memory>(row));
    ASSERT_EQ(pasted.size(), 2u);
    EXPECT_EQ(pasted[0].x1, 15000000);
    EXPECT_EQ(pasted[1].x1, 15200000);
    for (const pageSymbol_Memory& s : pasted) {
        EXPECT_TRUE(s.aktiv);
        EXPECT_EQ(s.page_Ref, 3);
        EXPECT_TRUE(s.offline) << "the copied designation is still in use";
    }
    EXPECT_EQ(pasted[0].symbolID, QStringLiteral("-K1"));
    // Counting main symbol records alone keeps other records in the undo list, such as those that
    // belong to a symbol's entry, out of the number.
    int createdSymbols = 0;
    for (const copyRecord_Memory& r : undoList())
        createdSymbols += r.aktiv && r.typ == 140 && r.undoTyp == undoTyp_created;
    EXPECT_EQ(createdSymbols, 2);
}

// The counterpart of the offline case: the cut makes the original inactive and so frees -K7, and
// the pasted symbol may use it online. Its page reference comes from the page open at the drop, 4,
// and not from the copied record.
TEST_F(BufferCommandsTest, ASymbolPastedOnAnotherPageKeepsAFreeDesignationOnline)
{
    const int row = addSymbol(100000, 100000, QStringLiteral("-K7"));
    Click_Cut();
    ASSERT_FALSE(getRecord<pageSymbol_Memory>(row).aktiv);
    doc().pageSetting.ref_nuSida = 4;
    Click_paste_meny(false);
    place_paste_at_click(200000, 300000, false);
    const pageSymbol_Memory pasted
        = getRecord<pageSymbol_Memory>(doc().store.table(StoreFamily::pageSymbol_Memory).rowCount() - 1);
    EXPECT_TRUE(pasted.aktiv);
    EXPECT_FALSE(pasted.offline);
    EXPECT_EQ(pasted.symbolID, QStringLiteral("-K7"));
    EXPECT_EQ(pasted.page_Ref, 4);
    EXPECT_EQ(QPoint(pasted.x1, pasted.y1), QPoint(200000, 300000));
}

// Pastes from a macro file that cannot be written and compares its bytes before and after. The
// copy origin is (100000, 100000) and the drop point (0, 500000), so W1 goes from (200000, 150000)
// to (100000, 550000).
TEST_F(BufferCommandsTest, AReadOnlyMacroFilePastesAndStaysUnchanged)
{
    ASSERT_TRUE(m_dir.isValid());
    addGraphic(2, 100000, 100000, 300000, 100000);
    addWireName(400000, 100000, QStringLiteral("W2"));
    // W2 is stored before W1 although it stands further right. The pasted rows come out as W1,
    // then W2, so the paste must sort by position and not follow the order of the rows.
    addWireName(200000, 150000, QStringLiteral("W1"));
    const QString path = m_dir.filePath(QStringLiteral("lines.qlm"));
    ASSERT_TRUE(create_macro_file(path, macroFileHeader {}));
    ASSERT_TRUE(copy_selection(true, true, CopyDestination::File, path));
    QFile file(path);
    ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    // Pasted twice: the second paste numbers its wire names from the file as it was.
    for (int pass = 0; pass < 2; ++pass) {
        paste_from_source(PasteSource::MacroFile, path, 0);
        ASSERT_EQ(editorState().toolMode, 21);
        // The second paste is only staged and then cancelled. That is enough to read the file
        // again, and it leaves one original and one pasted line to count below.
        if (pass == 1)
            break;
        place_paste_at_click(0, 500000, false);
    }
    cancel_tool();

    EXPECT_EQ(activeRows(StoreFamily::pageGrafik), 2);
    // The wire names go in from left to right, each where it was relative to the others.
    const int wires = doc().store.table(StoreFamily::pageWire).rowCount();
    // The header, the two originals in rows 1 and 2, and the two pasted names in rows 3 and 4.
    ASSERT_EQ(wires, 5);
    EXPECT_EQ(getRecord<pageWire>(3).wireNumber, QStringLiteral("W1"));
    EXPECT_EQ(QPoint(getRecord<pageWire>(3).x1, getRecord<pageWire>(3).y1), QPoint(100000, 550000));
    EXPECT_EQ(getRecord<pageWire>(4).wireNumber, QStringLiteral("W2"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_TRUE(m_messages.errors.isEmpty());
}

// A page with a vertical wire at x 200000 (potential 2) and a horizontal one at y 600000
// (potential 1); the wire name on a potential is the first stored name standing on it.
class TwoPotentials : public CircuitAnalysis
{
public:
    // Nothing needs analysing, because the potentials follow from the coordinates alone; true
    // reports success.
    bool analyseOpenCircuitPage(bool, bool, bool) override { return true; }
    int wireAtPoint(int x, int y) override { return wireThroughPoint(x, y).orientation; }
    WireThrough wireThroughPoint(int x, int y) override
    {
        // The vertical wire is tested first, so the crossing at (200000, 600000) would count as
        // vertical. The orientation is 1 for vertical and 2 for horizontal, the same numbers that
        // the tests expect as the symbol's variant.
        if (x == 200000)
            return { 1, 2, 2 };
        if (y == 600000)
            return { 2, 1, 1 };
        return {};
    }
    qint32 wireNameOnPotential(qint32 back, qint32) override
    {
        // The store is read anew on each call, so a name stored earlier in the same paste is found
        // when the next one is placed. The lowest matching row wins, offline names do not count,
        // and 0 means no name, which is unambiguous because row 0 is the header.
        const int rows = doc().store.table(StoreFamily::pageWire).rowCount();
        for (int row = 1; row < rows; ++row) {
            const pageWire w = getRecord<pageWire>(row);
            if (w.aktiv && !w.offline && wireThroughPoint(w.x1, w.y1).back == back)
                return row;
        }
        return 0;
    }
    qint32 wireSpecOnPotential(qint32 back, qint32) override
    {
        const int rows = doc().store.table(StoreFamily::pageWireSpec).rowCount();
        for (int row = 1; row < rows; ++row) {
            const pageWireSpec s = getRecord<pageWireSpec>(row);
            // Kind 162 leads a potential and 163 is a copy of the leading one; copies are passed
            // over, so the answer is a specification that others can take their values from.
            if (s.aktiv && s.typ == 162 && wireThroughPoint(s.x1, s.y1).back == back)
                return row;
        }
        return 0;
    }
};

TEST_F(BufferCommandsTest, PastedWireNamesTakeTheirWiresDirectionAndShareANamedPotential)
{
    ASSERT_TRUE(m_dir.isValid());
    TwoPotentials wires;
    // The call returns the analysis it replaces, which is put back after the drop because wires
    // lives on this test's stack.
    CircuitAnalysis* before = installCircuitAnalysis(&wires);
    // The line fixes the copy origin at (100000, 100000). With the drop at (0, 500000) each object
    // moves by (-100000, 400000), which gives the pasted points noted below.
    addGraphic(2, 100000, 100000, 300000, 100000);
    addWireName(200000, 200000, QStringLiteral("W5")); // pasted at (100000, 600000): potential 1
    addWireName(400000, 200000, QStringLiteral("W6")); // (300000, 600000): potential 1 again
    addWireName(300000, 300000, QStringLiteral("W7")); // (200000, 700000): potential 2
    addWireName(500000, 400000, QStringLiteral("W8")); // (400000, 800000): no wire
    const QString path = m_dir.filePath(QStringLiteral("names.qlm"));
    ASSERT_TRUE(create_macro_file(path, macroFileHeader {}));
    ASSERT_TRUE(copy_selection(true, true, CopyDestination::File, path));
    // The names copied are taken offline, so that their numbers are free for the paste.
    for (int row = 1; row <= 4; ++row) {
        // Offline names are also ignored by the lookup on a potential. Without this the original
        // W5 at x 200000 would stand on the vertical wire and name potential 2, and the pasted W7
        // would become a copy of it.
        pageWire w = getRecord<pageWire>(row);
        w.offline = true;
        putRecord(row, w, false);
    }

    paste_from_source(PasteSource::MacroFile, path, 0);
    ASSERT_EQ(editorState().toolMode, 21);
    place_paste_at_click(0, 500000, false);
    installCircuitAnalysis(before);

    struct Expected {
        QPoint at;
        qint32 typ;
        qint32 variant;
        bool offline;
        QString number;
    };
    // Listed from left to right, the order in which the paste stores the names, not the order in
    // which they were copied. W5 is therefore in place before W6 reaches the same potential, and
    // W6 takes its number and becomes kind 161.
    const std::vector<Expected> expected = {
        { { 100000, 600000 }, 160, 2, false, QStringLiteral("W5") },
        { { 200000, 700000 }, 160, 1, false, QStringLiteral("W7") },
        { { 300000, 600000 }, 161, 2, false, QStringLiteral("W5") }, // a copy of the name on its potential
        { { 400000, 800000 }, 160, 1, true, QStringLiteral("W8") }, // kept offline where no wire is
    };
    // The header, four originals and four pasted names; the pasted ones begin at row 5.
    ASSERT_EQ(doc().store.table(StoreFamily::pageWire).rowCount(), 9);
    for (size_t i = 0; i < expected.size(); ++i) {
        const pageWire w = getRecord<pageWire>(int(i) + 5);
        const Expected& e = expected[i];
        EXPECT_TRUE(w.aktiv) << i;
        EXPECT_EQ(QPoint(w.x1, w.y1), e.at) << i;
        EXPECT_EQ(w.typ, e.typ) << i;
        EXPECT_EQ(w.symbol_bibID_ID, e.variant) << i;
        EXPECT_EQ(w.offline, e.offline) << i;
        EXPECT_EQ(w.wireNumber, e.number) << i;
    }
    EXPECT_TRUE(m_messages.errors.isEmpty()) << m_messages.errors.size();
}

// Pasted wire specifications keep their wire type, length and comments; a further one on a
// potential copies the leading one, and one where no wire runs is kept only in a page paste.
TEST_F(BufferCommandsTest, PastedWireSpecificationsLeadOrCopyTheirPotential)
{
    ASSERT_TRUE(m_dir.isValid());
    for (const bool pagePaste : { false, true }) {
        SCOPED_TRACE(pagePaste);
        // Both kinds of paste run in one test, so the fixture is restarted by hand. SetUp resets
        // the preset answer but not the recorded errors, which are cleared separately.
        TearDown();
        SetUp();
        m_messages.errors.clear();
        // The header row for wire specifications, which the fixture does not add; without it the
        // first specification would land in row 0 and be missed by the loops that start at 1.
        addRecord(pageWireSpec {}, false);
        TwoPotentials wires;
        CircuitAnalysis* before = installCircuitAnalysis(&wires);
        addGraphic(2, 100000, 100000, 300000, 100000);
        const auto addSpec = [](qint32 x, qint32 y, qint32 length) {
            pageWireSpec w;
            w.aktiv = true;
            w.typ = 162;
            w.page_Ref = 3;
            w.x1 = x;
            w.y1 = y;
            w.wire_bibID = 100000011;
            w.wire_bibID_ID = 4;
            w.wireLength = length;
            w.wireKommentar[0] = QStringLiteral("feed");
            w.symbol_bibID = 100000012;
            w.symbol_bibID_ID = 1;
            objektRecord e = graphicEntry(162, x, y);
            e.filID = addRecord(w, false);
            e.selekt = true;
            append_objektRecord(e);
        };
        addSpec(200000, 200000, 25); // pasted at (100000, 600000): potential 1
        addSpec(400000, 200000, 30); // (300000, 600000): potential 1 again
        addSpec(500000, 400000, 35); // (400000, 800000): no wire
        const QString path = m_dir.filePath(QStringLiteral("specs.qlm"));
        ASSERT_TRUE(create_macro_file(path, macroFileHeader {}));
        ASSERT_TRUE(copy_selection(true, true, CopyDestination::File, path));
        // The copied ones leave the page, so that the paste finds its potentials free.
        for (int row = 1; row <= 3; ++row)
            putRecord(row, pageWireSpec {}, false);

        paste_from_source(PasteSource::MacroFile, path, 0);
        ASSERT_EQ(editorState().toolMode, 21);
        place_paste_at_click(0, 500000, pagePaste);
        installCircuitAnalysis(before);

        // Keyed by position, so that the checks do not depend on the order in which the paste
        // stores the rows. The three drop points differ, so none overwrites another.
        std::map<std::pair<qint32, qint32>, pageWireSpec> stored;
        const int rows = doc().store.table(StoreFamily::pageWireSpec).rowCount();
        for (int row = 1; row < rows; ++row)
            if (getRecord<pageWireSpec>(row).aktiv)
                stored[{ getRecord<pageWireSpec>(row).x1, getRecord<pageWireSpec>(row).y1 }]
                    = getRecord<pageWireSpec>(row);
        // The size is checked before the lookups, because looking up a missing point in the map
        // would quietly add an empty specification.
        ASSERT_EQ(stored.size(), pagePaste ? 3U : 2U);
        const pageWireSpec& leading = stored[{ 100000, 600000 }];
        EXPECT_EQ(leading.typ, 162);
        EXPECT_EQ(leading.symbol_bibID_ID, 2);
        EXPECT_EQ(leading.wire_bibID_ID, 4);
        EXPECT_EQ(leading.wireLength, 25);
        EXPECT_EQ(leading.wireKommentar[0], QStringLiteral("feed"));
        const pageWireSpec& further = stored[{ 300000, 600000 }];
        // It was copied with length 30 and takes 25 from the specification that leads its
        // potential, but it must have an identity of its own.
        EXPECT_EQ(further.typ, 163);
        EXPECT_EQ(further.symbol_bibID_ID, 2);
        EXPECT_EQ(further.wireLength, 25) << "the leading specification's length";
        EXPECT_NE(further.guid, leading.guid);
        if (pagePaste) {
            const pageWireSpec& alone = stored[{ 400000, 800000 }];
            EXPECT_EQ(alone.typ, 162);
            // With no wire to give a direction, the symbol keeps variant 1; the two on the
            // horizontal wire changed to 2.
            EXPECT_EQ(alone.symbol_bibID_ID, 1);
            EXPECT_EQ(alone.wireLength, 35);
            EXPECT_TRUE(m_messages.errors.isEmpty());
        } else {
            // An ordinary paste leaves out the specification that meets no wire and reports error
            // 33 once for it.
            EXPECT_EQ(m_messages.errors, QList<int> { 33 });
        }
    }
}

// With nothing copied before, the command stops at the error and the paste tool is never armed.
TEST_F(BufferCommandsTest, NothingToPasteShowsError200)
{
    Click_paste_meny(false);
    EXPECT_EQ(m_messages.errors, QList<int> { 200 });
    EXPECT_EQ(editorState().toolMode, 0);
}

// Lifting turns the entries' coordinates into distances from the drag start, the smallest x and y
// of the selection, and the drop adds the new point. The line's end goes 300000 - 100000 = 200000,
// then 500000 + 200000 = 700000; the text at (200000, 150000) ends at (600000, 650000).
TEST_F(BufferCommandsTest, MoveStoresTheLiftedObjectsAtTheDropAsOneStep)
{
    const int line = addGraphic(2, 100000, 100000, 300000, 100000);
    const int text = addText(200000, 150000, QStringLiteral("note"));
    addGraphic(3, 0, 0, 10, 10, false);
    const int lineRow = doc().openPage.e_gfx[line].filID;
    const int textRow = doc().openPage.e_txt[text].FilID;

    Click_move();
    ASSERT_EQ(editorState().toolMode, 23);
    EXPECT_EQ(editorState().dragStart, QPoint(100000, 100000));
    EXPECT_TRUE(doc().openPage.e_gfx[line].move);
    EXPECT_EQ(doc().openPage.e_gfx[line].x2, 200000) << "relative to the drag start";

    editorState().dragPoint = QPoint(500000, 600000);
    drop_moved_selection();

    const pageGrafik moved = getRecord<pageGrafik>(lineRow);
    EXPECT_EQ(QPoint(moved.x1, moved.y1), QPoint(500000, 600000));
    EXPECT_EQ(QPoint(moved.x2, moved.y2), QPoint(700000, 600000));
    const pageText movedText = getRecord<pageText>(textRow);
    EXPECT_EQ(QPoint(movedText.x1, movedText.y1), QPoint(600000, 650000));
    EXPECT_EQ(editorState().toolMode, 0);
    // Each object leaves a pair of entries, its state before and after the move; undo needs the
    // first and redo the second.
    EXPECT_EQ(undoKinds(),
        (std::vector<qint32> { undoTyp_moved, undoTyp_moved + kUndoAfterChange, undoTyp_moved,
            undoTyp_moved + kUndoAfterChange }));
}

// A black box stores its second corner as absolute coordinates in groupAntal, so move, undo and
// redo must all carry it along with the first. The move is (400000, 500000), which takes the
// corner (400000, 300000) to (800000, 800000) and keeps the size at 300000 by 200000.
TEST_F(BufferCommandsTest, UndoAndRedoOfAMovedBlackBoxKeepItsSize)
{
    pageSymbol_Memory box;
    box.aktiv = true;
    box.page_Ref = 3;
    box.typ = 10;
    box.x1 = 100000;
    box.y1 = 100000;
    box.groupAntal[0] = 400000; // the second corner
    box.groupAntal[1] = 300000;
    const int row = addRecord(box, false);
    objektRecord e = graphicEntry(10, box.x1, box.y1, box.groupAntal[0], box.groupAntal[1]);
    e.filID = row;
    e.selekt = true;
    e.lock = true;
    const int i = append_objektRecord(e);
    doc().openPage.e_gfx[i].refID = i;

    Click_move();
    ASSERT_EQ(editorState().toolMode, 23);
    editorState().dragPoint = QPoint(500000, 600000);
    drop_moved_selection();
    // Reads the row again on each call, so the same check serves after the move, the undo and the
    // redo.
    const auto corners = [row] {
        const pageSymbol_Memory s = getRecord<pageSymbol_Memory>(row);
        return std::vector<qint32> { s.x1, s.y1, s.groupAntal[0], s.groupAntal[1] };
    };
    const std::vector<qint32> moved { 500000, 600000, 800000, 800000 };
    ASSERT_EQ(corners(), moved);
    undo_lastStep();
    EXPECT_EQ(corners(), (std::vector<qint32> { 100000, 100000, 400000, 300000 }));
    redo_nextStep();
    EXPECT_EQ(corners(), moved);
}

TEST(PasteSourceUnits, RecordFormatValuesAreScaledOrTheRecordRefused)
{
    struct Case {
        const char* name;
        qint32 typ;
        qint32 x1;
        bool accepted;
        qint32 x1After;
    };
    // Values are multiplied by 1000. The largest 32-bit value divided by 999 is 2149633, and
    // 2149633000 no longer fits, so the record is refused; the smallest value does the same on the
    // negative side. Kind 0 is accepted with its value untouched.
    const Case cases[] = {
        { "a line in millimetres", 2, 25, true, 25000 },
        { "a symbol", 140, -40, true, -40000 },
        { "a line beyond 32 bits", 2, std::numeric_limits<qint32>::max() / 999, false, 0 },
        { "a text beyond 32 bits", 6, std::numeric_limits<qint32>::min() / 999, false, 0 },
        { "a kind that is not scaled", 0, 25, true, 25 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        copyRecord_Memory r;
        r.typ = c.typ;
        r.x1 = c.x1;
        const copyRecord_Memory before = r;
        EXPECT_EQ(scale_record_format_units(r), c.accepted);
        // A refused record must keep its old value, so x1After has no meaning in those cases.
        EXPECT_EQ(r.x1, c.accepted ? c.x1After : before.x1);
    }
}

TEST(PasteSourceUnits, PictureNamesAreReducedToPlainNames)
{
    // What follows the last slash or backslash is kept, whichever system the path came from. Two
    // dots, or a path that ends in a separator, leave no usable name and give an empty one.
    const std::pair<const char*, const char*> cases[] = {
        { "motor.png", "motor.png" },
        { "C:\\Users\\x\\motor.png", "motor.png" },
        { "../../etc/passwd", "passwd" },
        { "..", "" },
        { "pictures/..", "" },
        { "a\\b/", "" },
    };
    for (const auto& [name, plain] : cases)
        EXPECT_EQ(plain_picture_name(QString::fromUtf8(name)), QString::fromUtf8(plain)) << name;
}

TEST(PasteSourceUnits, ALayoutSymbolsSizesAndTextsAreScaledWithItsHead)
{
    // Head, size record, text 1 with one translation, texts 2 to 9, and a line after the run.
    std::vector<copyRecord_Memory> records(1 + 1 + 2 + 8 + 1);
    records[0].typ = 200;
    records[1].x1 = 40;
    records[1].y1 = 20;
    records[2].specialInfo = 1;
    records[2].x1 = 5;
    records[2].textH = 3;
    records[3].y1 = 7;
    records[11].x1 = 9;
    records[12].typ = 2;
    records[12].x1 = 25;
    ASSERT_TRUE(scale_layout_run_units(records, 0));
    EXPECT_EQ(QPoint(records[1].x1, records[1].y1), QPoint(40000, 20000));
    EXPECT_EQ(records[2].x1, 5000);
    EXPECT_EQ(records[2].textH, 3000);
    EXPECT_EQ(records[3].y1, 7000) << "the translation of text 1";
    EXPECT_EQ(records[11].x1, 9000) << "text 9";
    EXPECT_EQ(records[12].x1, 25) << "the record after the run";

    // The overflow is placed in the last text on purpose. The size record comes first and would
    // fit even after scaling, 40000 to 40000000, so finding it unchanged shows that the whole run
    // is checked before anything is converted.
    records[11].textH = std::numeric_limits<qint32>::max() / 999;
    const std::vector<copyRecord_Memory> before = records;
    EXPECT_FALSE(scale_layout_run_units(records, 0));
    EXPECT_EQ(records[1].x1, before[1].x1) << "nothing converted";
}

TEST_F(BufferCommandsTest, MoveKeepsARectanglesFillMarkAndStoresWireNamesAtTheirNewPoint)
{
    const int rect = addGraphic(1, 100000, 100000, 300000, 200000);
    // The mark is set on the entry alone, so finding it in the row shows that the drop stored it.
    // Treated as a coordinate it would come back as 1 - 100000 + 500000 = 400001.
    doc().openPage.e_gfx[rect].x3 = 1; // filled
    const int rectRow = doc().openPage.e_gfx[rect].filID;
    addWireName(200000, 300000, QStringLiteral("W1"));
    // addWireName returns a row, but the name's entry was appended last, so its row can also be
    // read from there.
    const int wireRow = doc().openPage.e_gfx[doc().openPage.objektNasta - 1].filID;

    Click_move();
    ASSERT_EQ(editorState().toolMode, 23);
    editorState().dragPoint = QPoint(500000, 600000);
    drop_moved_selection();

    EXPECT_EQ(getRecord<pageGrafik>(rectRow).x3, 1) << "the fill mark is no point";
    const pageWire wire = getRecord<pageWire>(wireRow);
    EXPECT_EQ(QPoint(wire.x1, wire.y1), QPoint(600000, 800000));
    EXPECT_EQ(wire.wireNumber, QStringLiteral("W1"));
    EXPECT_EQ(undoKinds(),
        (std::vector<qint32> { undoTyp_moved, undoTyp_moved + kUndoAfterChange, undoTyp_moved,
            undoTyp_moved + kUndoAfterChange }));
}

// A wire name numbered by its page and column is numbered again from where it is dropped, and
// undo gives its number back with its place; the numbering modes that do not depend on the
// place, a second name of a potential and an offline name keep their numbers. Every moved name
// is marked moved for the analysis of its potential.
TEST_F(BufferCommandsTest, AMovedWireNameNumberedByItsPlaceIsNumberedFromItsNewPlace)
{
    const struct Case {
        const char* name;
        qint32 numbering;
        qint32 typ;
        bool offline;
        const char* after;
    } cases[] = {
        { "page and column", 4, 160, false, "211" },
        { "the lowest free number", 1, 160, false, "201" },
        { "a second name of its potential", 4, 161, false, "201" },
        { "an offline name", 4, 160, true, "201" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshPage();
        // With a width of 4000000 and 8 columns, a column is 500000 wide. The name starts at x
        // 200000 in column 0 and is dropped at 700000 in column 1, so on page 2 the number 201
        // becomes 211.
        doc().pageSetting.nuSida = 2;
        doc().pageSetting.ritningsHuvudX = 4000000;
        doc().pageSetting.antalKolumnerX = 8;
        const int row = addWireName(200000, 300000, QStringLiteral("201"), c.numbering, c.typ, c.offline);
        Click_move();
        ASSERT_EQ(editorState().toolMode, 23);
        editorState().dragPoint = QPoint(700000, 300000); // column 1
        drop_moved_selection();
        const pageWire moved = getRecord<pageWire>(row);
        EXPECT_EQ(moved.wireNumber, QString::fromLatin1(c.after));
        EXPECT_TRUE(moved.moved);
        // The number has to return together with the place, and redo must bring back the new
        // number and not the old one.
        undo_lastStep();
        const pageWire back = getRecord<pageWire>(row);
        EXPECT_EQ(QPoint(back.x1, back.y1), QPoint(200000, 300000));
        EXPECT_EQ(back.wireNumber, QStringLiteral("201"));
        redo_nextStep();
        EXPECT_EQ(getRecord<pageWire>(row).wireNumber, QString::fromLatin1(c.after));
    }
}

// A moved connection graphic may land where a wire name moved away in the same drop stood; a
// moved connection line never lands on the start of another line of its kind, and keeps its
// place instead.
TEST_F(BufferCommandsTest, AMoveDropsConnectionsOnlyWherePointsAreFree)
{
    doc().pageSetting.ritningsHuvudX = 4200000;
    doc().pageSetting.ritningsHuvudY = 2970000;
    while (familyRowCount<pageConnection>() < 1)
        add_pageConnection(pageConnection {}); // row 0 is no connection
    const int graphicRow = create_connectionGraphic(0, 32, 100000, 0, 100000);
    ASSERT_GT(graphicRow, 0);
    objektRecord graphic = graphicEntry(32, 100000, 100000);
    graphic.filID = graphicRow;
    graphic.selekt = true;
    append_objektRecord(graphic);
    // The name stands exactly where the graphic will land, but it is selected too and leaves for
    // (500000, 100000) in the same drop. The check for free points must therefore not count
    // objects that are moving away.
    addWireName(300000, 100000, QStringLiteral("W1"));

    // This line has no entry and so stays where it is. The other one would start at 100000 +
    // 200000 = 300000 after the move, on the very point where this one starts, and is therefore
    // kept in its old place.
    const int standing = create_connectionLine(0, QPoint(300000, 400000), QPoint(500000, 400000), 0);
    const int movedLine = create_connectionLine(0, QPoint(100000, 400000), QPoint(300000, 400000), 0);
    ASSERT_GT(standing, 0);
    ASSERT_GT(movedLine, 0);
    objektRecord line = graphicEntry(53, 100000, 400000, 300000, 400000);
    line.filID = movedLine;
    line.selekt = true;
    append_objektRecord(line);

    Click_move();
    ASSERT_EQ(editorState().dragStart, QPoint(100000, 100000));
    editorState().dragPoint = QPoint(300000, 100000); // 200000 to the right
    drop_moved_selection();

    // The line that keeps its place is no error for the user: no message appears and the rest of
    // the selection still moves.
    EXPECT_EQ(m_messages.errors, QList<int>());
    const pageConnection g = getRecord<pageConnection>(graphicRow);
    EXPECT_EQ(QPoint(g.x1, g.y1), QPoint(300000, 100000));
    const pageConnection kept = getRecord<pageConnection>(movedLine);
    EXPECT_EQ(QPoint(kept.x1, kept.y1), QPoint(100000, 400000)) << "another line of its kind starts there";
}
