// Tests of storing a graphic element's edited properties: one undo step with the element's row
// before and after on project pages, nothing stored on other pages.
#include "editor/graphic_object_edit.h"
#include "editor/undo_steps.h"
#include "editor_page.h"
#include "formats/library/symbib_slot.h"
#include "model/copy_buffer_a.h"
#include "model/copy_record.h"
#include "model/open_page_writers.h"
#include "model/record_families_objects.h"
#include "model/undo_list.h"

#include <vector>

namespace
{

class GraphicObjectEditTest : public EditorPageTest
{
protected:
    void SetUp() override
    {
        EditorPageTest::SetUp();
        reset_undoList();
        add_pageGrafik(pageGrafik {});
        doc().pageSetting.undoFile = QStringLiteral("undo");
        m_entry = add(graphicEntry(2, 100, 200, 300, 400));
        store_objektRecord(m_entry, 0);
    }
    void TearDown() override
    {
        undoList().clear();
        EditorPageTest::TearDown();
    }
    // The undo kinds of the active main entries written for the element's row.
    std::vector<qint32> undoKinds() const
    {
        std::vector<qint32> kinds;
        for (int i = 1; i < undoRecordCount(); ++i) {
            copyRecord_Memory r;
            if (get_undoRecord(i, r) && r.aktiv && r.undoTyp > 0
                && r.undoFilID == page().e_gfx[m_entry].filID)
                kinds.push_back(r.undoTyp);
        }
        return kinds;
    }
    int m_entry = 0;
};

TEST_F(GraphicObjectEditTest, StoresByPageTypeAsOneUndoStep)
{
    struct Case {
        const char* name;
        int pageType;
        bool stored;
    };
    const Case cases[] = {
        { "circuit page", 1, true },
        { "layout page", 2, true },
        { "list page", 10, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        doc().pageSetting.nuSidaTyp = c.pageType;
        GraphicObjectValues v = graphicObject_values(m_entry);
        v.res_x2 = 900;
        v.res_line_type = 3;
        apply_graphicObject_values(m_entry, v);

        const pageGrafik row = get_pageGrafik(page().e_gfx[m_entry].filID);
        EXPECT_EQ(row.x2 == 900, c.stored);
        EXPECT_EQ(undoKinds().empty(), !c.stored);
        if (c.stored) {
            EXPECT_EQ(
                undoKinds(), (std::vector<qint32> { undoTyp_changed, undoTyp_changed + kUndoAfterChange }));
            EXPECT_EQ(page().e_gfx[m_entry].lineType, 3);
            EXPECT_TRUE(doc().pageModified);
        }
        TearDown();
    }
}

} // namespace

#include "editor/property_dialog_view.h"
#include "model/language_texts.h"
#include "model/program_settings.h"

namespace
{

// Keeps what the graphic element dialog was shown and cancels it.
class ShownGfxDialog : public PropertyDialogView
{
public:
    TgfxEgenskaperModel shown;
    int showTextProp(TtextPropModel&) override { return 2; }
    int showGfxEgenskaper(TgfxEgenskaperModel& d) override
    {
        shown = d;
        return 2;
    }
    int showEditBitmap(TeditBitmapModel&) override { return 2; }
};

// In the symbol editor the dialog offers the symbol's DIP switches, each by its number and the
// description that follows its kind-108 text; a symbol without switches shows none.
TEST_F(GraphicObjectEditTest, TheSymbolEditorOffersTheSymbolsDipSwitches)
{
    ShownGfxDialog dialog;
    PropertyDialogView* previous = installPropertyDialogView(&dialog);
    doc().pageSetting.nuSidaTyp = 64;
    page().e_gfx[m_entry].lineType = 103;

    edit_graphicObject(m_entry);
    EXPECT_TRUE(dialog.shown.dipItems.empty());
    EXPECT_EQ(dialog.shown.utseende, 1);
    EXPECT_EQ(dialog.shown.res_line_type, 3) << "library line types are numbered from 100";
    // The library's line types are offered, not the project's. The slot starts without named
    // line types, whatever library an earlier test opened.
    for (symbibLineType& type : symbibSlot(1).symbib_lineTypes)
        type.name.clear();
    doc().projectSetting.line_name[2] = QStringLiteral("project line");
    symbibSlot(1).symbib_lineTypes[3].name = QStringLiteral("dashed");
    edit_graphicObject(m_entry);
    ASSERT_EQ(dialog.shown.lineTypeItems.size(), 2u);
    EXPECT_EQ(dialog.shown.lineTypeItems[1], QStringLiteral("3. dashed"));
    EXPECT_EQ(dialog.shown.lineTypeIndex, 1);
    symbibSlot(1).symbib_lineTypes[3].name.clear();

    const auto addSwitch = [](const QString& description, bool active) {
        const int t = addText(1, 0, 0, QStringLiteral("S"));
        page().e_txt[t].RefID = 108;
        page().e_txt[t].Aktiv = active;
        const int d = addText(1, 0, 0, description);
        page().e_txt[d].Aktiv = false;
    };
    addSwitch(QStringLiteral("door"), true);
    addSwitch(QStringLiteral("unused"), false);
    addSwitch(QStringLiteral("lid"), true);
    edit_graphicObject(m_entry);
    const QString none = lang_get_text(4442, programSettings().languageIndex);
    EXPECT_EQ(dialog.shown.dipItems,
        (std::vector<QString> { none, QStringLiteral("1. door"), QStringLiteral("2. lid") }));
    EXPECT_EQ(dialog.shown.utseende, 2);
    installPropertyDialogView(previous);
}

} // namespace
