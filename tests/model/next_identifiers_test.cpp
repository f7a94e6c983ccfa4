// Tests of the next free identifiers.
#include "model/column_store.h"
#include "model/e_global.h"
#include "model/next_identifiers.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"

#include <gtest/gtest.h>

namespace
{

// The project lists are shared by the whole test program, so they are emptied both before and
// after each test. The header rows are added after the clearing, to lists that are already empty.
class NextIdentifiersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clear_project_lists();
        add_project_header_rows(20123456);
    }
    void TearDown() override { clear_project_lists(); }

    // Adds an active symbol, by default online and in installation 1, and returns its row, which a
    // test needs to change the symbol later.
    int addSymbol(
        qint32 typ, const QString& id, const QString& terminal = {}, qint32 inst = 1, bool offline = false)
    {
        pageSymbol_Memory s;
        s.aktiv = true;
        s.typ = typ;
        s.symbolID = id;
        s.plintNr = terminal;
        s.inst_Ref = inst;
        s.offline = offline;
        return add_pageSymbol_Memory(s);
    }
};

} // namespace

TEST(NextIdentifierText, PrefixLeadingZerosAndTailAreKept)
{
    struct Case {
        const char* name;
        const char* prefix;
        QStringList identifiers;
        const char* highest;
        const char* lowest;
    };
    // With false the result is one above the highest number, with true the lowest free one: K1, K2
    // and K4 give K5 and K3. The width is kept, so K009 leads to K010, and K09 to K10. M7 lacks
    // the prefix and KA has no number, so neither counts. X5b and X05c tie at 5, and the first one
    // lends its tail and its zeros.
    const Case cases[] = {
        { "gap", "K", { "K1", "K2", "K4" }, "K5", "K3" },
        { "zeros", "K", { "K009" }, "K010", "K001" },
        { "a new digit drops a zero", "K", { "K09" }, "K10", "K01" },
        { "zeros of the number before", "K", { "K01", "K02" }, "K03", "K03" },
        { "tail", "K", { "K3a", "K1a" }, "K4a", "K2a" },
        { "other prefixes", "K", { "M7", "K2", "KA" }, "K3", "K1" },
        { "none", "K", {}, "K1", "K1" },
        { "no prefix", "", { "1", "2", "3" }, "4", "4" },
        { "first row on ties", "X", { "X5b", "X05c" }, "X6b", "X1b" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(next_identifier_text(c.prefix, c.identifiers, false), QString(c.highest));
        EXPECT_EQ(next_identifier_text(c.prefix, c.identifiers, true), QString(c.lowest));
    }
}

TEST_F(NextIdentifiersTest, SymbolsAndTerminalsOfOnePlace)
{
    addSymbol(140, "K1");
    addSymbol(141, "K2");
    addSymbol(140, "K7", {}, 1, true); // offline: does not count
    addSymbol(140, "K8", {}, 2); // another installation
    addSymbol(150, "K9"); // a cross-reference kind
    // Types 140 and 141 share one number series. K7, K8 and K9 are all passed over, which leaves
    // K1 and K2; as these have no gap, the highest and the lowest search both give K3.
    EXPECT_EQ(next_pageSymbol_symbolID(2, 1, 0, "K"), "K3");
    EXPECT_EQ(next_pageSymbol_symbolID_lowest(2, 1, 0, "K"), "K3");

    addSymbol(142, "X1", "1");
    const int second = addSymbol(142, "X1", "2");
    addSymbol(142, "X1", "3");
    addSymbol(142, "X2", "9");
    // Here the numbers are the terminals of the symbol named in the last argument, and the result
    // is a bare number. Terminal 9 belongs to X2 and does not count.
    EXPECT_EQ(next_pageSymbol_symbolID(3, 1, 0, "X1"), "4");
    pageSymbol_Memory removed = get_pageSymbol_Memory(second);
    removed.aktiv = false;
    // The row was changed in a local copy, so it must be written back. Inactive rows do not count:
    // terminal 2 becomes free for the lowest search, while 3 is still the highest.
    put_pageSymbol_Memory(second, removed);
    EXPECT_EQ(next_pageSymbol_symbolID_lowest(3, 1, 0, "X1"), "2");
    EXPECT_EQ(next_pageSymbol_symbolID(3, 1, 0, "X1"), "4");
}

TEST_F(NextIdentifiersTest, CablesAndCrossReferences)
{
    daraCable cable;
    cable.aktiv = true;
    cable.symbolID = "W07";
    add_daraCable(cable);
    EXPECT_EQ(next_cable_symbolID(0, 0, "W"), "W08");
    EXPECT_EQ(next_cable_symbolID_lowest(0, 0, "W"), "W01");

    // Added first, so that the installation reference 1 below means A1.
    add_instSummary({ true, "A1", {}, {} });
    crossRefSymbol c;
    c.aktiv = true;
    c.symbolID = "R1";
    add_crossRefSymbol(c); // no installation
    c.inst_Ref_not_used = 1;
    c.symbolID = "R5";
    add_crossRefSymbol(c); // in A1
    EXPECT_EQ(next_crossRef_symbolID("", "", "R"), "R2");
    // Each place has its own series: A1 holds only R5, so its next is R6 and its lowest free R1,
    // although R1 is taken outside A1. The searches over any place see both R1 and R5, and give R6
    // and R2.
    EXPECT_EQ(next_crossRef_symbolID("A1", "", "R"), "R6");
    EXPECT_EQ(next_crossRef_symbolID_lowest("A1", "", "R"), "R1");
    EXPECT_EQ(next_crossRef_symbolID_anyPlace("R"), "R6");
    EXPECT_EQ(next_crossRef_symbolID_lowest_anyPlace("R"), "R2");
}
