// The parts list: quantities summed per component under their supplier, priced through the
// rate of the component's currency; a cancelled generation keeps the previous list file.
#include "formats/list_page_file.h"
#include "lists/component_list_fixture.h"
#include "lists/lista_parts.h"
#include "lists/lista_rows.h"
#include "model/open_page.h"
#include "render/page_frame.h"
#include "support/file_bytes.h"
#include "support/recorded_messages.h"

#include <QHash>
#include <iterator>
#include <tuple>

namespace
{

class ListaPartsTest : public ComponentListFixture
{
protected:
    ListaPartsTest()
        : ComponentListFixture(17)
    {
    }
};

} // namespace

TEST_F(ListaPartsTest, SumsQuantitiesPerComponentAndPricesThemInTheDefaultCurrency)
{
    // 10.00 SEK a pack of 10 at a rate of 1.5: 1.50 EUR a piece.
    const qint32 relay = addComponent(QStringLiteral("Relay"), 1000, 10, m_sek, m_acme);
    const qint32 fuse = addComponent(QStringLiteral("Fuse"), 200, 0, m_euro, 0);
    addSymbol(10, { { relay, 3 } });
    addSymbol(140, { { relay, 3 }, { fuse, 2 } });
    addSymbol(1, { { relay, 50 } }); // a kind that carries no components

    ASSERT_EQ(generate_lista(0, m_list, false, false, false, false), 17);
    EXPECT_EQ(get_pageSummary(m_list).lista_Antal, 2); // two suppliers
    clear_listaTable();
    qint32 magic = 0;
    ASSERT_EQ(read_lista_file(m_list, 17, magic), 2);
    ASSERT_EQ(listaTable().rowCount(), 4);

    const type1700a acme = get_type1700a_row(0);
    const type1700a none = get_type1700a_row(1);
    EXPECT_EQ(acme.foretag_bibID, bibID_make(1, m_acme));
    EXPECT_EQ(acme.t00_10[0][0], QStringLiteral("Acme description"));
    EXPECT_EQ(acme.t00_10[1][0], QStringLiteral("Acme")); // the phone is the company's name field
    EXPECT_EQ(acme.t00_10[2][0], QStringLiteral("555-1234"));
    EXPECT_EQ(acme.t11, 1);
    EXPECT_EQ(acme.t12, QStringLiteral("9.00")); // 6 needed
    EXPECT_EQ(acme.t13, QStringLiteral("15.00")); // one pack of 10 ordered
    EXPECT_EQ(acme.t14, QStringLiteral("6.00")); // the price of the 4 extra pieces
    EXPECT_EQ(acme.t18, QStringLiteral("EUR"));
    EXPECT_EQ(none.foretag_bibID, 0);
    EXPECT_TRUE(none.t00_10[0][0].isEmpty());
    EXPECT_EQ(none.t11, 1);

    const type1700b relayRow = get_type1700b_row(2);
    EXPECT_EQ(relayRow.komp_bibID, relay);
    EXPECT_EQ(relayRow.t1720, 6);
    EXPECT_DOUBLE_EQ(relayRow.valuta_faktor, 1.5);
    EXPECT_EQ(relayRow.t1744, 1);
    EXPECT_EQ(relayRow.t1737, QStringLiteral("1.50 EUR"));
    EXPECT_EQ(relayRow.t1738, QStringLiteral("9.00 EUR"));
    EXPECT_EQ(relayRow.t1745, QStringLiteral("15.00 EUR"));
    // Pack size 0: no price, no packs.
    const type1700b fuseRow = get_type1700b_row(3);
    EXPECT_EQ(fuseRow.t1720, 2);
    EXPECT_EQ(fuseRow.t1744, 0);
    EXPECT_EQ(fuseRow.t1737, QStringLiteral("? EUR"));
    EXPECT_EQ(fuseRow.t1738, QStringLiteral("? EUR"));
    EXPECT_EQ(none.t12, QStringLiteral("0.00"));
}

