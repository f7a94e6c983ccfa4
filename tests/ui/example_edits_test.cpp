// The example project edited through the editor's commands and the objects' dialogs: copied,
// duplicated and pasted objects keep what they carry, and the dialogs' edits undo whole.
#include "editor/buffer_commands.h"
#include "editor/click_state_machine.h"
#include "editor/edit_symbol_properties.h"
#include "editor/editor_commands.h"
#include "editor/object_dialog_view.h"
#include "editor/paste_source.h"
#include "editor/placement_entry_points.h"
#include "editor/select_all.h"
#include "editor/selection_copy.h"
#include "editor/tool_setters.h"
#include "editor/undo_engine.h"
#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "render/page_open.h"
#include "render/project_tree.h"
#include "support/open_example.h"
#include "ui/dialogs/edit_symbol_form.h"
#include "ui/dialogs/object_property_forms.h"
#include "ui/modal_runner.h"
#include "ui/pages/page_commands.h"

#include <QLineEdit>
#include <QTableWidget>
#include <algorithm>
#include <gtest/gtest.h>

namespace
{

// The row of the active placed symbol designated `id`; 0 when there is none.
int symbolRowOf(const QString& id)
{
    for (int row = 1; row < familyRowCount<pageSymbol_Memory>(); ++row)
        if (get_pageSymbol_Memory(row).aktiv && get_pageSymbol_Memory(row).symbolID == id)
            return row;
    return 0;
}

// The open page's entry of placed symbol `row`; 0 when the page shows none.
int entryOfSymbol(int row)
{
    const OpenPageState& p = doc().openPage;
    for (int i = p.objektStart; i < p.objektNasta; ++i)
        if (p.e_gfx[i].typ >= 140 && p.e_gfx[i].typ <= 149 && p.e_gfx[i].filID == row)
            return i;
    return 0;
}

int activeEngravings()
{
    int n = 0;
    for (int row = 1; row < familyRowCount<symbolGravyrTyp_v2>(); ++row)
        n += get_symbolGravyrTyp_v2(row).aktiv ? 1 : 0;
    return n;
}

class ExampleEdits : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(example.opened);
        m_view = installObjectDialogView(&objectDialogsUi());
    }
    void TearDown() override
    {
        installObjectDialogView(m_view);
        destroyEditSymbolForm();
        editorState() = {};
        close_document();
        clear_projektMMTree();
    }
    // Opens the circuit page that shows placed symbol `row`.
    static void openPageOf(int row)
    {
        const int page = get_pageSymbol_Memory(row).page_Ref;
        oppnaSida(1, 0, 1, 0, 0, page, 1);
        ASSERT_EQ(doc().pageSetting.ref_nuSida, page);
    }

    ProjectSessionFixture fixture;
    OpenExample example { fixture };

private:
    ObjectDialogView* m_view = nullptr;
};

} // namespace

// The breaker Q1 with its marking plate, copied and pasted or duplicated from its popup: the
// copy has a plate of its own with the same engraving and texts, its dialog lists it, and undo
// of the paste takes the copy's plate away with it.
TEST_F(ExampleEdits, APastedOrDuplicatedSymbolKeepsItsEngravings)
{
    const int q1 = symbolRowOf(QStringLiteral("Q1"));
    ASSERT_GT(q1, 0);
    const pageSymbol_Memory original = get_pageSymbol_Memory(q1);
    ASSERT_GT(original.gravyrID[0], 0);
    const symbolGravyrTyp_v2 plate = get_symbolGravyrTyp_v2(original.gravyrID[0]);
    ASSERT_TRUE(plate.aktiv);
    for (const ObjectCommand command : { ObjectCommand::Copy, ObjectCommand::Duplicate }) {
        SCOPED_TRACE(command == ObjectCommand::Copy ? "copy and paste" : "duplicate");
        openPageOf(q1);
        std::vector<bool> before;
        for (int row = 0; row < familyRowCount<pageSymbol_Memory>(); ++row)
            before.push_back(get_pageSymbol_Memory(row).aktiv);
        const int engravings = activeEngravings();
        editorState().grabbedObject = entryOfSymbol(q1);
        ASSERT_GT(editorState().grabbedObject, 0);
        popup_object_command(command, SelectionScope::Graphic);
        if (command == ObjectCommand::Copy)
            Click_paste_meny(false);
        ASSERT_EQ(editorState().toolMode, 21);
        place_paste_at_click(2600000, 100000, false);

        int copy = 0;
        for (int row = 1; row < familyRowCount<pageSymbol_Memory>() && copy == 0; ++row)
            if ((size_t(row) >= before.size() || !before[size_t(row)]) && get_pageSymbol_Memory(row).aktiv
                && get_pageSymbol_Memory(row).typ == original.typ)
                copy = row;
        ASSERT_GT(copy, 0);
        const qint32 copyPlate = get_pageSymbol_Memory(copy).gravyrID[0];
        ASSERT_GT(copyPlate, 0);
        EXPECT_NE(copyPlate, original.gravyrID[0]);
        const symbolGravyrTyp_v2 pasted = get_symbolGravyrTyp_v2(copyPlate);
        EXPECT_TRUE(pasted.aktiv);
        EXPECT_EQ(pasted.symbol_Ref, copy);
        EXPECT_EQ(pasted.gravyrID, plate.gravyrID);
        EXPECT_EQ(pasted.antal2, plate.antal2);
        EXPECT_EQ(pasted.textRad, plate.textRad);
        EXPECT_NE(pasted.guid, plate.guid);
        EXPECT_EQ(get_symbolGravyrTyp_v2(original.gravyrID[0]), plate) << "the original's plate is its own";

        // The copy's dialog lists the plate on its engraving tab.
        QStringList listed;
        {
            ScopedModalHandler look([&listed](QDialog& dialog) {
                auto& form = dynamic_cast<TeditSymbol&>(dialog);
                for (int r = 0; r < form.gravyrSelekt->rowCount(); ++r)
                    if (form.gravyrSelekt->item(r, 1))
                        listed << form.gravyrSelekt->item(r, 1)->text();
                return 2;
            });
            edit_symbol_properties(copy, false);
        }
        EXPECT_EQ(listed.size(), 1) << listed.join(QLatin1Char('|')).toStdString();

        undo_lastStep();
        EXPECT_FALSE(get_pageSymbol_Memory(copy).aktiv);
        EXPECT_EQ(activeEngravings(), engravings);
    }
}
