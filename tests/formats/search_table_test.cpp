// The search table: removing rows by kind, and the component database editor's component rows
// with the value lists it offers as filters.
#include "formats/library/search_table.h"
#include "library_objects_fixture.h"
#include "model/symbib_state.h"

#include <gtest/gtest.h>

namespace
{

// Library slot that the fixture fills and that the add helpers and tests pass along.
constexpr int kSlot = 1;

// The search table, the filter lists and the library state are globals, so both SetUp and TearDown
// clear them; a test neither inherits rows nor leaves them behind.
class SearchTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        symbib_reset_state();
        symbib_useTranslation = 0;
        // Kind -1 removes the rows of every kind, as the first test checks.
        searchTable_delete_kind(-1);
        extDBcomp_clear_filter_values();
        makeLibrary(kSlot);
    }
    void TearDown() override
    {
        searchTable_delete_kind(-1);
        extDBcomp_clear_filter_values();
        symbib_reset_state();
    }
    // Adds a component whose order text also gives the part number ("A-1" becomes "A-1-P"), so the
    // two columns can be told apart. It returns the object id, which the rows carry as their
    // index.
    static qint32 addComponent(const QString& order, qint32 maker, qint32 status = 0)
    {
        symbolBib_v200 h = newHeader(191, order);
        h.info_symID = maker;
        h.status = status;
        h.info_groupAntal[1] = 1250; // price 12.50
        symbibObjectExtras x;
        x.texts.komponentText_partNummer = order + QStringLiteral("-P");
        return addObject(kSlot, h, x);
    }
};

} // namespace

TEST_F(SearchTableTest, DeletingAKindKeepsTheOtherRowsInOrder)
{
    // The kinds are interleaved, so removing kind 0 has to close two separate gaps, at positions 0
    // and 2.
    for (qint32 kind : { 0, 7, 0, 3, 7 }) {
        SearchTableRow row;
        row.kind = kind;
        // The position at insertion labels the row; after the removal the labels 1, 3 and 4 must
        // remain in that order.
        row.index = qint32(searchTable().rows.size());
        searchTable().rows.push_back(row);
    }
    searchTable_delete_kind(0);
    std::vector<qint32> left;
    for (const SearchTableRow& r : searchTable().rows)
        left.push_back(r.index);
    EXPECT_EQ(left, (std::vector<qint32> { 1, 3, 4 }));
    searchTable_delete_kind(-1);
    EXPECT_TRUE(searchTable().rows.empty());
}

TEST_F(SearchTableTest, ComponentRowsCarryTheirColumnsAndFillTheFilterLists)
{
    // The companies are added out of alphabetical order, so the filter list has to be sorted to
    // match.
    const qint32 zeta = addCompany(kSlot, QStringLiteral("zeta"));
    const qint32 acme = addCompany(kSlot, QStringLiteral("ACME"));
    const qint32 idle = addCompany(kSlot, QStringLiteral("beta")); // makes nothing
    const qint32 a = addComponent(QStringLiteral("A-1"), zeta);
    // Status 1 still gives a row, while the status 2 of the next component counts as deleted.
    const qint32 b = addComponent(QStringLiteral("B-2"), acme, 1);
    addComponent(QStringLiteral("gone"), acme, 2);
    // A unit is no component and must not turn up as a row.
    addUnit(kSlot, QStringLiteral("V"), QStringLiteral("Volt"));

    // Object id 0 asks for all components, and true empties the table first.
    extDBcomp_fill_rows(0, true);
    const auto& rows = searchTable().rows;
    // A fatal check, because the loop below indexes the two entries of expected by row number.
    ASSERT_EQ(rows.size(), 2u); // the deleted component is left out
    struct Expected {
        qint32 index;
        const char* order;
        const char* maker;
        qint32 makerId;
    };
    const Expected expected[] = { { a, "A-1", "zeta", zeta }, { b, "B-2", "ACME", acme } };
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].order);
        EXPECT_EQ(rows[i].kind, 7);
        EXPECT_EQ(rows[i].index, expected[i].index);
        EXPECT_EQ(rows[i].col[4], QLatin1String(expected[i].order));
        EXPECT_EQ(rows[i].col[5], QLatin1String(expected[i].order) + QStringLiteral("-P"));
        EXPECT_EQ(rows[i].col[6], QLatin1String(expected[i].maker));
        EXPECT_EQ(rows[i].col[7], QString::number(expected[i].makerId));
        // The stored 1250 is in hundredths and shows as 12.5, with the decimal sign of the default
        // locale.
        EXPECT_EQ(rows[i].col[11], QLocale().toString(12.5));
    }
    // Makers of the rows and every company of the library, sorted case-blind.
    const SearchFilterValues& makers = extDBcomp_filter_values().makers;
    EXPECT_EQ(makers.names, (std::vector<QString> { "ACME", "beta", "zeta" }));
    // Names and ids run in parallel: position 1 is "beta" in one and its id in the other.
    EXPECT_EQ(makers.ids, (std::vector<qint32> { acme, idle, zeta }));

    // One row rewritten from its object; no component, no change.
    searchTable().rows[0].col[4].clear();
    EXPECT_TRUE(extDBcomp_update_row(a, 0));
    EXPECT_EQ(searchTable().rows[0].col[4], QStringLiteral("A-1"));
    // A company id is refused, and so is row 5 of a two-row table; the row must keep its text
    // after both.
    EXPECT_FALSE(extDBcomp_update_row(zeta, 0));
    EXPECT_FALSE(extDBcomp_update_row(a, 5));
    EXPECT_EQ(searchTable().rows[0].col[4], QStringLiteral("A-1"));

    // A single object is added without emptying the table.
    extDBcomp_fill_rows(a, false);
    // Two rows plus one: component a is now listed twice, since adding does not look for an
    // existing row.
    EXPECT_EQ(searchTable().rows.size(), 3u);
}

TEST_F(SearchTableTest, FilterListsStopAtTwentyEntries)
{
    // A local list, separate from the global filter lists. Of the 25 ids offered, the first kLimit
    // stay and the later ones are dropped.
    SearchFilterValues list;
    for (qint32 id = 1; id <= 25; ++id)
        list.add(id, QStringLiteral("n%1").arg(id));
    list.add(3, QStringLiteral("again")); // an id is listed once
    list.add(0, QStringLiteral("none")); // only ids above 0
    EXPECT_EQ(list.ids.size(), SearchFilterValues::kLimit);
    // Id 3 was the third one added, so it sits at index 2, and the later add under the same id
    // must not rename it.
    EXPECT_EQ(list.names[2], QStringLiteral("n3"));
}
