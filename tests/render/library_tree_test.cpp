// The library tree: built from the library's index under its groups, kept in step by node
// updates, the symbol's node selected whatever the group texts sort as, and a clicked node
// decoded into what opening it and its popup do.
#include "formats/library_objects_fixture.h"
#include "model/bib_id.h"
#include "model/program_settings.h"
#include "render/library_tree.h"

#include <gtest/gtest.h>

namespace
{

// Fills library 1 with a few objects per test, builds the tree from them and checks nodes by group
// number, kind and object id. The library, the tree and the program settings are global, so the
// fixture resets them around each test. Objects go in first and symbib_tree_rebuild() follows, as
// the tree does not pick up later additions by itself. After that the tests change single nodes,
// select a symbol, or decode a node into libraryTree().sel and ask what opening it would do.
class LibraryTreeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        symbib_reset_state();
        programSettings().computerSetting.visa_databas_filID = false;
        // Set before the rebuilds because the setting decides whether objects of status 2 get a
        // node; a leftover true would drop the "OLD" symbol from the first test's tree.
        programSettings().computerSetting.doNotShowDeletedDB = false;
        makeLibrary(1);
    }
    void TearDown() override
    {
        programSettings().computerSetting.doNotShowDeletedDB = false;
        symbib_tree_clear();
        symbib_reset_state();
    }
    // Returns the new object's id, which is also the key of its node. symID means different things
    // by typ: the tests pass a company id for 191, 195 and 197, and for 198 the number of the node
    // the header hangs under, as 17 in group 13.
    static qint32 add(qint32 typ, const QString& name, qint32 status = 0, qint32 symID = 0)
    {
        symbolBib_v200 h = newHeader(typ, name);
        h.status = status;
        h.info_symID = symID;
        return addObject(1, h);
    }
    static SymbibTreeNode* group(int g) { return libraryTree().nodes.root(g); }
    // Looks nodes up by number, so sorting does not disturb it. A missing kind node would be
    // dereferenced as null; only the last step may return null.
    static SymbibTreeNode* symbolNode(qint32 kind, qint32 id) { return group(1)->child(kind)->child(id); }
};

} // namespace

TEST_F(LibraryTreeTest, RebuildPutsEveryObjectUnderItsGroupAndSortsEveryLevel)
{
    const qint32 coil = add(141, QStringLiteral("KM"));
    const qint32 contact = add(140, QStringLiteral("S"));
    const qint32 contactB = add(140, QStringLiteral("A"));
    const qint32 unit = addUnit(1, QStringLiteral("V"), QStringLiteral("Volt"));
    const qint32 header = add(198, QStringLiteral("A3"), 0, 17);
    const qint32 deleted = add(143, QStringLiteral("OLD"), 2);
    const qint32 picture = add(199, QStringLiteral("LOGO"));
    ASSERT_TRUE(symbib_tree_rebuild());

    EXPECT_EQ(libraryTree().nodes.roots.size(), 15u);
    // Only three symbol kinds were added, yet 13 kind nodes are expected: they stand in the tree
    // even when empty.
    EXPECT_EQ(group(1)->children.size(), 13u);
    EXPECT_EQ(group(13)->children.size(), 20u);
    ASSERT_NE(symbolNode(141, coil), nullptr);
    EXPECT_EQ(group(11)->child(unit)->image, 36);
    EXPECT_EQ(group(13)->child(17)->child(header)->image, 42);
    EXPECT_EQ(group(14)->child(picture)->image, 45);
    EXPECT_EQ(symbolNode(143, deleted)->image, 6);
    // Siblings in text order: A before S, whatever order they were added in.
    const auto& contacts = group(1)->child(140)->children;
    ASSERT_EQ(contacts.size(), 2u);
    EXPECT_EQ(contacts[0]->data, contactB);
    EXPECT_EQ(contacts[1]->data, contact);
    // Sorting moves the nodes among their siblings and must leave the parent links intact.
    EXPECT_EQ(contacts[0]->parent, group(1)->child(140));

    // Deleted objects are left out while the setting hides them.
    programSettings().computerSetting.doNotShowDeletedDB = true;
    symbib_tree_rebuild();
    // The kind node 143 outlives its only object; otherwise this chain would dereference null.
    EXPECT_EQ(group(1)->child(143)->child(deleted), nullptr);
    EXPECT_NE(symbolNode(141, coil), nullptr);
}

