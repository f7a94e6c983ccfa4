// Undo and redo in the symbol editor: for every element undo kind an edit of the open symbol is
// made with the editor's own command, undone, redone and undone again, and the drawing the store
// would write is compared with the one before and after the edit; the paste of elements undone
// leaves the stored variant byte for byte as it was.
#include "editor/black_box_connection_model.h"
#include "editor/graphic_object_edit.h"
#include "editor/library_element_edit.h"
#include "editor/object_dialog_view.h"
#include "editor/object_popups.h"
#include "editor/property_dialog_view.h"
#include "editor/symbol_editor_points.h"
#include "editor/symbol_editor_store.h"
#include "editor/text_properties.h"
#include "editor/undo_engine.h"
#include "editor/undo_steps.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_variant_blocks.h"
#include "model/copy_buffer_a.h"
#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/undo_list.h"
#include "support/symbol_editor_fixture.h"

#include <functional>

namespace
{

// Answers the component symbol dialog with other rows, and every other dialog with cancel.
class ComponentRowsDialog : public PropertyDialogView
{
public:
    int showTextProp(TtextPropModel&) override { return 2; }
    int showGfxEgenskaper(TgfxEgenskaperModel&) override { return 2; }
    int showEditBitmap(TeditBitmapModel&) override { return 2; }
    // Returning 1 accepts the dialog, unlike the 2 of the others. The three values differ from the
    // 1, 50000 and 3 that addElements gives the component graphic, so accepting them has something
    // to change; keep them different if either side is edited.
    int showKompSymbol(KompSymbolValues& v) override
    {
        v.res_kompRiktning = 2;
        v.res_kompAvstand = 70000;
        v.res_antalTestRader = 5;
        return 1;
    }
};

// Turns the terminal point to the left in the black-box connection dialog.
class TerminalDirectionDialog : public ObjectDialogView
{
public:
    int showEditSymbol() override { return 2; }
    int showBlackBoxAnslutning(const std::optional<QPoint>&) override
    {
        // The model is reached through a reference, so the choice and tryckOK act on the same
        // object the editor command uses. OK is pressed here because no window exists to do it;
        // the 1 returned afterwards only reports the dialog as accepted.
        TblackBoxAnslutningModel& d = blackBoxAnslutning();
        d.checked = 127;
        d.tryckOK();
        return 1;
    }
    void refillDesignationCombos() override { }
    void hideLibrarySearch() override { }
    void showEditPointer(qint32, qint32) override { }
    void updateQuickInsertPanels() override { }
};

// Opens a freshly built IO symbol for each test and offers helpers that edit the open page and
// turn its elements into comparable strings. The editor state, copy tables, settings and dialog
// views are shared by the whole program, so SetUp replaces them and TearDown puts them back or
// clears them.
class ElementUndoTest : public SymbolEditorLibraryTest
{
protected:
    void SetUp() override
    {
        SymbolEditorLibraryTest::SetUp();
        // Saved before set_program_folders changes the settings, so that TearDown can restore them
        // for later tests.
        m_settings = programSettings();
        set_program_folders(QStringLiteral("/quelt/"));
        copyRecordTables() = {};
        editorState() = {};
        // The install call hands back the view that was active, which TearDown installs again.
        m_dialogs = installPropertyDialogView(&m_componentRows);
        m_objectDialogs = installObjectDialogView(&m_direction);
        // An IO symbol whose first variant holds its designation text and a line.
        symbolBib_v200 h = newHeader(149, QStringLiteral("IO"));
        h.info_symID = 4;
        // The entry count before the insert is the index the new object is about to get. The
        // variant block has to be written under that index first, because the header added
        // afterwards must already carry the block's position in start_E1[1].
        const qint32 id = symbibSlot(1).entryCount();
        symbolFil line = element(2, 0, 0);
        line.x2 = 100000;
        h.start_E1[1] = qint32(symbib_append_variant_block(
            1, id, 1, h, { element(133, 20000, -30000, QStringLiteral("-K")), line }));
        m_id = addObject(1, h);
        // A failure here skips the test body, but GoogleTest still runs TearDown, so the dialog
        // views installed above are taken out again.
        ASSERT_TRUE(symbib_oppnaSymbol(false, true, m_id, 1));
    }
    void TearDown() override
    {
        // The test's dialog objects are members of the fixture and die with it, so the previous
        // views must be back before that happens.
        installPropertyDialogView(m_dialogs);
        installObjectDialogView(m_objectDialogs);
        copyRecordTables() = {};
        editorState() = {};
        programSettings() = m_settings;
        SymbolEditorLibraryTest::TearDown();
    }

