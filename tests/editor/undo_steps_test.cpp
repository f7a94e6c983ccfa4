// Undo steps: the begin, commit and discard protocol over the undo list, step numbers, the
// re-pointing of entries, and the undo and redo captions and enabled states.
#include "editor/undo_steps.h"
#include "model/language_texts.h"
#include "model/project_document.h"
#include "model/copy_buffer_a.h"
#include "model/undo_list.h"
#include "support/shipped_language.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

// Drives the undo step functions against the undo list and checks the entries, the header in row 0
// and the command states that reach a recording view. The fixture's helpers stand in for an edit:
// step begins, writes its entries and commits, while write alone adds entries to a step the test
// has begun itself. Tests then read rows back, or rewrite the header directly to reach a state
// that would otherwise take real undos. The document, the list and the installed view outlive a
// single test, so the fixture renews them before and after each one.
class RecordingUndoCommands : public UndoCommandsView
{
public:
    void showUndoCommands(const UndoCommandsState& state) override { shown.push_back(state); }
    std::vector<UndoCommandsState> shown;
};

// Gives each test a fresh document and a list holding only its header, so the first entry written
// lands in row 1. The base fixture is set up first and torn down last.
class UndoSteps : public ShippedLanguage
{
protected:
    void SetUp() override
    {
        ShippedLanguage::SetUp();
        doc().replaceWithFresh();
        reset_undoList();
        // Installed after the reset, so that view.shown starts empty and a test can count the
        // showings exactly.
        m_before = installUndoCommandsView(&view);
    }
    void TearDown() override
    {
        // The recording view is a member of this fixture and dies with it, so the earlier view
        // must be back before then.
        installUndoCommandsView(m_before);
        undoList().clear();
        doc().replaceWithFresh();
        ShippedLanguage::TearDown();
    }

    // Appends an entry of the step in progress, as a serialiser writes it.
    static int write(qint32 undoTyp, qint32 typ = 20, qint32 undoId = 0, bool aktiv = true)
    {
        copyRecord_Memory r;
        r.aktiv = aktiv;
        r.typ = typ;
        // The entry joins whatever step the document names, so the number from begin_undoStep must
        // be stored there before the first write.
        r.loggNr = doc().pageSetting.loggNr;
        r.undoTyp = undoTyp;
        r.symbolUndoID = undoId;
        // Every entry starts out pointing at row 3, which lets the re-pointing test tell moved
        // entries (77) from untouched ones.
        r.undoFilID = 3;
        // Index -1 appends, so the new entry is the last row: with only the header present the
        // count goes from 1 to 2 and the entry is row 1.
        put_undoRecord(-1, r);
        return undoRecordCount() - 1;
    }
    // One whole step of `entries` entries of kind `undoTyp`; the row of its first entry.
    static int step(qint32 undoTyp, int entries = 1)
    {
        doc().pageSetting.loggNr = begin_undoStep();
        // The count before the first write is the row that write will fill. With no entries
        // requested it names a row that does not exist yet.
        const int first = undoRecordCount();
        for (int i = 0; i < entries; ++i)
            write(undoTyp);
        commit_undoStep();
        return first;
    }
    static copyRecord_Memory row(int i)
    {
        copyRecord_Memory r;
        // An ASSERT cannot be used in a function that returns a value, so a failed read is
        // reported and the test goes on with the record as it stands.
        EXPECT_TRUE(get_undoRecord(i, r));
        return r;
    }
    static int activeRowsOfStep(qint32 stepNr)
    {
        int n = 0;
        // Starts at 1 because row 0 is the header and belongs to no step.
        for (int i = 1; i < undoRecordCount(); ++i)
            n += row(i).aktiv && row(i).loggNr == stepNr;
        return n;
    }
    static QString text(int n, int column = 2) { return lang_get_text(n, column); }

    RecordingUndoCommands view;

private:
    UndoCommandsView* m_before = nullptr;
};

} // namespace