// The last argument is the status, and it picks the image: for a symbol 0 gives 2 and 2 gives 6,
// for a unit 1 gives 37. The text before the name is joined after it, so "Volt" and "V" become "V,
// Volt"; an empty one leaves the name alone.
TEST_F(LibraryTreeTest, UpdatingANodeChangesTextAndImageAndADeletedSymbolLosesItsVariants)
{
    const qint32 coil = add(141, QStringLiteral("KM"));
    const qint32 unit = addUnit(1, QStringLiteral("V"), QStringLiteral("Volt"));
    symbib_tree_rebuild();
    ASSERT_EQ(symbolNode(141, coil)->children.size(), 4u);

    EXPECT_TRUE(symbib_tree_update_node(1, coil, 0, QString(), QStringLiteral("KA"), 2));
    EXPECT_EQ(symbolNode(141, coil)->text, QStringLiteral("KA"));
    EXPECT_EQ(symbolNode(141, coil)->image, 6);
    EXPECT_TRUE(symbolNode(141, coil)->children.empty());
    // Back to normal: the variants come back only with a rebuild.
    EXPECT_TRUE(symbib_tree_update_node(1, coil, 0, QString(), QStringLiteral("KA"), 0));
    EXPECT_EQ(symbolNode(141, coil)->image, 2);
    EXPECT_TRUE(symbolNode(141, coil)->children.empty());

    EXPECT_TRUE(symbib_tree_update_node(11, unit, 0, QStringLiteral("Volt"), QStringLiteral("V"), 1));
    EXPECT_EQ(group(11)->child(unit)->text, QStringLiteral("V, Volt"));
    EXPECT_EQ(group(11)->child(unit)->image, 37);
    // An id without a node is reported by false, and no node is made for it.
    EXPECT_FALSE(symbib_tree_update_node(11, 999, 0, QString(), QStringLiteral("X"), 0));
}

// The company's id is stored in three objects of different types, so one company has a node of the
// same number in groups 2, 10 and 12. A rename has to reach all three, not stop at the first
// match.
TEST_F(LibraryTreeTest, ACompanyRenameReachesItsManufacturerNodesInEveryFamily)
{
    const qint32 maker = addCompany(1, QStringLiteral("ACME"));
    add(191, QStringLiteral("A-1"), 0, maker);
    add(195, QStringLiteral("CABLE"), 0, maker);
    add(197, QStringLiteral("WIRE"), 0, maker);
    symbib_tree_rebuild();
    symbib_tree_update_foretag_refs(maker, QStringLiteral("ACME AB"));
    for (int g : { 2, 10, 12 }) {
        SCOPED_TRACE(g);
        ASSERT_NE(group(g)->child(maker), nullptr);
        EXPECT_EQ(group(g)->child(maker)->text, QStringLiteral("ACME AB"));
    }
}

TEST_F(LibraryTreeTest, SelectFindsTheSymbolsGroupByItsNumberNotByItsPlace)
{
    const qint32 coil = add(141, QStringLiteral("KM"));
    const qint32 layout = add(200, QStringLiteral("BOX"));
    symbib_tree_rebuild();
    // A language whose symbols group sorts last.
    group(1)->text = QStringLiteral("zzz");
    symbib_tree_sort();
    // Guards the test's premise: were group 1 still in front, a search that simply took the first
    // root would pass too.
    ASSERT_NE(libraryTree().nodes.roots.front()->data, 1);

    ASSERT_TRUE(symbib_tree_select(coil, 3));
    EXPECT_EQ(libraryTree().selected, symbolNode(141, coil)->child(3));
    // A node without variants is selected itself.
    symbib_tree_update_node(1, coil, 0, QString(), QStringLiteral("KM"), 2);
    ASSERT_TRUE(symbib_tree_select(coil, 3));
    EXPECT_EQ(libraryTree().selected, symbolNode(141, coil));
    // A layout symbol is found in its own group; without variant blocks it has no variant nodes.
    ASSERT_TRUE(symbib_tree_select(layout, 1));
    EXPECT_EQ(libraryTree().selected, group(6)->child(layout));
    // Only an unknown symbol makes the selection fail; a missing variant does not.
    EXPECT_FALSE(symbib_tree_select(999, 1));
}