    static OpenPageState& page() { return doc().openPage; }
    // The element arrays up to the given counts, every field but the selection and work marks;
    // of an inactive entry only that it is inactive, and of an inactive text (a description)
    // its text.
    struct Counts {
        // Each count is the next free index of its array, one past the last entry, so it serves
        // directly as a loop limit.
        int graphics, texts, pictures;
    };
    static Counts counts() { return { page().objektNasta, page().textNasta, page().bmpNasta }; }
    // Gives one string per entry, starting with a letter for the array and the index, so a failed
    // comparison shows which element differs and an element that comes back in another slot counts
    // as different. The caller passes the counts because the page's own may have grown since the
    // state it wants to compare.
    static QStringList arrays(const Counts& c)
    {
        QStringList out;
        const OpenPageState& p = page();
        for (int i = 0; i < c.graphics; ++i) {
            const objektRecord& e = p.e_gfx[i];
            out << (e.aktiv ? QStringLiteral("g%1 %2 %3,%4 %5,%6 %7,%8 lt%9 r%10 f%11")
                                  .arg(i)
                                  .arg(e.typ)
                                  .arg(e.x1)
                                  .arg(e.y1)
                                  .arg(e.x2)
                                  .arg(e.y2)
                                  .arg(e.x3)
                                  .arg(e.y3)
                                  .arg(e.lineType)
                                  .arg(e.refID)
                                  .arg(e.filID)
                            : QStringLiteral("g%1 -").arg(i));
        }
        for (int i = 0; i < c.texts; ++i) {
            const textRecord& t = p.e_txt[i];
            // All lines of the text are joined, so a change in any of them shows up in the
            // comparison.
            const QString text = QStringList(t.Text.begin(), t.Text.end()).join(u'|');
            // The text is filled in last: a percent sign with a digit inside it would otherwise be
            // taken as a place marker by a later arg call.
            out << (t.Aktiv ? QStringLiteral("t%1 %2 %3 %4,%5 s%6 j%7 r%8 f%9 p%10 %11")
                                  .arg(i)
                                  .arg(t.typ)
                                  .arg(t.RefID)
                                  .arg(t.X1)
                                  .arg(t.Y1)
                                  .arg(t.Size)
                                  .arg(t.Just)
                                  .arg(t.Rot)
                                  .arg(t.FilID)
                                  .arg(t.refSida)
                                  .arg(text)
                            : QStringLiteral("t%1 - %2").arg(i).arg(text));
        }
        for (int i = 0; i < c.pictures; ++i) {
            const bmpRecord& b = p.e_bmp[i];
            out << (b.aktiv ? QStringLiteral("b%1 %2,%3 %4").arg(i).arg(b.x1).arg(b.y1).arg(b.rot)
                            : QStringLiteral("b%1 -").arg(i));
        }
        return out;
    }

    // The elements the cases edit, added as the editor's tools leave them.
    struct Elements {
        // These are indexes, not records: text110 points into e_txt and the others into e_gfx.
        // They hold only for the page they were added to, so each case adds its own.
        int rectangle, line, text110, point, terminal, component;
    };
    static Elements addElements()
    {
        Elements e {};
        // Fields not set here keep the record's defaults; lineType and filID are filled in
        // afterwards through the returned index where an element needs them.
        auto graphic = [](qint32 typ, QPoint a, QPoint b) {
            objektRecord g;
            g.aktiv = true;
            g.typ = typ;
            g.x1 = a.x();
            g.y1 = a.y();
            g.x2 = b.x();
            g.y2 = b.y();
            return append_objektRecord(g);
        };
        e.rectangle = graphic(1, { 10000, 10000 }, { 60000, 40000 });
        e.line = graphic(2, { 0, 50000 }, { 80000, 50000 });
        page().e_gfx[e.line].lineType = 102;
        e.terminal = graphic(125, { 90000, 0 }, { 90000, 0 });
        e.component = graphic(128, { 0, 90000 }, { 1, 50000 });
        page().e_gfx[e.component].filID = 3;
        textRecord t;
        t.Aktiv = true;
        t.typ = 1;
        t.RefID = 110;
        t.X1 = 30000;
        t.Y1 = 70000;
        t.Size = 25000;
        t.Just = 7;
        t.Text[0] = QStringLiteral("CH");
        e.text110 = append_textRecord(t);
        // The description is appended directly after its text, and nothing but this position ties
        // the two together here, so no other text may be appended between them. Aktiv is left
        // unset, which makes arrays list the entry as inactive with its text.
        textRecord description;
        description.typ = 1;
        description.Text[0] = QStringLiteral("channel");
        append_textRecord(description);
        e.point = graphic(90, { 0, 120000 }, { 0, 0 });
        textRecord label;
        label.Aktiv = true;
        label.typ = 90;
        label.RefID = 90;
        // Point and name refer to each other. The point is appended first so that its index is
        // known here, and its own filID is filled in once the name has an index too. With the
        // point at 9 and the name at 4, the name's FilID is 9 and the point's filID is 4.
        label.FilID = e.point;
        label.X1 = 50000;
        label.Y1 = 170000;
        label.Size = 20000;
        label.Just = 4;
        label.Text[0] = QStringLiteral("IN1");
        page().e_gfx[e.point].filID = append_textRecord(label);
        textRecord pointDescription;
        pointDescription.Text[0] = QStringLiteral("input one");
        append_textRecord(pointDescription);
        return e;
    }
    // Inactive entries are never marked, even with on set, so the descriptions stay unselected and
    // a command has to find them through their texts. Pictures are not touched.
    static void selectAll(bool on)
    {
        for (int i = page().objektStart; i < page().objektNasta; ++i)
            page().e_gfx[i].selekt = on && page().e_gfx[i].aktiv;
        for (int i = page().textStart; i < page().textNasta; ++i)
            page().e_txt[i].Selekt = on && page().e_txt[i].Aktiv;
    }

