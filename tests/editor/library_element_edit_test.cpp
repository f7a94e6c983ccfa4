// The edit commands of the symbol editor on a library object's elements: copy and paste, cut
// with the elements others still use, erase, move with its undo entries, and the paste of
// what does not belong in a library.
#include "editor/buffer_commands.h"
#include "editor/editor_commands.h"
#include "editor/library_element_edit.h"
#include "editor/symbol_editor_open.h"
#include "editor/undo_steps.h"
#include "model/copy_buffer_a.h"
#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "model/undo_list.h"
#include "render/open_page_model.h"
#include "support/copy_tables_fixture.h"
#include "support/recorded_messages.h"

#include <QFile>
#include <gtest/gtest.h>

namespace
{

// Opens an empty library object in the symbol editor and records the messages shown. The helpers
// build elements and texts directly in the open page, selected unless told otherwise, and read the
// undo list back.
class LibraryElementEditTest : public CopyTablesFixture
{
protected:
    void SetUp() override
    {
        CopyTablesFixture::SetUp();
        editorState() = {};
        reset_undoList();
        // The object kind and the editor state are global and outlive a test, so they are kept
        // here and put back in the teardown.
        m_savedKind = openSymbibObjectType;
        m_savedEditor = symbolEditor();
        openSymbibObjectType = 149;
        symbolEditor().openSymbibVariant = 1;
        doc().pageSetting.undoFile = QStringLiteral("/quelt/library.undo");
        doc().pageSetting.nuSidaTyp = sidaTyp_libraryObject;
        m_messages.answer = 1;
    }
    void TearDown() override
    {
        openSymbibObjectType = m_savedKind;
        symbolEditor() = m_savedEditor;
        editorState() = {};
        CopyTablesFixture::TearDown();
    }

    static OpenPageState& page() { return doc().openPage; }

    static int addElement(qint32 typ, QPoint a, QPoint b, bool selected = true)
    {
        objektRecord e;
        e.aktiv = true;
        e.selekt = selected;
        e.typ = typ;
        e.x1 = a.x();
        e.y1 = a.y();
        e.x2 = b.x();
        e.y2 = b.y();
        // The returned index is the element's place in the graphic list; tests use it to find the
        // element again after a command.
        return append_objektRecord(e);
    }
    // A text of field code `kind` (kind-1 text object); texts of kinds with a description get it.
    static int addText(qint32 kind, QPoint at, const QString& text, qint32 filID = 0, bool selected = true)
    {
        textRecord t;
        t.Aktiv = true;
        t.Selekt = selected;
        t.typ = 1;
        t.RefID = kind;
        t.FilID = filID;
        t.X1 = at.x();
        t.Y1 = at.y();
        t.Size = 25000;
        t.Text[0] = text;
        const int i = append_textRecord(t);
        // The description takes the record right after the text, so it is found at the returned
        // index plus one and has no link of its own.
        if (kind == 108 || kind == 110 || kind == 114 || kind == 146) {
            textRecord d;
            d.Text[0] = text + QStringLiteral(" description");
            append_textRecord(d);
        }
        return i;
    }
    // A connection point of `kind` with its name text and description; the point's index.
    static int addPoint(qint32 kind, QPoint at, const QString& name, bool selected = true)
    {
        const int point = addElement(kind, at, {}, selected);
        textRecord label;
        label.Aktiv = true;
        label.Selekt = selected;
        label.typ = kind;
        label.RefID = kind;
        label.FilID = point;
        // The name sits 50000 to the right of its point, so a paste or move that mishandles this
        // distance shows up in the label's position.
        label.X1 = at.x() + 50000;
        label.Y1 = at.y();
        label.Text[0] = name;
        // Point and name refer to each other: the element's filID holds the text index, the text's
        // FilID the element index. Copies need both links set anew.
        page().e_gfx[point].filID = append_textRecord(label);
        textRecord description;
        description.Text[0] = name + QStringLiteral(" description");
        // Must be appended straight after the name, because the paste test reads it at the name's
        // index plus one.
        append_textRecord(description);
        return point;
    }

