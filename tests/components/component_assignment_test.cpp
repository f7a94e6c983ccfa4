// The component assignment: adding, merging, removing and pasting components of placed symbols,
// the limit of 20, and Cancel restoring every list as it was, merged quantities included.
#include "support/component_assignment_fixture.h"

namespace
{

using ComponentAssignmentTest = ComponentAssignmentFixture;

} // namespace

TEST_F(ComponentAssignmentTest, AMergeThenCancelRestoresTheQuantities)
{
    const int k1 = placeSymbol(140, "-K1", { { components[0], 2 } });
    const int coil = placeSymbol(141, "-K1", { { components[1], 1 } }); // not shown, still restored
    TcompEditingModel m;
    m.show();
    const int row = gridRowOf(m, k1);
    ASSERT_GE(row, 0);
    EXPECT_EQ(m.rows().size(), 2u); // the contact and its component; the coil is not listed

    std::vector<int> asked;
    auto yes = [&](int q, const QStringList&) {
        asked.push_back(q);
        return 1;
    };
    EXPECT_EQ(m.addComponent(row, components[0], 3, 0, yes), 0);
    EXPECT_EQ(asked, std::vector<int> { 48 });
    EXPECT_EQ(get_pageSymbol_Memory(k1).kompAntal[0], 5);
    EXPECT_EQ(m.text(row + 1, 1), "5");
    // The merge counts as a change: Cancel asks, and "No" (2) puts the quantity back.
    EXPECT_TRUE(m.dataChanged());
    pageSymbol_Memory c = get_pageSymbol_Memory(coil);
    c.kompAntal[0] = 9;
    put_pageSymbol_Memory(coil, c);
    EXPECT_FALSE(m.closeCheck([](int, const QStringList&) { return 3; })); // stays open
    EXPECT_TRUE(m.closeCheck([&](int q, const QStringList&) {
        asked.push_back(q);
        return 2;
    }));
    EXPECT_EQ(asked.back(), 47);
    EXPECT_EQ(get_pageSymbol_Memory(k1).kompAntal[0], 2);
    EXPECT_EQ(get_pageSymbol_Memory(coil).kompAntal[0], 1);
}

TEST_F(ComponentAssignmentTest, AddingRemovingAndPastingKeepTheListContiguous)
{
    std::vector<std::pair<qint32, qint32>> full;
    for (int k = 0; k < 20; ++k)
        full.push_back({ components[size_t(k % 3)], k + 1 });
    const int fullSymbol = placeSymbol(140, "-K1", full);
    const int empty = placeSymbol(10, "-S1");
    TcompEditingModel m;
    m.show();
    auto never = [](int, const QStringList&) { return 0; };

    // A full list takes no more.
    EXPECT_EQ(m.addComponent(gridRowOf(m, fullSymbol), components[0], 1, 0, never), 320);
    // Removing entry 5 moves 6..20 up one.
    const int fifth = gridRowOf(m, fullSymbol) + 5;
    ASSERT_EQ(m.entryOf(fifth), 5);
    m.removeRows(fifth, fifth);
    pageSymbol_Memory s = get_pageSymbol_Memory(fullSymbol);
    EXPECT_EQ(s.kompAntal[4], 6);
    EXPECT_EQ(s.kompAntal[18], 20);
    EXPECT_EQ(s.kompLista[19], 0);
    EXPECT_EQ(TcompEditingModel::countComponents(fullSymbol), 19);

    // The first component added to a symbol without any shows under it, also after a refresh.
    EXPECT_EQ(m.addComponent(gridRowOf(m, empty), components[2], 1, 0, never), 0);
    m.refresh();
    EXPECT_EQ(m.text(gridRowOf(m, empty) + 1, 5), "C3");

    // Copy two rows of the first symbol; pasting them onto it would pass 20.
    const int first = gridRowOf(m, fullSymbol) + 1;
    ASSERT_TRUE(m.copyRows(first, first + 1));
    EXPECT_EQ(m.paste(gridRowOf(m, fullSymbol), never), 321);
    // Pasting onto the other symbol: C1 is new there, C2 too; the quantities come along.
    EXPECT_EQ(m.paste(gridRowOf(m, empty), never), 0);
    s = get_pageSymbol_Memory(empty);
    EXPECT_EQ(s.kompLista[0], components[2]);
    EXPECT_EQ(s.kompLista[1], components[0]);
    EXPECT_EQ(s.kompAntal[1], 1);
    EXPECT_EQ(s.kompLista[2], components[1]);
    EXPECT_EQ(s.kompAntal[2], 2);

    // Typed quantities keep their first run of digits.
    const int qtyRow = gridRowOf(m, empty) + 1;
    m.setQuantity(qtyRow, false, "3 st");
    m.setQuantity(qtyRow, true, "abc");
    s = get_pageSymbol_Memory(empty);
    EXPECT_EQ(s.kompAntal[0], 3);
    EXPECT_EQ(s.spareAntal[0], 0);
}
