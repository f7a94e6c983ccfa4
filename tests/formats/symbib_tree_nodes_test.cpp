// The library tree nodes: objects added under their group, type, manufacturer or page type
// node with their images and variant children, and removed again.
#include "formats/library/symbib_tree_nodes.h"
#include "library_objects_fixture.h"
#include "model/bib_id.h"
#include "model/program_settings.h"
#include "support/shipped_language.h"

#include <gtest/gtest.h>

namespace
{

// Adds library objects to a tree and removes them again, checking the text, image, number and
// children of the nodes that result. SetUp builds a library in one slot and a tree whose roots
// carry the group numbers 1 to 15. An object is written to the library first, then passed as a
// reference to symbib_tree_add_node, which looks it up there and hangs it under the right parent.
// Parents for symbol types and page types must already exist, while manufacturer nodes are made
// when first needed. Program settings and the language are shared state, put back in TearDown.
constexpr int kSlot = 1;

class TreeNodesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        symbib_reset_state();
        // This setting changes the text of the nodes, so it is set here and not taken as some
        // earlier test left it.
        programSettings().computerSetting.visa_databas_filID = false;
        makeLibrary(kSlot);
        for (int group = 1; group <= 15; ++group)
            tree.addRoot(QStringLiteral("group %1").arg(group), group, 0);
        // The second argument is the key the node is found by: the object type under group 1, the
        // page type under group 13. Only these two parents exist at the start, which the tests for
        // a missing parent rely on.
        tree.root(1)->addChild(QStringLiteral("contacts"), 140, 1);
        tree.root(13)->addChild(QStringLiteral("list pages"), 17, 1);
    }
    void TearDown() override
    {
        programSettings().computerSetting.visa_databas_filID = false;
        symbib_reset_state();
        // One test loads a language file; clearing the path and index keeps its texts from showing
        // up in later tests.
        languageFilePath.clear();
        programSettings().languageIndex = kLanguageIndexUnset;
    }
    // Adding takes a reference that combines slot and object number, whereas the nodes themselves
    // and symbib_tree_delete_node use the bare object number.
    static qint32 ref(qint32 id) { return bibID_make(kSlot, id); }
    // What symID refers to depends on typ: the manufacturer's object for 191 and 195, the page
    // type for 198. A wrong pairing puts the node under another parent or gives none.
    static qint32 add(qint32 typ, const QString& name, qint32 status = 0, qint32 symID = 0)
    {
        symbolBib_v200 h = newHeader(typ, name);
        h.status = status;
        h.info_symID = symID;
        return addObject(kSlot, h);
    }

    SymbibTree tree;
};

} // namespace

TEST_F(TreeNodesTest, SymbolsGetTheirImageByStatusAndVariantsOnlyWhileNotDeleted)
{
    struct Case {
        const char* name;
        qint32 status;
        int image;
        size_t variants;
    };
    // No graphics are added to these symbols, yet four variant nodes are expected, so for this
    // type the nodes follow from the type and not from what is drawn. Deletion changes the image
    // to 6 and leaves out the children, but the node itself is still made.
    const Case cases[] = {
        { "normal", 0, 2, 4 },
        { "withdrawn", 1, 5, 4 },
        { "deleted", 2, 6, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qint32 id = add(140, QLatin1String(c.name), c.status);
        SymbibTreeNode* node = symbib_tree_add_node(tree, ref(id), 1);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->data, id);
        EXPECT_EQ(node->image, c.image);
        EXPECT_EQ(node->text, QLatin1String(c.name));
        EXPECT_EQ(node->children.size(), c.variants);
        EXPECT_EQ(tree.root(1)->child(140)->child(id), node);
    }
    // An object whose type has no sub-group node gets no node.
    EXPECT_EQ(symbib_tree_add_node(tree, ref(add(141, QStringLiteral("coil"))), 1), nullptr);
    // Nor does an object that cannot be read.
    EXPECT_EQ(symbib_tree_add_node(tree, ref(999), 1), nullptr);

    // Removing one symbol leaves the others.
    const qint32 first = tree.root(1)->child(140)->children.front()->data;
    // The type node held three symbols, so two remain. The second call with the same number finds
    // nothing and reports false, which makes a repeated removal harmless to the rest of the tree.
    EXPECT_TRUE(symbib_tree_delete_node(tree, first, 1));
    EXPECT_EQ(tree.root(1)->child(140)->children.size(), 2u);
    EXPECT_FALSE(symbib_tree_delete_node(tree, first, 1));
}

