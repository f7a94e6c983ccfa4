// The object dialogs of cross references, cable parts, wire names and specifications and
// black-box connections driven without a window: what OK stores, each refusal with its message,
// and placing through them.
#include "editor/black_box_connection_model.h"
#include "editor/edit_cable_model.h"
#include "editor/edit_crossref_model.h"
#include "editor/object_at_point.h"
#include "editor/object_operations.h"
#include "editor/object_serialisers.h"
#include "editor/place_lib_object.h"
#include "editor/placement_entry_points.h"
#include "editor/undo_engine.h"
#include "editor/undo_steps.h"
#include "editor/wire_edit_spec_model.h"
#include "formats/library_objects_fixture.h"
#include "model/circuit_analysis_service.h"
#include "model/copy_buffer_a.h"
#include "model/designation_lookups.h"
#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/undo_list.h"
#include "support/store_difference.h"
#include "symbol_dialog_fixture.h"

#include <gtest/gtest.h>
#include <set>

namespace
{

// Every wire analysed lies horizontally under the click.
class HorizontalWires : public CircuitAnalysis
{
public:
    // Reports success without reading any page, so whether a click finds a wire depends on `wire`
    // alone.
    bool analyseOpenCircuitPage(bool, bool, bool) override { return true; }
    // The point is ignored: a click anywhere hits the same wire, so tests can place wire objects
    // at any coordinates without drawing a line first.
    int wireAtPoint(int, int) override { return wire; }
    // With 2 a wire name placed by a click gets variant 2 of its symbol, the one for a horizontal
    // wire. A test sets 0 to stand for a click with no wire under it, which is refused with error
    // 33.
    int wire = 2;
};

// The object dialogs as a user who changes the fields with `edit` and presses OK.
class ConfirmingDialogs : public HeadlessDialogs
{
public:
    // Counted on entry, before the fields are changed and OK is tried, so a dialog whose OK is
    // refused counts as shown too.
    int crossRefShown = 0, cableShown = 0, wireShown = 0, blackBoxShown = 0;
    std::optional<QPoint> blackBoxBeside; // the point the last black-box connection dialog stood beside
    // Runs at every opening of a dialog, whichever of the four it is, until a test replaces it.
    // When empty, OK is pressed on the fields as the caller prepared them.
    std::function<void()> beforeOk;

    // Returns 1 when OK stored the object and 2 when it was refused. A real user would get the
    // dialog back after a refusal; here a refusal closes it, so the caller sees it as a cancel,
    // and tests use that to drive the cancel path.
    int showEditCrossRef() override
    {
        ++crossRefShown;
        if (beforeOk)
            beforeOk();
        TeditCrossRefModel& d = editCrossRef();
        // The model must count as visible while OK runs: a visible dialog refuses a taken
        // designation with error 201, a hidden one stores the reference offline. It is hidden
        // again afterwards, so that later direct calls of `tryckOK` take the hidden path.
        d.visible = true;
        const bool ok = d.tryckOK(false);
        d.visible = false;
        return ok ? 1 : 2;
    }
    int showEditCable() override
    {
        ++cableShown;
        if (beforeOk)
            beforeOk();
        // The second argument names a core directly; 0 leaves the choice to the row selected in
        // the core grid. The third would store the part offline without the checks, so it stays
        // false here.
        return editCable().tryckOK(0, 0, false, false) ? 1 : 2;
    }
    int showWireEditSpec() override
    {
        ++wireShown;
        if (beforeOk)
            beforeOk();
        // One store call covers both tabs, the wire name and the specification, so a refusal of
        // either makes the whole dialog count as cancelled.
        return wireEditSpec().store_wireNameSpec() ? 1 : 2;
    }
    int showBlackBoxAnslutning(const std::optional<QPoint>& besidePoint) override
    {
        ++blackBoxShown;
        // Kept before `beforeOk` runs, so the hook and the test body both see the point of the
        // current opening. It is empty when the caller passes no point.
        blackBoxBeside = besidePoint;
        if (beforeOk)
            beforeOk();
        return blackBoxAnslutning().tryckOK() ? 1 : 2;
    }
};

class ObjectPropertyDialogsTest : public SymbolDialogTest
{
protected:
    // The base fixture is set up first, since the settings below are written into the document it
    // works on. The previous view and analysis are kept so that TearDown can put them back.
    void SetUp() override
    {
        SymbolDialogTest::SetUp();
        reset_undoList();
        m_before = installObjectDialogView(&dialogs);
        m_analysisBefore = installCircuitAnalysis(&wires);
        editorState() = {};
        doc().pageSetting.undoFile = QStringLiteral("undo");
        doc().pageSetting.ritningsHuvudX = 4200000;
        doc().pageSetting.ritningsHuvudY = 2970000;
        // Both settings are on, so names carry their installation and location. Tests that need
        // them off switch them off after first storing an object with them on.
        doc().projectSetting.useInstLocCrossRef = true;
        doc().projectSetting.useInstLocWirename = true;
        // These two names become the labels of the ground and shield rows in the cable dialog's
        // core grid.
        doc().projectSetting.namn_Proj_Ground = QStringLiteral("PE");
        doc().projectSetting.namn_Proj_Shield = QStringLiteral("SH");
        // The four dialog models are shared objects that outlive a test, and they remember fields
        // from one opening to the next. Without the reset a test would start with the designation,
        // type or row number the previous test left behind.
        editCrossRef() = TeditCrossRefModel();
        editCable() = TeditCableModel();
        wireEditSpec() = TwireEditSpecModel();
        blackBoxAnslutning() = TblackBoxAnslutningModel();
    }
    void TearDown() override
    {
        // The installed pointers refer to members of this fixture, so they must be replaced before
        // the fixture is destroyed; otherwise the program would keep pointers to dead objects.
        installObjectDialogView(m_before);
        installCircuitAnalysis(m_analysisBefore);
        editorState() = {};
        // The program settings are shared by all tests, so they are reset here rather than at the
        // end of a test body, which a failing ASSERT would leave early.
        programSettings().computerSetting.editContinueNewSymbol = false;
        programSettings().computerSetting.fortsattPartVidInfoga = false;
        undoList().clear();
        editCrossRef() = TeditCrossRefModel();
        editCable() = TeditCableModel();
        wireEditSpec() = TwireEditSpecModel();
        blackBoxAnslutning() = TblackBoxAnslutningModel();
        SymbolDialogTest::TearDown();
    }

    // Does what choosing a library object and clicking on the page does. The object waits in the
    // insertion area of `e_gfx`: its header goes into slot `objektNasta` and `objektInserted` is
    // set one past it. With `objektNasta` at 5, the header lies in slot 5 and `objektInserted`
    // becomes 6. Placing then reads the kind from that header, the library symbol from
    // `placingBibID` and the position from `dragPoint`.
    static void clickWith(qint32 kind, qint32 bibID, int x, int y)
    {
        OpenPageState& open = doc().openPage;
        objektRecord header;
        header.aktiv = true;
        header.typ = kind;
        open.e_gfx[open.objektNasta] = header;
        open.objektInserted = open.objektNasta + 1;
        editorState().placingBibID = bibID;
        editorState().dragPoint = QPoint(x, y);
        place_libObject_at_click();
    }

    // A black-box connection symbol whose variants `variants` each hold the connection element of
    // their direction (kind 79 + variant).
    static qint32 addConnectionSymbol(std::initializer_list<int> variants = { 1, 2, 3, 4 })
    {
        // The entry count is built into the name, so several symbols added by one test get
        // different names.
        symbolBib_v200 h = newHeader(80, QStringLiteral("S%1").arg(symbibSlot(kSymbolLibrary).entryCount()));
        // Read before the object is added: it is the number `addObject` is going to give it, and
        // the variant blocks must be filed under that number. Nothing else may be added to the
        // library in between.
        const qint32 id = symbibSlot(kSymbolLibrary).entryCount();
        // Each block's start goes into the header slot of its direction, so the blocks have to be
        // written before the header is added. Variant 1 holds kind 80, variant 2 kind 81 and
        // variant 4 kind 83. A direction left out of `variants` keeps the header's default start,
        // which is how a test makes a symbol that lacks a direction.
        for (const int v : variants)
            h.start_E1[size_t(v)] = qint32(
                symbib_append_variant_block(kSymbolLibrary, id, v, h, { libElement(79 + v, QString()) }));
        return bibID_make(kSymbolLibrary, addObject(kSymbolLibrary, h));
    }

    // A new cross reference of library symbol `bib` with the designation, ready for OK.
    static TeditCrossRefModel& newCrossRef(qint32 kind, qint32 bib, const QString& id, qint32 arrow = 153)
    {
        // The result refers to the one shared model, not to a copy. A second call overwrites what
        // an earlier reference shows, so read `filID_EDV` before calling again.
        TeditCrossRefModel& d = editCrossRef();
        d.x1 = 50000;
        d.y1 = 60000;
        d.symbolTyp = kind;
        // Row 0 asks for a new cross reference. After a successful OK the field holds the row that
        // was stored.
        d.filID_EDV = 0;
        d.symbolUndoID = 0;
        d.symbol_bibID = bib;
        d.symbolNummer = 0;
        // Activation comes before the designation and arrow are filled in, in the order a user
        // meets them: the dialog opens first and the typing follows, so these values are the ones
        // OK sees.
        d.on_Activate();
        d.installation = QStringLiteral("=P1");
        d.location = QStringLiteral("+A");
        d.symbolID = id;
        d.checkedArrow = arrow;
        return d;
    }

