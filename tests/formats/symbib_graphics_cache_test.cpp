// The symbol graphics cache: round-robin reuse, reload on a new revision, deleted symbols, damaged
// variant blocks and the reset.
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_variant_blocks.h"
#include "library_fixture.h"

#include <gtest/gtest.h>

namespace
{

// The tests fill library slot 1, load variants through the cache and then check the slot number it
// returns and the cache's own fields. Library and cache are both program-wide, so the fixture
// clears them before and after a test; leftovers would shift the expected numbers. Cache slots
// count from 1, because 0 is the answer when nothing was loaded or found.
constexpr int kSlot = 1;

class SymbolGraphicsCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        symbib_reset_state();
        symbib_reset_caches();
        makeLibrary(kSlot);
    }
    void TearDown() override
    {
        symbib_reset_caches();
        symbib_reset_state();
    }
};

} // namespace

TEST_F(SymbolGraphicsCacheTest, TwentyFirstVariantReusesSlotOne)
{
    std::vector<qint32> ids;
    for (int i = 0; i < 11; ++i)
        ids.push_back(addSymbol(kSlot, newHeader(140, QStringLiteral("S%1").arg(i)), 2));
    // i / 2 picks the symbol and i % 2 + 1 its variant, so i = 3 loads variant 2 of S1 into slot
    // 4. At i = 20 the slot number wraps: variant 1 of S10 is expected in slot 1.
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(symbolGraphicsCache_load(ids[size_t(i / 2)], i % 2 + 1, 0), i % 20 + 1);
    const SymbolGraphicsCache& cache = symbolGraphicsCache();
    EXPECT_EQ(cache.inUse, 20);
    EXPECT_EQ(cache.lastLoaded, 1);
    // Slot 1 now holds the 21st variant; the first is gone.
    EXPECT_EQ(symbolGraphicsCache_find(ids[10], 1), 1);
    // A find does not load a displaced variant back, although its symbol is still in the library.
    EXPECT_EQ(symbolGraphicsCache_find(ids[0], 1), 0);
    const symbolGraphicsCacheSlot& slot = cache.slots[1];
    ASSERT_EQ(slot.elementCount, 2);
    EXPECT_EQ(slot.elements[0], element(1, 100, 200));
    EXPECT_EQ(slot.elements[1], element(7, 0, 5, QStringLiteral("-K")));
    EXPECT_EQ(slot.header.symbolNamn, QStringLiteral("S10"));
}

TEST_F(SymbolGraphicsCacheTest, NewRevisionReloadsInTheSameSlot)
{
    const qint32 id = addSymbol(kSlot, newHeader(140, QStringLiteral("K1")), 1);
    const qint32 other = addSymbol(kSlot, newHeader(140, QStringLiteral("K2")), 1);
    ASSERT_EQ(symbolGraphicsCache_load(id, 1, 0), 1);
    // The second load moves lastLoaded to 2, so the last check can tell that reloading slot 1 left
    // the round-robin position alone.
    ASSERT_EQ(symbolGraphicsCache_load(other, 1, 0), 2);

    // What a save of a changed symbol leaves: new graphics and a raised revision.
    symbibIndexEntry& e = symbibSlot(kSlot).index[size_t(id)];
    // h is read before revision, status and alternativ change, so the new block is written from
    // the old values. The cached header must still show the values of the index entry.
    const symbolBib_v200 h = symbib_get_symbolBib(kSlot, id);
    e.start_E1[1] = qint32(symbib_append_variant_block(
        kSlot, id, 1, h, { element(2, 1, 1), element(2, 2, 2), element(3, 3, 3) }));
    e.revision += 1;
    e.status = 1;
    e.alternativ = other;

    EXPECT_EQ(symbolGraphicsCache_find(id, 1), 1);
    const symbolGraphicsCacheSlot& slot = symbolGraphicsCache().slots[1];
    EXPECT_EQ(slot.elementCount, 3);
    EXPECT_EQ(slot.elements[2], element(3, 3, 3));
    EXPECT_EQ(slot.header.revision, e.revision);
    EXPECT_EQ(slot.header.status, 1);
    EXPECT_EQ(slot.header.alternativ, other);
    EXPECT_EQ(symbolGraphicsCache().lastLoaded, 2);
}

// A deleted symbol needs no graphics block: the load succeeds with its header and an element count
// of zero.
TEST_F(SymbolGraphicsCacheTest, DeletedSymbolKeepsItsHeaderWithoutElements)
{
    symbolBib_v200 h = newHeader(140, QStringLiteral("GONE"));
    h.status = 2;
    const qint32 id = addObject(kSlot, h); // no graphics at all
    EXPECT_EQ(symbolGraphicsCache_load(id, 1, 0), 1);
    EXPECT_EQ(symbolGraphicsCache().slots[1].header.status, 2);
    EXPECT_EQ(symbolGraphicsCache().slots[1].elementCount, 0);
    // Slot 1 was filled but not claimed, so the position and the count stay as in an empty cache.
    EXPECT_EQ(symbolGraphicsCache().lastLoaded, 0);
    EXPECT_EQ(symbolGraphicsCache().inUse, 0);
}

TEST_F(SymbolGraphicsCacheTest, MissingOrForeignGraphicsLoadNothing)
{
    const qint32 a = addSymbol(kSlot, newHeader(140, QStringLiteral("A")), 1);
    const qint32 b = addSymbol(kSlot, newHeader(140, QStringLiteral("B")), 1);
    EXPECT_EQ(symbolGraphicsCache_load(a, 2, 0), 0); // no variant 2
    // Ids are positions in the index, so the entry count is the first id past its end.
    EXPECT_EQ(symbolGraphicsCache_load(symbibSlot(kSlot).entryCount(), 1, 0), 0); // no such entry
    // Variant 1 of b pointing at a's block: the head names another object.
    symbibSlot(kSlot).index[size_t(b)].start_E1[1] = symbibSlot(kSlot).index[size_t(a)].start_E1[1];
    // The block of a is readable in itself; the load fails because its head does not name b.
    EXPECT_EQ(symbolGraphicsCache_load(b, 1, 0), 0);
    EXPECT_EQ(symbolGraphicsCache().inUse, 0);
    // A position beyond the stream fails the same way.
    symbibSlot(kSlot).index[size_t(b)].start_E1[1] = qint32(symbibSlot(kSlot).stream.size() + 10);
    EXPECT_EQ(symbolGraphicsCache_load(b, 1, 0), 0);
}

TEST_F(SymbolGraphicsCacheTest, ResetForgetsEverything)
{
    const qint32 id = addSymbol(kSlot, newHeader(140, QStringLiteral("K1")), 2);
    ASSERT_EQ(symbolGraphicsCache_load(id, 1, 0), 1);
    ASSERT_EQ(symbolGraphicsCache_load(id, 2, symbolGraphicsCache_scratch), symbolGraphicsCache_scratch);
    // Set by hand so that the reset has something to clear.
    lastDrawnLibraryObject = { id, 1 };
    symbib_reset_caches();
    EXPECT_EQ(symbolGraphicsCache_find(id, 1), 0);
    EXPECT_EQ(symbolGraphicsCache_find(id, 2), 0); // the scratch slot is never searched
    EXPECT_EQ(lastDrawnLibraryObject.bibID, 0);
    EXPECT_EQ(symbolGraphicsCache().inUse, 0);
}