// The variant nodes are named in the interface language by what each variant is: the four
// turns of a contact, the numbered variants of a black-box connection or a terminal, and the
// eight arrows of a cross reference, as the turn submenu of a placed one names them.
TEST_F(TreeNodesTest, VariantNodesAreNamedByWhatEachVariantIs)
{
    // The names come from a language file, so a real one has to be loaded first; index 2 selects
    // the English texts expected below.
    languageFilePath = shippedLanguageFile();
    programSettings().languageIndex = 2;
    ASSERT_TRUE(lang_test_file(languageFilePath));
    struct Case {
        qint32 typ;
        std::vector<const char*> names;
    };
    // The length of each list is also the expected number of variant nodes: 4, 4, 8 and 2.
    const Case cases[] = {
        { 140, { "Basic position", "Rotated 90°", "Rotated 180°", "Rotated 270°" } },
        { 80, { "Variant 1", "Variant 2", "Variant 3", "Variant 4" } },
        { 158,
          { "Outgoing, arrow down", "Outgoing, arrow left", "Outgoing, arrow up", "Outgoing, arrow right",
            "Incoming, arrow up", "Incoming, arrow right", "Incoming, arrow down", "Incoming, arrow left" } },
        { 160, { "Variant 1", "Variant 2" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typ);
        // Type 140 has its parent from SetUp, the others do not. Without a parent the add below
        // would return null.
        if (!tree.root(1)->child(c.typ))
            tree.root(1)->addChild(QStringLiteral("kind"), c.typ, 1);
        SymbibTreeNode* node = symbib_tree_add_node(tree, ref(add(c.typ, QStringLiteral("S"))), 1);
        ASSERT_NE(node, nullptr);
        ASSERT_EQ(node->children.size(), c.names.size());
        for (size_t v = 0; v < c.names.size(); ++v) {
            EXPECT_EQ(node->children[v]->text, QString::fromUtf8(c.names[v])) << v;
            // Variant numbers start at 1 while children are indexed from 0, so the first child
            // carries 1.
            EXPECT_EQ(node->children[v]->data, qint32(v + 1));
        }
    }
}

TEST_F(TreeNodesTest, ManufacturerNodesAreMadeOnDemandAndComponentOnesGoWithTheLastComponent)
{
    // The components and the cable type name this company by its object number, so it has to be in
    // the library before them. The orphan names 777, a number no object here has.
    const qint32 maker = addCompany(kSlot, QStringLiteral("ACME"));
    const qint32 a = add(191, QStringLiteral("A-1"), 0, maker);
    const qint32 b = add(191, QStringLiteral("B-2"), 0, maker);
    const qint32 cable = add(195, QStringLiteral("Cable"), 0, maker);
    const qint32 orphan = add(191, QStringLiteral("C-3"), 0, 777);

    ASSERT_NE(symbib_tree_add_node(tree, ref(a), 2), nullptr);
    ASSERT_NE(symbib_tree_add_node(tree, ref(b), 2), nullptr);
    // The same manufacturer gets a separate node under group 10, so removing its components from
    // group 2 later does not touch the cable type.
    ASSERT_NE(symbib_tree_add_node(tree, ref(cable), 10), nullptr);
    ASSERT_NE(symbib_tree_add_node(tree, ref(orphan), 2), nullptr);
    SymbibTreeNode* components = tree.root(2);
    ASSERT_EQ(components->children.size(), 2u); // ACME, then the unknown maker
    EXPECT_EQ(components->children[0]->text, QStringLiteral("ACME"));
    EXPECT_EQ(components->children[0]->image, 19);
    EXPECT_EQ(components->children[0]->children.size(), 2u);
    EXPECT_EQ(components->children[0]->children[0]->text, QStringLiteral("A-1, A-1 description"));
    EXPECT_EQ(components->children[0]->children[0]->image, 10);
    // A manufacturer that cannot be looked up still gets a node, keyed by the number the component
    // gives, so the component is not lost from the tree.
    EXPECT_EQ(components->children[1]->data, 777);

    // The manufacturer has two components. Removing the first leaves one and the node stays;
    // removing the second leaves none and the node goes too.
    EXPECT_TRUE(symbib_tree_delete_node(tree, a, 2));
    EXPECT_NE(components->child(maker), nullptr);
    EXPECT_TRUE(symbib_tree_delete_node(tree, b, 2));
    EXPECT_EQ(components->child(maker), nullptr);
    // A cable type's maker node stays after its last type.
    EXPECT_TRUE(symbib_tree_delete_node(tree, cable, 10));
    EXPECT_NE(tree.root(10)->child(maker), nullptr);
    // Groups kept in step by a rebuild remove nothing.
    const qint32 unit = addUnit(kSlot, QStringLiteral("V"), QStringLiteral("Volt"));
    ASSERT_NE(symbib_tree_add_node(tree, ref(unit), 11), nullptr);
    // The unit's node is there, as the line above shows, and the answer is still false: for this
    // group a caller must not read false as "not in the tree".
    EXPECT_FALSE(symbib_tree_delete_node(tree, unit, 11));
}

TEST_F(TreeNodesTest, NodeTextsShowIdsWhenAskedAndHeadersGoUnderTheirPageType)
{
    const qint32 unit = addUnit(kSlot, QStringLiteral("V"), QStringLiteral("Volt"));
    // The setting is read when the node is made, so it has to be on before the add; a unit
    // numbered 5 would then read "V (#5)".
    programSettings().computerSetting.visa_databas_filID = true;
    SymbibTreeNode* node = symbib_tree_add_node(tree, ref(unit), 11);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->text, QStringLiteral("V (#%1)").arg(unit));
    EXPECT_EQ(node->image, 36);
    programSettings().computerSetting.visa_databas_filID = false;

    // For a header the last argument is its page type. 17 has a node from SetUp and 3 has none,
    // and no page type node is made on demand.
    const qint32 header = add(198, QStringLiteral("Head"), 0, 17);
    const qint32 other = add(198, QStringLiteral("Other"), 0, 3);
    ASSERT_NE(symbib_tree_add_node(tree, ref(header), 13), nullptr);
    EXPECT_EQ(tree.root(13)->child(17)->child(header)->image, 42);
    EXPECT_EQ(symbib_tree_add_node(tree, ref(other), 13), nullptr); // no node for page type 3
    EXPECT_TRUE(symbib_tree_delete_node(tree, header, 13));
    // The page type node stays behind empty, unlike the manufacturer node of a component.
    EXPECT_TRUE(tree.root(13)->child(17)->children.empty());
}