    // A cable type with 4 numbered cores, ground and shield at row 7: price 120.00 for a pack of
    // 100 with 25 % discount.
    static qint32 addCableType(quint8 cores = 4, bool ground = true, bool shield = true, qint32 row = 7)
    {
        symbibObjectExtras x;
        // The size is given in hundredths: 150 is shown as 1.5. Tests name the type by library
        // object and row number together, so `row` must match the number they pass on.
        cableRowRecord r = cableRow(row, cores, ground, shield, 150, 0);
        r.c8_value = 100;
        // Price and discount are held in hundredths too: 12000 is 120.00 and 2500 is 25.00
        // percent.
        r.c10_x100 = 12000;
        r.c11_x100 = 2500;
        x.cableRows = { r };
        return bibID_make(
            kSymbolLibrary, addTypeObject(kSymbolLibrary, 195, QStringLiteral("CAB"), 0, 0, 0, x, true));
    }

    static qint32 addWireType()
    {
        symbibObjectExtras x;
        // The wire type's row number is 3, which tests pass along with the returned library number
        // when they choose the type.
        wireRowRecord r = wireRow(3, 150, 0);
        x.wireRows = { r };
        return bibID_make(
            kSymbolLibrary, addTypeObject(kSymbolLibrary, 197, QStringLiteral("WIRE"), 0, 0, 0, x));
    }

    // A new cable part of symbol `bib` at (x, y) on the test page, shown as the dialog shows it.
    static TeditCableModel& newCablePart(
        qint32 bib, qint32 type, qint32 typeRow, const QString& id, int x = 100000)
    {
        // As with cross references, this is the shared model, so the result of an earlier call
        // changes with a later one.
        TeditCableModel& d = editCable();
        d.symbol_bibID = bib;
        d.symbol_bibID_ID = 1;
        d.kabelPartX = x;
        d.kabelPartY = 40000;
        d.kabelPart_SidaFilID = kTestPageRow;
        // Part 0 asks for a new part, and cable 0 below says that no cable is chosen yet. The
        // cable is found by designation, so a second part named W1 joins the cable that the first
        // one created.
        d.kabelPartID = 0;
        d.kabelPartSelect = 0;
        d.filID_EC1 = 0;
        d.installation = QStringLiteral("=P1");
        d.location = QStringLiteral("+A");
        d.kabelID = id;
        d.vald_kabel_bibID = type;
        d.vald_kabel_bibID_ID = typeRow;
        // Activation comes last here, unlike for cross references: it builds the core grid from
        // the cable, type and row set above. Moving it up would leave the grid without the type's
        // cores.
        d.on_Activate();
        return d;
    }

    // Counts the records that still stand for something, so a test can compare before and after an
    // action that must leave nothing to undo. Rows that can't be read, are inactive or have no
    // undo kind are left out, and so is row 0.
    static int activeUndoRecords()
    {
        int n = 0;
        for (int i = 1; i < undoRecordCount(); ++i) {
            copyRecord_Memory r;
            n += get_undoRecord(i, r) && r.aktiv && r.undoTyp > 0 ? 1 : 0;
        }
        return n;
    }

    static void setCableUndoHeader()
    {
        // Row 0 of the cable parts is not a part: it holds the counter from which stored parts
        // take their undo number. It is added only when the table is still empty, and the counter
        // then starts at 1.
        while (familyRowCount<pageKabelPart>() < 1)
            add_pageKabelPart(pageKabelPart {});
        pageKabelPart h = get_pageKabelPart(0);
        h.symbolUndoID = 1;
        put_pageKabelPart(0, h);
    }

    // Undo of the last step gives the store `before`, redo `after`, twice over.
    static void expectUndoAndRedoGive(const ProjectColumnStore& before, const ProjectColumnStore& after)
    {
        // The second round starts from what the first redo left, so it also shows that a redone
        // step can be undone again. Whole stores are compared, which catches changes in rows the
        // test does not think of, such as a leftover text or logic row.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            undo_lastStep();
            EXPECT_EQ(firstStoreDifference(before, doc().store), "");
            redo_nextStep();
            EXPECT_EQ(firstStoreDifference(after, doc().store), "");
        }
    }

    // While a test runs, the program holds pointers to these two members. Tests steer them
    // directly, through `beforeOk` and `wire`.
    ConfirmingDialogs dialogs;
    HorizontalWires wires;

private:
    ObjectDialogView* m_before = nullptr;
    CircuitAnalysis* m_analysisBefore = nullptr;
};

} // namespace

// ---------------------------------------------------------------- cross references

TEST_F(ObjectPropertyDialogsTest, CrossReferenceOkStoresTheKindArrowAndLogicRow)
{
    // `arrow` is the arrow button chosen in the dialog. The last three are what the store must
    // hold: the reference's kind, the symbol variant drawn and the kind of its logic row.
    struct Case {
        qint32 libraryKind;
        qint32 arrow;
        qint32 kind, arrowNumber, logicTyp;
    };
    const Case cases[] = {
        { 158, 151, 151, 2, 121 }, // generic symbol, left outgoing
        { 158, 157, 157, 8, 123 },
        { 155, 155, 155, 0, 121 }, // a directed symbol keeps its kind
        { 150, 150, 150, 0, 120 },
    };
    // Numbers the designations X1 to X4. With a repeated one, a later case could clash with an
    // earlier row and be stored offline.
    int n = 0;
    for (const Case& c : cases) {
        // Joins both numbers into one readable trace: kind 158 with arrow 151 gives 158151.
        SCOPED_TRACE(c.libraryKind * 1000 + c.arrow);
        const qint32 bib = addLibrarySymbol(c.libraryKind, {});
        // Read anew for each case, since row 0 holds a running counter that every store moves on.
        const qint32 undoBefore = get_crossRefSymbol(0).symbolUndoID;
        TeditCrossRefModel& d = newCrossRef(c.libraryKind, bib, QStringLiteral("X%1").arg(++n), c.arrow);
        // Only the generic symbol, kind 158, lets the user pick an arrow. A directed symbol
        // already decides it.
        EXPECT_EQ(d.arrowsEnabled, c.libraryKind == 158);
        ASSERT_TRUE(d.tryckOK(false));
        const crossRefSymbol r = get_crossRefSymbol(d.filID_EDV);
        EXPECT_TRUE(r.aktiv);
        EXPECT_FALSE(r.offline);
        EXPECT_EQ(r.typ, c.kind);
        // For the generic symbol the variant is the arrow less 149, so 151 gives 2 and 157 gives
        // 8. A directed symbol has no variant to choose and stores 0.
        EXPECT_EQ(r.symbol_bibID_ID, c.arrowNumber);
        EXPECT_EQ(r.page_Ref, kTestPageRow);
        EXPECT_EQ(get_instSummary(r.inst_Ref_not_used).installation, QStringLiteral("=P1"));
        EXPECT_EQ(d.symbolTyp, c.kind);
        // The counter is raised first and the new value given to the row, so the row and the
        // header end up equal: from 4, both become 5. Cable parts do it the other way round.
        EXPECT_EQ(r.symbolUndoID, undoBefore + 1);
        EXPECT_EQ(get_crossRefSymbol(0).symbolUndoID, undoBefore + 1);
        const pageLogic l = get_pageLogic(r.logicStart);
        EXPECT_TRUE(l.aktiv);
        // The reference and its logic row point at each other, through `logicStart` one way and
        // `symbol_Ref` the other. Both must be kept in step when a row is moved or restored.
        EXPECT_EQ(l.symbol_Ref, d.filID_EDV);
        // Group 99998 is used for the logic rows of cross references; those of black-box
        // connections carry 99995.
        EXPECT_EQ(l.group, 99998);
        EXPECT_EQ(l.typ, c.logicTyp);
    }
}