// The row keeps a rate of 1/11.5 to four decimals only (0.087); the needed and ordered prices
// and the supplier's sums are reckoned at the exact rate, as the unit price is.
TEST_F(ListaPartsTest, PricesTheQuantityAtTheExactRateOfTheComponentsCurrency)
{
    const qint32 nok = addCurrency(QStringLiteral("NOK"), 100, 1150);
    // Each component's quantity and its price in EUR: n × 1245.50 / 11.5, rounded once.
    const struct {
        qint32 quantity;
        const char* price;
    } cases[] = { { 1, "108.30 EUR" }, { 7, "758.13 EUR" } };
    QHash<qint32, size_t> caseOf; // component → its case
    for (size_t k = 0; k < std::size(cases); ++k) {
        const qint32 component = addComponent(QStringLiteral("Meter %1").arg(k), 124550, 1, nok, m_acme);
        addSymbol(10, { { component, cases[k].quantity } });
        caseOf.insert(component, k);
    }
    ASSERT_TRUE(generate());
    ASSERT_EQ(listaTable().rowCount(), 3);
    const type1700a head = get_type1700a_row(0);
    EXPECT_EQ(head.t12, QStringLiteral("866.43"));
    EXPECT_EQ(head.t13, QStringLiteral("866.43"));
    EXPECT_EQ(head.t14, QStringLiteral("0.00"));
    for (int r = 1; r <= 2; ++r) {
        const type1700b row = get_type1700b_row(r);
        ASSERT_TRUE(caseOf.contains(row.komp_bibID));
        const auto& c = cases[caseOf.value(row.komp_bibID)];
        SCOPED_TRACE(c.quantity);
        EXPECT_EQ(row.t1720, c.quantity);
        EXPECT_DOUBLE_EQ(row.valuta_faktor, 0.087); // the list file keeps its four decimals
        EXPECT_EQ(row.t1737, QStringLiteral("108.30 EUR"));
        EXPECT_EQ(row.t1738, QString::fromLatin1(c.price));
        EXPECT_EQ(row.t1745, QString::fromLatin1(c.price)); // packs of one: as many ordered
    }
}

TEST_F(ListaPartsTest, ACancelledPartsListKeepsThePreviousFileByteIdentical)
{
    const qint32 relay = addComponent(QStringLiteral("Relay"), 1000, 10, m_euro, m_acme);
    addSymbol(10, { { relay, 3 } });
    ASSERT_EQ(generate_lista(17, m_list, false, false, false, false), 17);
    const QString file = lista_file_name(m_list, 17);
    const QByteArray before = readAll(file);
    ASSERT_FALSE(before.isEmpty());
    const pageSummary pageBefore = get_pageSummary(m_list);
    addSymbol(10, { { relay, 4 }, { addComponent(QStringLiteral("Fuse"), 100, 1, m_euro, 0), 1 } });

    CancellingWindow window;
    utskriftProgress().installWindow(&window);
    ScopedMessageWindows messages;
    EXPECT_EQ(generate_lista_outcome(17, m_list, false, false, false, true), ListaOutcome::cancelled);
    EXPECT_EQ(readAll(file), before);
    EXPECT_EQ(get_pageSummary(m_list).lista_Antal, pageBefore.lista_Antal);
    EXPECT_EQ(get_pageSummary(m_list).list_created, pageBefore.list_created);
}

TEST_F(ListaPartsTest, ALayoutSymbolOfAPlacedSymbolAddsNothingAndAFreeOneAddsOne)
{
    const qint32 relay = addComponent(QStringLiteral("Relay"), 100, 1, m_euro, 0);
    addLayoutSymbol(relay, true, false, 0);
    addLayoutSymbol(relay, true, false, 5);
    ASSERT_TRUE(generate());
    ASSERT_EQ(listaTable().rowCount(), 2);
    EXPECT_EQ(get_type1700b_row(1).t1720, 1);
}

