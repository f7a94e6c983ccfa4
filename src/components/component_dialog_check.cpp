// The component dialog's OK check and number handling.
#include "components/component_dialog_check.h"

#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_slot.h"
#include "model/error_service.h"
#include "model/library_lookups.h"
#include "model/number_helpers.h"
#include "model/symbib_types.h"

#include <cmath>

namespace
{

constexpr int kErrorNotANumber = 887;
constexpr int kErrorOutOfRange = 888;

// The pack size: a whole number from 1 to 99,999,999.
int scalePack(const QString& text, qint32& pack)
{
    const QString t = text.trimmed();
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    if (!ok)
        return kErrorNotANumber;
    // An empty text never gets here, since toLongLong rejects it as no number. The upper bound
    // also keeps the cast to 32 bits below from overflowing.
    if (v < 1 || v > 99999999)
        return kErrorOutOfRange;
    pack = qint32(v);
    return 0;
}

} // namespace

int komponent_scale_price(const QString& text, qint32& scaled)
{
    const QString t = text.trimmed();
    // Blank counts as 0 here, while a blank pack size is an error.
    const double x = t.isEmpty() ? 0 : parse_decimal_text(t);
    // NaN must stop here: it would pass both comparisons of the range test and reach the integer
    // cast.
    if (x == kInvalidDecimal || !std::isfinite(x))
        return kErrorNotANumber;
    // Rounding comes before the range test: 0.29 * 100 falls just below 29 and still gives 29, and
    // -0.004 becomes zero instead of an error.
    const double hundredths = std::nearbyint(x * 100);
    // The extra 0.5 absorbs floating-point error in the product: 2147483647 passes, 2147483648
    // does not.
    if (hundredths < 0 || hundredths > komponent_max_price * 100 + 0.5)
        return kErrorOutOfRange;
    scaled = qint32(hundredths);
    return 0;
}

QString komponent_unit_price_text(
    const QString& price, const QString& discount, const QString& pack, double rate)
{
    qint32 p = 0, d = 0, n = 0;
    if (komponent_scale_price(price, p) != 0 || komponent_scale_price(discount, d) != 0
        || scalePack(pack, n) != 0)
        return QStringLiteral("?");
    return price_per_unit_text(n, p, d, rate);
}

komponentCheckResult komponent_ok_check(
    int slot, komponentDialogInput& in, const std::function<int(int question)>& ask)
{
    komponentCheckResult r;
    bool failed = false;
    // Records the error and lets the check go on, so one run can report several; later tests look
    // at `failed`.
    auto fail = [&](int error, int fieldText = 0) {
        r.messages.push_back({ error, 0, fieldText });
        failed = true;
    };
    for (QString* t : { &in.description, &in.orderNumber, &in.partNumber, &in.tech1, &in.tech2 })
        *t = t->trimmed();

    // A number that is refused keeps its loaded value, so it does not count as a price change
    // below.
    r.price = in.res_pris;
    r.discount = in.res_rabatt;
    r.pack = in.res_pack;
    // Numbers whose stored value would not fit are refused here rather than wrapped.
    const struct {
        const QString& text;
        qint32& value;
        int nameText;
        bool isPack;
    } numbers[] = { { in.price, r.price, 1335, false }, { in.discount, r.discount, 1336, false },
        { in.pack, r.pack, 1334, true } };
    for (const auto& n : numbers) {
        const int error = n.isPack ? scalePack(n.text, n.value) : komponent_scale_price(n.text, n.value);
        if (error != 0)
            fail(error, n.nameText);
    }
    // Compares scaled values, not texts: another spelling of the same hundredths is no change.
    r.priceChanged = r.price != in.res_pris || r.discount != in.res_rabatt || r.pack != in.res_pack;

    if (in.currency == 0)
        fail(246);
    if (in.orderNumber.isEmpty())
        fail(248);
    if (!failed && in.bibID == 0 && in.status != 0)
        fail(249);

    in.alternative = in.alternative.trimmed();
    // With any other status the text is only trimmed and r.alternative stays 0.
    if (!failed && (in.status == 1 || in.status == 2) && !in.alternative.isEmpty()) {
        in.alternative = in.alternative.toUpper();
        const qint32 found = symbib_find_objekt_by_name(slot, in.alternative, symbibTyp_component);
        if (found == 0)
            fail(613);
        else if (in.bibID > 0 && found == in.bibID)
            // The same object, whatever the letter case of the two texts.
            fail(614);
        else
            r.alternative = found;
    }

    // The question is recorded before it is asked, so a refused one is in the messages too.
    auto confirmed = [&](int question) {
        r.messages.push_back({ 0, question, 0 });
        return ask(question) == 1;
    };
    // Returning here leaves `ok` false with no error recorded.
    if (!failed
        && symbib_find_duplicate_name(slot, in.orderNumber, symbibTyp_component, in.bibID, in.maker) > 0
        && !confirmed(20))
        return r;
    // Asked only on the change to status 2, not when it was 2 already.
    if (!failed && in.status == 2 && in.statusBefore != 2 && !confirmed(19))
        return r;
    r.ok = !failed;
    return r;
}