TEST_F(ObjectPropertyDialogsTest, CrossReferenceRefusalsShowTheirMessages)
{
    const qint32 bib = addLibrarySymbol(158, {});
    const qint32 symbol = addLibrarySymbol(140, {});
    // The same designation may occur once outgoing and once incoming on a page, and x1 counts as a
    // different one from X1. These rows are the background for the clash in the last case below.
    ASSERT_TRUE(newCrossRef(158, bib, QStringLiteral("X1"), 153).tryckOK(false)); // outgoing X1
    ASSERT_TRUE(newCrossRef(158, bib, QStringLiteral("X1"), 157).tryckOK(false)); // incoming X1
    ASSERT_TRUE(newCrossRef(158, bib, QStringLiteral("x1"), 153).tryckOK(false)); // another ID
    struct Case {
        const char* what;
        QString id;
        qint32 arrow;
        qint32 bib;
        int error;
    };
    // An ID of blanks counts as empty. The last case uses arrow 150 while the stored X1 has 153:
    // both are outgoing, so the clash depends on designation and direction, not on the same arrow
    // being used.
    const Case cases[] = {
        { "empty ID", QStringLiteral("  "), 153, bib, 711 },
        { "no arrow", QStringLiteral("X2"), 0, bib, 710 },
        { "not a cross-reference symbol", QStringLiteral("X2"), 153, symbol, 610 },
        { "a second outgoing X1 on the page", QStringLiteral("X1"), 150, bib, 201 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Messages pile up in the recorder, so it is emptied for each case; otherwise the exact
        // comparison below would see the earlier ones too.
        messages.errors.clear();
        const int rows = familyRowCount<crossRefSymbol>();
        TeditCrossRefModel& d = newCrossRef(158, bib, c.id, c.arrow);
        // The symbol is exchanged only after the dialog was prepared, so the wrong kind is first
        // met when OK is pressed.
        d.symbol_bibID = c.bib;
        // Makes the taken designation a refusal. The same input with a hidden dialog is stored
        // offline, as the end of this test shows.
        d.visible = true;
        EXPECT_FALSE(d.tryckOK(false));
        d.visible = false;
        // The whole list is compared: one refusal must show exactly one message, with no follow-up
        // errors after it.
        EXPECT_EQ(messages.errors, QList<int> { c.error });
        EXPECT_EQ(familyRowCount<crossRefSymbol>(), rows);
    }
    // Driven without a window, the taken designation is stored offline.
    TeditCrossRefModel& hidden = newCrossRef(158, bib, QStringLiteral("X1"), 150);
    ASSERT_TRUE(hidden.tryckOK(false));
    EXPECT_TRUE(get_crossRefSymbol(hidden.filID_EDV).offline);
}

TEST_F(ObjectPropertyDialogsTest, CrossReferenceDesignationFollowsTheProjectSetting)
{
    const qint32 bib = addLibrarySymbol(153, {});
    TeditCrossRefModel& d = newCrossRef(153, bib, QStringLiteral("X5"));
    // The blanks around the name are not stored, and an installation that does not exist yet is
    // created by OK.
    d.installation = QStringLiteral(" =NEW ");
    ASSERT_TRUE(d.tryckOK(false));
    EXPECT_GT(find_instSummary(QStringLiteral("=NEW")), 0);
    EXPECT_EQ(get_crossRefSymbol(d.filID_EDV).inst_Ref_not_used, find_instSummary(QStringLiteral("=NEW")));
    doc().projectSetting.useInstLocCrossRef = false;
    // The helper fills in installation and location again, so the zeros below come from the
    // setting and not from empty fields. `off` and `d` are the same model, which is why the first
    // row was examined before this call.
    TeditCrossRefModel& off = newCrossRef(153, bib, QStringLiteral("X6"));
    ASSERT_TRUE(off.tryckOK(false));
    EXPECT_EQ(get_crossRefSymbol(off.filID_EDV).inst_Ref_not_used, 0);
    EXPECT_EQ(get_crossRefSymbol(off.filID_EDV).loc_Ref_not_used, 0);
}

TEST_F(ObjectPropertyDialogsTest, EditingAnOfflineCrossReferenceIntoAFreeDesignationAsksForRelinking)
{
    const qint32 bib = addLibrarySymbol(158, {});
    ASSERT_TRUE(newCrossRef(158, bib, QStringLiteral("X1"), 153).tryckOK(false));
    // The same designation in the same direction on the same page is taken already, so this row
    // ends up offline.
    TeditCrossRefModel& second = newCrossRef(158, bib, QStringLiteral("X1"), 153);
    ASSERT_TRUE(second.tryckOK(true));
    // Copied out, because the edit below works on the same shared model that `second` refers to.
    const int row = second.filID_EDV;
    ASSERT_TRUE(get_crossRefSymbol(row).offline);
    const int logicRows = familyRowCount<pageLogic>();
    dialogs.beforeOk = [] { editCrossRef().symbolID = QStringLiteral("X2"); };
    ASSERT_TRUE(edit_crossRef_properties(row, false));
    // An offline reference takes no part in the links between pages. Once it gets a free
    // designation and goes online, this flag tells that the relations have to be built again.
    EXPECT_TRUE(editCrossRef().force_skapa150relationer);
    const crossRefSymbol after = get_crossRefSymbol(row);
    EXPECT_FALSE(after.offline);
    EXPECT_EQ(after.symbolID, QStringLiteral("X2"));
    EXPECT_EQ(familyRowCount<pageLogic>(), logicRows); // its logic row was rewritten in place
    // Cancelling an edit leaves no undo step behind.
    const int activeBefore = activeUndoRecords();
    dialogs.beforeOk = [] { editCrossRef().symbolID.clear(); };
    EXPECT_FALSE(edit_crossRef_properties(row, false));
    EXPECT_EQ(activeUndoRecords(), activeBefore);
}

TEST_F(ObjectPropertyDialogsTest, PlacingACrossReferenceStoresItAsOneUndoStep)
{
    const qint32 bib = addLibrarySymbol(158, {});
    // Gives the page an installation, so that the new reference has one to start from.
    doc().pageSetting.nuInstallation = QStringLiteral("=P1");
    // The count before the click is also the index of the first record the click adds, which is
    // read below.
    const int undoRows = undoRecordCount();
    clickWith(158, bib, 70000, 30000);
    ASSERT_EQ(dialogs.crossRefShown, 1);
    const TeditCrossRefModel& d = editCrossRef();
    ASSERT_GT(d.filID_EDV, 0);
    const crossRefSymbol r = get_crossRefSymbol(d.filID_EDV);
    EXPECT_EQ(r.x1, 70000);
    EXPECT_EQ(r.y1, 30000);
    EXPECT_EQ(r.typ, 153); // the generic symbol's first arrow: right, outgoing
    // Placing a symbol also makes it the project's symbol for the next cross reference.
    EXPECT_EQ(doc().projectSetting.crossRef_symbol_bibID, bib);
    copyRecord_Memory entry;
    ASSERT_GT(undoRecordCount(), undoRows);
    ASSERT_TRUE(get_undoRecord(undoRows, entry));
    // Kind 1000 is the record of a placed object. Edits are recorded as pairs instead, 1002 for
    // the state before and 2002 for the state after.
    EXPECT_EQ(entry.undoTyp, 1000);
}

TEST_F(ObjectPropertyDialogsTest, ACrossReferencePairOnTwoPagesPointsAtEachOther)
{
    const qint32 bib = addLibrarySymbol(158, {});
    // Two active pages with different numbers are needed, since the two halves of a pair are
    // placed on different pages.
    auto addPage = [](qint32 number) {
        pageSummary page;
        page.aktiv = true;
        page.typ = 1;
        page.sidnummer = number;
        return add_pageSummary(page);
    };
    const int first = addPage(1);
    const int second = addPage(2);
    struct Placed {
        int page;
        qint32 arrow;
    };
    std::vector<qint32> rows;
    for (const Placed& p : { Placed { first, 153 }, Placed { second, 155 } }) {
        // Moves the current page. Both clicks use the same coordinates, so the page is the only
        // thing that tells the two places apart.
        doc().pageSetting.ref_nuSida = p.page;
        // The arrow is copied into the hook, which therefore does not depend on the loop variable.
        dialogs.beforeOk = [arrow = p.arrow] {
            editCrossRef().symbolID = QStringLiteral("X1");
            editCrossRef().checkedArrow = arrow;
        };
        clickWith(158, bib, 150000, 70000);
        // Taken at once, as the next click reuses the shared dialog model.
        rows.push_back(editCrossRef().filID_EDV);
    }
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(get_crossRefSymbol(rows[0]).page_Ref, first);
    EXPECT_EQ(get_crossRefSymbol(rows[1]).page_Ref, second);
    // `info_RefID` in one half's logic row holds the row of the other half. The first reference
    // was stored while no partner existed, so storing the second has to write the link into both
    // rows.
    EXPECT_EQ(get_pageLogic(get_crossRefSymbol(rows[0]).logicStart).info_RefID, rows[1]);
    EXPECT_EQ(get_pageLogic(get_crossRefSymbol(rows[1]).logicStart).info_RefID, rows[0]);
}

TEST_F(ObjectPropertyDialogsTest, AnErasedCrossReferenceComesBackWithItsLogicRow)
{
    const qint32 bib = addLibrarySymbol(158, {});
    // The lambda returns a value, so it uses EXPECT: a gtest ASSERT contains a plain return and
    // compiles only in functions that return nothing.
    const int row = [&] {
        TeditCrossRefModel& d = newCrossRef(158, bib, QStringLiteral("X9"), 151);
        EXPECT_TRUE(d.tryckOK(false));
        return d.filID_EDV;
    }();
    pageSetting_Memory& page = doc().pageSetting;
    // The step has to be open and its number set before anything is copied, since the record is
    // filed under the current step.
    page.loggNr = begin_undoStep();
    ASSERT_GE(page.loggNr, 1);
    // The copy is taken before the row is deleted; afterwards there would be nothing left to
    // restore from.
    copy_crossRefSymbol(page.undoFile, row, 0, 0, undoTyp_deleted);
    delete_crossRef(row);
    commit_undoStep();
    ASSERT_FALSE(get_crossRefSymbol(row).aktiv);
    undo_lastStep();
    // Undo stores the reference anew and may use another row than the erased one, so the test
    // looks for the active row instead of trusting the old number. Row 0 is the header and is
    // skipped.
    int back = 0;
    for (int r = 1; r < familyRowCount<crossRefSymbol>(); ++r)
        if (get_crossRefSymbol(r).aktiv)
            back = r;
    ASSERT_GT(back, 0);
    const crossRefSymbol c = get_crossRefSymbol(back);
    EXPECT_EQ(c.symbolID, QStringLiteral("X9"));
    EXPECT_EQ(c.typ, 151);
    EXPECT_EQ(c.symbol_bibID_ID, 2);
    const pageLogic l = get_pageLogic(c.logicStart);
    EXPECT_TRUE(l.aktiv);
    // The link must name the row the reference came back in. A logic row restored as it was could
    // still point at the old one.
    EXPECT_EQ(l.symbol_Ref, back);
    EXPECT_EQ(l.group, 99998);
    EXPECT_EQ(l.typ, 121);
}

// ---------------------------------------------------------------- cables

TEST_F(ObjectPropertyDialogsTest, CableGridListsTheCoresGroundAndShield)
{
    const qint32 type = addCableType();
    const qint32 bib = addLibrarySymbol(144, {});
    TeditCableModel& d = newCablePart(bib, type, 7, QStringLiteral("W1"));
    ASSERT_TRUE(d.coreTabsVisible);
    QStringList labels;
    // Row 0 holds the headings. The four cores are followed by ground and shield under the
    // project's names for them, six rows in all.
    for (int r = 1; r < d.partSelekt.rowCount(); ++r)
        labels << d.partSelekt.cell(r, 0);
    EXPECT_EQ(labels, (QStringList { "1", "2", "3", "4", "PE", "SH" }));
    EXPECT_FALSE(d.markingColumnVisible); // numbered cores
    EXPECT_EQ(d.partSelektRow, 1); // the first free core
    EXPECT_EQ(d.coreOfRow(5), kCoreGround);
    EXPECT_EQ(d.coreOfRow(6), kCoreShield);
    // Price 120.00 less 25 % for a pack of 100: 0.90 a unit, 9.00 for 10.
    d.cabLength = 10;
    d.update_total_price();
    // The unit price is followed by the cable type's currency, as its price is.
    EXPECT_EQ(d.info.unitPrice,
        QStringLiteral("0.90").replace(u'.', QLocale().decimalPoint()) + QLatin1Char(' ') + d.info.currency);
    // The expected text takes the decimal sign of the current locale, so the test holds on
    // desktops with a point and with a comma.
    EXPECT_EQ(d.info.total, QStringLiteral("9.00").replace(u'.', QLocale().decimalPoint()));
}

// The cable type's size, prices and the total are written with the desktop's decimal separator,
// as every other number the dialog shows.
TEST_F(ObjectPropertyDialogsTest, CableTypeNumbersFollowTheDesktopsDecimalSeparator)
{
    // A default-built QLocale takes on the present default, which is what has to be put back
    // later.
    const QLocale desktop;
    // Swedish writes a decimal comma. It must be set before the dialog is prepared, because the
    // type's texts are formatted at that time.
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    const qint32 type = addCableType();
    const qint32 bib = addLibrarySymbol(144, {});
    TeditCableModel& d = newCablePart(bib, type, 7, QStringLiteral("W1"));
    d.cabLength = 10;
    d.update_total_price();
    // The texts are copied and the old locale restored before the first check, and no ASSERT
    // stands in between, so a failure can't leave the Swedish default to later tests.
    const TypeInfoTexts shown = d.info;
    QLocale::setDefault(desktop);
    EXPECT_TRUE(shown.size.startsWith(QStringLiteral("1,5 "))) << shown.size.toStdString();
    EXPECT_TRUE(shown.price.startsWith(QStringLiteral("120,00"))) << shown.price.toStdString();
    EXPECT_EQ(shown.discount, QStringLiteral("25,00"));
    EXPECT_EQ(shown.total, QStringLiteral("9,00"));
}

TEST_F(ObjectPropertyDialogsTest, CableOkStoresTheCablePartAndItsTexts)
{
    setCableUndoHeader();
    const qint32 type = addCableType();
    // The symbol has two text fields, each with a default text and a caption. The dialog lists
    // them under a heading row, hence three grid rows, with the text to edit in column 2.
    const qint32 bib = addLibrarySymbol(144,
        { libElement(146, QStringLiteral("1.5"), QStringLiteral("area"), 0, 1),
            libElement(146, QStringLiteral("blue"), QStringLiteral("colour"), 0, 2) });
    TeditCableModel& d = newCablePart(bib, type, 7, QStringLiteral("W1"));
    ASSERT_EQ(d.stGrid.rowCount(), 3);
    EXPECT_EQ(d.stGrid.cell(1, 2), QStringLiteral("1.5"));
    // Lengths are stored as whole tenths: 12.5 becomes 125.
    d.cabLength = 12.5;
    d.beskrivning = QStringLiteral(" to the motor ");
    d.stGrid.setCell(2, 2, QStringLiteral(" black "));
    d.partSelektRow = 5; // the ground conductor
    // Core 0 and both flags false, as the dialog's own OK button passes them, so the selected grid
    // row 5 decides and the part goes to the ground conductor.
    ASSERT_TRUE(d.tryckOK(0, 0, false, false));
    const pageKabelPart p = get_pageKabelPart(d.kabelPartID);
    EXPECT_TRUE(p.aktiv);
    EXPECT_FALSE(p.offline);
    EXPECT_EQ(p.core, kCoreGround);
    EXPECT_EQ(p.page_Ref, kTestPageRow);
    EXPECT_EQ(p.x1, 100000);
    // The part gets the counter's present value and the counter then moves on: the header held 1,
    // so the part has 1 and the header 2.
    EXPECT_EQ(p.symbolUndoID, 1);
    EXPECT_EQ(get_pageKabelPart(0).symbolUndoID, 2);
    const daraCable c = get_daraCable(p.cable_Ref);
    EXPECT_EQ(c.symbolID, QStringLiteral("W1"));
    // Length, comment and type belong to the cable, which the part only refers to. Parts of one
    // cable therefore share them.
    EXPECT_EQ(c.length, 125);
    EXPECT_EQ(c.kommentar[0], QStringLiteral("to the motor"));
    EXPECT_EQ(c.kabel_bibID, type);
    EXPECT_EQ(c.kabel_bibID_ID, 7);
    EXPECT_FALSE(c.guid.isEmpty());
    ASSERT_EQ(p.editableAntal, 2);
    std::set<QString> guids;
    // The part's texts lie in consecutive rows from `editableStart`, `editableAntal` of them, in
    // the order of the symbol's text fields.
    for (int i = 0; i < 2; ++i) {
        const pageText t = get_pageText(p.editableStart + i);
        EXPECT_EQ(t.typ, 144);
        EXPECT_EQ(t.symbol_Ref, d.kabelPartID);
        guids.insert(t.guid);
    }
    EXPECT_EQ(get_pageText(p.editableStart + 1).text[0], QStringLiteral("black"));
    EXPECT_EQ(guids.size(), 1u); // one GUID for all text rows of a store
    // A stored length of 7 shows as 0.7.
    daraCable shortCable = c;
    // A value below ten is the telling one: whole-number division by ten would show 0 instead of
    // 0.7.
    shortCable.length = 7;
    put_daraCable(p.cable_Ref, shortCable);
    // Looks the cable up again by the designation in the dialog and takes over its stored length.
    d.kabelNamnAndrat(false);
    EXPECT_DOUBLE_EQ(d.cabLength, 0.7);
}

TEST_F(ObjectPropertyDialogsTest, CableRefusalsShowTheirMessages)
{
    setCableUndoHeader();
    const qint32 type = addCableType();
    const qint32 bib = addLibrarySymbol(144, {});
    // Core 2 is named directly, without going through the grid, and from then on it is in use on
    // W1.
    ASSERT_TRUE(newCablePart(bib, type, 7, QStringLiteral("W1")).tryckOK(0, 2, false, false));
    // A core of -1 stands for no selection at all; any other value is handed to OK as the core
    // wanted.
    struct Case {
        const char* what;
        qint32 type;
        qint32 core;
        int error;
    };
    const Case cases[] = {
        { "no cable type", 0, 1, 233 },
        { "no core", type, -1, 234 },
        { "core 2 already used", type, 2, 235 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.errors.clear();
        const int parts = familyRowCount<pageKabelPart>();
        TeditCableModel& d = newCablePart(bib, type, 7, QStringLiteral("W1"), 200000);
        // Set after activation, so the dialog first opened in order and only OK meets the missing
        // type.
        d.vald_kabel_bibID = c.type;
        // Row 0 is the heading, so nothing is selected. The -1 is raised to 0 in the call below,
        // which makes OK consult the grid and find no core there.
        if (c.core < 0)
            d.partSelektRow = 0;
        EXPECT_FALSE(d.tryckOK(0, std::max(c.core, 0), false, false));
        EXPECT_EQ(messages.errors, QList<int> { c.error });
        EXPECT_EQ(familyRowCount<pageKabelPart>(), parts);
    }
    // A part stored offline on its own wish is not checked.
    TeditCableModel& offline = newCablePart(bib, type, 7, QStringLiteral("W1"), 200000);
    // The third argument asks for an offline part. Core 2 is in use just as in the last case, yet
    // it is accepted.
    ASSERT_TRUE(offline.tryckOK(0, 2, true, false));
    EXPECT_TRUE(get_pageKabelPart(offline.kabelPartID).offline);
}

TEST_F(ObjectPropertyDialogsTest, ChangingTheCableTypeKeepsTheCoresInUse)
{
    setCableUndoHeader();
    // The types differ from `big` in one respect each: fewer cores, no ground or no shield. The
    // row number is 7 throughout, so each case changes the library object alone.
    const qint32 big = addCableType(4, true, true, 7);
    const qint32 threeCores = addCableType(3, true, true, 7);
    const qint32 noGround = addCableType(4, false, true, 7);
    const qint32 noShield = addCableType(4, true, false, 7);
    const qint32 bib = addLibrarySymbol(144, {});
    struct Case {
        qint32 usedCore;
        qint32 newType;
        int error;
    };
    // Core 4 does not exist in a cable of three, and a ground or shield in use needs a type that
    // has one; each of these has its own error. Core 1 fits the three-core type, so that change
    // goes through with error 0.
    const Case cases[] = { { 4, threeCores, 236 }, { kCoreGround, noGround, 36 },
        { kCoreShield, noShield, 37 }, { 1, threeCores, 0 } };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // A new cable for each case, so that the core used in one case does not block the type
        // change in the next.
        const QString id = QStringLiteral("W%1").arg(++n);
        ASSERT_TRUE(newCablePart(bib, big, 7, id).tryckOK(0, c.usedCore, false, false));
        // The type is changed while placing a second part. The core in use belongs to another part
        // of the cable, and the check has to find it there.
        TeditCableModel& d = newCablePart(bib, big, 7, id, 300000);
        messages.errors.clear();
        EXPECT_EQ(d.takeCableType(c.newType, 7), c.error == 0);
        EXPECT_EQ(messages.errors, c.error ? QList<int> { c.error } : QList<int> {});
        // A refused type leaves the earlier choice in place, so the dialog never shows a type that
        // the cable can't have.
        EXPECT_EQ(d.vald_kabel_bibID, c.error ? big : c.newType);
    }
}

TEST_F(ObjectPropertyDialogsTest, EditingTheCableCommentKeepsTheOtherTranslationSlots)
{
    setCableUndoHeader();
    const qint32 type = addCableType();
    const qint32 bib
        = addLibrarySymbol(144, { libElement(146, QStringLiteral("x"), QStringLiteral("t"), 0, 1) });
    TeditCableModel& first = newCablePart(bib, type, 7, QStringLiteral("W1"));
    ASSERT_TRUE(first.tryckOK(0, 1, false, false));
    const int partRow = first.kabelPartID;
    const pageKabelPart part = get_pageKabelPart(partRow);
    daraCable c = get_daraCable(part.cable_Ref);
    pageText t = get_pageText(part.editableStart);
    // Every slot gets its own text, so a slot that is overwritten, emptied or mixed up with
    // another shows in the check below.
    for (int s = 0; s < kTranslationSlots; ++s) {
        c.kommentar[size_t(s)] = QStringLiteral("comment %1").arg(s);
        t.text[size_t(s)] = QStringLiteral("text %1").arg(s);
    }
    put_daraCable(part.cable_Ref, c);
    put_pageText(part.editableStart, t);

    // The user works in translation slot 2 and edits the part.
    doc().projectSetting.useTranslation = 2;
    TeditCableModel& d = editCable();
    // Naming an existing part makes the dialog load it, with its cable and texts in the current
    // translation slot.
    d.kabelPartID = partRow;
    d.FormShow();
    EXPECT_EQ(d.beskrivning, QStringLiteral("comment 2"));
    EXPECT_EQ(d.stGrid.cell(1, 2), QStringLiteral("text 2"));
    d.beskrivning = QStringLiteral("changed");
    d.stGrid.setCell(1, 2, QStringLiteral("new text"));
    // Core 0 keeps the choice the dialog loaded, so the part stays on its own core and is not
    // refused as already used.
    ASSERT_TRUE(d.tryckOK(0, 0, false, false));
    EXPECT_EQ(d.kabelPartID, partRow);
    const daraCable after = get_daraCable(part.cable_Ref);
    const pageText textAfter = get_pageText(part.editableStart);
    // Only slot 2 may change. An OK that rebuilt the cable or text row from the dialog's fields
    // alone would lose the other languages.
    for (int s = 0; s < kTranslationSlots; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(after.kommentar[size_t(s)],
            s == 2 ? QStringLiteral("changed") : QStringLiteral("comment %1").arg(s));
        EXPECT_EQ(textAfter.text[size_t(s)],
            s == 2 ? QStringLiteral("new text") : QStringLiteral("text %1").arg(s));
    }
    // Put back by hand, since this fixture's TearDown does not touch the setting.
    doc().projectSetting.useTranslation = 0;
}

TEST_F(ObjectPropertyDialogsTest, ContinuedPlacingPutsEachClickOnTheNextFreeCore)
{
    setCableUndoHeader();
    programSettings().computerSetting.fortsattPartVidInfoga = true;
    // Two cores and a ground, no shield: three places to fill, one fewer than the clicks made
    // below.
    const qint32 type = addCableType(2, true, false, 7);
    const qint32 bib = addLibrarySymbol(144, {});
    dialogs.beforeOk = [type] {
        TeditCableModel& d = editCable();
        d.vald_kabel_bibID = type;
        d.vald_kabel_bibID_ID = 7;
        // Fills the core grid for the type just chosen. Without it there would be no core row for
        // OK to take.
        d.show_cable_type();
    };
    std::vector<qint32> cores;
    std::vector<bool> names;
    for (int click = 0; click < 4; ++click) {
        const int parts = familyRowCount<pageKabelPart>();
        clickWith(144, bib, 100000 + click * 50000, 40000);
        // A click that finds no free core adds no part, and the model still holds the row of the
        // previous one. The row count tells whether there is something new to read.
        if (familyRowCount<pageKabelPart>() > parts) {
            const pageKabelPart p = get_pageKabelPart(editCable().kabelPartID);
            cores.push_back(p.core);
            names.push_back(p.visaKabelnamn);
        }
        // The flag stays on while further clicks are to continue on the same cable. The loop
        // accepts it going off with the last free core or with the click after it.
        if (!editorState().editCable_nextFreePart)
            break;
    }
    // The dialog shows once; cores 1, 2 and the ground follow; then the cable has none left.
    EXPECT_EQ(dialogs.cableShown, 1);
    EXPECT_EQ(cores, (std::vector<qint32> { 1, 2, kCoreGround }));
    // Only the first part shows the cable's name, so the drawing does not repeat it at each core.
    EXPECT_EQ(names, (std::vector<bool> { true, false, false }));
    EXPECT_FALSE(editorState().editCable_nextFreePart);
    std::set<qint32> cables;
    // All parts must refer to one cable: continued placing adds parts, not further cables of the
    // same name.
    for (int r = 1; r < familyRowCount<pageKabelPart>(); ++r)
        cables.insert(get_pageKabelPart(r).cable_Ref);
    EXPECT_EQ(cables.size(), 1u);
}

// A second new cable starts with what the dialog held when the first was stored: its installation
// and location (not the page's), cable type, length and comment, as long as its automatic
// designation names no cable; the list and cable-name boxes are ticked again and the first core
// is chosen.
TEST_F(ObjectPropertyDialogsTest, ASecondNewCableStartsWithWhatTheFirstLeftInTheDialog)
{
    setCableUndoHeader();
    const qint32 type = addCableType();
    const qint32 bib = addLibrarySymbol(144, {});
    // The page has names that differ from those typed in the dialog, so the checks below can tell
    // which of the two the second cable starts with.
    doc().pageSetting.nuInstallation = QStringLiteral("PAGE");
    doc().pageSetting.nuLocation = QStringLiteral("ROOM");
    dialogs.beforeOk = [type] {
        TeditCableModel& d = editCable();
        d.installation = QStringLiteral("P1");
        d.location = QStringLiteral("A");
        d.kabelID = QStringLiteral("W7");
        // Called directly after the name and before the other fields: looking up a cable takes
        // over its stored values, which would overwrite a length typed earlier.
        d.kabelNamnAndrat(true);
        d.takeCableType(type, 7);
        d.cabLength = 12.5;
        d.beskrivning = QStringLiteral("pump");
        // Both boxes are cleared here, so finding them ticked in the second dialog shows that they
        // are set anew and not carried over.
        d.kLista = false;
        d.visaKabelnamn = false;
    };
    clickWith(144, bib, 100000, 40000);
    ASSERT_EQ(dialogs.cableShown, 1);
    ASSERT_EQ(get_daraCable(get_pageKabelPart(editCable().kabelPartID).cable_Ref).symbolID, QStringLiteral("W7"));

    TeditCableModel shown;
    // The model is copied as the dialog opens, before OK can change its fields. The later checks
    // read the copy and not the shared model.
    dialogs.beforeOk = [&shown] { shown = editCable(); };
    clickWith(144, bib, 200000, 40000);
    ASSERT_EQ(dialogs.cableShown, 2);
    EXPECT_EQ(shown.installation, QStringLiteral("P1"));
    EXPECT_EQ(shown.location, QStringLiteral("A"));
    // The automatic designation must not be that of an existing cable: with W7 the second part
    // would join the first cable.
    EXPECT_NE(shown.kabelID, QStringLiteral("W7"));
    EXPECT_EQ(shown.filID_EC1, 0);
    EXPECT_EQ(shown.vald_kabel_bibID, type);
    EXPECT_EQ(shown.vald_kabel_bibID_ID, 7);
    EXPECT_TRUE(shown.coreTabsVisible);
    EXPECT_EQ(shown.cabLength, 12.5);
    EXPECT_EQ(shown.beskrivning, QStringLiteral("pump"));
    EXPECT_TRUE(shown.kLista);
    EXPECT_TRUE(shown.visaKabelnamn);
    EXPECT_EQ(shown.partSelektRow, 1);
}

// The cable dialog's OK writes the cable besides the part: a new cable, or the length, type,
// comment and list flag of the cable it names. Its step records the cable too, so undo gives
// the cable back as it stood (a cable it created no longer in use) and redo as the OK left it
// (in the same row with the same GUID), whether the OK placed a part or edited one.
TEST_F(ObjectPropertyDialogsTest, UndoAndRedoOfTheCableDialogsOkTakeTheCableBackWithThePart)
{
    setCableUndoHeader();
    const qint32 type = addCableType();
    // Three cores and no ground or shield. The edited part sits on core 1, which this type has
    // too, so the change of type is allowed.
    const qint32 otherType = addCableType(3, false, false, 7);
    const qint32 bib = addLibrarySymbol(144, {});
    // W1 with its core 1 in use is the starting point for the cases, and the part stored here is
    // the one that the later ones edit.
    ASSERT_TRUE(newCablePart(bib, type, 7, QStringLiteral("W1")).tryckOK(0, 1, false, false));
    const qint32 part = editCable().kabelPartID;
    struct Case {
        const char* what;
        qint32 edited; // 0: a part placed
        const char* cable;
        qint32 type;
        double length;
        const char* comment;
    };
    // The cases build on each other, so their order matters: the last one moves the part onto W2,
    // which the first one created. Since each case ends with a redo, the next starts from the
    // state as OK left it.
    const Case cases[] = {
        { "a part placed for a new cable", 0, "W2", type, 3.5, "spare" },
        { "a part placed on the cable, which gets another length and comment", 0, "W1", type, 7.5, "pump" },
        { "the part's cable given another type, length and comment", part, "W1", otherType, 9, "longer" },
        { "the part moved onto a new cable", part, "W3", type, 2, "" },
        { "the part moved onto the first new cable, which gets another length", part, "W2", type, 4, "spare" },
    };
    int x = 200000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString cable = QString::fromLatin1(c.cable);
        dialogs.beforeOk = [&] {
            TeditCableModel& d = editCable();
            // The name comes first, since it can load the cable's stored values; type, core,
            // length and comment are then set on top of them.
            d.kabelID = cable;
            d.kabelNamnAndrat(true);
            d.takeCableType(c.type, 7);
            // Looks for a free core, as core 1 of W1 is already taken by the first part and OK
            // would refuse it with error 235.
            d.hittaLedigPart(1);
            d.cabLength = c.length;
            d.beskrivning = QString::fromLatin1(c.comment);
            // Turned over each time, so the list flag changes as well and undo has to restore it.
            d.kLista = !d.kLista;
        };
        // A full copy of the store, taken before the dialog opens, so changes outside the edited
        // part are compared too.
        const ProjectColumnStore before = doc().store;
        if (c.edited == 0)
            clickWith(144, bib, x += 50000, 40000);
        else
            ASSERT_TRUE(edit_cablePart_properties(c.edited, 0, false));
        const qint32 stored = editCable().kabelPartID;
        // Makes sure the part went in on the regular path: an offline part would skip the checks
        // that this test is meant to pass.
        ASSERT_FALSE(get_pageKabelPart(stored).offline);
        const daraCable written = get_daraCable(get_pageKabelPart(stored).cable_Ref);
        ASSERT_TRUE(written.aktiv);
        ASSERT_EQ(written.symbolID, cable);
        // Tenths again: 3.5 is stored as 35 and 7.5 as 75.
        ASSERT_EQ(written.length, qint32(c.length * 10));
        const ProjectColumnStore after = doc().store;
        expectUndoAndRedoGive(before, after);
    }
}