TEST_F(UndoSteps, TheFirstStepOfAFreshListBecomesTheStepToUndo)
{
    EXPECT_EQ(begin_undoStep(), 1);
    doc().pageSetting.loggNr = 1;
    write(undoTyp_deleted);
    commit_undoStep();
    const copyRecord_Memory header = row(0);
    // In the header x1 is the highest number committed, y1 the current step, x2 the first row of
    // the step to redo and y2 that of the step to undo. Row 0 can never hold an entry, so 0 in x2
    // or y2 means there is none.
    EXPECT_EQ(header.x1, 1);
    EXPECT_EQ(header.y1, 1);
    EXPECT_EQ(header.x2, 0);
    EXPECT_EQ(header.y2, 1);
    // The commit shows the step in the undo command by itself.
    ASSERT_EQ(view.shown.size(), 1u);
    EXPECT_TRUE(view.shown[0].canUndo);
    EXPECT_FALSE(view.shown[0].canRedo);
    EXPECT_EQ(view.shown[0].undoCaption, text(1053));
    EXPECT_EQ(view.shown[0].redoCaption, text(82));
}

TEST_F(UndoSteps, WithoutAHeaderNothingIsRecordedOrOffered)
{
    // Clearing removes row 0 as well, whereas reset_undoList leaves a header. Step number 0 then
    // says that no step was begun, and neither commit nor discard may add a row.
    undoList().clear();
    EXPECT_EQ(begin_undoStep(), 0);
    commit_undoStep();
    discard_undoStep();
    EXPECT_EQ(undoRecordCount(), 0);
    set_undo_captions();
    // The one showing comes from set_undo_captions, so the commit and the discard before it showed
    // nothing.
    ASSERT_EQ(view.shown.size(), 1u);
    EXPECT_FALSE(view.shown[0].canUndo);
    EXPECT_FALSE(view.shown[0].canRedo);
}

TEST_F(UndoSteps, AStepThatWroteNothingActiveIsRefusedAndLeavesNothingForTheNextStep)
{
    step(undoTyp_created);
    const struct Case {
        const char* name;
        bool writeRows;
    } cases[] = { { "nothing written", false }, { "first entry inactive", true } };
    // Both cases run on the same list: the first is refused as number 2 and the second as number
    // 3, because each pass ends with a real step that uses up its number.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const copyRecord_Memory before = row(0);
        const int number = begin_undoStep();
        doc().pageSetting.loggNr = number;
        if (c.writeRows) {
            // The first entry decides: the active entry after it does not save the step, and the
            // refusal has to make that one inactive too.
            write(undoTyp_changed, 20, 0, false);
            write(undoTyp_changed);
        }
        commit_undoStep();
        const copyRecord_Memory after = row(0);
        EXPECT_EQ(after.x1, before.x1);
        EXPECT_EQ(after.y1, before.y1);
        EXPECT_EQ(after.y2, before.y2);
        EXPECT_EQ(activeRowsOfStep(number), 0);
        // The number is issued again, and the next step holds only what it wrote itself.
        EXPECT_EQ(begin_undoStep(), number);
        const int first = step(undoTyp_moved);
        EXPECT_EQ(first, undoRecordCount() - 1);
        // The refused entries carry this same number, so any left active would be counted here and
        // would become part of the new step.
        EXPECT_EQ(activeRowsOfStep(number), 1);
    }
}

// Steps 1, 2 and 3 fill rows 1-2, 3-4 and 5-7. With step 1 current, a new commit must drop steps 2
// and 3, since their redo no longer fits the document.
TEST_F(UndoSteps, ACommitAfterUndosEndsTheirRedoAndNeverReusesTheirNumbers)
{
    const int first1 = step(undoTyp_created, 2);
    const int first2 = step(undoTyp_moved, 2);
    step(undoTyp_changed, 3);
    ASSERT_EQ(row(0).x1, 3);
    // Two undos leave step 1 current and step 2 the next to redo.
    copyRecord_Memory header = row(0);
    header.y1 = 1;
    header.x2 = first2;
    header.y2 = first1;
    put_undoRecord(0, header);

    // The number follows x1 (3), not the current step y1 (1), which would give 2 again. Beginning
    // does not use it up: the call inside step below gets 4 as well, and only the commit raises
    // x1.
    EXPECT_EQ(begin_undoStep(), 4);
    const int first4 = step(undoTyp_deleted);
    header = row(0);
    EXPECT_EQ(header.x1, 4);
    EXPECT_EQ(header.y1, 4);
    EXPECT_EQ(header.x2, 0);
    EXPECT_EQ(header.y2, first4);
    // Indexed by step number, with index 0 unused: step 1 keeps its two entries, steps 2 and 3
    // lose all of theirs, and step 4 has its one entry in row 8.
    const int activeByStep[] = { 0, 2, 0, 0, 1 };
    for (int s = 1; s <= 4; ++s)
        EXPECT_EQ(activeRowsOfStep(s), activeByStep[s]) << "step " << s;
    set_undo_captions();
    EXPECT_TRUE(undoCommandsState().canUndo);
    EXPECT_FALSE(undoCommandsState().canRedo);
}

