// Tests of the drops of layout and annotation objects: a stretched rail keeps its fixed end and
// takes its parts along, a duct part's edges stay ordered, a new dimension needs a layout page,
// and each drop hands its object to the layout stores as one undo step.
#include "editor/click_state_machine.h"
#include "editor/layout_drops.h"
#include "editor/layout_object_stores.h"
#include "editor/move_selection.h"
#include "editor/undo_steps.h"
#include "editor_page.h"
#include "model/undo_list.h"

#include <vector>

namespace
{

// Records the calls; new objects get row 0 (stored nothing).
class RecordingStores : public LayoutObjectStores
{
public:
    // The calls in the order they came, so a test can check both which store was used and the
    // sequence.
    std::vector<QString> calls;
    int store_new_macroLayout(int, QPoint) override { return log("new layout symbol"); }
    void store_moved_macroLayout(int) override { log("moved layout symbol"); }
    void store_moved_macroLayout_text(int, QPoint) override { log("layout symbol text"); }
    bool read_macroLayout_from_copy(const std::vector<copyRecord_Memory>&, size_t, qint32) override
    {
        // Always false, since the log function returns 0: no pasted preview is ever reported as
        // read.
        return log("pasted layout symbol preview") != 0;
    }
    int insert_macroLayout_from_copy(const std::vector<copyRecord_Memory>&, size_t, QPoint, qint32) override
    {
        return log("pasted layout symbol");
    }
    int store_skena(int) override { return log("new rail"); }
    void store_moved_skena(int) override { log("moved rail"); }
    int store_kabelkanal(QPoint, int) override { return log("new duct"); }
    void store_moved_kabelkanal(int) override { log("moved duct"); }
    int apply_gravyr2layout(bool, QPoint) override { return log("engraving"); }
    void store_moved_gravyr(int) override { log("moved engraving"); }
    int create_mattsattning_from_points(QPoint, QPoint) override { return log("new dimension"); }
    int mattsattning_set_from_ends(int, QPoint, QPoint) override { return log("dimension ends"); }
    void mattsattning_set_mainText_position(int, QPoint) override { log("dimension text"); }
    void mattsattning_store_endlinjer(int, int, int) override { log("dimension length"); }
    void mattsattning_move_pil(int, int) override { log("dimension arrow"); }
    void mattsattning_set_pil_textPosition(int, QPoint, int) override { log("arrow text"); }
    void mattsattning_store_dragged_end(int, int, int) override { log("dimension end"); }
    void refresh_mattsattning_objects(int) override { log("refresh dimensions"); }

private:
    // The shared 0 is what makes every int-returning store report that no row was stored.
    int log(const char* what)
    {
        calls.push_back(QString::fromLatin1(what));
        return 0;
    }
};

// Puts a recording double in place of the layout stores, so the tests see the changes a drop makes
// to the open page and the calls it hands on, without stored layout rows.
class LayoutDropsTest : public EditorPageTest
{
protected:
    void SetUp() override
    {
        EditorPageTest::SetUp();
        doc().projectFolder = QStringLiteral("/tmp/layout-drops-test/");
        // The page type that counts as a layout page here; the dimension test changes it to see a
        // drop refused.
        doc().pageSetting.nuSidaTyp = 2;
        doc().pageSetting.undoFile = QStringLiteral("undo");
        reset_undoList();
        m_previous = installLayoutObjectStores(&stores);
    }
    void TearDown() override
    {
        // The earlier stores must be back before the fixture goes, because the installed pointer
        // refers to one of its members.
        installLayoutObjectStores(m_previous);
        undoList().clear();
        EditorPageTest::TearDown();
    }
    // A rail from x1 to x2 at rotation `rot` with two parts; its main entry.
    static int addRail(int x1, int x2, int rot)
    {
        // The tests rely on the order of these entries: the main entry, then the one with length
        // and rotation, then the two parts at rail + 2 and rail + 3.
        const int rail = add(graphicEntry(211, x1, 100000, x2, 100000));
        page().e_gfx[rail].refID = rail;
        page().e_gfx[rail].filID = 1;
        add(graphicEntry(0, std::abs(x2 - x1), 0, rot, 0)); // length and rotation
        for (int n = 0; n < 2; ++n)
            addPart(rail, graphicEntry(212, x1, 100000 + n * 1000, x2, 100000 + n * 1000));
        return rail;
    }
    void drop(int mode, QPoint click)
    {
        // The mode has to be set before the click, as it selects which drop is carried out. A test
        // that needs the tool to end checks that the mode is 0 afterwards.
        editorState().toolMode = mode;
        click_layout_drop(click);
    }

