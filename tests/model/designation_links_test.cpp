// Tests of the designation links: cross references paired with their partners, contact symbols
// linked to the main symbol whose group they mirror, IO points linked to IO module rows, and
// the working tables' limits, beyond which rows are left alone.
#include "model/column_store.h"
#include "model/designation_links.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "support/circuit_rows.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

// Builds small circuits row by row and reads back the links that the functions under test write. A
// link is the row number of the partner, and 0 means not linked.
class DesignationLinksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        doc().replaceWithFresh();
        addCircuitHeaderRows();
        // Pages and IO rows need a row 0 as well, so that real rows start at 1 and 0 stays free to
        // mean none.
        add_pageSummary(pageSummary {});
        add_IOlistTyp(IOlistTyp {});
    }
    void TearDown() override { doc().replaceWithFresh(); }

    // A page of page number `number` in installation `inst`.
    static int addPage(int number, int inst = 1)
    {
        pageSummary p;
        p.aktiv = true;
        p.typ = 1;
        p.sidnummer = number;
        p.inst_Ref = inst;
        p.loc_Ref = 1;
        return add_pageSummary(p);
    }
    // A cross reference of kind `kind` of designation (1, 1, "K1") on `page`, with one logic row.
    static int addCrossRef(int page, int kind, const QString& id = QStringLiteral("K1"))
    {
        crossRefSymbol c = crossRefRecord(page);
        c.typ = kind;
        // Despite their names, these fields hold the installation and location of the cross
        // reference; clear_crossRef_instLoc sets them to 0.
        c.inst_Ref_not_used = 1;
        c.loc_Ref_not_used = 1;
        c.symbolID = id;
        const int row = add_crossRefSymbol(c);
        // The logic row needs the number of its owner, so the cross reference is added first and
        // then written back with its logicStart.
        c.logicStart = add_pageLogic(logicRecord(row, 150, 99998));
        put_crossRefSymbol(row, c);
        return row;
    }
    // The partner is kept in the first logic row of the cross reference, not in the cross
    // reference itself.
    static int partner(int crossRef)
    {
        return get_pageLogic(get_crossRefSymbol(crossRef).logicStart).info_RefID;
    }

    static pageSymbol_Memory symbol(int kind)
    {
        pageSymbol_Memory s;
        s.aktiv = true;
        s.typ = kind;
        s.inst_Ref = 1;
        s.loc_Ref = 1;
        s.symbolID = QStringLiteral("K1");
        return s;
    }
    // A contact symbol whose connections have the names.
    static int addContact(const QStringList& names)
    {
        pageSymbol_Memory s = symbol(141);
        s.connections = static_cast<qint32>(names.size());
        const int row = add_pageSymbol_Memory(s);
        for (const QString& n : names) {
            // The connection names live in logic rows that refer to the symbol. The symbol keeps
            // their count and the first row, so it is stored a second time once that row is known.
            const int l = add_pageLogic(logicRecord(row, 120, 1, 0, n));
            if (s.logicStart == 0)
                s.logicStart = l;
        }
        put_pageSymbol_Memory(row, s);
        return row;
    }
    // A main symbol with the contact groups, group g holding groups[g - 1].
    static int addMain(const std::vector<QStringList>& groups, int kind = 140)
    {
        pageSymbol_Memory s = symbol(kind);
        s.groups = static_cast<qint32>(groups.size());
        const int row = add_pageSymbol_Memory(s);
        for (int g = 0; g < static_cast<int>(groups.size()); ++g) {
            for (const QString& n : groups[g]) {
                // Group numbers in the logic rows count from 1, while the vector counts from 0.
                const int l = add_pageLogic(logicRecord(row, 112, g + 1, 0, n));
                if (s.logicStart == 0)
                    s.logicStart = l;
            }
        }
        put_pageSymbol_Memory(row, s);
        return row;
    }
    static int contactLink(int contact)
    {
        return get_pageLogic(get_pageSymbol_Memory(contact).logicStart).info_RefID;
    }
    // The link written into group g's first row of main symbol `main`.
    static int groupLink(int main, int g)
    {
        // Row 0 is the header row and is skipped. The result -1 means that the group has no rows,
        // which keeps it apart from 0, a group without a link.
        const int n = doc().store.table(StoreFamily::pageLogic).rowCount();
        for (int r = 1; r < n; ++r) {
            const pageLogic l = get_pageLogic(r);
            if (l.symbol_Ref == main && l.typ == 112 && l.group == g)
                return l.info_RefID;
        }
        return -1;
    }

    // An IO symbol of kind 148 (module rows, `parent` from the flags) or 149 (point rows).
    static int addIOSymbol(int kind, const QStringList& terminals, const std::vector<bool>& parents = {})
    {
        pageSymbol_Memory s = symbol(kind);
        const int row = add_pageSymbol_Memory(s);
        for (int k = 0; k < terminals.size(); ++k) {
            IOlistTyp io;
            io.aktiv = true;
            io.ref_EDS = row;
            io.IOplint = terminals[k];
            // Where no flag is given, module rows (148) are parents and point rows (149) are not.
            io.parent = k < static_cast<int>(parents.size()) ? parents[k] : kind == 148;
            // The text carries the number of the symbol's row, so a test can tell which symbol a
            // copied value came from.
            io.IOplc = QStringLiteral("plc%1").arg(row);
            const int r = add_IOlistTyp(io);
            if (s.IOStart == 0)
                s.IOStart = r;
        }
        s.ioAnslutningar = static_cast<qint32>(terminals.size());
        put_pageSymbol_Memory(row, s);
        return row;
    }
    // Counts k from 0 and relies on the IO rows of a symbol lying one after another from IOStart.
    static IOlistTyp ioRow(int symbolRow, int k)
    {
        return get_IOlistTyp(get_pageSymbol_Memory(symbolRow).IOStart + k);
    }
};

