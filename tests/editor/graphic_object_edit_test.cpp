// Tests of storing a graphic element's edited properties: one undo step with the element's row
// before and after on project pages, nothing stored on other pages.
#include "editor/graphic_object_edit.h"
#include "editor/undo_steps.h"
#include "editor_page.h"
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
