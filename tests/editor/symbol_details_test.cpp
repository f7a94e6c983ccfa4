// The details of a placed symbol for the object search window: which tabs its kind shows and
// the rows each tab lists, read as the symbol dialog opens the symbol.
#include "editor/symbol_details.h"
#include "editor/symbol_dialog_fixture.h"
#include "formats/library/symbib_components.h"

#include <gtest/gtest.h>

namespace
{

const QString kMissing = QStringLiteral("(none)");

std::vector<QStringList> rowsOf(const SymbolDetails& d, SymbolDetailTab t)
{
    return d.rows[size_t(t)];
}

} // namespace

TEST_F(SymbolDialogTest, DetailsListTheRowsOfTheTabsTheKindShows)
{
    komponentRecord part;
    part.orderNumber = QStringLiteral("REL-24");
    const qint32 component
        = bibID_make(kSymbolLibrary, komponent_spara(kSymbolLibrary, 0, part, false, true, fixedNow()));
    const qint32 coil = addLibrarySymbol(140, standardElements());
    TeditSymbolModel& d = openNew(140, coil, QStringLiteral("K1"));
    d.connectionGrid.setCell(1, 3, QStringLiteral("L+"));
    d.grid1.setCell(1, 3, QStringLiteral("13a"));
    d.symbolTextGrid.setCell(1, 2, QStringLiteral("230 V"));
    d.kompLista.setCell(1, 0, QString::number(component));
    d.kompLista.setCell(1, 1, QStringLiteral("2"));
    d.kompLista.setCell(1, 2, QStringLiteral("1"));
    ASSERT_TRUE(tryckOK(d)) << messages.errors.size();
    const int row = d.EDS_filID;
    const int textRows = familyRowCount<pageText>();

    const SymbolDetails details = symbol_details(row, kMissing);
    const std::array<bool, kSymbolDetailTabs> coilTabs { true, true, true, true, false, true };
    EXPECT_EQ(details.shown, coilTabs);
    EXPECT_EQ(rowsOf(details, SymbolDetailTab::Connections),
        (std::vector<QStringList> { { "in", "L+" }, { "out", "A2" } }));
    const std::vector<QStringList> mirror = rowsOf(details, SymbolDetailTab::MirrorContacts);
    ASSERT_EQ(mirror.size(), 1u);
    EXPECT_EQ(mirror[0][0], QStringLiteral("contacts"));
    EXPECT_EQ(mirror[0][1], QStringLiteral("-")); // no contact shows the group
    EXPECT_EQ(mirror[0][2], QStringLiteral("13a,14"));
    EXPECT_EQ(rowsOf(details, SymbolDetailTab::Texts), (std::vector<QStringList> { { "voltage", "230 V" } }));
    const std::vector<QStringList> parts = rowsOf(details, SymbolDetailTab::Components);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0][0], QStringLiteral("2"));
    EXPECT_EQ(parts[0][1], QStringLiteral("1"));
    // Tabs shown with nothing to list say so; tabs of other kinds stay empty.
    EXPECT_EQ(rowsOf(details, SymbolDetailTab::Engravings), (std::vector<QStringList> { { kMissing } }));
    EXPECT_TRUE(rowsOf(details, SymbolDetailTab::IOList).empty());
    // Reading the details stores nothing.
    EXPECT_EQ(familyRowCount<pageText>(), textRows);
    EXPECT_EQ(get_pageSymbol_Memory(row).symbolID, QStringLiteral("K1"));

    // A contact shows connections and texts only; a removed symbol no tab at all.
    const qint32 contact
        = addLibrarySymbol(141, { libElement(120, QStringLiteral("13"), QStringLiteral("in")) });
    TeditSymbolModel& c = openNew(141, contact, QStringLiteral("K1"), 300000);
    ASSERT_TRUE(tryckOK(c));
    const SymbolDetails contactDetails = symbol_details(c.EDS_filID, kMissing);
    const std::array<bool, kSymbolDetailTabs> contactTabs { true, false, true, false, false, false };
    EXPECT_EQ(contactDetails.shown, contactTabs);
    EXPECT_EQ(rowsOf(contactDetails, SymbolDetailTab::Texts), (std::vector<QStringList> { { kMissing } }));
    pageSymbol_Memory gone = get_pageSymbol_Memory(row);
    gone.aktiv = false;
    put_pageSymbol_Memory(row, gone);
    const SymbolDetails none = symbol_details(row, kMissing);
    EXPECT_EQ(none.shown, (std::array<bool, kSymbolDetailTabs> {}));
    EXPECT_EQ(symbol_details(0, kMissing).shown, (std::array<bool, kSymbolDetailTabs> {}));
}
