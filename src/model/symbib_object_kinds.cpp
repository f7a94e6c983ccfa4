// The table of library object kinds that follow the shared pattern, and their plain records.
#include "model/symbib_object_kinds.h"

#include <cmath>
#include <limits>

namespace
{

symbibTextField objectText(symbibTexts16 symbibObjectTexts::*member)
{
    return { symbibTextPlace::ObjectText, member, 0 };
}

std::vector<symbibObjectKind> makeKinds()
{
    std::vector<symbibObjectKind> kinds;

    symbibObjectKind company;
    company.typ = symbibTyp_company;
    company.nameTextNr = 217;
    company.helpContext = 2510;
    company.treeGroup = 3;
    company.treeImage = 7;
    company.translated = true;
    company.copyRefusedForStatus2 = true;
    // The phone number of slot 0 is the object's stored name; its other slots lie in the body.
    company.texts = { { symbibTextPlace::Description, nullptr, 0 },
        objectText(&symbibObjectTexts::foretagText_telefon), objectText(&symbibObjectTexts::foretagText_fax),
        objectText(&symbibObjectTexts::foretagText_webAdress),
        objectText(&symbibObjectTexts::foretagText_kontakt),
        objectText(&symbibObjectTexts::foretagText_email),
        objectText(&symbibObjectTexts::foretagText_telefonPers),
        objectText(&symbibObjectTexts::foretagText_adress1),
        objectText(&symbibObjectTexts::foretagText_adress2),
        objectText(&symbibObjectTexts::foretagText_adress3),
        objectText(&symbibObjectTexts::foretagText_ovrigt) };
    company.nameField = companyField::phone;
    company.keyField = companyField::name;
    company.treeFields = { companyField::name };
    company.errorKeyMissing = 240;
    company.errorNewNotStatus0 = 241;
    company.errorDuplicate = 242;
    company.questionWithdraw = 18;
    kinds.push_back(company);

    symbibObjectKind currency;
    currency.typ = symbibTyp_currency;
    currency.nameTextNr = 219;
    currency.helpContext = 4010;
    currency.treeGroup = 4;
    currency.treeImage = 13;
    currency.copyRefusedForStatus2 = true;
    currency.valuesDated = true;
    currency.texts
        = { { symbibTextPlace::Description, nullptr, 38 }, { symbibTextPlace::Name, nullptr, 20 } };
    currency.values = { { &symbolBib_v200::info_symID, &copyRecord_Memory::y1 },
        { &symbolBib_v200::info_connections, &copyRecord_Memory::x2 } };
    currency.nameField = currencyField::shortName;
    currency.keyField = currencyField::shortName;
    currency.treeFields = { currencyField::shortName, currencyField::name };
    currency.errorKeyMissing = 261;
    currency.errorNewNotStatus0 = 262;
    currency.errorDuplicate = 263;
    kinds.push_back(currency);

    symbibObjectKind group;
    group.typ = symbibTyp_componentGroup;
    group.nameTextNr = 220;
    group.helpContext = 2910;
    group.treeGroup = 5;
    group.treeImage = 16;
    group.texts = { { symbibTextPlace::Name, nullptr, 10 }, { symbibTextPlace::Description, nullptr, 255 } };
    group.nameField = groupField::shortName;
    group.keyField = groupField::shortName;
    group.treeFields = { groupField::shortName };
    group.errorKeyMissing = 243;
    group.errorNewNotStatus0 = 244;
    group.errorDuplicate = 245;
    kinds.push_back(group);

    return kinds;
}

} // namespace

const symbibObjectKind* symbib_object_kind(qint32 typ)
{
    static const std::vector<symbibObjectKind> kinds = makeKinds();
    for (const symbibObjectKind& kind : kinds) {
        if (kind.typ == typ)
            return &kind;
    }
    return nullptr;
}

symbibObjectRecord symbib_object_empty_record(const symbibObjectKind& kind)
{
    symbibObjectRecord record;
    record.typ = kind.typ;
    record.texts.resize(kind.texts.size());
    record.values.resize(kind.values.size());
    return record;
}

int symbib_scale_currency_amount(double amount, qint32& scaled)
{
    if (!std::isfinite(amount))
        return 278;
    const double value = std::nearbyint(amount * 10000.0); // the default mode rounds halves to even
    if (value < 1.0)
        return 277;
    if (value > double(std::numeric_limits<qint32>::max()))
        return 278;
    scaled = qint32(value);
    return 0;
}