TEST_F(DesignationLinksTest, CrossReferencesPairWithTheNearestPartnerOfTheOtherDirection)
{
    struct Case {
        int kind; // of the cross reference on page 5
        std::vector<std::pair<int, int>> others; // (page number, kind)
        int expected; // index into others, or -1 for no partner
    };
    // A 150 looks forward and a 154 backward: from page 5, the 150 takes the 154 on page 7 and the
    // 154 takes the 150 on page 3. Partners must be of the other kind, whatever order the rows
    // were added in. In the fifth case the 150 on page 7 lies between page 5 and the 154 on page
    // 9, so the reference on page 5 stays unpaired.
    const std::vector<Case> cases = {
        { 150, { { 3, 154 }, { 7, 154 }, { 9, 154 } }, 1 },
        { 154, { { 3, 150 }, { 7, 150 }, { 9, 150 } }, 0 },
        { 150, { { 7, 150 }, { 7, 154 } }, 1 },
        { 150, { { 7, 154 }, { 7, 150 } }, 0 },
        { 150, { { 7, 150 }, { 9, 154 } }, -1 },
        { 150, {}, -1 },
    };
    for (const Case& c : cases) {
        // Each case needs an empty project, otherwise the K1 references of the case before would
        // take part in the pairing.
        SetUp();
        const int a = addCrossRef(addPage(5), c.kind);
        std::vector<int> rows;
        for (const auto& [number, kind] : c.others)
            rows.push_back(addCrossRef(addPage(number), kind));
        link_crossRef_partners(1, 1, QStringLiteral("K1"));
        EXPECT_EQ(partner(a), c.expected < 0 ? 0 : rows[c.expected]) << c.kind << " " << c.others.size();
    }
}

TEST_F(DesignationLinksTest, ASinglePartnerLinksWhereverItLiesAndCorrectLinksAreNotRewritten)
{
    const int a = addCrossRef(addPage(5), 150);
    // Both are of kind 150, and the second lies on an earlier page of another installation. They
    // still pair, because they are the only two of their designation; the K2 reference does not
    // count among them.
    const int b = addCrossRef(addPage(2, 2), 150);
    addCrossRef(addPage(6), 154, QStringLiteral("K2"));
    // Zeros and an empty name select no single designation, so the whole project is paired.
    link_crossRef_partners(0, 0, QString());
    EXPECT_EQ(partner(a), b);
    EXPECT_EQ(partner(b), a);
    // With the flag cleared, a second run shows that a link which is already right is not written,
    // since a write would mark the project as modified.
    doc().setModified(false);
    link_crossRef_partners(0, 0, QString());
    EXPECT_FALSE(doc().modified);
}

// Turning off places in cross references and wire names: their installations and locations
// are emptied, the cross references are paired again (now across places), the project changed.
TEST_F(DesignationLinksTest, ClearingPlacesEmptiesThemAndPairsCrossReferencesAgain)
{
    const int a = addCrossRef(addPage(5), 150);
    crossRefSymbol other = get_crossRefSymbol(addCrossRef(addPage(6), 154));
    other.inst_Ref_not_used = 2;
    // The copy differs from its source only in the installation and keeps the same logicStart, so
    // both rows name one logic row.
    const int b = add_crossRefSymbol(other);
    pageWire w;
    w.aktiv = true;
    w.inst_Ref = 1;
    w.loc_Ref = 3;
    const int wire = add_pageWire(w);
    doc().setModified(false);
    clear_crossRef_instLoc();
    clear_pageWire_instLoc();
    for (const int row : { a, b }) {
        EXPECT_EQ(get_crossRefSymbol(row).inst_Ref_not_used, 0);
        EXPECT_EQ(get_crossRefSymbol(row).loc_Ref_not_used, 0);
    }
    // Nothing was paired before the clearing, so a link here shows that the pairing ran. Two rows
    // could be the partner, so the test does not ask which one it is.
    EXPECT_NE(partner(a), 0);
    EXPECT_EQ(get_pageWire(wire).inst_Ref, 0);
    EXPECT_EQ(get_pageWire(wire).loc_Ref, 0);
    EXPECT_TRUE(doc().modified);
}

