// The core lookups over the real library slots.
#include "model/bib_id.h"
#include "model/library_lookups.h"
#include "formats/library/symbib_slot_access.h"
#include "library_objects_fixture.h"

#include <gtest/gtest.h>

namespace
{

// Checks that the model's general lookups, such as wireDB_get_name and valuta_get_name, reach
// objects held in library slots. They go through one global access object, which SetUp installs
// and TearDown takes away again. The test fills slot 4 and asks by slot and record, by combined
// bibID and by name.
class SymbibSlotAccessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        symbib_reset_state();
        installSymbibSlotAccess();
    }
    void TearDown() override
    {
        setLibrarySlotAccess(nullptr);
        symbib_reset_state();
    }
};

} // namespace

TEST_F(SymbibSlotAccessTest, CoreLookupsReadTheSlots)
{
    makeLibrary(4);
    const qint32 mm = addUnit(4, QStringLiteral("mm"), QStringLiteral("millimetre"));
    const qint32 eur = addCurrency(4, QStringLiteral("EUR"), 100, 1150);
    // The library's default unit is kept as a record number in the index's entry 0.
    symbibSlot(4).index[0].start_E1[2] = mm;
    symbibObjectExtras rows;
    rows.wireRows = { wireRow(1, 150, mm) };
    const qint32 wire = addTypeObject(4, 197, QStringLiteral("RK"), 0, 0, eur, rows);

    LibrarySlotAccess& access = librarySlotAccess();
    EXPECT_EQ(access.recordCount(4), symbibSlot(4).entryCount());
    EXPECT_EQ(access.indexTyp(4, wire), 197);
    // A record number beyond the index gives type 0.
    EXPECT_EQ(access.indexTyp(4, 999), 0);
    EXPECT_EQ(access.defaultUnitName(4), QStringLiteral("mm"));
    EXPECT_EQ(wireDB_get_name(bibID_make(4, wire)), QStringLiteral("RK"));
    EXPECT_EQ(valuta_get_name(true, 4, eur), QStringLiteral("EUR, EUR description"));
    EXPECT_EQ(symbib_find_objekt_by_name(4, QStringLiteral("mm"), 196), mm);
}