// ---------------------------------------------------------------- wire names and specifications

TEST_F(ObjectPropertyDialogsTest, WireSpecificationOkStoresTypeLengthAndComment)
{
    const qint32 wireType = addWireType();
    const qint32 bib = addLibrarySymbol(162, {});
    doc().projectSetting.useTranslation = 1;
    TwireEditSpecModel& d = wireEditSpec();
    // Marks the specification as new. Together with kind 162 this opens the dialog on the
    // specification tabs, without a wire name to edit.
    d.wireSpecNy = true;
    d.symbol_bibID = bib;
    d.symbol_bibID_typ = 162;
    d.FormShow();
    EXPECT_TRUE(d.specTabsVisible);
    EXPECT_FALSE(d.nameTabVisible);
    EXPECT_TRUE(d.specTabActive);
    // Without a wire type: 264, and the dialog stays open.
    messages.errors.clear();
    EXPECT_FALSE(d.store_wireNameSpec());
    EXPECT_EQ(messages.errors, QList<int> { 264 });
    // The same model goes on after the refusal, as a user would after closing the message.
    ASSERT_TRUE(d.takeWireType(wireType, 3));
    d.wireLengthEdit = 2.5;
    d.descriptionEdit1 = QStringLiteral(" kept as typed ");
    ASSERT_TRUE(d.store_wireNameSpec());
    const pageWireSpec s = get_pageWireSpec(d.wireSpecFilID);
    EXPECT_TRUE(s.aktiv);
    // Wire lengths are held in tenths like cable lengths, so 2.5 becomes 25.
    EXPECT_EQ(s.wireLength, 25);
    EXPECT_EQ(s.wire_bibID, wireType);
    EXPECT_EQ(s.wire_bibID_ID, 3);
    // The comment goes into the slot in use, here 1, and slot 0 stays empty. Unlike a cable's
    // comment, it keeps its outer blanks.
    EXPECT_EQ(s.wireKommentar[1], QStringLiteral(" kept as typed "));
    EXPECT_TRUE(s.wireKommentar[0].isEmpty());
    EXPECT_EQ(s.symbol_bibID, bib);
    // A stored 24 shows as 2.4.
    pageWireSpec shorter = s;
    shorter.wireLength = 24;
    put_pageWireSpec(d.wireSpecFilID, shorter);
    // With the flag off, showing the dialog reads the stored row back instead of starting a new
    // specification.
    d.wireSpecNy = false;
    d.FormShow();
    EXPECT_DOUBLE_EQ(d.wireLengthEdit, 2.4);
    doc().projectSetting.useTranslation = 0;
}

