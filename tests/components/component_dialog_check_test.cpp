// The component dialog's OK check: which messages each input gives, in order, and the stored
// values of the typed numbers; the unit price it shows.
#include "components/component_dialog_check.h"
#include "formats/library/symbib_components.h"
#include "formats/library/symbib_slot_access.h"
#include "formats/library_objects_fixture.h"
#include "model/library_slot_access.h"
#include "model/symbib_state.h"

#include <gtest/gtest.h>

namespace
{

constexpr int kSlot = 1;

// Fixture for the dialog check. Each test gets its own library holding one currency, one company
// and two stored components that differ only in order number, "Ab-100" and "SPARE-7", so
// duplicates and alternatives can both be looked up.
class ComponentDialogCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The symbib state outlives a test, so it is reset before the library is built and again
        // in TearDown.
        symbib_reset_state();
        symbib_useTranslation = 0;
        makeLibrary(kSlot);
        installSymbibSlotAccess();
        euro = addCurrency(kSlot, QStringLiteral("EUR"), 1, 1);
        maker = addCompany(kSlot, QStringLiteral("Maker"));
        komponentRecord r;
        r.orderNumber = QStringLiteral("Ab-100");
        r.maker = maker;
        r.currency = euro;
        // The returned id is kept so that a case can edit this component by setting bibID. The
        // record is then reused with a new order number, which gives both components the same
        // maker and currency.
        existing = komponent_spara(kSlot, 0, r, false, true, fixedNow());
        r.orderNumber = QStringLiteral("SPARE-7");
        other = komponent_spara(kSlot, 0, r, false, true, fixedNow());
        ASSERT_GT(other, 0);
    }
    void TearDown() override
    {
        // Undoes installSymbibSlotAccess, so that no later test runs with this access still
        // installed.
        setLibrarySlotAccess(nullptr);
        symbib_reset_state();
    }
    // Input that passes with no messages. Each case changes only what it is about, so any message
    // comes from that change.
    komponentDialogInput input() const
    {
        komponentDialogInput in;
        in.orderNumber = QStringLiteral("  NEW-1 ");
        in.price = QStringLiteral("12.50");
        in.discount = QStringLiteral("0");
        in.pack = QStringLiteral("1");
        in.currency = euro;
        in.maker = maker;
        return in;
    }
    qint32 euro = 0, maker = 0, existing = 0, other = 0;
};

using Messages = std::vector<komponentCheckMessage>;

komponentCheckMessage error(int nr, int field = 0)
{
    // The third value tells which number was wrong: errors 887 and 888 carry it, the others leave
    // it 0.
    return { nr, 0, field };
}
komponentCheckMessage question(int nr)
{
    return { 0, nr, 0 };
}

} // namespace