// A component or currency node shows its description after its name; without one, the name
// alone (a currency made by the component import has none).
TEST_F(TreeNodesTest, ComponentsAndCurrenciesWithoutADescriptionShowTheirNameAlone)
{
    struct Case {
        qint32 typ;
        int group;
        const char* description;
        const char* text;
    };
    // The same name is used throughout, so the text can differ only through the description: with
    // one the two are joined by a comma and a space, without one no trailing comma may remain.
    const Case cases[] = {
        { 192, 4, "Svenska kronor", "SEK, Svenska kronor" },
        { 192, 4, "", "SEK" },
        { 191, 2, "Contactor", "SEK, Contactor" },
        { 191, 2, "", "SEK" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        symbolBib_v200 h = newHeader(c.typ, QStringLiteral("SEK"));
        // newHeader fills in a description of its own, so the empty case has to overwrite it
        // explicitly.
        h.beskrivning[0] = QString::fromUtf8(c.description);
        const SymbibTreeNode* node = symbib_tree_add_node(tree, ref(addObject(kSlot, h)), c.group);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->text, QString::fromUtf8(c.text));
    }
}

TEST_F(TreeNodesTest, LayoutSymbolsListTheirVariantsWithGraphics)
{
    // The last argument is the number of variants drawn. For this type the children follow the
    // graphics: two for the first object, none for the second, which still gets its own node.
    const qint32 box = addSymbol(kSlot, newHeader(200, QStringLiteral("Box")), 2);
    const qint32 bare = addSymbol(kSlot, newHeader(200, QStringLiteral("Bare")), 0);
    SymbibTreeNode* node = symbib_tree_add_node(tree, ref(box), 6);
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(node->children.size(), 2u);
    EXPECT_EQ(node->children[1]->data, 2);
    EXPECT_EQ(node->children[1]->image, 23);
    ASSERT_NE(symbib_tree_add_node(tree, ref(bare), 6), nullptr);
    EXPECT_TRUE(tree.root(6)->child(bare)->children.empty());
    EXPECT_TRUE(symbib_tree_delete_node(tree, box, 6));
    EXPECT_EQ(tree.root(6)->child(box), nullptr);
}
