// Tests of page numbers, designation finders and list page counts.
#include "model/column_store.h"
#include "model/designation_lookups.h"
#include "model/e_global.h"
#include "model/page_numbers.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"

#include <gtest/gtest.h>

namespace
{

class PageNumbersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clear_project_lists();
        add_project_header_rows(20123456);
        // This designation becomes row 1 of its list, which is why the tests pass 1 for pages
        // placed under "A1" and 0 for pages without an installation.
        add_instSummary({ true, "A1", {}, {} });
    }
    void TearDown() override { clear_project_lists(); }

    // Only the installation is set; the other designation references keep their defaults, which
    // the finders match with 0, 0.
    static int addPage(qint32 inst, qint32 number, qint32 typ = 1, bool aktiv = true)
    {
        pageSummary p;
        p.aktiv = aktiv;
        p.inst_Ref = inst;
        p.sidnummer = number;
        p.typ = typ;
        return add_pageSummary(p);
    }
};

} // namespace

TEST_F(PageNumbersTest, NextPageNumbers)
{
    EXPECT_EQ(next_sidnummer(1, 0, 0), 1);
    EXPECT_EQ(next_sidnummer_lowest(1, 0, 0), 1);
    addPage(1, 1);
    addPage(1, 2);
    addPage(1, 5);
    addPage(1, 3, 1, false); // deleted
    addPage(0, 9); // another place
    // The highest active number in place 1 is 5, so the next is 6. The lowest free one is 3,
    // because 1 and 2 are taken and the page numbered 3 is deleted.
    EXPECT_EQ(next_sidnummer(1, 0, 0), 6);
    EXPECT_EQ(next_sidnummer_lowest(1, 0, 0), 3);
    EXPECT_EQ(next_sidnummer(0, 0, 0), 10);
}

TEST_F(PageNumbersTest, FindersByDesignation)
{
    const int first = addPage(1, 4);
    const int second = addPage(1, 4, 17);
    EXPECT_EQ(find_page_by_sidnummer(1, 0, 0, 4, 0), first);
    // The last argument is the row to search after: 0 starts at the beginning, and passing the
    // first hit moves on to the next page with the same number.
    EXPECT_EQ(find_page_by_sidnummer(1, 0, 0, 4, first), second);
    EXPECT_EQ(find_page_by_sidnummer(1, 0, 0, 7, 0), 0);
    EXPECT_TRUE(exists_page_of_typ(1, 0, 0, 17));
    EXPECT_FALSE(exists_page_of_typ(0, 0, 0, 17));

    EXPECT_EQ(find_page_by_designation_names(false, "A1", "", "", 4, 0), first);
    // An unknown name gives -1 when names may not be created. With the flag set the name is added,
    // and the result is 0 because no page lies there yet.
    EXPECT_EQ(find_page_by_designation_names(false, "A1", "L9", "", 4, 0), -1);
    EXPECT_EQ(find_locSummary("L9"), 0); // nothing created without the flag
    EXPECT_EQ(find_page_by_designation_names(true, "A1", "L9", "", 4, 0), 0);
    EXPECT_GT(find_locSummary("L9"), 0);

    pageSymbol_Memory s;
    s.aktiv = true;
    s.typ = 142;
    s.symbolID = "X1";
    s.plintNr = "3";
    // An offline symbol with the same designation is stored first, so the finder must pass over it
    // to reach the terminal.
    s.offline = true;
    add_pageSymbol_Memory(s);
    s.offline = false;
    const int terminal = add_pageSymbol_Memory(s);
    EXPECT_EQ(find_pageSymbol_by_designation(0, 0, "X1", "3"), terminal);
    EXPECT_EQ(find_pageSymbol_by_designation(0, 0, "X1", "4"), 0);

    daraCable cable;
    cable.aktiv = true;
    cable.symbolID = "W1";
    const int cableRow = add_daraCable(cable);
    EXPECT_EQ(find_cable_by_designation(0, 0, "W1"), cableRow);
    pageKabelPart part;
    part.aktiv = true;
    part.cable_Ref = cableRow;
    add_pageKabelPart(part); // core 0
    part.core = 2;
    const int withCore = add_pageKabelPart(part);
    // The part with core 0 comes first in the table, yet the row with a core number is the one
    // returned.
    EXPECT_EQ(find_pageKabelPart_row(cableRow), withCore);
}

TEST(ListPages, PageCounts)
{
    // The list type decides the rule. Type 10 divides and rounds up, 31 rows by 30 giving 2, and
    // an empty list still has one page. For type 12 the mode matters: 5 rows at 2 per page give 3
    // pages in mode 1, 5 in mode 0 and 1 in mode 2.
    const struct {
        qint32 type, rows, perPage, mode, pages;
    } cases[] = {
        { 10, 31, 30, 0, 2 },
        { 10, 30, 30, 0, 1 },
        { 10, 0, 30, 0, 1 },
        { 75, 61, 30, 0, 3 },
        { 12, 5, 2, 1, 3 },
        { 12, 5, 2, 0, 5 },
        { 12, 5, 2, 2, 1 },
        { 15, 4, 30, 0, 4 },
        { 17, 40, 30, 0, 0 },
        { 71, 0, 30, 0, 0 },
        { 20, 40, 30, 0, 1 },
        { 10, 31, 0, 0, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.rows << " " << c.perPage << " " << c.mode);
        EXPECT_EQ(lista_get_page_and_row(c.type, c.rows, c.perPage, c.mode), c.pages);
    }

    // With the flag set the first page has its own capacity: of 41 rows 10 go on it, and the
    // remaining 31 at 30 per page need 2 more, 3 in all. Without the flag, 61 rows at 30 give 3.
    const struct {
        qint32 rows, perPage, first;
        bool flag;
        qint32 pages;
    } counts[] = {
        { 0, 30, 10, true, 0 },
        { 10, 30, 10, true, 1 },
        { 11, 30, 10, true, 2 },
        { 41, 30, 10, true, 3 },
        { 41, 0, 10, true, 1 }, // no rows per page: nothing is divided
        { 41, -3, 10, true, 1 },
        { 61, 30, 0, false, 3 },
        { 61, 0, 0, false, 0 },
    };
    for (const auto& c : counts) {
        SCOPED_TRACE(testing::Message() << c.rows << " " << c.perPage << " " << c.first << " " << c.flag);
        EXPECT_EQ(lista_count_pages(c.rows, c.perPage, c.first, c.flag), c.pages);
    }
}
