// The cable type and wire type caches: what a load puts into a slot, the row keys, the reload on
// a new revision and the failures that leave the current slot at 0.
#include "model/time_stamps.h"
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_type_caches.h"
#include "library_objects_fixture.h"

#include <gtest/gtest.h>

namespace
{

// Loads cable types and wire types from a small library into their caches and inspects the slot
// that each load filled. A load takes an object number and a row number; a find returns the slot
// holding that pair, or 0 when there is none, and brings the slot up to date if the object has a
// new revision. The caches are separate from the library state, so SetUp and TearDown reset both.
// The companies and currencies are created before the types because the types refer to them by
// number.
constexpr int kSlot = 1;

class TypeCachesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        symbib_reset_state();
        symbib_reset_caches();
        makeLibrary(kSlot);
        maker = addCompany(kSlot, QStringLiteral("Maker AB"));
        supplier = addCompany(kSlot, QStringLiteral("Supplier AB"));
        sek = addCurrency(kSlot, QStringLiteral("SEK"), 1, 1);
        eur = addCurrency(kSlot, QStringLiteral("EUR"), 100, 1150);
        // The default currency is SEK while the cable types are priced in EUR, so a load that
        // mixed up the two would show the wrong name.
        symbibSlot(kSlot).index[0].start_E1[1] = sek; // the library's default currency
        symbibObjectExtras cable;
        cable.colours.kabelFarger = { QStringLiteral("BN"), QStringLiteral("BK"), QStringLiteral("GY") };
        cable.colours.kabelFarger_jordFinns = true;
        cable.colours.kabelFarger_jord = QStringLiteral("GNYE");
        // Row numbers 3 and 7 differ from the positions 1 and 2, so a search by position cannot
        // pass for a search by number.
        cable.cableRows = { cableRow(3, 3, true, false, 150, 9), cableRow(7, 5, true, true, 250, 9) };
        cableId = addTypeObject(kSlot, 195, QStringLiteral("EKK"), maker, supplier, eur, cable);
        symbibObjectExtras numbered;
        numbered.cableRows = { cableRow(1, 4, false, false, 75, 9) };
        // The last argument makes this a type with numbered conductors, which is why no colours
        // are given.
        numberedId = addTypeObject(kSlot, 195, QStringLiteral("NUM"), maker, supplier, eur, numbered, true);
        symbibObjectExtras wire;
        wire.wireRows = { wireRow(4, 150, 9), wireRow(8, 250, 9) };
        wireId = addTypeObject(kSlot, 197, QStringLiteral("RK"), maker, supplier, 0, wire);
    }
    void TearDown() override
    {
        symbib_reset_caches();
        symbib_reset_state();
    }

    qint32 maker = 0, supplier = 0, sek = 0, eur = 0, cableId = 0, numberedId = 0, wireId = 0;
};

} // namespace

TEST_F(TypeCachesTest, CableTypeLoadFillsNamesCurrenciesConductorsAndTheRow)
{
    ASSERT_TRUE(kabelDB_cache_load(cableId, 7, 0));
    const kabelDBCache_t& cache = kabelDBCache();
    EXPECT_EQ(cache.current, 1);
    const kabelDBCacheSlot& s = cache.slots[1];
    EXPECT_EQ(s.bibID, cableId);
    EXPECT_EQ(s.row, 7);
    EXPECT_EQ(s.header.symbolNamn, QStringLiteral("EKK"));
    EXPECT_EQ(s.tillverkare[0], QStringLiteral("Maker AB"));
    EXPECT_EQ(s.leverantor[0], QStringLiteral("Supplier AB"));
    EXPECT_EQ(s.valutaNamn, QStringLiteral("EUR"));
    EXPECT_EQ(s.valutaText, QStringLiteral("EUR, EUR description"));
    EXPECT_EQ(s.defaultValutaNamn, QStringLiteral("SEK"));
    EXPECT_EQ(s.defaultValutaBibID, sek);
    // Three and not four: the earth conductor's colour is kept in its own field, outside the list.
    EXPECT_EQ(s.conductors.kabelFarger.size(), 3u);
    EXPECT_EQ(s.conductors.kabelFarger_jord, QStringLiteral("GNYE"));
    EXPECT_EQ(s.currentRow, cableRow(7, 5, true, true, 250, 9));
    EXPECT_EQ(s.rowDateText, date_time_text_of_fields(2023, 4, 5, 6, 7, 8));
    EXPECT_EQ(kabelDB_cache_find(cableId, 7), 1);
}

