// Editing a placed symbol as one undo step (before and after entries, or nothing on cancel),
// the dialog's opening by mode, the project's default library objects set once per kind, and
// black boxes stored from a paste source.
#include "analysis/black_boxes.h"
#include "editor/edit_symbol_properties.h"
#include "editor/object_dialog_view.h"
#include "editor/placement_entry_points.h"
#include "editor/undo_steps.h"
#include "formats/library/symbib_components.h"
#include "model/copy_buffer_a.h"
#include "model/designation_lookups.h"
#include "model/open_page.h"
#include "model/placed_object_editing.h"
#include "model/program_settings.h"
#include "model/undo_list.h"
#include "render/page_entries.h"
#include "symbol_dialog_fixture.h"

#include <gtest/gtest.h>

namespace
{

class EditSymbolPropertiesTest : public SymbolDialogTest
{
protected:
    void SetUp() override
    {
        SymbolDialogTest::SetUp();
        reset_undoList();
        doc().pageSetting.undoFile = QStringLiteral("undo");
        // The user renames the first connection.
        user.edit = [](TeditSymbolModel& d) { d.connectionGrid.setCell(1, 3, QStringLiteral("B1")); };
        m_before = installObjectDialogView(&user);
    }
    void TearDown() override
    {
        installObjectDialogView(m_before);
        undoList().clear();
        SymbolDialogTest::TearDown();
    }
    // The undo kinds of the active entries.
    static std::vector<qint32> activeUndoKinds()
    {
        std::vector<qint32> kinds;
        for (int i = 1; i < undoRecordCount(); ++i) {
            copyRecord_Memory r;
            if (get_undoRecord(i, r) && r.aktiv && r.undoTyp > 0)
                kinds.push_back(r.undoTyp);
        }
        return kinds;
    }
    qint32 placedSymbol()
    {
        const qint32 bib = addLibrarySymbol(140, standardElements());
        TeditSymbolModel& d = openNew(140, bib, QStringLiteral("K1"));
        EXPECT_TRUE(tryckOK(d));
        return d.EDS_filID;
    }

    HeadlessDialogs user;

private:
    ObjectDialogView* m_before = nullptr;
};

} // namespace

// A new black box takes nothing of the symbol the dialog showed before: no library object that
// the page open would draw at its corner.
TEST_F(EditSymbolPropertiesTest, ANewBlackBoxHasNoLibraryObjectOfTheSymbolEditedBefore)
{
    placedSymbol();
    ASSERT_GT(editSymbol().symbol_bibID, 0);
    user.edit = {};
    objektRecord box = graphicEntry(10, 300000, 300000, 600000, 500000);
    const int i = append_objektRecord(box);
    ASSERT_TRUE(run_editSymbol_blackBox(i));
    const pageSymbol_Memory stored = get_pageSymbol_Memory(editSymbol().EDS_filID);
    EXPECT_EQ(stored.typ, 10);
    EXPECT_EQ(stored.symbol_bibID, 0);
}