TEST_F(ObjectPropertyDialogsTest, RenamingAWireNameRenamesItsGroupButNotAnOfflineName)
{
    const qint32 bib = addLibrarySymbol(160, {});
    const qint32 inst = create_installation_by_name(QStringLiteral("=P1"));
    auto addWire = [&](const QString& number, bool offline, int x) {
        PageWireFields f;
        f.x = x;
        f.number = number;
        f.installation = inst;
        f.offline = offline;
        f.symbol_bibID = bib;
        // Row 0 asks for a new row; the store writes the number it used back into the variable.
        qint32 row = 0;
        store_pageWire(row, f);
        return row;
    };
    const qint32 a = addWire(QStringLiteral("12"), false, 10000);
    const qint32 b = addWire(QStringLiteral("12"), false, 20000);
    const qint32 off = addWire(QStringLiteral("12"), true, 30000);
    const qint32 other = addWire(QStringLiteral("14"), false, 40000);
    auto open = [&](qint32 row, const QString& number) -> TwireEditSpecModel& {
        TwireEditSpecModel& d = wireEditSpec();
        d.wireNameFilID = row;
        d.wireNameNy = false;
        // No specification goes with the name, so OK stores the name alone and does not ask for a
        // wire type.
        d.wireSpecFilID = 0;
        d.wireSpecNy = false;
        d.symbol_bibID = bib;
        d.symbol_bibID_typ = 160;
        d.wire_inst_Ref = inst;
        d.wire_loc_Ref = 0;
        d.installation = QStringLiteral("=P1");
        d.FormShow();
        // Typed after `FormShow`, which fills the field with the stored number.
        d.wireNameEdit = number;
        return d;
    };
    // A number that another group uses is refused with its place; keeping the number is fine.
    messages.errors.clear();
    // 14 belongs to `other`. Renaming to it would join two separate groups, so it is refused with
    // 203.
    EXPECT_FALSE(open(a, QStringLiteral("14")).store_wireNameSpec());
    EXPECT_EQ(messages.errors, QList<int> { 203 });
    // The number is found in use here too, but by the wire's own group, and that must not count as
    // a conflict.
    EXPECT_TRUE(open(a, QStringLiteral("12")).store_wireNameSpec());
    ASSERT_TRUE(open(a, QStringLiteral("13")).store_wireNameSpec());
    // Both online names go from 12 to 13 though only `a` was edited. The offline one has the same
    // number but is not part of the group.
    EXPECT_EQ(get_pageWire(a).wireNumber, QStringLiteral("13"));
    EXPECT_EQ(get_pageWire(b).wireNumber, QStringLiteral("13"));
    EXPECT_EQ(get_pageWire(off).wireNumber, QStringLiteral("12"));
    EXPECT_EQ(get_pageWire(other).wireNumber, QStringLiteral("14"));
    // With installation and location off, the name is stored without them.
    doc().projectSetting.useInstLocWirename = false;
    ASSERT_TRUE(open(other, QStringLiteral("15")).store_wireNameSpec());
    // The row had an installation before, so the 0 shows that storing with the setting off removes
    // it.
    EXPECT_EQ(get_pageWire(other).inst_Ref, 0);
}

