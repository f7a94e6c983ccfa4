// The terminals of a strip in number order and the IO terminals offered to an IO list row.
#include "editor/io_terminal_lists.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"

#include <gtest/gtest.h>

namespace
{

class IoTerminalListsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each test starts from an empty project with only the header rows, so rows of an earlier
        // test cannot show up in the lists.
        doc().replaceWithFresh();
        add_project_header_rows(1);
    }
    void TearDown() override { doc().replaceWithFresh(); }

    static int symbol(qint32 typ, const QString& id, const QString& terminal = {}, bool offline = false)
    {
        pageSymbol_Memory s;
        s.aktiv = true;
        s.typ = typ;
        s.symbolID = id;
        s.plintNr = terminal;
        s.offline = offline;
        return addRecord(s);
    }
    // An IO symbol with parent rows for the terminals given and one row that is no parent.
    static int ioSymbol(const QString& id, const QStringList& terminals, bool offline = false)
    {
        // The symbol is stored first and written back at the end, because its link to the IO rows
        // is known only once those rows exist.
        const int row = symbol(148, id, {}, offline);
        pageSymbol_Memory s = get_pageSymbol_Memory(row);
        // Runs one step past the terminals to add the row that is no parent: two terminals give
        // three rows and a count of 3.
        for (int k = 0; k <= int(terminals.size()); ++k) {
            IOlistTyp io;
            io.aktiv = true;
            io.parent = k < terminals.size();
            io.IOplint = k < terminals.size() ? terminals[k] : QStringLiteral("child");
            const int ioRow = addRecord(io);
            // Only the first row is remembered; the others follow it directly because nothing else
            // is added in between.
            if (k == 0)
                s.IOStart = ioRow;
        }
        s.ioPunkter2 = int(terminals.size()) + 1;
        put_pageSymbol_Memory(row, s);
        return row;
    }
};

TEST_F(IoTerminalListsTest, TerminalsOfAStripFollowTheirNumbers)
{
    for (const char* n : { "X5", "3", "12", "3" })
        symbol(142, QStringLiteral("X1"), QString::fromLatin1(n));
    symbol(142, QStringLiteral("X2"), QStringLiteral("1"));
    // Offline, so it must be missing; otherwise it would come before both 3s.
    symbol(142, QStringLiteral("X1"), QStringLiteral("2"), true);
    QStringList numbers;
    for (const StripTerminal& t : terminal_strip(0, 0, QStringLiteral("X1")))
        numbers << t.plintNr;
    // X5 sorts by its 5, between 3 and 12, and the duplicate 3 is kept. Sorting as plain text
    // would put 12 first.
    EXPECT_EQ(numbers, (QStringList { "3", "3", "X5", "12" }));
    EXPECT_TRUE(terminal_strip(0, 0, QStringLiteral("X9")).empty());
    // Equal values: the text decides, case-blind; 2a and 2B keep that order either way.
    symbol(142, QStringLiteral("X3"), QStringLiteral("2B"));
    // Added after 2B, so neither insertion order nor a case-sensitive comparison would give the
    // expected result.
    symbol(142, QStringLiteral("X3"), QStringLiteral("2a"));
    numbers.clear();
    for (const StripTerminal& t : terminal_strip(0, 0, QStringLiteral("X3")))
        numbers << t.plintNr;
    EXPECT_EQ(numbers, (QStringList { "2a", "2B" }));
}

TEST_F(IoTerminalListsTest, OnlineIoSymbolsOfferTheirParentRows)
{
    ioSymbol(QStringLiteral("A1"), { "I0", "I1" });
    ioSymbol(QStringLiteral("A2"), { "I0" }, true);
    const std::vector<IoTerminalChoice> choices = collect_io_terminals(0);
    // Both choices come from A1: its child row is left out, and so is everything of the offline
    // A2.
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[1].IOplint, QStringLiteral("I1"));
    EXPECT_EQ(choices[1].linkedTo, QStringLiteral("-"));
    EXPECT_EQ(preselected_io_terminal(choices, 0, 0, QStringLiteral("A1"), QStringLiteral("I1")), 1);
    // The terminal name alone is not enough for a match: A1 also has an I0, but the symbol asked
    // for is A2, which is not among the choices.
    EXPECT_EQ(preselected_io_terminal(choices, 0, 0, QStringLiteral("A2"), QStringLiteral("I0")), -1);
}

} // namespace