// A new black box shows the ID and cross reference the user ticks: its texts start at a new
// text's height, also when the dialog last showed a box stored without text sizes.
TEST_F(EditSymbolPropertiesTest, ANewBlackBoxShowsItsIdAtANewTextsHeight)
{
    struct Case {
        const char* name;
        bool afterBoxWithoutSizes;
    };
    const Case cases[] = { { "the dialog's first box", false }, { "after a box without sizes", true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editSymbol() = TeditSymbolModel();
        if (c.afterBoxWithoutSizes) {
            pageSymbol_Memory bare;
            bare.aktiv = true;
            bare.typ = 10;
            bare.page_Ref = kTestPageRow;
            bare.symbolID = QStringLiteral("B");
            user.confirm = false;
            edit_symbol_properties(add_pageSymbol_Memory(bare), false);
            user.confirm = true;
        }
        user.edit = [](TeditSymbolModel& d) {
            d.symbolID = QStringLiteral("A");
            d.visaSymbolID = true;
            d.visaKorsreferens = true;
        };
        const int i = append_objektRecord(graphicEntry(10, 300000, 300000, 600000, 500000));
        ASSERT_TRUE(run_editSymbol_blackBox(i));
        const pageSymbol_Memory stored = get_pageSymbol_Memory(editSymbol().EDS_filID);
        // The size of each text block: installation, location, ID, cross reference.
        for (int element : { 5, 10, 15, 25 })
            EXPECT_EQ(stored.groupAntal[size_t(element - 1)], 20000) << element;

        const int rect = add_blackBox_objects(editSymbol().EDS_filID, false);
        ASSERT_GE(rect, 0);
        const textRecord& id = doc().openPage.e_txt[doc().openPage.e_gfx[rect + 1].x2];
        EXPECT_TRUE(id.Text[0].endsWith(QStringLiteral("A"))) << id.Text[0].toStdString();
        EXPECT_EQ(id.Size, 20000);
    }
}

TEST_F(EditSymbolPropertiesTest, ConfirmedEditIsOneUndoStepAndCancelLeavesNone)
{
    const qint32 row = placedSymbol();
    user.confirm = false;
    EXPECT_FALSE(edit_symbol_properties(row, false));
    EXPECT_TRUE(activeUndoKinds().empty());
    EXPECT_EQ(logicRowsOf(row)[0].text, QStringLiteral("A1"));

    user.confirm = true;
    EXPECT_TRUE(edit_symbol_properties(row, false));
    EXPECT_EQ(editSymbol().edit_nySymbol, editSymbol_edit);
    EXPECT_EQ(logicRowsOf(row)[0].text, QStringLiteral("B1"));
    EXPECT_TRUE(doc().pageModified);
    const std::vector<qint32> kinds = activeUndoKinds();
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.front(), 1002);
    EXPECT_EQ(kinds.back(), 2002);
}

TEST_F(EditSymbolPropertiesTest, PageOpenerReachesTheEditThroughTheModel)
{
    const qint32 row = placedSymbol();
    installPlacedSymbolEditing();
    ASSERT_NE(placedObjectEditing(), nullptr);
    EXPECT_TRUE(placedObjectEditing()->editSymbolProperties(row, false));
    EXPECT_EQ(logicRowsOf(row)[0].text, QStringLiteral("B1"));
    installPlacedObjectEditing(nullptr);
}

TEST_F(EditSymbolPropertiesTest, DefaultLibraryObjectIsSetOnlyWhenNoneExists)
{
    struct Case {
        qint32 kind;
        qint32 projectSetting_Memory::*field;
    };
    const Case cases[] = { { 80, &projectSetting_Memory::blackbox_symbol_bibID },
        { 142, &projectSetting_Memory::terminal_symbol_bibID },
        { 144, &projectSetting_Memory::cable_symbol_bibID },
        { 150, &projectSetting_Memory::crossRef_symbol_bibID },
        { 160, &projectSetting_Memory::wireName_symbol_bibID },
        { 162, &projectSetting_Memory::wireSpec_symbol_bibID },
        { 164, &projectSetting_Memory::rev_symbol_bibID } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        store_default_symbol_bibID(c.kind, 0);
        EXPECT_EQ(doc().projectSetting.*c.field, 0);
        store_default_symbol_bibID(c.kind, 7);
        store_default_symbol_bibID(c.kind, 8);
        EXPECT_EQ(doc().projectSetting.*c.field, 7);
    }
    // Other kinds have no default; the panels are updated on every call.
    const projectSetting_Memory before = doc().projectSetting;
    store_default_symbol_bibID(140, 9);
    EXPECT_EQ(doc().projectSetting.terminal_symbol_bibID, before.terminal_symbol_bibID);
    EXPECT_EQ(user.panelUpdates, 7 * 3 + 1);
}

