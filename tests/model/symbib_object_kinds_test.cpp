// The kind table of the library objects that share one pattern, and the scaling of currency
// amounts and page sizes to the stored integers that rates and page scales divide by.
#include "model/symbib_object_kinds.h"

#include <gtest/gtest.h>
#include <limits>

TEST(SymbibObjectKinds, EveryKindNamesFieldsThatExist)
{
    for (qint32 typ : { symbibTyp_company, symbibTyp_currency, symbibTyp_componentGroup, symbibTyp_unit,
             symbibTyp_pageFormat }) {
        SCOPED_TRACE(typ);
        const symbibObjectKind* kind = symbib_object_kind(typ);
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->typ, typ);
        // The name of a type can also be looked up through a separate function, which has to agree
        // with the kind table.
        EXPECT_EQ(get_symbibObjekt_typ_name_textNr(typ), kind->nameTextNr);
        const int fields = int(kind->texts.size());
        // nameField, keyField and the tree fields are indexes into texts, so one that is out of
        // range would read past the list.
        EXPECT_TRUE(kind->nameField >= 0 && kind->nameField < fields);
        EXPECT_TRUE(kind->keyField >= 0 && kind->keyField < fields);
        for (int f : kind->treeFields)
            EXPECT_TRUE(f >= 0 && f < fields);
        // objectText must be set exactly when the text is kept as an object text, and be null for
        // any other place.
        for (const symbibTextField& field : kind->texts)
            EXPECT_EQ(field.place == symbibTextPlace::ObjectText, field.objectText != nullptr);
        // An empty record has one entry per described text and value, so the same indexes work on
        // the record and on its kind.
        const symbibObjectRecord empty = symbib_object_empty_record(*kind);
        EXPECT_EQ(empty.texts.size(), kind->texts.size());
        EXPECT_EQ(empty.values.size(), kind->values.size());
    }
    // A type outside the shared pattern gives a null pointer, which callers must check before use.
    EXPECT_EQ(symbib_object_kind(symbibTyp_layoutSymbol), nullptr);
}

TEST(SymbibObjectKinds, AmountsMustScaleIntoARateThatCanBeDividedBy)
{
    // Amounts are stored times 10000, so 214748.3647 gives 2147483647, the largest 32-bit value,
    // and one step more is error 964. 0.00004 scales to 0.4 and rounds to 0, which could not be
    // divided by, so it is error 963 like zero and negative amounts.
    const struct {
        double amount;
        int error;
        qint32 scaled;
    } cases[] = {
        { 1.0, 0, 10000 },
        { 0.0001, 0, 1 },
        { 214748.3647, 0, 2147483647 },
        { 0.0, 963, 0 },
        { 0.00004, 963, 0 },
        { -3.0, 963, 0 },
        { 214748.3648, 964, 0 },
        { 99999999.0, 964, 0 },
    };
    for (const auto& c : cases) {
        qint32 scaled = 0;
        EXPECT_EQ(symbib_scale_currency_amount(c.amount, scaled), c.error) << c.amount;
        EXPECT_EQ(scaled, c.scaled) << c.amount;
    }
}

TEST(SymbibObjectKinds, PageSizesMustScaleIntoASizeThatCanBeDividedBy)
{
    const symbibObjectKind& kind = *symbib_object_kind(symbibTyp_pageFormat);
    // The same factor applies, but the lower limit is 20 mm: 20.0 gives 200000, while 19.9999 is
    // error 993 although it would scale to a positive number. Infinity counts as too large and
    // gives 994.
    const struct {
        size_t field;
        double mm;
        int error;
        qint32 scaled;
    } cases[] = {
        { pageFormatField::width, 297.0, 0, 2970000 },
        { pageFormatField::height, 210.0, 0, 2100000 },
        { pageFormatField::width, 20.0, 0, 200000 },
        { pageFormatField::height, 214748.3647, 0, 2147483647 },
        { pageFormatField::width, 19.9999, 993, 0 },
        { pageFormatField::height, 0.0, 993, 0 },
        { pageFormatField::width, -297.0, 993, 0 },
        // The largest size the dialog offers, 99999999 mm, is far beyond 32 bits.
        { pageFormatField::height, 214748.3648, 994, 0 },
        { pageFormatField::width, 99999999.0, 994, 0 },
        { pageFormatField::width, std::numeric_limits<double>::infinity(), 994, 0 },
    };
    for (const auto& c : cases) {
        qint32 scaled = 0;
        // The pageFormatField constants index the kind's values, so width and height are each
        // scaled by their own description.
        EXPECT_EQ(symbib_scale_value(kind.values[c.field], c.mm, scaled), c.error) << c.mm;
        EXPECT_EQ(scaled, c.scaled) << c.mm;
    }
}
