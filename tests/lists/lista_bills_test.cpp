// The wire and cable bills: the lengths of wires and cables whose ends lie in the list page's
// scope, summed per wire or cable type row under its supplier and priced by the pack.
#include "formats/library_objects_fixture.h"
#include "formats/list_page_file.h"
#include "lists/component_list_fixture.h"
#include "lists/lista_parts.h"
#include "lists/lista_rows.h"
#include "model/e_global.h"
#include "model/store_rows.h"
#include "support/circuit_rows.h"

#include <iterator>

namespace
{

template <qint32 ListType> class BillTest : public ComponentListFixture
{
protected:
    BillTest()
        : ComponentListFixture(ListType)
    {
    }
    void SetUp() override
    {
        ComponentListFixture::SetUp();
        addCircuitHeaderRows();
        m_metre = addUnit(1, QStringLiteral("m"), QStringLiteral("metre"));
        m_mm2 = addUnit(1, QStringLiteral("mm2"), QStringLiteral("square millimetres"));
        // The list page and the drawing page lie in installation 1.
        for (const int page : { m_list, m_drawing }) {
            pageSummary p = get_pageSummary(page);
            p.inst_Ref = 1;
            put_pageSummary(page, p, false);
        }
        m_outside = addTestPage({ 2, 0, 0, 9, 1 });
    }
    // A placed symbol with one connection on `page`; its logic row.
    int end(const QString& id, int page, int inst)
    {
        pageSymbol_Memory s;
        s.aktiv = true;
        s.typ = 140;
        s.symbolID = id;
        s.page_Ref = page;
        s.inst_Ref = inst;
        const int row = add_pageSymbol_Memory(s);
        s.logicStart = add_pageLogic(logicRecord(row, 121, 1, 0, QStringLiteral("1")));
        s.connections = 1;
        put_pageSymbol_Memory(row, s);
        return s.logicStart;
    }
    // A logic row that leads to `target`.
    static int towards(int target)
    {
        pageLogic l = logicRecord(0, 123, 99999);
        l.connectionRef = target;
        return add_pageLogic(l);
    }
    // A wire of row `typeRow` of wire type `type` from K1 on the drawing page to K2 beside it, or
    // to K9 outside the list's installation; one specification per length (tenths of a metre).
    void addWire(qint32 type, qint32 typeRow, const std::vector<qint32>& lengths, bool farEndOutside = false)
    {
        const int k1 = end(QStringLiteral("K1"), m_drawing, 1);
        const int k2 = farEndOutside ? end(QStringLiteral("K9"), m_outside, 2)
                                     : end(QStringLiteral("K2"), m_drawing, 1);
        const int last = familyRowCount<pageWireSpec>() + int(lengths.size()) - 1;
        // The analysis links every row of a wire to its last specification.
        for (const int row : { k1, k2 }) {
            pageLogic l = get_pageLogic(row);
            l.wireSpecRef = last;
            put_pageLogic(row, l);
        }
        for (const qint32 length : lengths) {
            pageWireSpec s;
            s.aktiv = true;
            s.typ = 162;
            s.page_Ref = m_drawing;
            s.wire_bibID = type;
            s.wire_bibID_ID = typeRow;
            s.wireLength = length;
            s.wireNumberChange = 1;
            s.logic_back = towards(k1);
            s.logic_forw = towards(k2);
            add_pageWireSpec(s);
        }
    }
    // A cable of row `typeRow` of cable type `type`, `length` tenths of a metre long, with two
    // placed parts that both run from `from` to `to`.
    void addCable(qint32 type, qint32 typeRow, qint32 length, int from, int to)
    {
        daraCable c;
        c.aktiv = true;
        c.symbolID = QStringLiteral("W%1").arg(length);
        c.length = length;
        c.kabel_bibID = type;
        c.kabel_bibID_ID = typeRow;
        const int cable = add_daraCable(c);
        for (int core = 1; core <= 2; ++core) {
            pageKabelPart p;
            p.aktiv = true;
            p.page_Ref = m_drawing;
            p.cable_Ref = cable;
            p.core = core;
            p.value1 = towards(from);
            p.value2 = towards(to);
            add_pageKabelPart(p);
        }
    }
    qint32 m_metre = 0, m_mm2 = 0;
    int m_outside = 0;
};

// A type row priced 1245.50 NOK a metre, sold by the metre, at a rate of 1/11.5 that the item
// row keeps to four decimals only (0.087): the metres bought of it and their price in EUR,
// n × 108.304..., rounded once.
const struct {
    qint32 metres;
    const char* price;
} kExactRateCases[] = { { 1, "108.30 EUR" }, { 7, "758.13 EUR" } };

// What a bill item of those cases shows: its length, kept rate, unit price, needed price, packs
// and ordered price.
struct BillItemPrices {
    qint32 length;
    double factor;
    QString unit, needed;
    qint32 packs;
    QString ordered;
};

// Checks the supplier sums of a bill of all of kExactRateCases.
void expectExactRateSums(const listaSupplierRow& head)
{
    EXPECT_EQ(head.t12, QStringLiteral("866.43"));
    EXPECT_EQ(head.t13, QStringLiteral("866.43"));
}

// Checks the bill item of case `k` of kExactRateCases.
void expectExactRatePrices(qint32 k, const BillItemPrices& item)
{
    ASSERT_GE(k, 0);
    ASSERT_LT(size_t(k), std::size(kExactRateCases));
    const auto& c = kExactRateCases[size_t(k)];
    SCOPED_TRACE(c.metres);
    EXPECT_EQ(item.length, 10 * c.metres);
    EXPECT_DOUBLE_EQ(item.factor, 0.087); // the list file keeps its four decimals
    EXPECT_EQ(item.unit, QStringLiteral("108.30 EUR"));
    EXPECT_EQ(item.needed, QString::fromLatin1(c.price));
    EXPECT_EQ(item.packs, c.metres);
    EXPECT_EQ(item.ordered, QString::fromLatin1(c.price));
}

using ListaWireBillTest = BillTest<71>;
using ListaCableBillTest = BillTest<72>;

} // namespace

