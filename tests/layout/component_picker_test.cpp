// The rows of the component picker: the sort by a column, up and down, and the filters.
#include "layout/component_picker.h"
#include "model/bib_id.h"

#include <gtest/gtest.h>

namespace
{

KompRow row(qint32 bibID, const QString& description, qint32 layoutSymbol = 0)
{
    KompRow r;
    r.bibID = bibID;
    r.cells[0] = QString::number(bibID);
    r.cells[2] = description;
    r.layoutSymbol = layoutSymbol;
    return r;
}

std::vector<qint32> ids(const std::vector<KompRow>& rows)
{
    std::vector<qint32> out;
    for (const KompRow& r : rows)
        out.push_back(r.bibID);
    return out;
}

} // namespace

TEST(ComponentPicker, SortingTwiceTurnsTheOrderAndKeepsTextsThatDifferOnlyInCase)
{
    // Texts equal after trimming and case folding: an order that swaps such neighbours would
    // never end.
    std::vector<KompRow> rows { row(1, QStringLiteral("relay")), row(2, QStringLiteral("Relay ")),
        row(3, QStringLiteral("contactor")), row(4, QStringLiteral("RELAY")) };
    int sortKolumn = -1;
    komp_sort_rows(rows, 2, sortKolumn);
    EXPECT_EQ(ids(rows), (std::vector<qint32> { 3, 1, 2, 4 }));
    EXPECT_EQ(sortKolumn, 2);
    komp_sort_rows(rows, 2, sortKolumn);
    EXPECT_EQ(ids(rows), (std::vector<qint32> { 1, 2, 4, 3 }));
    EXPECT_EQ(sortKolumn, 0);
    // After a descending sort the next sort is ascending again.
    komp_sort_rows(rows, 2, sortKolumn);
    EXPECT_EQ(ids(rows), (std::vector<qint32> { 3, 1, 2, 4 }));
}

TEST(ComponentPicker, TheLibraryInUseIsTheRowsOwnNotANumberInItsDescription)
{
    KompFilter filter;
    filter.libraryInUse.fill(true);
    filter.libraryInUse[3] = false;
    // A component of library 2 whose description starts with the number 3.
    const KompRow inUse = row(bibID_make(2, 5), QStringLiteral("3 pole breaker"));
    const KompRow notInUse = row(bibID_make(3, 5), QStringLiteral("breaker"));
    EXPECT_TRUE(komp_row_shown(inUse, filter));
    EXPECT_FALSE(komp_row_shown(notInUse, filter));
}

TEST(ComponentPicker, TheFiltersShowOnlyMatchingRows)
{
    KompFilter filter;
    filter.libraryInUse.fill(true);
    filter.patterns.fill(QStringLiteral("*"));
    KompRow sized = row(bibID_make(1, 2), QStringLiteral("relay"));
    sized.layoutWidth = 10;
    sized.layoutHeight = 10;
    const KompRow withSymbol = row(bibID_make(1, 3), QStringLiteral("relay"), 4);
    const KompRow neither = row(bibID_make(1, 4), QStringLiteral("relay"));
    filter.layoutInfo = true;
    EXPECT_TRUE(komp_row_shown(sized, filter));
    EXPECT_TRUE(komp_row_shown(withSymbol, filter));
    EXPECT_FALSE(komp_row_shown(neither, filter));
    filter.layoutInfo = false;
    filter.patterns[2] = QStringLiteral("cont*");
    EXPECT_FALSE(komp_row_shown(sized, filter));
}