TEST_F(DesignationLinksTest, ContactsLinkToTheLastMainSymbolWithAMatchingGroup)
{
    struct Case {
        std::vector<std::vector<QStringList>> mains;
        int expectedMain; // index into mains, or -1
        int expectedGroup;
    };
    // The contact has the names 13 and 14. The first case matches group 2 although the order is
    // reversed, the second fails because the group has one name more, and in the third both main
    // symbols match and the later one wins.
    const std::vector<Case> cases = {
        { { { { "21", "22" }, { "14", "13" } } }, 0, 2 },
        { { { { "13", "14", "21" } } }, -1, 0 },
        { { { { "13", "14" } }, { { "A1" }, { "13", "14" } } }, 1, 2 },
    };
    for (const Case& c : cases) {
        SetUp();
        std::vector<int> mains;
        for (const auto& groups : c.mains)
            mains.push_back(addMain(groups));
        const int contact = addContact({ "13", "14" });
        rebuild_parentChild_links(1, 1, QStringLiteral("K1"));
        const int main = c.expectedMain < 0 ? 0 : mains[c.expectedMain];
        EXPECT_EQ(contactLink(contact), main);
        // A link has two sides: the contact names the main symbol, and the first row of the
        // matching group names the contact.
        if (main > 0) {
            EXPECT_EQ(groupLink(main, c.expectedGroup), contact);
        }
    }
}

TEST_F(DesignationLinksTest, IOPointsLinkToParentModuleRowsByTheFirstTenCharacters)
{
    // The first terminals differ only in their last character, and both begin with "X1:0123456",
    // so they match. X2 has an equal name on both sides but its module row is not a parent; X3 is
    // a parent without a point.
    const int module = addIOSymbol(148, { "X1:0123456789A", "X2", "X3" }, { true, false, true });
    const int point = addIOSymbol(149, { "X1:0123456789B", "X2" });
    rebuild_IOlist_links(point, 0, 0, QString(), true);
    EXPECT_EQ(ioRow(point, 0).refIO_EDS, module);
    // refIO_EDS holds the row of the partner's symbol, refIO_EDO the row of the partner's IO
    // entry.
    EXPECT_EQ(ioRow(point, 0).refIO_EDO, get_pageSymbol_Memory(module).IOStart);
    EXPECT_EQ(ioRow(module, 0).refIO_EDS, point);
    // The module row has taken over the IOplc text of the point, replacing its own.
    EXPECT_EQ(ioRow(module, 0).IOplc, QStringLiteral("plc%1").arg(point));
    EXPECT_EQ(ioRow(point, 1).refIO_EDS, 0);
    EXPECT_EQ(ioRow(module, 1).refIO_EDS, 0);
    EXPECT_EQ(ioRow(module, 2).refIO_EDS, 0);
}

TEST_F(DesignationLinksTest, RowsBeyondTheWorkingTablesAreLeftAlone)
{
    QStringList terminals;
    // Five terminals more than the table holds, with the same names on both sides, so only the
    // limit can keep a pair from linking.
    for (int k = 0; k < kIOlinkTableRows + 5; ++k)
        terminals << QStringLiteral("T%1").arg(k);
    const int module = addIOSymbol(148, terminals);
    const int point = addIOSymbol(149, terminals);
    const int moduleRows = get_pageSymbol_Memory(module).IOStart;
    rebuild_IOlist_links(0, 0, 0, QString(), false);
    // Index kIOlinkTableRows - 1 is the last one that fits; the next stays unlinked on both sides.
    EXPECT_EQ(ioRow(module, kIOlinkTableRows - 1).refIO_EDS, point);
    EXPECT_EQ(ioRow(module, kIOlinkTableRows).refIO_EDS, 0);
    EXPECT_EQ(ioRow(point, kIOlinkTableRows).refIO_EDS, 0);
    // The last row still has its name, T104, so the rows past the limit were not overwritten.
    EXPECT_EQ(get_IOlistTyp(moduleRows + kIOlinkTableRows + 4).IOplint, QStringLiteral("T104"));

    std::vector<QStringList> group(1);
    QStringList many;
    for (int k = 0; k < kContactConnections + 10; ++k)
        many << QStringLiteral("C%1").arg(k);
    group[0] = many;
    const int main = addMain(group);
    const int contact = addContact(many);
    rebuild_parentChild_links(0, 0, QString());
    // The contact's list is cut off at the limit, so it can no longer be told apart reliably:
    // neither side links.
    EXPECT_EQ(groupLink(main, 1), 0);
    EXPECT_EQ(contactLink(contact), 0);
}

} // namespace