    RecordingStores stores;
    LayoutObjectStores* m_previous = nullptr;
};

TEST_F(LayoutDropsTest, AStretchedRailKeepsItsFixedEndFirstAndTakesItsPartsAlong)
{
    struct Case {
        int rotation;
        int fixed;
        int dropped;
        int x1, x2;
    };
    // The rotation decides the order of the ends, whichever of them was held: at 0 the smaller x
    // comes first, at 180 the larger. Dropping at 100000 with 400000 fixed therefore gives 100000
    // to 400000 at rotation 0.
    const Case cases[] = {
        { 0, 100000, 400000, 100000, 400000 },
        { 0, 400000, 100000, 100000, 400000 },
        { 180, 100000, 400000, 400000, 100000 },
        { 180, 400000, 100000, 400000, 100000 },
    };
    for (const Case& c : cases) {
        // Empties the page's graphic list, so the rail of each case is built from the first entry
        // again.
        page().objektNasta = 0;
        // Built with both ends at 0, so correct coordinates afterwards can only come from the
        // drop.
        const int rail = addRail(0, 0, c.rotation);
        editorState().grabbedObject = rail;
        editorState().dragStart = QPoint(c.fixed, 100000);
        drop(214, QPoint(c.dropped, 100000));
        EXPECT_EQ(page().e_gfx[rail].x1, c.x1) << c.rotation << " " << c.fixed;
        EXPECT_EQ(page().e_gfx[rail].x2, c.x2) << c.rotation << " " << c.fixed;
        // The distance between the fixed and the dropped end, 400000 - 100000, whatever the
        // direction.
        EXPECT_EQ(page().e_gfx[rail + 1].x1, 300000); // the length
        for (int part : { rail + 2, rail + 3 }) {
            EXPECT_EQ(page().e_gfx[part].x1, c.x1);
            EXPECT_EQ(page().e_gfx[part].x2, c.x2);
        }
        EXPECT_EQ(editorState().toolMode, 0);
    }
    // One store call for each of the four cases: the parts that follow the rail cause no calls of
    // their own.
    EXPECT_EQ(stores.calls.size(), 4u);
    EXPECT_EQ(stores.calls.back(), QStringLiteral("moved rail"));
}

TEST_F(LayoutDropsTest, ADuctPartEdgeDraggedPastTheOtherEdgeIsStoredWithTheEdgesExchanged)
{
    const int part = add(graphicEntry(248, 0, 100000, 50000, 200000));
    page().e_gfx[part].filID = 1;
    editorState().grabbedObject = part;
    // The hit test made the dragged first edge relative to the drag start: 0.
    page().e_gfx[part].y1 = 0;
    drop(251, QPoint(0, 260000));
    // The dragged edge ends at 0 + 260000, below the other edge at 200000, so the two change
    // places and y1 stays the smaller one.
    EXPECT_EQ(page().e_gfx[part].y1, 200000);
    EXPECT_EQ(page().e_gfx[part].y2, 260000);
    EXPECT_EQ(stores.calls, (std::vector<QString> { QStringLiteral("moved duct") }));
}

TEST_F(LayoutDropsTest, ANewDimensionNeedsALayoutPageOrALibraryObject)
{
    doc().pageSetting.nuSidaTyp = 1;
    drop(220, QPoint(100000, 100000));
    drop(220, QPoint(300000, 100000));
    // On this page type the second click creates nothing, but the start point from the first click
    // and the tool both stay.
    EXPECT_TRUE(stores.calls.empty());
    EXPECT_EQ(editorState().dragStart, QPoint(100000, 100000));
    EXPECT_EQ(editorState().toolMode, 220);

    doc().pageSetting.nuSidaTyp = 64;
    // One click is enough now, because the start point is still held from the refused attempt.
    drop(220, QPoint(300000, 100000));
    // The dimensions are refreshed even though the store reported row 0.
    EXPECT_EQ(stores.calls,
        (std::vector<QString> { QStringLiteral("new dimension"), QStringLiteral("refresh dimensions") }));
}

// A dimension handle dropped on a layout page ends the tool with the reopen, whatever the handle:
// a mouse move after the drop must not drag the dimension on.
TEST_F(LayoutDropsTest, EveryDimensionHandleDropOnALayoutPageEndsTheTool)
{
    for (int mode : { 227, 237, 228, 229, 239, 231, 241 }) {
        // Starts each mode on an empty page, so no dimension from the previous pass is left.
        page().objektNasta = 0;
        const int dimension = add(graphicEntry(221, 100000, 100000, 300000, 100000));
        page().e_gfx[dimension].filID = 1;
        page().e_gfx[dimension].refID = dimension;
        editorState().grabbedObject = dimension;
        editorState().dragStart = QPoint(100000, 100000);
        drop(mode, QPoint(200000, 150000));
        EXPECT_EQ(editorState().toolMode, 0) << mode;
    }
}

TEST_F(LayoutDropsTest, ANewObjectThatStoresNothingRecordsNothing)
{
    // Taken first so that the check below compares counts and does not depend on what the list
    // holds at the start.
    const int before = undoRecordCount();
    for (int mode : { 200, 210, 217, 253 })
        drop(mode, QPoint(100000, 100000));
    EXPECT_EQ(stores.calls,
        (std::vector<QString> { QStringLiteral("new layout symbol"), QStringLiteral("new rail"),
            QStringLiteral("new duct"), QStringLiteral("engraving") }));
    // Row 0 means nothing was stored, so there must be no undo step and the page must not count as
    // changed.
    EXPECT_EQ(undoRecordCount(), before);
    EXPECT_FALSE(doc().pageModified);
}

} // namespace

