// Tests of the symbol editor's click insertions: points with and without a name, the
// component-symbol area and the numbered field-code texts, each one undo step of element
// entries; and the black-box tool's clicks on a project page.
#include "editor/click_state_machine.h"
#include "editor/library_element_edit.h"
#include "editor/property_dialog_view.h"
#include "editor/symbol_editor_points.h"
#include "editor/text_properties.h"
#include "editor/undo_steps.h"
#include "editor_page.h"
#include "model/copy_record.h"
#include "model/record_families_pages.h"
#include "model/symbib_state.h"
#include "model/undo_list.h"
#include "support/recorded_messages.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace
{

// Shows nothing: each answer acts on the model as the user would and gives the result.
class AnsweringDialogs : public PropertyDialogView
{
public:
    // The tests treat 2 as a cancelled dialog and 1 as an accepted one, so a test that sets no
    // answer of its own runs the cancel path.
    std::function<int(TtextPropModel&)> answerText = [](TtextPropModel&) { return 2; };
    std::function<int(KompSymbolValues&)> answerKomp = [](KompSymbolValues&) { return 2; };
    int textShown = 0;
    TtextPropModel shown;
    // The model is copied before the answer runs, so `shown` keeps what the editor offered and not
    // what the answer then typed into `d`.
    int showTextProp(TtextPropModel& d) override
    {
        ++textShown;
        shown = d;
        return answerText(d);
    }
    int showGfxEgenskaper(TgfxEgenskaperModel&) override { return 2; }
    int showEditBitmap(TeditBitmapModel&) override { return 2; }
    int showKompSymbol(KompSymbolValues& v) override { return answerKomp(v); }
};

// Gives a test an empty symbol page, with the answering dialogs in place of real windows. The undo
// list and the open symbol kind live outside the fixture, so SetUp gives them known values and
// TearDown clears them again.
class SymbolEditorPointsTest : public EditorPageTest
{
protected:
    void SetUp() override
    {
        EditorPageTest::SetUp();
        reset_undoList();
        doc().pageSetting.undoFile = QStringLiteral("undo");
        doc().pageSetting.nuSidaTyp = 64;
        renderState().viewSetUp = true;
        renderState().zoomReady = true;
        // The Nasta counters hold the next free index and start at 1, so the first inserted
        // element is found at e_gfx[1] or e_txt[1], and a counter of 2 means one element.
        page().objektStart = 1;
        page().textStart = 1;
        page().objektNasta = 1;
        page().textNasta = 1;
        // Kind 140 is the default here; the test of numbered texts without a parent swaps in 148
        // and 149 for some of its cases.
        openSymbibObjectType = 140;
        m_previous = installPropertyDialogView(&dialogs);
    }
    void TearDown() override
    {
        installPropertyDialogView(m_previous);
        openSymbibObjectType = 0;
        undoList().clear();
        EditorPageTest::TearDown();
    }
    // The call carries no coordinates: the click takes its place from toolCursorPoint, so the
    // point has to be set first or the click would land where the previous one did.
    static void clickAtPoint(int x, int y)
    {
        editorState().toolCursorPoint = QPoint(x, y);
        Tavla_Click_Enter(false);
    }
    // The undo kinds of the steps' records, a run of one kind counted once.
    static std::vector<qint32> undoKinds()
    {
        std::vector<qint32> kinds;
        // Records start at index 1 and undoRecordCount() is one past the last, so an empty list
        // has the count 1. Inactive records and those without a positive kind are passed over.
        for (int i = 1; i < undoRecordCount(); ++i) {
            copyRecord_Memory r;
            // Only the kind pushed last is compared, so records of kinds 5, 5, 7, 5 would give 5,
            // 7, 5.
            if (get_undoRecord(i, r) && r.aktiv && r.undoTyp > 0
                && (kinds.empty() || kinds.back() != r.undoTyp))
                kinds.push_back(r.undoTyp);
        }
        return kinds;
    }
    // The distinct steps the records belong to.
    static int undoStep_count()
    {
        std::vector<qint32> steps;
        for (int i = 1; i < undoRecordCount(); ++i) {
            copyRecord_Memory r;
            // loggNr ties a record to its step. The search covers the whole list of steps, so a
            // step counts once even if its records do not lie together.
            if (get_undoRecord(i, r) && r.aktiv
                && std::find(steps.begin(), steps.end(), r.loggNr) == steps.end())
                steps.push_back(r.loggNr);
        }
        return int(steps.size());
    }
    AnsweringDialogs dialogs;

private:
    PropertyDialogView* m_previous = nullptr;
};

// The kind chosen in the dialog decides what is stored, not the tool: tool 90 with the choice 92
// gives a point of kind 92. Point and name refer to each other by index.
TEST_F(SymbolEditorPointsTest, ANamedPointGetsItsNameBesideItOnItsSide)
{
    struct Case {
        int tool;
        int chosenKind;
        QPoint name; // relative to the point
    };
    // With the click at (100000, 200000), kind 120 expects its name at (150000, 250000), kind 121
    // at (50000, 200000) and kind 123 at (150000, 200000).
    const Case cases[] = {
        { 120, 120, { 50000, 50000 } },
        { 120, 121, { -50000, 0 } },
        { 120, 123, { 50000, 0 } },
        { 90, 92, { 50000, 50000 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosenKind);
        // The counters go back to 1 for each case; otherwise the second point would land at
        // e_gfx[2] and the checks on index 1 would read the first case's.
        SetUp();
        dialogs.answerText = [&c](TtextPropModel& d) {
            d.textTyp = c.chosenKind;
            d.textEdit = QStringLiteral("A1");
            d.tBesk = QStringLiteral("Coil");
            d.res_size = 25000;
            return 1;
        };
        editorState().toolMode = c.tool;
        clickAtPoint(100000, 200000);
        EXPECT_EQ(dialogs.shown.caption.isEmpty(), false);
        ASSERT_EQ(page().objektNasta, 2);
        // One point brings two texts, the name at 1 and its description at 2, which makes the next
        // free index 3.
        ASSERT_EQ(page().textNasta, 3);
        const objektRecord& point = page().e_gfx[1];
        EXPECT_EQ(point.typ, c.chosenKind);
        EXPECT_EQ(QPoint(point.x1, point.y1), QPoint(100000, 200000));
        EXPECT_EQ(point.filID, 1) << "the point names its name text";
        const textRecord& name = page().e_txt[1];
        EXPECT_TRUE(name.Aktiv);
        EXPECT_EQ(name.RefID, c.chosenKind);
        EXPECT_EQ(name.FilID, 1) << "the name names its point";
        EXPECT_EQ(QPoint(name.X1, name.Y1), QPoint(100000, 200000) + c.name);
        EXPECT_EQ(name.Text[0], QStringLiteral("A1"));
        EXPECT_EQ(name.Size, 25000);
        // A description is kept as an inactive text directly after the one it describes, so its
        // place in the array is what links the two.
        EXPECT_FALSE(page().e_txt[2].Aktiv);
        EXPECT_EQ(page().e_txt[2].Text[0], QStringLiteral("Coil"));
        EXPECT_EQ(undoKinds(), std::vector<qint32> { undoTyp_element_created });
        EXPECT_EQ(editorState().toolMode, 0);
        TearDown();
    }
}

// The tools reach different dialogs, 120 the text properties and 128 the component symbol, and
// both default answers are 2.
TEST_F(SymbolEditorPointsTest, ACancelledDialogAddsNothingAndLeavesNoStep)
{
    for (const int tool : { 120, 128 }) {
        SCOPED_TRACE(tool);
        SetUp();
        editorState().toolMode = tool;
        clickAtPoint(100000, 200000);
        EXPECT_EQ(page().objektNasta, 1);
        EXPECT_EQ(page().textNasta, 1);
        EXPECT_EQ(undoRecordCount(), 1) << "no records";
        EXPECT_EQ(editorState().toolMode, 0);
        TearDown();
    }
}

TEST_F(SymbolEditorPointsTest, TerminalPointsAndComponentAreasAreInsertedAtTheClick)
{
    dialogs.answerKomp = [](KompSymbolValues& v) {
        v.res_kompRiktning = 2;
        v.res_kompAvstand = 100000;
        v.res_antalTestRader = 3;
        return 1;
    };
    // answerText still gives 2 here, yet the point is inserted: tool 124 does not depend on an
    // accepted text dialog.
    editorState().toolMode = 124;
    clickAtPoint(10000, 20000);
    editorState().toolMode = 128;
    clickAtPoint(30000, 40000);
    ASSERT_EQ(page().objektNasta, 3);
    const objektRecord& point = page().e_gfx[1];
    EXPECT_EQ(point.typ, 124);
    EXPECT_EQ(QPoint(point.x1, point.y1), QPoint(10000, 20000));
    const objektRecord& area = page().e_gfx[2];
    EXPECT_EQ(area.typ, 128);
    EXPECT_EQ(QPoint(area.x1, area.y1), QPoint(30000, 40000));
    // A component area reuses the record's x2, y2 and filID for the three dialog values, so they
    // are neither an end point nor a text index here.
    EXPECT_EQ(area.x2, 2) << "direction";
    EXPECT_EQ(area.y2, 100000) << "spacing";
    EXPECT_EQ(area.filID, 3) << "test rows";
    EXPECT_EQ(undoKinds(), std::vector<qint32> { undoTyp_element_created });
    // Both clicks create elements and show up as one run in undoKinds, so only the step count
    // proves that each click is undone by itself.
    EXPECT_EQ(undoStep_count(), 2);

    // A second component list is refused with the reason; the symbol keeps its one.
    ScopedMessageWindows messages;
    editorState().toolMode = 128;
    clickAtPoint(50000, 60000);
    EXPECT_EQ(messages.errors, QList<int> { 1659 });
    EXPECT_EQ(page().objektNasta, 3);
    EXPECT_EQ(undoStep_count(), 2);
    EXPECT_EQ(editorState().toolMode, 0);
}

// The page holds no texts, so there is nothing to belong to. Kind 112 reports 860 and the other
// kinds tried report 865, before any dialog is shown.
TEST_F(SymbolEditorPointsTest, ANumberedTextNeedsATextToBelongTo)
{
    ScopedMessageWindows messages;
    struct Case {
        int kind;
        qint32 symbolKind;
        int error;
    };
    const Case cases[] = { { 112, 140, 860 }, { 115, 148, 865 }, { 118, 149, 865 }, { 116, 140, 865 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The recorder and the dialog count run on across the cases, so they are cleared to make
        // the checks speak of this case alone.
        messages.errors.clear();
        dialogs.textShown = 0;
        openSymbibObjectType = c.symbolKind;
        textProp_insert_symbolText(c.kind);
        EXPECT_EQ(messages.errors, QList<int> { c.error });
        EXPECT_EQ(dialogs.textShown, 0);
        EXPECT_EQ(editorState().toolMode, 0);
    }
}

// Placing takes two stages: the accepted dialog only sets tool 6 and the new kind, and the text
// enters the page at the click that follows.
TEST_F(SymbolEditorPointsTest, ANumberedTextIsPlacedBelongingToTheChosenText)
{
    // Two numbered texts, each followed by its description.
    for (const char* name : { "first", "second" }) {
        addText(1, 0, 0, QString::fromLatin1(name), 110);
        addText(0, 0, 0, QStringLiteral("Group %1").arg(QString::fromLatin1(name)));
        page().e_txt[page().textNasta - 1].Aktiv = false;
    }
    dialogs.answerText = [](TtextPropModel& d) {
        d.textEdit = QStringLiteral("x");
        // res_110 counts from 0 and FilID from 1, so choice 1 is "2. Group second" and is stored
        // as 2. That is the order among the 110 texts, not an index: the second one lies at
        // e_txt[3].
        d.res_110 = 1;
        return 1;
    };
    textProp_insert_symbolText(112);
    ASSERT_EQ(dialogs.textShown, 1);
    EXPECT_EQ(dialogs.shown.numberedTexts,
        (std::vector<QString> { QStringLiteral("1. Group first"), QStringLiteral("2. Group second") }));
    ASSERT_EQ(editorState().toolMode, 6);
    EXPECT_EQ(editorState().newTextTyp, 112);

    clickAtPoint(70000, 80000);
    // Four texts were there and a text of kind 112 brings no description, so the counter goes from
    // 5 to 6.
    ASSERT_EQ(page().textNasta, 6);
    const textRecord& t = page().e_txt[5];
    EXPECT_EQ(t.RefID, 112);
    EXPECT_EQ(t.FilID, 2) << "the second numbered text";
    EXPECT_EQ(QPoint(t.X1, t.Y1), QPoint(70000, 80000));
    EXPECT_EQ(undoKinds(), std::vector<qint32> { undoTyp_element_created });
    EXPECT_EQ(editorState().toolMode, 0);
}

TEST_F(SymbolEditorPointsTest, ADescribedTextIsFollowedByItsDescription)
{
    dialogs.answerText = [](TtextPropModel& d) {
        d.textEdit = QStringLiteral("S1");
        d.tBesk = QStringLiteral("Switch 1");
        return 1;
    };
    textProp_insert_symbolText(108);
    ASSERT_EQ(editorState().toolMode, 6);
    clickAtPoint(70000, 80000);
    ASSERT_EQ(page().textNasta, 3);
    EXPECT_EQ(page().e_txt[1].RefID, 108);
    EXPECT_EQ(page().e_txt[1].Text[0], QStringLiteral("S1"));
    EXPECT_FALSE(page().e_txt[2].Aktiv);
    EXPECT_EQ(page().e_txt[2].Text[0], QStringLiteral("Switch 1"));
    // The text's record and its description's.
    EXPECT_EQ(undoRecordCount(), 3);
}

TEST_F(SymbolEditorPointsTest, ABlackBoxNeedsAWidthAndAHeightAndACancelledDialogLeavesNoStep)
{
    doc().pageSetting.nuSidaTyp = 1;
    editorState().toolMode = 10;
    clickAtPoint(10000, 10000);
    EXPECT_EQ(editorState().dragStart, QPoint(10000, 10000));
    // This click shares its x with the start, so the box would be 0 wide and 40000 high. The tool
    // stays active, which lets the next click finish the box.
    clickAtPoint(10000, 50000);
    EXPECT_EQ(editorState().toolMode, 10) << "no width: the click waits for another";
    // Now the box measures 50000 by 40000, so the dialog is reached and the default answer 2
    // cancels it: the tool is put down and no step remains.
    clickAtPoint(60000, 50000);
    EXPECT_EQ(editorState().toolMode, 0);
    EXPECT_EQ(undoStep_count(), 0);
    EXPECT_EQ(editorState().dragStart.x(), -1);
}

} // namespace
