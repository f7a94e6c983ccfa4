// Editing a placed symbol as one undo step (before and after entries, or nothing on cancel),
// the dialog's opening by mode, and the project's default library objects set once per kind.
#include "editor/edit_symbol_properties.h"
#include "editor/object_dialog_view.h"
#include "model/copy_buffer_a.h"
#include "model/placed_object_editing.h"
#include "model/undo_list.h"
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
