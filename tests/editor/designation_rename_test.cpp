// Renaming a cable, a symbol's designation and a cross-reference ID everywhere they are used.
#include "editor/designation_rename.h"
#include "model/designation_lookups.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "support/recorded_messages.h"

#include <gtest/gtest.h>

namespace
{

// Each test fills a fresh in-memory document with cable, cable part, symbol or cross-reference
// rows, opens the rename model on one of them, types a new ID into kabelID and calls
// store_new_designation. The outcome is read back from the rows themselves, and a refusal from the
// error numbers that messages collects. Row numbers are valid only for the document they were
// created in, so SetUp replaces the document before it creates the installation that plant refers
// to. The helpers return the row number of the record they add, and opened() turns such a number
// into a loaded model.
class DesignationRenameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        doc().replaceWithFresh();
        add_project_header_rows(1);
        plant = create_installation_by_name(QStringLiteral("P1"));
    }
    void TearDown() override { doc().replaceWithFresh(); }

    template <class R> static int append(const R& record) { return addRecord(record); }
    int cable(const QString& id)
    {
        daraCable c;
        c.aktiv = true;
        c.inst_Ref = plant;
        c.symbolID = id;
        return append(c);
    }
    // The part is what the rename model is opened on; its cable is found through cable_Ref. The
    // offline flag decides whether a cable counts as placed when another cable takes its name.
    static int part(int cableRow, bool offline)
    {
        pageKabelPart p;
        p.aktiv = true;
        p.page_Ref = 4;
        p.cable_Ref = cableRow;
        p.offline = offline;
        return append(p);
    }
    // The location is left unset here. A test that needs the symbol to clash at a certain location
    // must write loc_Ref afterwards.
    int symbol(qint32 typ, const QString& id, bool offline = false)
    {
        pageSymbol_Memory s;
        s.aktiv = true;
        s.typ = typ;
        s.inst_Ref = plant;
        s.symbolID = id;
        s.offline = offline;
        return append(s);
    }
    static int crossRef(const QString& id, bool offline = false)
    {
        crossRefSymbol c;
        c.aktiv = true;
        c.typ = 150;
        c.symbolID = id;
        c.offline = offline;
        return append(c);
    }
    // Callers pass one nonzero row number and zeros for the rest, and that choice settles the
    // mode: a cable part gives Cable, a symbol Symbol, a cross-reference CrossRef. The numbers
    // must be set before load(), which fills the ID and installation from the row.
    static TcableNameChangeModel opened(qint32 cablePart, qint32 symbolRow, qint32 crossRefRow)
    {
        TcableNameChangeModel m;
        m.ec2_filID = cablePart;
        m.eds_filID = symbolRow;
        m.edv_filID = crossRefRow;
        m.load();
        return m;
    }

    int plant = 0;
    ScopedMessageWindows messages;
};

// W2 has only an offline part, so renaming W1 to W2 is allowed. W1 keeps its row and takes the
// name, while the old W2 row is deactivated and its part moved over.
TEST_F(DesignationRenameTest, MergingCablesLeavesNoPartPointingAtTheRemovedCable)
{
    const int w1 = cable(QStringLiteral("W1"));
    const int w2 = cable(QStringLiteral("W2"));
    const int placed = part(w1, false);
    const int offlineOfW2 = part(w2, true);

    TcableNameChangeModel m = opened(placed, 0, 0);
    EXPECT_EQ(m.mode(), RenameMode::Cable);
    EXPECT_EQ(m.installation, QStringLiteral("P1"));
    EXPECT_EQ(m.kabelID, QStringLiteral("W1"));
    // The spaces around the typed name must not reach the store: the row is expected to read W2
    // without them.
    m.kabelID = QStringLiteral(" W2 ");
    ASSERT_TRUE(m.store_new_designation());
    EXPECT_EQ(get_daraCable(w1).symbolID, QStringLiteral("W2"));
    EXPECT_FALSE(get_daraCable(w2).aktiv);
    EXPECT_EQ(get_pageKabelPart(offlineOfW2).cable_Ref, w1);
    // Across the store: every active part points at an active cable.
    forEachActiveRow<pageKabelPart>([](int row, const pageKabelPart& p) {
        EXPECT_TRUE(get_daraCable(p.cable_Ref).aktiv) << "part " << row;
    });
    EXPECT_TRUE(messages.errors.isEmpty());
}