TEST_F(UndoSteps, DiscardMakesTheStepsRowsInactiveAndKeepsTheHeader)
{
    step(undoTyp_created);
    const copyRecord_Memory before = row(0);
    const int rows = undoRecordCount();
    doc().pageSetting.loggNr = begin_undoStep();
    for (int i = 0; i < 5; ++i)
        write(undoTyp_changed);
    discard_undoStep();
    // Discarding keeps the rows and only clears their active flag, so row numbers held elsewhere,
    // such as y2 in the header, stay valid.
    ASSERT_EQ(undoRecordCount(), rows + 5);
    for (int i = rows; i < rows + 5; ++i)
        EXPECT_FALSE(row(i).aktiv) << i;
    EXPECT_EQ(row(0).x1, before.x1);
    EXPECT_EQ(row(0).y2, before.y2);
    EXPECT_EQ(activeRowsOfStep(1), 1);
}

// The finished step's two entries must survive both late calls, and the next number must still be
// 2, so the second commit may not count as another step.
TEST_F(UndoSteps, AStepEndsOnceSoALateCommitOrDiscardLeavesTheListAlone)
{
    const int first = step(undoTyp_created, 2);
    const copyRecord_Memory before = row(0);
    // No step is in progress any more: neither call has a step to end.
    commit_undoStep();
    discard_undoStep();
    const copyRecord_Memory after = row(0);
    EXPECT_EQ(after.x1, before.x1);
    EXPECT_EQ(after.y1, before.y1);
    EXPECT_EQ(after.y2, first);
    EXPECT_EQ(activeRowsOfStep(1), 2);
    EXPECT_EQ(begin_undoStep(), 2);
}

// Entries belong to the same object when their undo id matches and their kinds belong together,
// for instance 160 with 161 but not with 162. Each case mixes entries that must follow the first
// one with near misses that must stay.
TEST_F(UndoSteps, RepointingFollowsTheObjectThroughEveryStep)
{
    struct Entry {
        qint32 typ;
        qint32 undoId;
        // Whether the entry must end at row 77 rather than keep row 3.
        bool moves;
        qint32 symbolRow = 0; // an engraving's symbol (x2) and engraving number (y2)
        qint32 number = 0;
    };
    const struct Case {
        const char* name;
        std::vector<Entry> entries; // the first is the re-created object's entry
    } cases[] = {
        { "wire name kinds", { { 160, 7, true }, { 161, 7, true }, { 162, 7, false }, { 160, 8, false } } },
        { "wire specification kinds", { { 163, 5, true }, { 162, 5, true }, { 160, 5, false } } },
        { "layout symbol and variant", { { 205, 9, true }, { 200, 9, true }, { 210, 9, false } } },
        // A turned cross reference or black-box connection changes its kind with its variant.
        { "cross reference turned",
            { { 153, 3, true }, { 152, 3, true }, { 157, 3, true }, { 160, 3, false } } },
        { "black-box connection turned", { { 81, 2, true }, { 83, 2, true }, { 153, 2, false } } },
        { "other kinds alone", { { 20, 4, true }, { 20, 4, true }, { 21, 4, false } } },
        // The engravings of one symbol share its undo id; their number tells them apart.
        { "engravings of one symbol",
            { { 253, 6, true, 12, 2 }, { 253, 6, true, 12, 2 }, { 253, 6, false, 12, 1 },
                { 140, 6, false } } },
        // Graphic elements carry no undo id: nothing tells two of them apart but the row.
        { "no undo id", { { 20, 0, true }, { 20, 0, false }, { 20, 0, false } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_undoList();
        std::vector<int> rows;
        // One entry per step, so that earlier and later steps are re-pointed alike.
        for (const Entry& e : c.entries) {
            doc().pageSetting.loggNr = begin_undoStep();
            rows.push_back(write(undoTyp_changed, e.typ, e.undoId));
            copyRecord_Memory r = row(rows.back());
            // write has no parameters for these two fields, so the entry is read back, completed
            // and stored again before its step is committed.
            r.x2 = e.symbolRow;
            r.y2 = e.number;
            put_undoRecord(rows.back(), r);
            commit_undoStep();
        }
        repoint_undoEntries(rows[0], 77);
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(row(rows[i]).undoFilID, c.entries[i].moves ? 77 : 3) << "entry " << i;
    }
}

TEST_F(UndoSteps, CaptionsNameTheKindOfTheStepInBothLanguages)
{
    const struct Case {
        const char* name;
        qint32 redoKind; // 0: nothing to redo
        qint32 undoKind; // 0: nothing to undo
        int redoText;
        int undoText;
    } cases[] = {
        { "created", undoTyp_created, undoTyp_created, 1000, 1050 },
        { "deleted and changed element", 1102, undoTyp_deleted, 1032, 1053 },
        { "symbol rename and element deleted", undoTyp_symbol_record, 1103, 1012, 1083 },
        { "no kind of its own", 1099, 1500, 82, 81 },
        { "nothing to redo", 0, undoTyp_moved, 82, 1051 },
        { "nothing to undo", undoTyp_cable, 0, 1004, 81 },
    };
    for (int column : { 1, 2 }) {
        programSettings().languageIndex = column;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " column " + std::to_string(column));
            reset_undoList();
            copyRecord_Memory header;
            // The entries go in without a begin or commit and the header is pointed at them by
            // hand, so one list can offer a redo and an undo of unrelated kinds. With both present
            // the redo entry is row 1 and the undo entry row 2; a kind of 0 leaves the field at 0.
            if (c.redoKind)
                header.x2 = write(c.redoKind);
            if (c.undoKind)
                header.y2 = write(c.undoKind);
            put_undoRecord(0, header);
            set_undo_captions();
            const UndoCommandsState& s = undoCommandsState();
            EXPECT_EQ(s.canRedo, c.redoKind != 0);
            EXPECT_EQ(s.canUndo, c.undoKind != 0);
            // A kind without a caption of its own falls back to the same texts as an empty
            // direction, 82 for redo and 81 for undo, yet its command stays enabled.
            EXPECT_EQ(s.redoCaption, text(c.redoText, column));
            EXPECT_EQ(s.undoCaption, text(c.undoText, column));
            // Without this, a text absent from the language file could pass the comparison above,
            // with the same placeholder on both sides.
            EXPECT_NE(s.undoCaption, lang_missing_text(c.undoText, column));
            EXPECT_NE(s.redoCaption, lang_missing_text(c.redoText, column));
            EXPECT_EQ(view.shown.back().undoCaption, s.undoCaption);
        }
    }
    // Swedish and English differ, so each column was read.
    EXPECT_NE(text(1053, 1), text(1053, 2));
}

