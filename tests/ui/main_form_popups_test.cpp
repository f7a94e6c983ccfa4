// The popup menus of the main window: the turn submenu switches the object under the menu to the
// chosen variant.
#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/open_page_writers.h"
#include "model/record_families_objects.h"
#include "model/undo_list.h"
#include "support/main_form_page_view.h"
#include "ui/shell/main_form_popups.h"

#include <QAction>

namespace
{

class MainFormPopupsTest : public MainFormPageViewTest
{
protected:
    void SetUp() override
    {
        MainFormPageViewTest::SetUp();
        reset_undoList();
        doc().pageSetting.undoFile = QStringLiteral("undo");
        add_pageKabelPart(pageKabelPart {});
    }
    void TearDown() override
    {
        undoList().clear();
        editorState() = {};
        MainFormPageViewTest::TearDown();
    }
};

} // namespace

TEST_F(MainFormPopupsTest, TheTurnItemsSwitchTheGrabbedObjectsVariant)
{
    pageKabelPart part;
    part.aktiv = true;
    part.symbol_bibID_ID = 1;
    const int row = add_pageKabelPart(part);
    objektRecord anchor;
    anchor.aktiv = true;
    anchor.typ = 144;
    anchor.filID = row;
    MainFormPopups& popups = main_form_popups(m_form);
    const char* const items[] = { "sym_p90", "sym_p180", "sym_p270", "sym_Grund" };
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(items[k]);
        // The page reload after each switch rebuilds the arrays: the anchor is put back.
        editorState().grabbedObject = append_objektRecord(anchor);
        QAction* item = popups.item(QString::fromLatin1(items[k]));
        ASSERT_NE(item, nullptr);
        item->trigger();
        EXPECT_EQ(get_pageKabelPart(row).symbol_bibID_ID, k == 3 ? 1 : k + 2);
        EXPECT_TRUE(doc().pageModified);
        doc().pageModified = false;
    }
}