// The only difference from the merge above is that W2's part is online. That is enough to refuse
// the rename with error 232 and leave both cables as they were.
TEST_F(DesignationRenameTest, ACableWithPlacedPartsIsNotMergedInto)
{
    const int w1 = cable(QStringLiteral("W1"));
    const int w2 = cable(QStringLiteral("W2"));
    const int placed = part(w1, false);
    part(w2, false);
    TcableNameChangeModel m = opened(placed, 0, 0);
    m.kabelID = QStringLiteral("W2");
    EXPECT_FALSE(m.store_new_designation());
    ASSERT_EQ(messages.errors.size(), 1);
    EXPECT_EQ(messages.errors[0], 232);
    EXPECT_EQ(get_daraCable(w1).symbolID, QStringLiteral("W1"));
    EXPECT_TRUE(get_daraCable(w2).aktiv);
}

TEST_F(DesignationRenameTest, SymbolRenamesFollowTheCheckedKindsAndSkipOfflineSymbols)
{
    struct Case {
        const char* name;
        qint32 blockingKind; // a symbol already called K2, 0 for none
        bool renamed;
    };
    const Case cases[] = {
        { "terminal K2 blocks", 142, false },
        { "cable part K2 does not block", 144, true },
        { "no K2", 0, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once per test, not once per case, so the reset is repeated here. plant has to
        // be assigned again because its old row went with the replaced document.
        doc().replaceWithFresh();
        add_project_header_rows(1);
        plant = create_installation_by_name(QStringLiteral("P1"));
        messages.errors.clear();
        const int coil = symbol(141, QStringLiteral("K1"));
        const int contact = symbol(140, QStringLiteral("K1"));
        const int offlineK1 = symbol(140, QStringLiteral("K1"), true);
        if (c.blockingKind > 0) {
            const int row = symbol(c.blockingKind, QStringLiteral("K2"));
            pageSymbol_Memory k2 = get_pageSymbol_Memory(row);
            // The blocking symbol gets the location that is typed into the model below, so
            // installation, location and ID all coincide. Kind 144 still does not block with the
            // same three values.
            k2.loc_Ref = create_location_by_name(QStringLiteral("+A"));
            put_pageSymbol_Memory(row, k2);
        }
        TcableNameChangeModel m = opened(0, coil, 0);
        ASSERT_EQ(m.mode(), RenameMode::Symbol);
        m.location = QStringLiteral("+A");
        m.kabelID = QStringLiteral("K2");
        EXPECT_EQ(m.store_new_designation(), c.renamed);
        const QString expected = c.renamed ? QStringLiteral("K2") : QStringLiteral("K1");
        EXPECT_EQ(get_pageSymbol_Memory(coil).symbolID, expected);
        EXPECT_EQ(get_pageSymbol_Memory(contact).symbolID, expected);
        EXPECT_EQ(get_pageSymbol_Memory(offlineK1).symbolID, QStringLiteral("K1"));
        if (c.renamed) {
            // The contact was not opened itself, yet it receives the new location along with the
            // new ID, as it shared K1 with the coil.
            EXPECT_EQ(get_locSummary_name(get_pageSymbol_Memory(contact).loc_Ref), QStringLiteral("+A"));
        } else {
            ASSERT_EQ(messages.errors.size(), 1);
            EXPECT_EQ(messages.errors[0], 229);
        }
    }
}

TEST_F(DesignationRenameTest, CrossReferenceIdsRenameOnlineOnesAndRefuseATakenId)
{
    const int a = crossRef(QStringLiteral("X1"));
    const int b = crossRef(QStringLiteral("X1"));
    const int offline = crossRef(QStringLiteral("X1"), true);
    const int taken = crossRef(QStringLiteral("X3"));
    TcableNameChangeModel m = opened(0, 0, a);
    EXPECT_EQ(m.mode(), RenameMode::CrossRef);
    EXPECT_EQ(m.kabelID, QStringLiteral("X1"));
    m.kabelID = QStringLiteral("X3");
    EXPECT_FALSE(m.store_new_designation());
    ASSERT_EQ(messages.errors.size(), 1);
    EXPECT_EQ(messages.errors[0], 228);
    // The refused store leaves the model usable, so the same one can be given a free ID and stored
    // again.
    m.kabelID = QStringLiteral("X2");
    ASSERT_TRUE(m.store_new_designation());
    EXPECT_EQ(get_crossRefSymbol(a).symbolID, QStringLiteral("X2"));
    EXPECT_EQ(get_crossRefSymbol(b).symbolID, QStringLiteral("X2"));
    EXPECT_EQ(get_crossRefSymbol(offline).symbolID, QStringLiteral("X1"));
    EXPECT_EQ(get_crossRefSymbol(taken).symbolID, QStringLiteral("X3"));

    // Confirming without a change writes nothing and succeeds.
    TcableNameChangeModel same = opened(0, 0, a);
    // Both a and b hold X2 by now; an unchanged ID must not be refused as taken because of the
    // other row.
    EXPECT_TRUE(same.store_new_designation());
}

} // namespace