    // Index of the IO symbol in library 1, used to open it again and to find its stored block.
    qint32 m_id = 0;

private:
    ProgramSettings m_settings;
    ComponentRowsDialog m_componentRows;
    TerminalDirectionDialog m_direction;
    PropertyDialogView* m_dialogs = nullptr;
    ObjectDialogView* m_objectDialogs = nullptr;
};

TEST_F(ElementUndoTest, UndoGivesTheDrawingBeforeAndRedoTheDrawingAfterForEveryElementKind)
{
    struct Case {
        const char* name;
        // The edits return void because the ASSERT macros need it. A failed assertion inside one
        // leaves only that edit, not the test around it.
        std::function<void(const Elements&)> edit;
    };
    const Case cases[] = {
        { "1100 terminal point placed",
            [](const Elements&) {
                // The insert command takes just a position; the armed tool decides what is placed.
                editorState().toolMode = 124;
                insert_object_at_point(40000, 40000);
            } },
        { "1100 pasted line, texts and connection point",
            [](const Elements&) {
                selectAll(true);
                ASSERT_TRUE(library_copy_selection(true, false, false, 0, SelectionScope::All));
                library_paste();
                // The drop point lies well to the right of the originals, whose x coordinates end
                // at 100000.
                drop_paste_library(300000, 0);
            } },
        { "1101 and 2101 moved elements with a point and its name",
            [](const Elements&) {
                selectAll(true);
                ASSERT_TRUE(start_move_selection_library(SelectionScope::All, 0, false));
                // The drag point is set between start and drop, in place of the mouse movement
                // that would normally supply it.
                editorState().dragPoint = QPoint(20000, 30000);
                drop_move_library();
            } },
        { "1102 and 2102 rectangle made a gap box",
            [](const Elements& e) {
                // The click handlers take no argument and work on the grabbed object, so it must
                // be set before the call.
                editorState().grabbedObject = e.rectangle;
                gfx200Click();
            } },
        { "1102 and 2102 line made part of a switch",
            [](const Elements& e) {
                editorState().grabbedObject = e.line;
                gfx145BClick();
            } },
        { "1102 and 2102 line properties with a switch",
            [](const Elements& e) {
                // Starting from the line's present values keeps everything not named below as it
                // was. The line runs level at y 50000, so moving only its second end tilts it, and
                // line type 4 replaces 102.
                GraphicObjectValues v = graphicObject_values(e.line);
                v.res_y2 += 20000;
                v.res_line_type = 4;
                v.res_filID = 1;
                v.res_refID = 2;
                apply_graphicObject_values(e.line, v);
            } },
        { "1102 and 2102 text and its description",
            [](const Elements& e) {
                // The model is copied, so the values set here reach only store_text_properties.
                // Text, description, size (25000 to 30000), alignment (7 to 5) and rotation all
                // differ from what addElements stored.
                TtextPropModel d = textProp();
                d.textTyp = 110;
                d.textEdit = QStringLiteral("CH2");
                d.tBesk = QStringLiteral("second channel");
                d.res_size = 30000;
                d.res_just = 5;
                d.res_rot = 90;
                d.res_relativ = -1;
                store_text_properties(e.text110, d);
            } },
        { "1102 and 2102 connection point turned by its name",
            [](const Elements& e) {
                TtextPropModel d = textProp();
                d.textTyp = 91;
                d.textEdit = QStringLiteral("IN2");
                d.tBesk = QStringLiteral("input two");
                d.res_size = 20000;
                d.res_just = 6;
                d.res_rot = 0;
                d.res_relativ = -1;
                // The index passed is that of the name, read from the point's filID. The size
                // stays at 20000, while the alignment goes from 4 to 6 along with the new name and
                // description.
                store_text_properties(page().e_gfx[e.point].filID, d);
            } },
        { "1102 and 2102 component symbol rows",
            [](const Elements& e) {
                editorState().grabbedObject = e.component;
                // Opens the component dialog, which ComponentRowsDialog answers at once.
                kompSymbol_edit_selected();
            } },
        { "1102 and 2102 terminal point direction",
            [](const Elements& e) {
                editorState().grabbedObject = e.terminal;
                // Opens the black-box connection dialog, where TerminalDirectionDialog makes the
                // choice.
                blackBoxAnslutning_edit_selected();
            } },
        { "1103 erased elements",
            [](const Elements&) {
                selectAll(true);
                // Compared with the paste case the first two flags are swapped: the selection is
                // erased instead of kept for pasting.
                ASSERT_TRUE(library_copy_selection(false, true, false, 0, SelectionScope::All));
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opening the symbol again drops the previous case's elements. Nothing in this test stores
        // the symbol, so the cases all start from the variant built in SetUp.
        ASSERT_TRUE(symbib_oppnaSymbol(false, true, m_id, 1));
        const Elements elements = addElements();
        // Entries a step creates lie past the counts before it.
        const Counts countsBefore = counts();
        const QStringList before = arrays(countsBefore);
        c.edit(elements);
        const Counts countsAfter = counts();
        const QStringList after = arrays(countsAfter);
        // Without this check an edit that did nothing would pass every comparison below. Selection
        // marks are not part of the strings, so selecting alone does not count as a change.
        ASSERT_FALSE(before == after && countsBefore.graphics == countsAfter.graphics
            && countsBefore.texts == countsAfter.texts)
            << "the edit changed nothing";
        // Undo also leaves nothing the step created active.
        const auto active = [](const QStringList& entries) {
            QStringList kept;
            for (const QString& entry : entries)
                if (!entry.contains(QStringLiteral(" -")))
                    kept << entry;
            return kept;
        };
        // A single call has to take back the whole edit, however many elements it touched.
        undo_lastStep();
        EXPECT_EQ(arrays(countsBefore), before);
        EXPECT_EQ(active(arrays(countsAfter)), active(before));
        redo_nextStep();
        // The strings carry the index, so redo has to bring created elements back into the same
        // slots, not just with the same values.
        EXPECT_EQ(arrays(countsAfter), after);
        // The second undo shows that redo left a step behind that can be undone again.
        undo_lastStep();
        EXPECT_EQ(arrays(countsBefore), before);
        EXPECT_EQ(active(arrays(countsAfter)), active(before));
    }
}

TEST_F(ElementUndoTest, UndoOfAPasteStoresTheVariantByteForByteAsBefore)
{
    objektRecord rectangle;
    rectangle.aktiv = true;
    rectangle.typ = 1;
    rectangle.x2 = 40000;
    rectangle.y2 = 20000;
    append_objektRecord(rectangle);
    // Stored once before the comparison starts, so the reference block contains the rectangle and
    // was written by the same store command as the later ones.
    ASSERT_TRUE(symbib_store_symbol(1, false));
    // Position and size are looked up on each call, since a store may put the block elsewhere in
    // the stream or change its length.
    const auto block = [this] {
        const qint32 position = symbibSlot(1).index[size_t(m_id)].start_E1[1];
        return symbibSlot(1).stream.mid(position, symbib_get_block_size(1, 1, m_id));
    };
    const QByteArray stored = block();
    ASSERT_FALSE(stored.isEmpty());

    selectAll(true);
    ASSERT_TRUE(library_copy_selection(true, false, false, 0, SelectionScope::All));
    library_paste();
    drop_paste_library(250000, 250000);
    ASSERT_TRUE(symbib_store_symbol(1, false));
    // Makes sure the paste reached the library; otherwise the final comparison would hold without
    // the undo doing anything.
    ASSERT_NE(block(), stored) << "the paste is stored";

    // The undo comes after a store, so the step must survive storing. It changes the open page,
    // and the library block follows only with the next store.
    undo_lastStep();
    ASSERT_TRUE(symbib_store_symbol(1, false));
    EXPECT_EQ(block(), stored);
}

} // namespace
