// Library components as the dialog, the table and the imports store them: a store and load
// keep every field, a replacing store dates the price only when it changed, and a copy pasted
// into a library with other languages keeps each text with its language and drops references
// the other library does not have.
#include "formats/library/symbib_components.h"
#include "formats/library/symbib_slot.h"
#include "library_objects_fixture.h"
#include "model/copy_buffer_a.h"
#include "model/symbib_state.h"

#include <gtest/gtest.h>

namespace
{

class SymbibComponentsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        symbib_reset_state();
        clear_copyTarget();
        // Library 1 has languages 10 (slot 0) and 20 (slot 1); library 2 has 20 (slot 0) and 30.
        makeLibrary(1, { { 0, 10 }, { 1, 20 } });
        makeLibrary(2, { { 0, 20 }, { 1, 30 } });
    }
    void TearDown() override
    {
        clear_copyTarget();
        symbib_reset_state();
    }
    static komponentRecord sample(qint32 maker, qint32 currency)
    {
        komponentRecord r;
        r.orderNumber = QStringLiteral("K-9");
        r.description[0] = QStringLiteral("Kontaktor");
        r.description[1] = QStringLiteral("Contactor");
        r.tech1[0] = QStringLiteral("T1-sv");
        r.tech1[1] = QStringLiteral("T1-en");
        r.tech2[0] = QStringLiteral("T2-sv");
        r.partNumber = QStringLiteral("P-9");
        r.maker = maker;
        r.currency = currency;
        r.price = 12345;
        r.discount = 1000;
        r.pack = 10;
        r.weight = 25000;
        r.sizeX = 1234000;
        r.sizeY = 450000;
        return r;
    }
};

} // namespace

TEST_F(SymbibComponentsTest, AStoreKeepsEveryFieldAndDatesThePriceOnlyWhenItChanged)
{
    const qint32 maker = addCompany(1, QStringLiteral("Maker"));
    const qint32 euro = addCurrency(1, QStringLiteral("EUR"), 1, 1);
    komponentRecord r = sample(maker, euro);
    const qint32 id = komponent_spara(1, 0, r, false, true, fixedNow());
    ASSERT_GT(id, 1);
    komponentRecord loaded;
    ASSERT_TRUE(komponent_load(1, id, loaded));
    r.id = id;
    r.created = r.modified = r.extra_datum = symbib_dayCount(fixedNow());
    EXPECT_EQ(loaded, r);

    const QDateTime later = fixedNow().addDays(1);
    loaded.description[0] = QStringLiteral("Kontaktor 9 A");
    ASSERT_EQ(komponent_spara(1, id, loaded, false, true, later), id);
    komponentRecord again;
    ASSERT_TRUE(komponent_load(1, id, again));
    EXPECT_EQ(again.modified, symbib_dayCount(later));
    EXPECT_EQ(again.extra_datum, symbib_dayCount(fixedNow()));
    ASSERT_EQ(komponent_spara(1, id, again, true, true, later), id);
    ASSERT_TRUE(komponent_load(1, id, again));
    EXPECT_EQ(again.extra_datum, symbib_dayCount(later));
    // Not a component: nothing loaded, nothing stored.
    EXPECT_FALSE(komponent_load(1, maker, again));
    EXPECT_EQ(komponent_spara(1, maker, again, false, true, later), 0);
}

TEST_F(SymbibComponentsTest, APasteKeepsTextsWithTheirLanguageAndDropsReferencesTheLibraryLacks)
{
    const qint32 maker = addCompany(1, QStringLiteral("Maker"));
    const qint32 euro = addCurrency(1, QStringLiteral("EUR"), 1, 1);
    const qint32 id = komponent_spara(1, 0, sample(maker, euro), false, true, fixedNow());
    ASSERT_EQ(komponent_copy(1, id), 0);
    EXPECT_EQ(komponent_copy(1, maker), 921);
    ASSERT_EQ(komponent_copy(1, id), 0);

    // Library 2 holds a company under the maker's number, but no currency under the euro's.
    const qint32 other = addCompany(2, QStringLiteral("Other"));
    ASSERT_EQ(other, maker);
    komponentRecord pasted;
    ASSERT_TRUE(komponent_paste_read(2, pasted));
    EXPECT_EQ(pasted.id, 0);
    EXPECT_EQ(pasted.orderNumber, "K-9");
    EXPECT_EQ(pasted.maker, other);
    EXPECT_EQ(pasted.currency, 0);
    EXPECT_EQ(pasted.price, 12345);
    EXPECT_EQ(pasted.sizeX, 1234000);
    EXPECT_EQ(pasted.partNumber, "P-9");
    // Language 20 is slot 0 of library 2: the English texts land there; language 10 has no slot.
    EXPECT_EQ(pasted.description[0], "Contactor");
    EXPECT_EQ(pasted.tech1[0], "T1-en");
    EXPECT_EQ(pasted.description[1], "");

    // A buffer cut short is refused.
    copyRecord_Memory first;
    ASSERT_TRUE(get_copyRecord_A(0, first));
    clear_copyTarget();
    put_copyRecord_A(-1, first);
    EXPECT_FALSE(komponent_paste_read(2, pasted));
}