// The dialog renames every name of the edited one's number with it: undo gives each of them its
// number back and redo the new one again, so the reopen finds no conflict between them to ask
// about.
TEST_F(ObjectPropertyDialogsTest, UndoAndRedoOfAWireNameRenameTakeItsWholeGroup)
{
    const qint32 bib = addLibrarySymbol(160, {});
    const auto addName = [&](bool offline, int x) {
        PageWireFields f;
        f.x = x;
        f.number = QStringLiteral("L12");
        f.offline = offline;
        f.symbol_bibID = bib;
        qint32 row = 0;
        store_pageWire(row, f);
        return row;
    };
    const qint32 edited = addName(false, 10000);
    const qint32 second = addName(false, 20000);
    // An offline name with the same number, which neither the rename nor its undo and redo may
    // change.
    const qint32 off = addName(true, 30000);
    const ProjectColumnStore before = doc().store;
    dialogs.beforeOk = [] { wireEditSpec().wireNameEdit = QStringLiteral("L55"); };
    // Spec row 0 and kind 160: the name alone is edited, yet the step has to cover `second` as
    // well, which OK changes along with it.
    ASSERT_TRUE(edit_wire_properties(edited, 0, 160, false));
    ASSERT_EQ(get_pageWire(second).wireNumber, QStringLiteral("L55"));
    ASSERT_EQ(get_pageWire(off).wireNumber, QStringLiteral("L12"));
    const ProjectColumnStore after = doc().store;
    expectUndoAndRedoGive(before, after);
}