TEST_F(EditSymbolPropertiesTest, OpeningByModeSetsTheDesignationAndTabs)
{
    const qint32 bib = addLibrarySymbol(141, { libElement(120, QStringLiteral("A1")) });
    TeditSymbolModel& d = openNew(141, bib, QStringLiteral("typed"), 0, 0);
    d.on_Activate();
    EXPECT_EQ(d.symbolID, QStringLiteral("K")); // the library symbol's letters
    EXPECT_TRUE(d.showVisaKorsreferens);
    EXPECT_FALSE(d.showTerminalControls);
    EXPECT_EQ(d.activeTab, int(EditSymbolTab::Connections));

    // Continued placing starts from the last stored designation, once.
    d.forra_inst = QStringLiteral("=Q");
    d.forra_loc = QStringLiteral("+R");
    d.forra_symbolID = QStringLiteral("K9");
    d.keepSymbolID = true;
    d.on_Activate();
    EXPECT_EQ(d.symbolID, QStringLiteral("K9"));
    EXPECT_EQ(d.installation, QStringLiteral("=Q"));
    EXPECT_FALSE(d.keepSymbolID);

    // A symbol without connections opens on its first visible tab; an unknown mode cancels.
    const qint32 texts = addLibrarySymbol(145, { libElement(146, QStringLiteral("t"), {}, 0, 1) });
    openNew(145, texts, QString());
    EXPECT_EQ(d.activeTab, int(EditSymbolTab::Texts));
    d.edit_nySymbol = 7;
    d.on_Activate();
    EXPECT_EQ(d.modalResult, 2);
}

TEST_F(EditSymbolPropertiesTest, ShowAddsTheStartingComponentAndRotationsSnap)
{
    const qint32 bib = addLibrarySymbol(140, standardElements());
    const qint32 component = bibID_make(
        kSymbolLibrary, addObject(kSymbolLibrary, newHeader(symbibTyp_component, QStringLiteral("C"))));
    TeditSymbolModel& d = openNew(140, bib, QStringLiteral("K1"));
    d.add_komponent_bibID = component;
    d.FormShow();
    EXPECT_EQ(d.kompLista.cell(1, 0).toInt(), component);
    EXPECT_EQ(d.kompLista.cell(1, 1), QStringLiteral("1"));
    EXPECT_EQ(d.add_komponent_bibID, 0);

    struct Case {
        double typed;
        int snapped;
    };
    for (const Case& c :
        { Case { 100, 90 }, Case { 44, 0 }, Case { 136.4, 180 }, Case { 359, 0 }, Case { -90, 270 } }) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(TeditSymbolModel::snapRotation(c.typed), c.snapped);
    }
}

namespace
{

// A black box A1 at (10, 20) mm with its corner at (90, 70) mm, in =P1+A, with the designation
// and cross references shown, labels placed by hand, line type 12 and a component; its run is
// left in copy buffer A with the copy origin at the box's point. Gives its row.
int storeAndCopyBlackBox(qint32 component)
{
    TeditSymbolModel& d = editSymbol();
    d = TeditSymbolModel();
    d.ref_nuSida = kTestPageRow;
    d.edit_nySymbol = editSymbol_newBlackBox;
    d.edit_symbolTyp = 10;
    d.x1 = 100000;
    d.y1 = 200000;
    d.x2 = 900000;
    d.y2 = 700000;
    d.on_Activate();
    d.installation = QStringLiteral("=P1");
    d.location = QStringLiteral("+A");
    d.symbolID = QStringLiteral("A1");
    d.visaSymbolID = true;
    d.visaKorsreferens = true;
    d.bbChild = false;
    d.manualPlacement = true;
    d.placement[2] = { 3.5, 2, 90, 1.25, -4 };
    d.lineTypeIndex = d.set_BB_lineType(12);
    EXPECT_TRUE(d.komp_add(component));
    EXPECT_TRUE(tryckOK(d));
    // A copy starts buffer A afresh: nothing an earlier copy left comes with the box.
    copyRecordTables().bufferA.clear();
    set_currentCopyTarget(programSettings().copyBufferAFileName);
    copy_pageSymbol(programSettings().copyBufferAFileName, d.EDS_filID, 100000, 200000, 0, 1);
    return d.EDS_filID;
}

} // namespace