TEST_F(TypeCachesTest, NumberedConductorsHaveNoListAndTheRowsFollowTheBlock)
{
    ASSERT_TRUE(kabelDB_cache_load(numberedId, 1, 0));
    const kabelDBCacheSlot& s = kabelDBCache().slots[1];
    EXPECT_TRUE(s.conductors.kabelFarger.empty());
    // With no colour list stored ahead of it, the row must still be read from the right place.
    EXPECT_EQ(s.currentRow, cableRow(1, 4, false, false, 75, 9));
}

TEST_F(TypeCachesTest, MissingRowFailsForWireTypesButNotForCableTypes)
{
    EXPECT_TRUE(kabelDB_cache_load(cableId, 99, 0));
    // Object 99 is not what is missing here, only the row, so the load succeeds with its row key
    // at 0. currentRow then holds row 7, the last one read, and must not be taken for the row
    // asked for; the find for 99 accordingly gives 0.
    EXPECT_EQ(kabelDBCache().slots[1].row, 0);
    EXPECT_EQ(kabelDBCache().slots[1].currentRow.c0_rowId, 7); // the object's last row
    EXPECT_EQ(kabelDB_cache_find(cableId, 99), 0);

    // A wire type treats the same situation as a failed load, and the current slot becomes 0.
    EXPECT_FALSE(wireDB_cache_load(wireId, 99, 0));
    EXPECT_EQ(wireDBCache().current, 0);
    EXPECT_EQ(wireDB_cache_find(wireId, 99), 0);

    // Row 0 is never a row number: it matches the cleared key.
    EXPECT_TRUE(wireDB_cache_load(wireId, 0, 0));
    EXPECT_TRUE(kabelDB_cache_load(cableId, 0, 0));
    // After the failure above, a load with a row that exists makes a slot current again.
    EXPECT_TRUE(wireDB_cache_load(wireId, 8, 0));
    EXPECT_EQ(wireDBCache().currentSlot().currentRow, wireRow(8, 250, 9));
}

TEST_F(TypeCachesTest, WrongTypeFailsAndLeavesTheKeysCleared)
{
    EXPECT_FALSE(kabelDB_cache_load(wireId, 0, 0));
    // The key is cleared, so a later find cannot match a slot whose load failed.
    EXPECT_EQ(kabelDBCache().slots[1].bibID, 0);
    EXPECT_FALSE(wireDB_cache_load(cableId, 0, 0));
    EXPECT_EQ(wireDBCache().current, 0);
    // The entry count is one past the last object number, so nothing can be read there.
    EXPECT_FALSE(kabelDB_cache_load(symbibSlot(kSlot).entryCount(), 0, 0));
}

TEST_F(TypeCachesTest, NewRevisionReloadsInPlace)
{
    // The two loads take slots 1 and 2. The changed object is therefore in the slot that was not
    // used last, which shows that the reload goes back to its own slot.
    ASSERT_TRUE(kabelDB_cache_load(cableId, 3, 0));
    ASSERT_TRUE(kabelDB_cache_load(numberedId, 1, 0));
    symbolBib_v200 h = symbib_get_symbolBib(kSlot, cableId);
    h.symbolNamn = QStringLiteral("EKKJ");
    // The raised revision is what tells the cache that its contents are out of date.
    h.revision += 1;
    symbibObjectExtras changed;
    changed.cableRows = { cableRow(3, 4, true, false, 160, 9) };
    h.info_groups = 1;
    ASSERT_TRUE(symbib_replace_object(kSlot, cableId, h, changed));

    // The find itself does the reload: no load is called after the object was replaced, yet the
    // checks below see the new name and row.
    EXPECT_EQ(kabelDB_cache_find(cableId, 3), 1);
    EXPECT_EQ(kabelDBCache().slots[1].header.symbolNamn, QStringLiteral("EKKJ"));
    EXPECT_EQ(kabelDBCache().slots[1].currentRow, cableRow(3, 4, true, false, 160, 9));
    EXPECT_EQ(kabelDBCache().inUse, 2);
}

TEST_F(TypeCachesTest, ResetStopsEverySearch)
{
    ASSERT_TRUE(kabelDB_cache_load(cableId, 3, 0));
    ASSERT_TRUE(wireDB_cache_load(wireId, 4, 0));
    symbib_reset_caches();
    EXPECT_EQ(kabelDB_cache_find(cableId, 3), 0);
    EXPECT_EQ(wireDB_cache_find(wireId, 4), 0);
    // The current slot is 1 after a reset although nothing is loaded, so a nonzero value alone
    // does not mean that the slot is filled.
    EXPECT_EQ(kabelDBCache().current, 1);
}