TEST_F(ObjectPropertyDialogsTest, TypingAWireNumberSwitchesTheNumberingToManual)
{
    TwireEditSpecModel& d = wireEditSpec();
    // Numbering way 3 proposes a name; it is copied so that the proposal can be compared later.
    d.wireNameDefEditChange(3);
    const QString proposed = d.wireNameEdit;
    d.wireNameEdit = QStringLiteral("77");
    // Typing turns the choice to 0, which stands for manual. Otherwise the dialog would claim that
    // the typed number came from a numbering way.
    d.wireNumberTyped();
    EXPECT_EQ(d.wireNameDefEdit, 0);
    d.wireNameDefEditChange(3);
    // Going back to way 3 gives the same proposal again: neither the first proposal nor the typing
    // used a number up.
    EXPECT_EQ(d.wireNameEdit, proposed);
}

TEST_F(ObjectPropertyDialogsTest, PlacingWireObjectsNeedsAWireAtTheClick)
{
    const qint32 nameSymbol = addLibrarySymbol(160, {});
    const qint32 specSymbol = addLibrarySymbol(162, {});
    const qint32 wireType = addWireType();
    // One hook serves both clicks. It fills in the number and the wire type together, and each
    // placing uses what belongs to its own kind.
    dialogs.beforeOk = [wireType] {
        TwireEditSpecModel& d = wireEditSpec();
        d.wireNameEdit = QStringLiteral("101");
        d.takeWireType(wireType, 3);
        d.wireLengthEdit = 1.5;
    };
    clickWith(160, nameSymbol, 50000, 20000);
    ASSERT_EQ(dialogs.wireShown, 1);
    // The header row 0 and the name placed, which is therefore row 1.
    ASSERT_EQ(familyRowCount<pageWire>(), 2);
    const pageWire w = get_pageWire(1);
    EXPECT_EQ(w.wireNumber, QStringLiteral("101"));
    EXPECT_EQ(w.x1, 50000);
    EXPECT_EQ(w.symbol_bibID_ID, 2); // on a horizontal wire
    clickWith(162, specSymbol, 60000, 20000);
    const qint32 specRow = wireEditSpec().wireSpecFilID;
    ASSERT_GT(specRow, 0);
    const pageWireSpec s = get_pageWireSpec(specRow);
    EXPECT_EQ(s.x1, 60000);
    EXPECT_EQ(s.typ, 162);
    EXPECT_EQ(s.wireLength, 15);
    EXPECT_EQ(s.page_Ref, kTestPageRow);
    // No wire under the click: error 33 and nothing placed.
    wires.wire = 0;
    messages.errors.clear();
    // Counted before the click, so a row added in spite of the error would be seen.
    const int specs = familyRowCount<pageWireSpec>();
    clickWith(162, specSymbol, 90000, 20000);
    EXPECT_EQ(messages.errors, QList<int> { 33 });
    EXPECT_EQ(familyRowCount<pageWireSpec>(), specs);
}

TEST_F(ObjectPropertyDialogsTest, EditingAWireNameAndItsSpecificationIsOneUndoStep)
{
    const qint32 nameSymbol = addLibrarySymbol(160, {});
    const qint32 specSymbol = addLibrarySymbol(162, {});
    const qint32 wireType = addWireType();
    PageWireFields f;
    f.number = QStringLiteral("7");
    f.symbol_bibID = nameSymbol;
    qint32 name = 0;
    store_pageWire(name, f);
    qint32 spec = 0;
    // Stored directly with no wire type, which the dialog would refuse with 264. The type is
    // therefore written into the row before the dialog is used.
    store_pageWireSpec(spec, 0, 30000, 0, 162, 2, specSymbol, 0);
    pageWireSpec s = get_pageWireSpec(spec);
    s.wire_bibID = wireType;
    s.wire_bibID_ID = 3;
    put_pageWireSpec(spec, s);
    dialogs.beforeOk = [] {
        TwireEditSpecModel& d = wireEditSpec();
        EXPECT_TRUE(d.nameTabVisible);
        EXPECT_TRUE(d.specTabsVisible);
        EXPECT_TRUE(d.specTabActive); // the specification was chosen
        d.wireNameEdit = QStringLiteral("8");
        d.wireLengthEdit = 4;
    };
    // Kind 162 says which of the two objects was chosen, and so which tab is in front. OK stores
    // both regardless.
    ASSERT_TRUE(edit_wire_properties(name, spec, 162, false));
    EXPECT_EQ(get_pageWire(name).wireNumber, QStringLiteral("8"));
    EXPECT_EQ(get_pageWireSpec(spec).wireLength, 40);
    // Both objects are recorded before and after the change, as one step.
    std::set<std::pair<qint32, qint32>> recorded; // undo kind, object kind
    // Gathers the pairs of undo kind and object kind among the active records. Four are expected:
    // the name, 160, and the specification, 162, each with 1002 and 2002.
    for (int i = 1; i < undoRecordCount(); ++i) {
        copyRecord_Memory r;
        if (get_undoRecord(i, r) && r.aktiv)
            recorded.insert({ r.undoTyp, r.typ });
    }
    for (const qint32 undoKind : { 1002, 2002 })
        for (const qint32 objectKind : { 160, 162 })
            EXPECT_TRUE(recorded.count({ undoKind, objectKind })) << undoKind << " " << objectKind;
    EXPECT_EQ(doc().projectSetting.wireSpec_symbol_bibID, specSymbol);
}

// An erased wire specification comes back through the wire dialog's store with its type, length,
// GUID and comment in every language the project uses; redo erases it again.
TEST_F(ObjectPropertyDialogsTest, UndoAndRedoOfAnErasedWireSpecificationKeepItsGuidAndComments)
{
    const qint32 specSymbol = addLibrarySymbol(162, {});
    const qint32 wireType = addWireType();
    // Languages are set for slots 0 and 2, so the comment has two texts to bring back, one of them
    // outside the slot the dialog works in.
    doc().projectSetting.translationLang[0] = 1;
    doc().projectSetting.translationLang[2] = 2;
    doc().projectSetting.useTranslation = 2;
    dialogs.beforeOk = [wireType] {
        TwireEditSpecModel& d = wireEditSpec();
        // An ASSERT leaves only the hook, not the test: OK would still be pressed, and the checks
        // after the click would report the result.
        ASSERT_TRUE(d.takeWireType(wireType, 3));
        d.wireLengthEdit = 1.5;
        d.descriptionEdit1 = QStringLiteral("andra");
    };
    clickWith(162, specSymbol, 60000, 20000);
    ASSERT_TRUE(get_pageWireSpec(1).aktiv);
    pageWireSpec placed = get_pageWireSpec(1);
    // Written straight into the row, as the dialog only writes the slot in use, which is 2.
    placed.wireKommentar[0] = QStringLiteral("first");
    put_pageWireSpec(1, placed);
    const pageWireSpec before = get_pageWireSpec(1);

    doc().pageSetting.loggNr = begin_undoStep();
    // Recorded before the row is made inactive, so the step holds the specification with its type,
    // GUID and both texts.
    copy_pageWireSpec(doc().pageSetting.undoFile, 1, 0, 0, undoTyp_deleted);
    pageWireSpec erased = before;
    erased.aktiv = false;
    put_pageWireSpec(1, erased);
    commit_undoStep();

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        undo_lastStep();
        // Looked up in each round, since the specification may come back in another row than the
        // one it was erased from.
        int row = 0;
        for (int r = 1; r < familyRowCount<pageWireSpec>(); ++r)
            if (get_pageWireSpec(r).aktiv)
                row = r;
        ASSERT_GT(row, 0);
        const pageWireSpec back = get_pageWireSpec(row);
        EXPECT_EQ(back.guid, before.guid);
        // Compares all slots at once. The dialog's store writes only the current language, so the
        // others have to be restored besides it.
        EXPECT_EQ(back.wireKommentar, before.wireKommentar);
        EXPECT_EQ(back.wire_bibID, wireType);
        EXPECT_EQ(back.wire_bibID_ID, 3);
        EXPECT_EQ(back.wireLength, 15);
        EXPECT_EQ(back.symbol_bibID, specSymbol);
        EXPECT_EQ(back.symbol_bibID_ID, before.symbol_bibID_ID);
        EXPECT_EQ(back.symbolUndoID, before.symbolUndoID);
        EXPECT_EQ(QPoint(back.x1, back.y1), QPoint(60000, 20000));
        redo_nextStep();
        // Redo has to erase the row that undo brought back, not the one named when the step was
        // recorded.
        EXPECT_FALSE(get_pageWireSpec(row).aktiv);
    }
    doc().projectSetting.useTranslation = 0;
}

// The store's own checks stand: a specification without a wire type is refused (264) and not
// brought back.
TEST_F(ObjectPropertyDialogsTest, AnErasedWireSpecificationWithoutAWireTypeIsNotBroughtBack)
{
    const qint32 specSymbol = addLibrarySymbol(162, {});
    qint32 spec = 0;
    // A direct store takes a specification without a wire type; only the dialog's store insists on
    // one. That is how the row comes to exist at all.
    store_pageWireSpec(spec, 0, 30000, 0, 162, 2, specSymbol, 0);
    doc().pageSetting.loggNr = begin_undoStep();
    copy_pageWireSpec(doc().pageSetting.undoFile, spec, 0, 0, undoTyp_deleted);
    pageWireSpec erased = get_pageWireSpec(spec);
    erased.aktiv = false;
    put_pageWireSpec(spec, erased);
    commit_undoStep();
    messages.errors.clear();
    undo_lastStep();
    // Undo goes through the dialog's store, whose check for a wire type applies here as well, with
    // its message.
    EXPECT_EQ(messages.errors, QList<int> { 264 });
    for (int r = 1; r < familyRowCount<pageWireSpec>(); ++r)
        EXPECT_FALSE(get_pageWireSpec(r).aktiv) << r;
}