TEST_F(EditSymbolPropertiesTest, APastedBlackBoxIsStoredWithItsSettingsOrRefusedWhenItsIdIsTaken)
{
    komponentRecord part;
    part.orderNumber = QStringLiteral("BOX-1");
    const qint32 component
        = bibID_make(kSymbolLibrary, komponent_spara(kSymbolLibrary, 0, part, false, true, fixedNow()));
    const qint32 relay = addLibrarySymbol(140, standardElements());
    struct Case {
        const char* name;
        BlackBoxPaste mode;
        bool symbolHoldsId; // a placed relay holds A1 in =P1+A
        QString storedId; // empty: nothing stored
    };
    // Black boxes may share a designation (one device drawn in parts); another symbol may not.
    const Case cases[] = {
        { "pasted beside the copied box", BlackBoxPaste::Pasted, false, QStringLiteral("A1") },
        { "pasted where a symbol holds the id", BlackBoxPaste::Pasted, true, QString() },
        { "with whole pages where a symbol holds the id", BlackBoxPaste::PagePaste, true,
            QStringLiteral("A2") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc().replaceWithFresh();
        add_project_header_rows(1);
        doc().pageSetting.ref_nuSida = kTestPageRow;
        messages.errors.clear();
        const int original = storeAndCopyBlackBox(component);
        if (c.symbolHoldsId) {
            // The copied box is gone and the relay took its designation.
            pageSymbol_Memory gone = get_pageSymbol_Memory(original);
            gone.aktiv = false;
            put_pageSymbol_Memory(original, gone);
            TeditSymbolModel& d = openNew(140, relay, QStringLiteral("A1"), 1500000);
            ASSERT_TRUE(tryckOK(d));
        }
        const int rows = familyRowCount<pageSymbol_Memory>();
        // Dropped 50 mm to the right of where it was copied.
        const int row = run_editSymbol_blackBox_pasted(c.mode, { copyBufferA(), 0, 600000, 200000, 0 });
        if (c.storedId.isEmpty()) {
            EXPECT_EQ(row, 0);
            EXPECT_EQ(familyRowCount<pageSymbol_Memory>(), rows);
            EXPECT_EQ(messages.errors, (QList<int> { 15 }));
            continue;
        }
        ASSERT_GT(row, 0);
        EXPECT_NE(row, original);
        const pageSymbol_Memory s = get_pageSymbol_Memory(row);
        const auto element = [&s](int e) { return s.groupAntal[size_t(e - 1)]; };
        EXPECT_EQ(s.typ, 10);
        EXPECT_EQ(s.symbolID, c.storedId);
        EXPECT_EQ(get_instSummary_name(s.inst_Ref), QStringLiteral("=P1"));
        EXPECT_EQ(get_locSummary_name(s.loc_Ref), QStringLiteral("+A"));
        EXPECT_EQ(s.page_Ref, kTestPageRow);
        EXPECT_EQ(s.x1, 600000);
        EXPECT_EQ(s.y1, 200000);
        EXPECT_EQ(element(1), 1400000); // the corner moves with the box
        EXPECT_EQ(element(2), 700000);
        EXPECT_TRUE(s.visaSymbolID);
        EXPECT_TRUE(s.visaKorsreferens);
        EXPECT_FALSE(s.bbChild);
        EXPECT_EQ(element(3), 1); // labels placed by hand
        EXPECT_EQ(element(17), 90);
        EXPECT_EQ(element(18), 12500);
        EXPECT_EQ(element(23), 12);
        EXPECT_EQ(s.kompLista[0], component);
    }
}

TEST_F(EditSymbolPropertiesTest, APasteRunThatIsNoBlackBoxOrIsCutShortStoresNothing)
{
    komponentRecord part;
    const qint32 component
        = bibID_make(kSymbolLibrary, komponent_spara(kSymbolLibrary, 0, part, false, true, fixedNow()));
    storeAndCopyBlackBox(component);
    const std::vector<copyRecord_Memory> intact = copyBufferA();
    const int rows = familyRowCount<pageSymbol_Memory>();
    std::vector<copyRecord_Memory> cut(intact.begin(), intact.begin() + 2);
    EXPECT_EQ(run_editSymbol_blackBox_pasted(BlackBoxPaste::PagePaste, { cut, 0, 0, 0, 0 }), 0);
    EXPECT_EQ(
        run_editSymbol_blackBox_pasted(BlackBoxPaste::PagePaste, { intact, intact.size(), 0, 0, 0 }), 0);
    std::vector<copyRecord_Memory> symbol = intact;
    symbol[0].typ = 140;
    EXPECT_EQ(run_editSymbol_blackBox_pasted(BlackBoxPaste::PagePaste, { symbol, 0, 0, 0, 0 }), 0);
    EXPECT_EQ(familyRowCount<pageSymbol_Memory>(), rows);
}

// A terminal whose side was closed keeps it when its dialog is opened again and confirmed: the
// dialog shows the terminal's own sides, not the library's open ones.
TEST_F(EditSymbolPropertiesTest, AnEditedTerminalKeepsItsClosedSide)
{
    const qint32 bib = addLibrarySymbol(142, { libElement(120, QString()), libElement(121, QString()) });
    TeditSymbolModel& d = openNew(142, bib, QStringLiteral("X1"));
    d.plintNummer = QStringLiteral("7");
    d.plintSides = { true, false, true, false };
    ASSERT_TRUE(tryckOK(d));
    const qint32 row = d.EDS_filID;
    std::array<bool, 4> shown {};
    user.edit = [&shown](TeditSymbolModel& edited) { shown = edited.plintSides; };
    ASSERT_TRUE(edit_symbol_properties(row, false));
    EXPECT_EQ(shown, (std::array<bool, 4> { true, false, true, false }));
    EXPECT_TRUE(get_pageSymbol_Memory(row).plint120);
    EXPECT_FALSE(get_pageSymbol_Memory(row).plint121);
}

// An IO point's change taken back and redone keeps it linked to its module's IO list row: the
// one of the terminal it names after each step.
TEST_F(EditSymbolPropertiesTest, AnIOPointsChangeUndoneAndRedoneKeepsItsModuleLink)
{
    const int moduleRow = storeIoModule();
    ASSERT_GT(moduleRow, 0) << messages.errors.value(0);
    TeditSymbolModel& point = openIoPoint(QStringLiteral("X1:1"));
    ASSERT_TRUE(tryckOK(point)) << messages.errors.value(0);
    rebuild_IOlist_links(point.EDS_filID, true); // as its placement links it
    const qint32 moduleIo = get_pageSymbol_Memory(moduleRow).IOStart;
    // The IO point of the designation and the module row its IO connection links to.
    const auto link = [] {
        for (int row = 1; row < familyRowCount<pageSymbol_Memory>(); ++row) {
            const pageSymbol_Memory s = get_pageSymbol_Memory(row);
            if (s.aktiv && !s.offline && s.typ == 149)
                return std::pair { row, get_IOlistTyp(s.IOStart).refIO_EDO };
        }
        return std::pair { 0, 0 };
    };
    ASSERT_EQ(link().second, moduleIo);

    user.edit = [](TeditSymbolModel& d) { d.editModule.setCell(1, 4, QStringLiteral("X1:2")); };
    ASSERT_TRUE(edit_symbol_properties(link().first, false));
    EXPECT_EQ(link().second, moduleIo + 1);
    const std::pair<void (*)(), qint32> steps[] = { { menu_undo, moduleIo }, { menu_redo, moduleIo + 1 } };
    for (const auto& [step, linkedRow] : steps) {
        step();
        const auto [pointRow, linked] = link();
        ASSERT_GT(pointRow, 0);
        EXPECT_EQ(linked, linkedRow);
        EXPECT_EQ(get_IOlistTyp(linkedRow).refIO_EDS, pointRow);
        EXPECT_EQ(get_IOlistTyp(linkedRow == moduleIo ? moduleIo + 1 : moduleIo).refIO_EDS, 0);
    }
}