TEST_F(LayoutDropsTest, AMovedRailDuctAndEngravingAreStoredFromTheirAnchors)
{
    const int rail = addRail(100000, 400000, 0);
    const int duct = add(graphicEntry(217, 0, 0, 60000, 500000));
    page().e_gfx[duct].refID = duct;
    page().e_gfx[duct].filID = 1;
    const int engraving = add(graphicEntry(253, 10000, 10000, 0, 0));
    page().e_gfx[engraving].refID = engraving;
    page().e_gfx[engraving].filID = 1;
    // Only the main entries are marked as moving. The rail's length entry and parts are not, and
    // the rail is still stored just once.
    for (int anchor : { rail, duct, engraving })
        page().e_gfx[anchor].move = true;
    // Acts as an offset here, because the entries of a moving selection are relative to the drag
    // point: the engraving's x becomes 10000 + 5000 and the rail's y 100000 + 7000.
    editorState().dragPoint = QPoint(5000, 7000);
    drop_moved_selection();
    EXPECT_EQ(stores.calls,
        (std::vector<QString> {
            QStringLiteral("moved rail"), QStringLiteral("moved duct"), QStringLiteral("moved engraving") }));
    EXPECT_EQ(page().e_gfx[engraving].x1, 15000);
    EXPECT_EQ(page().e_gfx[rail].y1, 107000);
}