// ---------------------------------------------------------------- black-box connections

TEST_F(ObjectPropertyDialogsTest, BlackBoxConnectionDirectionsAndModes)
{
    TblackBoxAnslutningModel& d = blackBoxAnslutning();
    // An edited black-box connection with direction 3 shows the bottom button.
    d.typ = 80;
    d.FormShow();
    // Directions 1 to 4 stand for the buttons 124 to 127, so direction 3 checks button 126 and
    // button 127 gives direction 4.
    d.setDirections(3);
    EXPECT_EQ(d.checked, 126);
    d.checked = 127;
    EXPECT_EQ(d.getDirection(), 4);
    // A connection graphic of kind 126: the bottom button, no name; OK with the right one.
    d.typ = 126;
    d.FormShow();
    // For a plain connection graphic the kind itself is the button number, so 126 checks button
    // 126, and OK writes the chosen button back as the kind.
    EXPECT_FALSE(d.blackBoxMode());
    EXPECT_EQ(d.checked, 126);
    d.checked = 125;
    ASSERT_TRUE(d.tryckOK());
    EXPECT_EQ(d.typ, 125);
    // The name is one line of at most 20 characters.
    d.anslutning = QStringLiteral("A\nB") + QString(30, u'x');
    // Leaving the field tidies the name. The text is 33 characters with its line break, so it is
    // both joined into one line and cut to 20.
    d.anslutningExit();
    EXPECT_EQ(d.anslutning.size(), TblackBoxAnslutningModel::kNameLength);
    EXPECT_FALSE(d.anslutning.contains(u'\n'));
}

TEST_F(ObjectPropertyDialogsTest, PlacingABlackBoxConnectionStoresItWithItsLogicRow)
{
    const qint32 bib = addConnectionSymbol();
    dialogs.beforeOk = [] {
        // The blanks are not stored: the logic row below holds the bare name.
        blackBoxAnslutning().anslutning = QStringLiteral(" IN1 ");
        blackBoxAnslutning().setDirections(2);
    };
    clickWith(80, bib, 40000, 50000);
    ASSERT_EQ(dialogs.blackBoxShown, 1);
    ASSERT_EQ(familyRowCount<pageConnection>(), 2);
    const pageConnection c = get_pageConnection(1);
    EXPECT_TRUE(c.aktiv);
    EXPECT_EQ(c.x1, 40000);
    EXPECT_EQ(c.value1, bib);
    // `value1` holds the library symbol and `value2` the direction, which is also the number of
    // the variant drawn.
    EXPECT_EQ(c.value2, 2);
    EXPECT_EQ(c.page_Ref, kTestPageRow);
    // The dialog stood beside the point being placed, not over it.
    EXPECT_EQ(dialogs.blackBoxBeside, std::optional<QPoint>(QPoint(c.x1, c.y1)));
    const pageLogic l = get_pageLogic(c.logicStart);
    EXPECT_EQ(l.group, 99995);
    EXPECT_EQ(l.symbol_Ref, 1);
    EXPECT_EQ(l.text, QStringLiteral("IN1"));
    // The logic kind follows the connection's kind at a distance of 40: direction 2 has kind 81
    // and logic kind 121.
    EXPECT_EQ(l.typ, c.typ + 40);
}

TEST_F(ObjectPropertyDialogsTest, EditingABlackBoxConnectionRenamesAndTurnsIt)
{
    const qint32 bib = addConnectionSymbol();
    dialogs.beforeOk = [] { blackBoxAnslutning().anslutning = QStringLiteral("IN1"); };
    clickWith(80, bib, 40000, 50000);
    ASSERT_EQ(familyRowCount<pageConnection>(), 2);
    const int logicRows = familyRowCount<pageLogic>();
    dialogs.beforeOk = [] {
        TblackBoxAnslutningModel& d = blackBoxAnslutning();
        EXPECT_EQ(d.anslutning, QStringLiteral("IN1"));
        // The first dialog left the direction alone, so the connection was stored with the
        // starting choice, 1.
        EXPECT_EQ(d.getDirection(), 1);
        d.anslutning = QStringLiteral("OUT2");
        d.setDirections(4);
    };
    ASSERT_TRUE(edit_blackBoxConnection_properties(1, false));
    const pageConnection c = get_pageConnection(1);
    EXPECT_EQ(c.value2, 4);
    EXPECT_EQ(get_pageLogic(c.logicStart).text, QStringLiteral("OUT2"));
    EXPECT_EQ(familyRowCount<pageLogic>(), logicRows); // the logic row was rewritten in place
}

// The direction chosen for a black-box connection picks the symbol's variant and with it the
// kind. A symbol without the variant of the chosen direction places nothing (error 610); an edit
// to such a direction keeps the drawn kind and direction and stores the new name. The first
// symbol chosen becomes the project's default for black-box connections, and stays it.
TEST_F(ObjectPropertyDialogsTest, ABlackBoxConnectionTakesTheKindOfTheSymbolsVariant)
{
    // This symbol has no variant for direction 3, the direction that three of the four cases ask
    // for. The other symbol has all four.
    const qint32 bib = addConnectionSymbol({ 1, 2, 4 });
    const qint32 other = addConnectionSymbol();
    struct Case {
        const char* name;
        int row; // 0: placed anew at (40000, 50000), else row 1 edited
        qint32 symbol;
        int direction;
        int error;
        qint32 kind; // 0: nothing stored
        qint32 variant;
        QString text;
        qint32 defaultSymbol;
    };
    // The rows follow on from each other. The first stores row 1 with kind 79 + 2 = 81; the second
    // must add nothing; the third keeps 81 and variant 2 but takes the new name; the fourth
    // changes to the other symbol, whose variant 3 gives kind 82.
    const Case cases[] = {
        { "placed to the right", 0, bib, 2, 0, 81, 2, "IN1", bib },
        { "placed in a direction the symbol lacks", 0, bib, 3, 610, 0, 0, "IN2", bib },
        { "edited to a direction the symbol lacks", 1, bib, 3, 0, 81, 2, "IN3", bib },
        { "edited with another symbol", 1, other, 3, 0, 82, 3, "IN4", bib },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int rows = familyRowCount<pageConnection>();
        messages.errors.clear();
        dialogs.beforeOk = [&c] {
            TblackBoxAnslutningModel& d = blackBoxAnslutning();
            // Chooses the symbol as the dialog's symbol list would; for the edits this is the only
            // place where it can change.
            d.symbol_bibID = c.symbol;
            d.anslutning = c.text;
            d.setDirections(c.direction);
        };
        if (c.row == 0)
            clickWith(80, c.symbol, 40000, 50000);
        else
            ASSERT_TRUE(edit_blackBoxConnection_properties(c.row, false));
        EXPECT_EQ(messages.errors, c.error ? QList<int> { c.error } : QList<int> {});
        // The default is still `bib` after the last case, which stored the other symbol: once set,
        // it is not replaced.
        EXPECT_EQ(doc().projectSetting.blackbox_symbol_bibID, c.defaultSymbol);
        if (c.kind == 0) {
            EXPECT_EQ(familyRowCount<pageConnection>(), rows);
            // Nothing was stored, so row 1 still holds the previous case and there is nothing more
            // to compare.
            continue;
        }
        const pageConnection stored = get_pageConnection(1);
        EXPECT_EQ(stored.typ, c.kind);
        EXPECT_EQ(stored.value2, c.variant);
        EXPECT_EQ(stored.value1, c.symbol);
        EXPECT_EQ(get_pageLogic(stored.logicStart).text, c.text);
        EXPECT_EQ(get_pageLogic(stored.logicStart).typ, c.kind + 40);
    }
}

TEST_F(ObjectPropertyDialogsTest, UndoAndRedoBringABlackBoxConnectionBackWithItsName)
{
    const qint32 bib = addConnectionSymbol();
    dialogs.beforeOk = [] { blackBoxAnslutning().anslutning = QStringLiteral("IN1"); };
    clickWith(80, bib, 40000, 50000);
    ASSERT_TRUE(get_pageConnection(1).aktiv);
    undo_lastStep();
    // Undoing a placement leaves the row in the table and only makes it inactive.
    EXPECT_FALSE(get_pageConnection(1).aktiv);
    redo_nextStep();
    // Redo may store the connection in a new row, so the active one is searched for.
    int row = 0;
    for (int r = 1; r < familyRowCount<pageConnection>(); ++r)
        if (get_pageConnection(r).aktiv)
            row = r;
    ASSERT_GT(row, 0);
    const pageConnection c = get_pageConnection(row);
    EXPECT_EQ(c.x1, 40000);
    EXPECT_EQ(c.value1, bib);
    const pageLogic l = get_pageLogic(c.logicStart);
    EXPECT_TRUE(l.aktiv);
    // The logic row has to name the row the connection now lies in, and it carries the name, which
    // the connection row itself does not hold.
    EXPECT_EQ(l.symbol_Ref, row);
    EXPECT_EQ(l.group, 99995);
    EXPECT_EQ(l.text, QStringLiteral("IN1"));
}