TEST_F(ListaWireBillTest, AWireCountsOnceWhateverItsSpecificationsAndOnlyWithBothEndsInScope)
{
    // 2.00 SEK a metre at a rate of 1.5, sold by the metre.
    wireRowRecord row = wireRow(8, 150, m_mm2);
    row.c6_value = 1;
    row.c7_unit = m_metre;
    row.c8_x100 = 200;
    symbibObjectExtras extras;
    extras.wireRows = { row };
    const qint32 type
        = bibID_make(1, addTypeObject(1, 197, QStringLiteral("H07V-K"), 0, m_acme, m_sek, extras));
    // Each wire: its specifications and whether its far end lies outside the installation.
    addWire(type, 8, { 25, 25 });
    addWire(type, 8, { 40 });
    addWire(type, 8, { 70 }, true);
    ASSERT_TRUE(generate());
    EXPECT_EQ(get_pageSummary(m_list).lista_Antal, 1);
    ASSERT_EQ(listaTable().rowCount(), 2);
    const type7100a head = get_type7100a_row(0);
    EXPECT_EQ(head.foretag_bibID, bibID_make(1, m_acme));
    EXPECT_EQ(head.t11, 1);
    const type7100b item = get_type7100b_row(1);
    EXPECT_EQ(item.t7120, 65); // 2.5 m + 4 m; the wire leaving the installation is left out
    EXPECT_EQ(item.t7121, QStringLiteral("H07V-K"));
    EXPECT_EQ(lista71b_cellText(7127, 0, item), QStringLiteral("1.5mm2"));
    EXPECT_EQ(item.t7128, QStringLiteral("m"));
    EXPECT_EQ(item.t7134, QStringLiteral("3.00 EUR"));
    EXPECT_EQ(item.t7135, QStringLiteral("19.50 EUR")); // 6.5 m
    EXPECT_EQ(item.t7137, 7); // whole metres
    EXPECT_EQ(item.t7138, QStringLiteral("21.00 EUR"));
    EXPECT_EQ(item.t7136, QStringLiteral("20220102030405"));
    EXPECT_EQ(head.t12, QStringLiteral("19.50"));
    EXPECT_EQ(head.t14, QStringLiteral("1.50"));
}

TEST_F(ListaWireBillTest, PricesTheLengthAtTheExactRateOfTheTypesCurrency)
{
    const qint32 nok = addCurrency(QStringLiteral("NOK"), 100, 1150);
    symbibObjectExtras extras;
    for (size_t k = 0; k < std::size(kExactRateCases); ++k) {
        wireRowRecord row = wireRow(qint32(8 + k), 150, m_mm2);
        row.c6_value = 1;
        row.c8_x100 = 124550;
        extras.wireRows.push_back(row);
    }
    const qint32 type
        = bibID_make(1, addTypeObject(1, 197, QStringLiteral("H07V-K"), 0, m_acme, nok, extras));
    for (size_t k = 0; k < std::size(kExactRateCases); ++k)
        addWire(type, qint32(8 + k), { 10 * kExactRateCases[k].metres });
    ASSERT_TRUE(generate());
    ASSERT_EQ(listaTable().rowCount(), 3);
    expectExactRateSums(get_type7100a_row(0));
    for (int r = 1; r <= 2; ++r) {
        const type7100b item = get_type7100b_row(r);
        expectExactRatePrices(item.wire_bibID_ID - 8,
            { item.t7120, item.valuta_faktor, item.t7134, item.t7135, item.t7137, item.t7138 });
    }
}

