// The kind table of the library objects that share one pattern, and the scaling of currency
// amounts to the stored integers that a rate divides by.
#include "model/symbib_object_kinds.h"

#include <gtest/gtest.h>

TEST(SymbibObjectKinds, EveryKindNamesFieldsThatExist)
{
    for (qint32 typ : { symbibTyp_company, symbibTyp_currency, symbibTyp_componentGroup }) {
        SCOPED_TRACE(typ);
        const symbibObjectKind* kind = symbib_object_kind(typ);
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->typ, typ);
        EXPECT_EQ(get_symbibObjekt_typ_name_textNr(typ), kind->nameTextNr);
        const int fields = int(kind->texts.size());
        EXPECT_TRUE(kind->nameField >= 0 && kind->nameField < fields);
        EXPECT_TRUE(kind->keyField >= 0 && kind->keyField < fields);
        for (int f : kind->treeFields)
            EXPECT_TRUE(f >= 0 && f < fields);
        for (const symbibTextField& field : kind->texts)
            EXPECT_EQ(field.place == symbibTextPlace::ObjectText, field.objectText != nullptr);
        const symbibObjectRecord empty = symbib_object_empty_record(*kind);
        EXPECT_EQ(empty.texts.size(), kind->texts.size());
        EXPECT_EQ(empty.values.size(), kind->values.size());
    }
    EXPECT_EQ(symbib_object_kind(symbibTyp_layoutSymbol), nullptr);
}

TEST(SymbibObjectKinds, AmountsMustScaleIntoARateThatCanBeDividedBy)
{
    const struct {
        double amount;
        int error;
        qint32 scaled;
    } cases[] = {
        { 1.0, 0, 10000 },
        { 0.0001, 0, 1 },
        { 214748.3647, 0, 2147483647 },
        { 0.0, 277, 0 },
        { 0.00004, 277, 0 },
        { -3.0, 277, 0 },
        { 214748.3648, 278, 0 },
        { 99999999.0, 278, 0 },
    };
    for (const auto& c : cases) {
        qint32 scaled = 0;
        EXPECT_EQ(symbib_scale_currency_amount(c.amount, scaled), c.error) << c.amount;
        EXPECT_EQ(scaled, c.scaled) << c.amount;
    }
}