    // The undo kinds of the main records (one per element) of the undo list.
    static std::vector<qint32> undoKinds()
    {
        std::vector<qint32> kinds;
        // Entry 0 is skipped, and so are records with type 0, which belong to an element already
        // counted by its main record.
        for (size_t i = 1; i < undoList().size(); ++i)
            if (undoList()[i].aktiv && undoList()[i].typ != 0)
                kinds.push_back(undoList()[i].undoTyp);
        return kinds;
    }
    static const copyRecord_Memory* undoEntry(qint32 undoTyp, qint32 typ)
    {
        // Returns the first match, or null if there is none. The pointer goes into the undo list
        // itself, so use it only until the list changes.
        for (size_t i = 1; i < undoList().size(); ++i)
            if (undoList()[i].undoTyp == undoTyp && undoList()[i].typ == typ)
                return &undoList()[i];
        return nullptr;
    }

    ScopedMessageWindows m_messages;
    qint32 m_savedKind = 0;
    SymbolEditorState m_savedEditor;
};

} // namespace

TEST_F(LibraryElementEditTest, CopyAndPasteAddTheElementsAtTheDropAsOneStep)
{
    // This line's first end is the top left corner of the selection, (100000, 100000), and becomes
    // the origin that the copied coordinates are relative to.
    addElement(2, { 100000, 100000 }, { 300000, 100000 });
    addText(6, { 200000, 150000 }, QStringLiteral("note"));
    addPoint(90, { 100000, 200000 }, QStringLiteral("A1"));
    // Not selected, so it must not reach the buffer; the paste therefore adds two graphic
    // elements, not three.
    addElement(3, { 0, 0 }, { 10, 10 }, false);
    // A macro file named as the current target is never written by the editor's copy.
    const QString file = QStringLiteral("/quelt/never-written.qlm");
    set_currentCopyTarget(file);
    const int elements = page().objektNasta;
    const int texts = page().textNasta;

    Click_Copy(false);
    EXPECT_FALSE(QFile::exists(file));
    ASSERT_FALSE(copyBufferA().empty());
    EXPECT_EQ(copyBufferA().front().typ, 2);
    EXPECT_EQ(copyBufferA().front().x1, 0) << "relative to the selection's origin";
    EXPECT_TRUE(undoKinds().empty()) << "a copy records nothing";

    Click_paste_meny(false);
    ASSERT_EQ(editorState().toolMode, 21);
    EXPECT_EQ(page().objektNasta, elements) << "staged, not yet part of the object";
    drop_paste_library(500000, 600000);

    EXPECT_EQ(editorState().toolMode, 0);
    // The line and the connection point; the note and the point's texts go to the text list.
    ASSERT_EQ(page().objektNasta, elements + 2);
    const objektRecord& line = page().e_gfx[elements];
    EXPECT_TRUE(line.aktiv);
    EXPECT_EQ(QPoint(line.x1, line.y1), QPoint(500000, 600000));
    // The far end was 200000 from the origin, so it lands at 500000 + 200000.
    EXPECT_EQ(QPoint(line.x2, line.y2), QPoint(700000, 600000));
    const objektRecord& point = page().e_gfx[elements + 1];
    EXPECT_EQ(point.typ, 90);
    EXPECT_EQ(QPoint(point.x1, point.y1), QPoint(500000, 700000));
    const textRecord& label = page().e_txt[point.filID];
    EXPECT_TRUE(label.Aktiv);
    EXPECT_EQ(label.Text[0], QStringLiteral("A1"));
    // From (150000, 200000) the label keeps its offset of (50000, 100000) to the origin, which is
    // added to the drop point.
    EXPECT_EQ(QPoint(label.X1, label.Y1), QPoint(550000, 700000));
    // The link names the pasted point's new index; a copied link would still name the original
    // point.
    EXPECT_EQ(label.FilID, elements + 1);
    EXPECT_EQ(page().e_txt[point.filID + 1].Text[0], QStringLiteral("A1 description"));
    // The point's name and description were staged before the free text.
    const textRecord& note = page().e_txt[texts + 2];
    EXPECT_TRUE(note.Aktiv);
    EXPECT_EQ(note.Text[0], QStringLiteral("note"));
    // An offset of (100000, 50000) from the origin, added to (500000, 600000).
    EXPECT_EQ(QPoint(note.X1, note.Y1), QPoint(600000, 650000));
    // One entry each for the line, the point and the note; the point's name and description are
    // not counted separately.
    EXPECT_EQ(undoKinds(), (std::vector<qint32> { 1100, 1100, 1100 }));
}