// A paste that created an installation and a location is still named by what it pasted.
TEST_F(UndoSteps, AStepIsNamedByItsObjectsNotByTheDesignationsItCreated)
{
    programSettings().languageIndex = 2;
    reset_undoList();
    copyRecord_Memory header;
    // The header points at row 1, the first of four designation entries. The caption has to come
    // from row 5, the created object, so the search must go past the step's first entry.
    header.y2 = write(undoTyp_designation_created);
    for (int entry = 1; entry < 4; ++entry)
        write(undoTyp_designation_created);
    write(undoTyp_created);
    put_undoRecord(0, header);
    set_undo_captions();
    EXPECT_EQ(undoCommandsState().undoCaption, text(1050, 2));
}

TEST_F(UndoSteps, WithoutTheLanguageFilesTheCommandsStayDisabledUnderTheirCaptions)
{
    // There is a step to undo, so the disabled state below can only come from the language file
    // that cannot be read.
    step(undoTyp_created);
    languageFilePath = QStringLiteral("/nonexistent/Quelt.qll");
    set_undo_captions();
    EXPECT_FALSE(undoCommandsState().canUndo);
    EXPECT_FALSE(undoCommandsState().canRedo);
    EXPECT_TRUE(undoCommandsState().undoCaption.isEmpty());
}

TEST_F(UndoSteps, TheCommandsRunOnlyWhileEnabled)
{
    set_undo_captions();
    // set_undo_captions shows the states itself, so the record is emptied before the commands are
    // tried; a showing after this means a command ran.
    view.shown.clear();
    menu_undo();
    menu_redo();
    EXPECT_TRUE(view.shown.empty());
    step(undoTyp_created);
    set_undo_captions();
    view.shown.clear();
    // Only an undo is on offer after a single step, so redo must still do nothing while undo, just
    // below, shows the new states exactly once.
    menu_redo();
    EXPECT_TRUE(view.shown.empty());
    menu_undo();
    EXPECT_EQ(view.shown.size(), 1u);
}