// A wire type row that was never priced keeps no price date: its cell is empty on the page and
// in the spreadsheet export (its row keeps the no-date stamp the list page file has always held),
// and its supplier shows the earliest date of the rows that have one.
TEST_F(ListaWireBillTest, ARowWithoutAPriceDateShowsNoneAndLeavesItsSupplierTheDatedRowsDate)
{
    wireRowRecord dated = wireRow(8, 150, m_mm2);
    wireRowRecord undated = wireRow(9, 250, m_mm2);
    undated.c11_date = {};
    symbibObjectExtras extras;
    extras.wireRows = { dated, undated };
    const qint32 type
        = bibID_make(1, addTypeObject(1, 197, QStringLiteral("H07V-K"), 0, m_acme, m_sek, extras));
    // One wire of each row, the dated one first.
    addWire(type, 8, { 10 });
    addWire(type, 9, { 10 });
    ASSERT_TRUE(generate());
    ASSERT_EQ(listaTable().rowCount(), 3);
    const QString pattern = text5;
    text5 = QStringLiteral("0##1-##2-##3");
    const QString datedText = QStringLiteral("2022-01-02");
    EXPECT_EQ(lista71a_cellText(7115, 1, get_type7100a_row(0)), datedText);
    for (int row = 1; row <= 2; ++row) {
        const type7100b item = get_type7100b_row(row);
        SCOPED_TRACE(item.wire_bibID_ID);
        if (item.wire_bibID_ID == 9) {
            EXPECT_EQ(item.t7136, QStringLiteral("19000101000000"));
            EXPECT_EQ(lista71b_cellText(7136, 0, item), QString());
        } else {
            EXPECT_EQ(lista71b_cellText(7136, 0, item), datedText);
        }
    }
    text5 = pattern;
}

TEST_F(ListaWireBillTest, CheckModeLeavesTheListDataAlone)
{
    append_type7100a_row(type7100a {});
    EXPECT_EQ(generate_lista(71, m_list, false, true, false, false), 71);
    EXPECT_EQ(listaTable().rowCount(), 1);
}

TEST_F(ListaCableBillTest, ACableWithTwoPlacedPartsCountsItsLengthOnce)
{
    cableRowRecord row = cableRow(3, 4, true, false, 250, m_mm2);
    row.c8_value = 50; // sold in drums of 50 m
    row.c9_unit = m_metre;
    row.c10_x100 = 10000; // 100.00 a drum
    symbibObjectExtras extras;
    extras.cableRows = { row };
    const qint32 type = bibID_make(1, addTypeObject(1, 195, QStringLiteral("EKK"), 0, 0, m_euro, extras));
    const int k1 = end(QStringLiteral("K1"), m_drawing, 1);
    const int k2 = end(QStringLiteral("K2"), m_drawing, 1);
    for (const qint32 length : { 120, 300 })
        addCable(type, 3, length, k1, k2);
    ASSERT_TRUE(generate());
    ASSERT_EQ(listaTable().rowCount(), 2);
    const type7200b item = get_type7200b_row(1);
    EXPECT_EQ(item.t7220, 420); // 12 m + 30 m
    EXPECT_EQ(item.t7225, 4);
    EXPECT_EQ(lista72b_cellText(7228, 0, item), QStringLiteral("2.5mm2"));
    EXPECT_EQ(item.t7231, QStringLiteral("m"));
    EXPECT_EQ(item.t7237, QStringLiteral("2.00 EUR"));
    EXPECT_EQ(item.t7241, 1); // one drum of 50 m
    EXPECT_EQ(item.t7238, QStringLiteral("84.00 EUR"));
    EXPECT_EQ(item.t7242, QStringLiteral("100.00 EUR"));
    EXPECT_EQ(get_type7200a_row(0).foretag_bibID, 0);
}

TEST_F(ListaCableBillTest, PricesTheLengthAtTheExactRateOfTheTypesCurrency)
{
    const qint32 nok = addCurrency(QStringLiteral("NOK"), 100, 1150);
    symbibObjectExtras extras;
    for (size_t k = 0; k < std::size(kExactRateCases); ++k) {
        cableRowRecord row = cableRow(qint32(3 + k), 4, true, false, 250, m_mm2);
        row.c8_value = 1;
        row.c10_x100 = 124550;
        extras.cableRows.push_back(row);
    }
    const qint32 type = bibID_make(1, addTypeObject(1, 195, QStringLiteral("EKK"), 0, m_acme, nok, extras));
    const int k1 = end(QStringLiteral("K1"), m_drawing, 1);
    const int k2 = end(QStringLiteral("K2"), m_drawing, 1);
    for (size_t k = 0; k < std::size(kExactRateCases); ++k)
        addCable(type, qint32(3 + k), 10 * kExactRateCases[k].metres, k1, k2);
    ASSERT_TRUE(generate());
    ASSERT_EQ(listaTable().rowCount(), 3);
    expectExactRateSums(get_type7200a_row(0));
    for (int r = 1; r <= 2; ++r) {
        const type7200b item = get_type7200b_row(r);
        expectExactRatePrices(item.kabel_bibID_ID - 3,
            { item.t7220, item.valuta_faktor, item.t7237, item.t7238, item.t7241, item.t7242 });
    }
}