TEST_F(LibraryElementEditTest, CutLeavesUsedConnectionPointsAndShowsTheirMessageOnce)
{
    const int line = addElement(2, { 100000, 100000 }, { 300000, 100000 });
    const int first = addPoint(90, { 100000, 200000 }, QStringLiteral("A1"));
    const int second = addPoint(90, { 100000, 300000 }, QStringLiteral("A2"));
    // The only point no text refers to, so it is the only one of the three that may go.
    const int free = addPoint(90, { 100000, 400000 }, QStringLiteral("A3"));
    // Texts 115 refer to the first and second connection text by their ordinal.
    addText(115, { 400000, 200000 }, QStringLiteral("r1"), 1, false);
    // The last number is the ordinal of the connection text, counted from 1, and not its index in
    // the text list. Neither referring text is selected, so the cut does not remove the users
    // along with the points.
    addText(115, { 400000, 300000 }, QStringLiteral("r2"), 2, false);

    Click_Cut();

    EXPECT_FALSE(page().e_gfx[line].aktiv);
    EXPECT_TRUE(page().e_gfx[first].aktiv);
    EXPECT_TRUE(page().e_gfx[second].aktiv);
    EXPECT_FALSE(page().e_gfx[free].aktiv);
    EXPECT_FALSE(page().e_txt[page().e_gfx[free].filID].Aktiv) << "its name text goes with it";
    // Two points are refused, but the message comes once for the whole selection.
    EXPECT_EQ(m_messages.errors, QList<int> { 867 });
    // The line and the free point; refused elements leave no undo entry.
    EXPECT_EQ(undoKinds(), (std::vector<qint32> { 1103, 1103 }));
    EXPECT_EQ(copyBufferA().front().typ, 2) << "everything selected is copied";
}