namespace
{

// Puts the cell objects of `codes` into the open page's frame, one above the other.
void setFrameCells(std::initializer_list<qint32> codes)
{
    OpenPageState& open = doc().openPage;
    int i = 0;
    for (const qint32 code : codes) {
        textRecord cell;
        cell.typ = code;
        cell.X1 = 1000 * (i + 1);
        cell.Y1 = 5000;
        open.e_txt[i++] = cell;
    }
    open.textStart = i;
    open.textNasta = i;
}

// The texts the filler appended for code `code`, with their y.
QList<QPair<QString, qint32>> appended(qint32 code)
{
    const OpenPageState& open = doc().openPage;
    QList<QPair<QString, qint32>> out;
    for (int i = open.textStart; i < open.textNasta; ++i)
        if (open.e_txt[i].typ == code)
            out.append({ open.e_txt[i].Text[0], open.e_txt[i].Y1 - 5000 });
    return out;
}

} // namespace

TEST_F(ListaPartsTest, ASupplierPagesItsItemsWithAFirstSheetOfItsOwn)
{
    for (int k = 0; k < 30; ++k)
        addSymbol(10,
            { { addComponent(QStringLiteral("C%1").arg(k, 2, 10, QLatin1Char('0')), 100, 1, m_euro, m_acme),
                1 } });
    ASSERT_TRUE(generate());
    // The template's paging in the slots the drawing-header dialog stores: 20 rows per sheet in
    // slot 2, the first-sheet flag in 10, the first sheet's 5 rows in 12.
    symbolBib_v200& frame = pageFrameState().lastFrameHeader.header;
    frame.info_groupAntal[2] = 20;
    frame.info_groupAntal[10] = 1;
    frame.info_groupAntal[12] = 5;
    pageSetting_Memory& p = doc().pageSetting;
    p.ref_nuSida = m_list;
    p.listRaderPosPlus = 500;

    // The first sheet: its own 5 rows, the supplier's head cells in the frame's cell objects.
    p.listfirstPage = true;
    p.listRaderMax = 5;
    setFrameCells({ 1700, 1716, 1717, 1746, 1723 });
    ASSERT_TRUE(fill_lista17_page(0, 1));
    EXPECT_EQ(doc().openPage.e_txt[0].Text[0], QStringLiteral("Acme description"));
    EXPECT_EQ(doc().openPage.e_txt[1].Text[0], QStringLiteral("1"));
    EXPECT_EQ(doc().openPage.e_txt[2].Text[0], QStringLiteral("3"));
    const auto first = appended(1746);
    ASSERT_EQ(first.size(), 5);
    EXPECT_EQ(first.front(), qMakePair(QStringLiteral("1"), 0));
    EXPECT_EQ(first.back(), qMakePair(QStringLiteral("5"), 2000));
    EXPECT_EQ(appended(1723).front().first, QStringLiteral("C00"));

    // The second sheet starts at the 6th item; the third holds the last 5.
    for (const auto& [sheet, count, firstNumber] : { std::tuple { 2, 20, "6" }, std::tuple { 3, 5, "26" } }) {
        SCOPED_TRACE(sheet);
        p.listfirstPage = false;
        p.listRaderMax = 20;
        setFrameCells({ 1746, 1716 });
        ASSERT_TRUE(fill_lista17_page(0, sheet));
        const auto items = appended(1746);
        ASSERT_EQ(items.size(), count);
        EXPECT_EQ(items.front().first, QString::fromLatin1(firstNumber));
        EXPECT_EQ(doc().openPage.e_txt[1].Text[0], QString::number(sheet));
    }
    // Without rows on any sheet the sheet cannot be filled.
    p.listRaderMax = 0;
    EXPECT_FALSE(fill_lista17_page(0, 2));
}