// Whether a node opens something depends on its children as well as its type: the frame header has
// none and opens as variant 1, while the list header with two sheet nodes opens nothing and leaves
// that to the sheets. A symbol opens variant 1 although it has variant nodes.
TEST_F(LibraryTreeTest, AClickedNodeDecodesIntoWhatOpeningAndItsPopupDo)
{
    using A = SymbibTreeOpen::Action;
    const qint32 coil = add(141, QStringLiteral("KM"));
    const qint32 unit = addUnit(1, QStringLiteral("V"), QStringLiteral("Volt"));
    const qint32 frame = add(198, QStringLiteral("A3"), 0, 1);
    symbolBib_v200 list = newHeader(198, QStringLiteral("PARTS"));
    list.info_symID = 17;
    list.info_groupAntal[10] = 1; // a separate first sheet
    const qint32 parts = addObject(1, list);
    const qint32 picture = add(199, QStringLiteral("LOGO"));
    symbib_tree_rebuild();

    struct Case {
        const char* name;
        SymbibTreeNode* node;
        A action;
        qint32 id;
        int variant;
        const char* popup;
    };
    // The cases keep plain pointers into the tree, so no rebuild may come between here and the
    // loop.
    SymbibTreeNode* partsNode = group(13)->child(17)->child(parts);
    // Must stop the test on failure, since children[1] is read below. That second child stands for
    // variant 2.
    ASSERT_EQ(partsNode->children.size(), 2u);
    const Case cases[] = {
        { "group node", group(11), A::None, 0, 0, "symbibPop" },
        { "symbol kind node", group(1)->child(141), A::None, 0, 0, "symbibPop" },
        { "symbol", symbolNode(141, coil), A::OpenVariant, coil, 1, "symbib_symbolPopup" },
        { "symbol variant 2", symbolNode(141, coil)->child(2), A::OpenVariant, coil, 2, "" },
        { "unit", group(11)->child(unit), A::EditObject, unit, 0, "enhetPop" },
        { "frame header", group(13)->child(1)->child(frame), A::OpenVariant, frame, 1, "ritHnew_Pop" },
        { "list header with sheets", partsNode, A::None, 0, 0, "ritHnew_Pop" },
        { "following sheets", partsNode->children[1].get(), A::OpenVariant, parts, 2, "" },
        { "picture", group(14)->child(picture), A::ShowPicture, picture, 0, "bitmapPop" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.node, nullptr);
        // Decoding stores its result in libraryTree().sel, which both calls below read; without it
        // they would answer for the previous case's node.
        symbib_tree_decode(c.node);
        const SymbibTreeOpen target = symbib_tree_open_target(libraryTree().sel);
        EXPECT_EQ(target.action, c.action);
        // For an action of None the id and variant are not compared, so the zeros in those rows
        // are only fillers.
        if (c.action != A::None) {
            EXPECT_EQ(target.id, c.id);
            EXPECT_EQ(target.variant, c.variant);
        }
        EXPECT_EQ(symbib_tree_popup_name(libraryTree().sel), QLatin1String(c.popup));
    }
    // Starts three levels below the root, at a variant node, and must climb to the group's number.
    EXPECT_EQ(symbib_tree_group_of_node(symbolNode(141, coil)->child(2)), 1);
}