TEST_F(ComponentDialogCheckTest, EachInputGivesItsMessagesInOrder)
{
    struct Case {
        const char* name;
        std::function<void(komponentDialogInput&)> change;
        // 1 accepts and 2 declines: question 20 answered with 2 gives ok false, with 1 ok true.
        int answer; // to every question
        Messages messages;
        bool ok;
    };
    // Lambdas cannot capture data members by name, so the ids are copied to locals.
    const qint32 existingId = existing;
    const qint32 otherId = other;
    // The two price cases sit on either side of the limit: 21474836.47 is 2147483647 hundredths,
    // the largest signed 32-bit value, and one more is refused.
    const std::vector<Case> cases = {
        { "plain new component", [](auto&) {}, 1, {}, true },
        { "no currency and no order number both show",
            [](auto& in) {
                // Both errors are expected from one call, so the check must not stop at the first.
                // An order number of spaces only counts as missing.
                in.currency = 0;
                in.orderNumber = QStringLiteral("   ");
            },
            1, { error(246), error(248) }, false },
        { "a new component must be new", [](auto& in) { in.status = 1; }, 1, { error(249) }, false },
        { "a price whose hundredths fit 32 bits is taken",
            [](auto& in) { in.price = QStringLiteral("21474836.47"); }, 1, {}, true },
        { "a price one hundredth above is refused",
            [](auto& in) { in.price = QStringLiteral("21474836.48"); }, 1, { error(888, 1335) }, false },
        { "a discount of letters is refused", [](auto& in) { in.discount = QStringLiteral("ten"); }, 1,
            { error(887, 1336) }, false },
        { "a pack size of 0 is refused", [](auto& in) { in.pack = QStringLiteral("0"); }, 1,
            { error(888, 1334) }, false },
        { "same maker and order number in another case asks",
            [](auto& in) { in.orderNumber = QStringLiteral("ab-100"); }, 2, { question(20) }, false },
        { "answering yes stores it anyway", [](auto& in) { in.orderNumber = QStringLiteral("AB-100"); }, 1,
            { question(20) }, true },
        { "an alternative that does not exist",
            [existingId](auto& in) {
                // With bibID set, the check edits a stored component: status 1 no longer gives
                // 249, and its own order number does not raise question 20.
                in.bibID = existingId;
                in.orderNumber = QStringLiteral("Ab-100");
                in.status = 1;
                in.alternative = QStringLiteral("nothing");
            },
            1, { error(613) }, false },
        { "the component itself as alternative, whatever the case of the texts",
            [existingId](auto& in) {
                in.bibID = existingId;
                in.orderNumber = QStringLiteral("Ab-100");
                in.status = 1;
                in.alternative = QStringLiteral("ab-100");
            },
            1, { error(614) }, false },
        { "withdrawing asks",
            [existingId](auto& in) {
                // The alternative is a valid one, so question 19 comes from status 2 alone, and
                // declining it gives ok false.
                in.bibID = existingId;
                in.orderNumber = QStringLiteral("Ab-100");
                in.status = 2;
                in.alternative = QStringLiteral("spare-7");
            },
            2, { question(19) }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        komponentDialogInput in = input();
        c.change(in);
        std::vector<int> asked;
        const komponentCheckResult r = komponent_ok_check(kSlot, in, [&](int q) {
            asked.push_back(q);
            return c.answer;
        });
        // Comparing the whole vectors fixes the number and order of the messages as well as their
        // contents.
        EXPECT_EQ(r.messages, c.messages);
        EXPECT_EQ(r.ok, c.ok);
    }
    // The alternative found is the other component's number.
    komponentDialogInput in = input();
    // The check also writes to its input: " spare-7 " is replaced by the stored spelling
    // "SPARE-7", while the result carries that component's id.
    in.bibID = existingId;
    in.orderNumber = QStringLiteral("Ab-100");
    in.status = 1;
    in.alternative = QStringLiteral(" spare-7 ");
    const komponentCheckResult r = komponent_ok_check(kSlot, in, [](int) { return 1; });
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.alternative, otherId);
    EXPECT_EQ(in.alternative, QStringLiteral("SPARE-7"));
    EXPECT_EQ(in.orderNumber, QStringLiteral("Ab-100"));
}

TEST_F(ComponentDialogCheckTest, TypedNumbersBecomeStoredValuesAndTellWhetherThePriceChanged)
{
    komponentDialogInput in = input();
    // A decimal comma is accepted. Price and discount are stored in hundredths, so "123,45"
    // becomes 12345 and "10" becomes 1000, while the pack size stays 10.
    in.price = QStringLiteral("123,45");
    in.discount = QStringLiteral("10");
    in.pack = QStringLiteral("10");
    // The values to compare with. All three equal the typed ones, so priceChanged is false.
    in.res_pris = 12345;
    in.res_rabatt = 1000;
    in.res_pack = 10;
    komponentCheckResult r = komponent_ok_check(kSlot, in, [](int) { return 1; });
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.price, 12345);
    EXPECT_EQ(r.discount, 1000);
    EXPECT_EQ(r.pack, 10);
    EXPECT_FALSE(r.priceChanged);
    // Price and discount stay the same; a pack size of 5 against 10 is enough to count as a price
    // change.
    in.pack = QStringLiteral("5");
    r = komponent_ok_check(kSlot, in, [](int) { return 1; });
    EXPECT_TRUE(r.priceChanged);
}

TEST(ComponentUnitPrice, IsPriceLessDiscountPerPieceTimesTheRate)
{
    // 123.45 less 10 % is 111.105, and a tenth of that is 11.1105, shown as 11.11. At rate 0.5 it
    // is 5.55525, shown as 5.56, so rounding comes after the rate. QLocale builds the expected
    // text, so the decimal sign follows the locale.
    EXPECT_EQ(komponent_unit_price_text("123.45", "10", "10", 1), QLocale().toString(11.11, 'f', 2));
    EXPECT_EQ(komponent_unit_price_text("123.45", "10", "10", 0.5), QLocale().toString(5.56, 'f', 2));
    // A pack size of 0 would mean dividing by zero, so "?" is shown, as for a price that is not a
    // number.
    EXPECT_EQ(komponent_unit_price_text("123.45", "10", "0", 1), "?");
    EXPECT_EQ(komponent_unit_price_text("abc", "10", "1", 1), "?");
}