TEST_F(LibraryElementEditTest, TextsOthersUseAreNotErased)
{
    struct Case {
        const char* name;
        qint32 kind;
        qint32 objectKind;
        bool dependentText;
        bool dependentGraphic;
        QList<int> errors;
        bool erased;
    };
    // Each case erases one selected text, with or without something that uses it. The cable text
    // stays without any message, so the error list alone does not tell whether a text was erased.
    const Case cases[] = {
        { "a group text a kind-112 text uses", 110, 140, true, false, { 868 }, false },
        { "a group text nothing uses", 110, 140, false, false, {}, true },
        { "a function text a graphic uses", 108, 140, false, true, { 944 }, false },
        { "a cable text is never erased, silently in a selection", 141, 141, false, false, {}, false },
        { "a free text", 6, 140, false, false, {}, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc().replaceWithFresh();
        // The fresh document has lost the settings made in the setup, so the undo file and page
        // type are set again for each case.
        doc().pageSetting.undoFile = QStringLiteral("/quelt/library.undo");
        doc().pageSetting.nuSidaTyp = sidaTyp_libraryObject;
        reset_undoList();
        m_messages.errors.clear();
        openSymbibObjectType = c.objectKind;
        const int text = addText(c.kind, { 100000, 100000 }, QStringLiteral("t"));
        // Refers to the text under test by ordinal 1 and is not selected, so it is still in place
        // when the use is checked.
        if (c.dependentText)
            addText(112, { 200000, 100000 }, QStringLiteral("d"), 1, false);
        if (c.dependentGraphic) {
            const int g = addElement(2, { 0, 0 }, { 10, 10 }, false);
            // Makes the graphic a user of the first function text, which is enough to block the
            // erase.
            page().e_gfx[g].refID = 1;
            page().e_gfx[g].filID = 1;
        }
        Click_erase();
        EXPECT_EQ(m_messages.errors, c.errors);
        EXPECT_EQ(!page().e_txt[text].Aktiv, c.erased);
        // An undo entry exists exactly when the text was erased.
        EXPECT_EQ(undoKinds().empty(), !c.erased);
    }
}

TEST_F(LibraryElementEditTest, MoveRecordsTheOldAndNewPositionsAndCancelPutsItBack)
{
    const int line = addElement(2, { 100000, 100000 }, { 300000, 100000 });
    const int arc = addElement(18, { 200000, 200000 }, { 250000, 250000 });
    // The arc has a third point, which must be lifted, put back and dropped like the other two.
    page().e_gfx[arc].x3 = 220000;
    page().e_gfx[arc].y3 = 210000;
    const int rect = addElement(1, { 100000, 300000 }, { 150000, 350000 });
    // In a rectangle the same field is a mark and not a coordinate, so no offset may be applied to
    // it.
    page().e_gfx[rect].x3 = 1; // filled
    const int point = addPoint(91, { 150000, 400000 }, QStringLiteral("B"));

    // The cancelled pass comes first, so the second also shows that the elements can be lifted
    // again from their restored state.
    for (const bool cancel : { true, false }) {
        SCOPED_TRACE(cancel ? "cancelled" : "dropped");
        Click_move();
        ASSERT_EQ(editorState().toolMode, 23);
        EXPECT_FALSE(page().e_gfx[line].aktiv);
        // While being moved the line is inactive and stored relative to the origin: 300000 -
        // 100000.
        EXPECT_EQ(page().e_gfx[line].x2, 200000) << "relative to the origin";
        EXPECT_TRUE(page().e_txt[page().e_gfx[point].filID].Move) << "a point's name moves with it";
        if (cancel) {
            cancel_tool();
            EXPECT_EQ(QPoint(page().e_gfx[line].x1, page().e_gfx[line].y1), QPoint(100000, 100000));
            EXPECT_EQ(QPoint(page().e_gfx[arc].x3, page().e_gfx[arc].y3), QPoint(220000, 210000));
            // A connection point has no second end, so these fields must read zero again after the
            // cancel.
            EXPECT_EQ(QPoint(page().e_gfx[point].x2, page().e_gfx[point].y2), QPoint());
            EXPECT_TRUE(page().e_gfx[line].aktiv);
            EXPECT_TRUE(undoKinds().empty());
            continue;
        }
        // The drop takes its position from the drag point, so no mouse move is needed.
        editorState().dragPoint = QPoint(400000, 500000);
        drop_move_library();
    }

    EXPECT_EQ(QPoint(page().e_gfx[line].x1, page().e_gfx[line].y1), QPoint(400000, 500000));
    EXPECT_EQ(QPoint(page().e_gfx[line].x2, page().e_gfx[line].y2), QPoint(600000, 500000));
    // From (220000, 210000) the offset to the origin is (120000, 110000), added to (400000,
    // 500000).
    EXPECT_EQ(QPoint(page().e_gfx[arc].x3, page().e_gfx[arc].y3), QPoint(520000, 610000));
    EXPECT_EQ(page().e_gfx[rect].x3, 1) << "the fill mark is no point";
    const textRecord& label = page().e_txt[page().e_gfx[point].filID];
    // The name started at (200000, 400000), so it keeps its 50000 distance from the point, now at
    // x 450000.
    EXPECT_EQ(QPoint(label.X1, label.Y1), QPoint(500000, 800000));
    EXPECT_TRUE(label.Aktiv);
    const copyRecord_Memory* before = undoEntry(1101, 2);
    const copyRecord_Memory* after = undoEntry(2101, 2);
    // Stops the test here if an entry is missing, since both pointers are read below.
    ASSERT_TRUE(before && after);
    EXPECT_EQ(QPoint(before->x1, before->y1), QPoint(100000, 100000)) << "the position before the lift";
    EXPECT_EQ(QPoint(after->x1, after->y1), QPoint(400000, 500000));
    // Four elements, each with one entry for the old and one for the new position; the cancelled
    // pass added none.
    EXPECT_EQ(undoKinds().size(), 8u);
}

TEST_F(LibraryElementEditTest, WhatDoesNotBelongInALibraryIsNotPasted)
{
    const int elements = page().objektNasta;
    Click_paste_meny(false);
    EXPECT_EQ(m_messages.errors, QList<int> { 200 }) << "an empty buffer";

    copyRecord_Memory pages;
    pages.typ = 179;
    pages.x1 = 2;
    // Replaces the buffer with this one record, so the refusal can only be due to its type.
    copyBufferA() = { pages };
    m_messages.errors.clear();
    Click_paste_meny(false);
    EXPECT_EQ(m_messages.errors, QList<int> { 411 });
    // The refusal comes before the tool is armed, so no later click can drop anything.
    EXPECT_EQ(editorState().toolMode, 0);
    EXPECT_EQ(page().objektNasta, elements);
}

TEST_F(LibraryElementEditTest, ACancelledPasteLeavesTheObjectUnchanged)
{
    addElement(2, { 100000, 100000 }, { 300000, 100000 });
    Click_Copy(false);
    const int elements = page().objektNasta;
    Click_paste_meny(false);
    ASSERT_EQ(editorState().toolMode, 21);
    cancel_tool();
    // A drop after the cancel must find nothing staged and add nothing.
    drop_paste_library(0, 0);
    EXPECT_EQ(page().objektNasta, elements);
    EXPECT_TRUE(undoKinds().empty());
}

TEST_F(LibraryElementEditTest, DuplicateLeavesCopyBufferAAndArmsThePasteFromB)
{
    addElement(2, { 100000, 100000 }, { 300000, 100000 });
    copyRecord_Memory kept;
    // A record unlike the selected line, so any write to buffer A by the duplicate would show.
    kept.typ = 3;
    copyBufferA() = { kept };
    Click_duplicate();
    EXPECT_EQ(copyBufferA(), std::vector<copyRecord_Memory> { kept });
    EXPECT_FALSE(copyRecordTables().bufferB.empty());
    // The same mode as an ordinary paste, so the drop that follows works alike for both.
    EXPECT_EQ(editorState().toolMode, 21);
}

// Duplicate from an element's popup shows the copy over the element at once, also when the
// same element is duplicated again after Escape (the point the last copy was shown at).
TEST_F(LibraryElementEditTest, APopupDuplicateShowsTheCopyOverTheElementEveryTime)
{
    // The line runs down to the left, so its top left corner (100000, 100000) is neither of its
    // ends. It is not selected either: the popup works on the grabbed object.
    const int line = addElement(2, { 300000, 100000 }, { 100000, 200000 }, false);
    for (const char* time : { "first", "again" }) {
        SCOPED_TRACE(time);
        editorState().toolCursorPoint = QPoint(900000, 900000); // where the menu item was clicked
        // Set again in each pass, so the second does not depend on what the cancelled tool left
        // behind.
        editorState().grabbedObject = line;

        popup_object_command(ObjectCommand::Duplicate, SelectionScope::Graphic);

        ASSERT_EQ(editorState().toolMode, 21);
        // The cursor goes from the menu position to the corner of the element, taking the smaller
        // x and the smaller y of its two ends.
        EXPECT_EQ(editorState().toolCursorPoint, QPoint(100000, 100000));
        // The preview of the copy was drawn there.
        EXPECT_EQ(editorState().dragPoint, QPoint(100000, 100000));
        cancel_tool();
    }
}
