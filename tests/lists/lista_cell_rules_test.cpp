// The texts the template cells of the component lists, the supplier lists and the IO, duct and
// DIN rail lists show, every field code in one table.
#include "lists/lista_cell_rules.h"
#include "lists/lista_components.h"
#include "lists/lista_io_rails.h"
#include "lists/lista_parts.h"
#include "model/e_global.h"
#include "model/project_document.h"
#include "render/page_frame.h"

#include <QLocale>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// Fills slot 0 only, the base text that cells show while the project settings are at their
// defaults. With a translation chosen, a cell would look in another slot and these expectations
// would no longer hold.
translationArray15 texts(const QString& base)
{
    translationArray15 t;
    t[0] = base;
    return t;
}

// The shared component columns, filled with values that show every rule.
template <class Row> Row componentRow()
{
    // Compiles for a row type that has the members t11 to t33, so lists 13, 74 and 75 get
    // identical values and componentCases can serve all three.
    Row r;
    r.t11 = texts(QStringLiteral("Relay"));
    r.t12 = QStringLiteral("P-12");
    r.t13 = QStringLiteral("O-13");
    r.t14 = texts(QStringLiteral("Maker"));
    r.t15 = texts(QStringLiteral("Supplier"));
    r.t16 = texts(QStringLiteral("Tech 1"));
    r.t17 = texts(QStringLiteral("Tech 2"));
    // Weights and sizes are whole ten-thousandths of their unit: 25000 / 10000 = 2.5, and the cell
    // appends t18_enhet after a space.
    r.t18 = 25000; // 2.5 kg
    r.t18_enhet = QStringLiteral("kg");
    // Dates are stored as 14 digits, year down to second; the cell shows the day only, here
    // 2026-03-05.
    r.t19 = QStringLiteral("20260305090507");
    r.t20 = QStringLiteral("20261231000000");
    // Not a date in that form, so the cell must stay empty instead of showing the raw text.
    r.t21 = QStringLiteral("bad");
    // Stored in hundredths and shown without trailing zeros: 1250 / 100 gives 12.5. The 10 in t24
    // is a plain number and is shown undivided.
    r.t22 = 1250; // 12.5
    r.t23 = 0; // no discount shows nothing
    r.t24 = 10;
    r.t25 = QStringLiteral("SEK");
    r.t26 = QStringLiteral("SEK, crowns");
    r.t27 = QStringLiteral("1.50 EUR");
    r.t28 = QStringLiteral("9.00 EUR");
    r.t29 = QStringLiteral("Coil");
    r.t30 = QStringLiteral("Outline");
    r.t31 = 1234500; // 123.45 mm
    r.t32 = 0; // no height shows nothing
    // The one unit for both t31 and t32: t31 has none of its own, yet must show "123.45 mm".
    r.t32_enhet = QStringLiteral("mm");
    r.t33 = QStringLiteral("Group");
    return r;
}

// A field code and the exact text its cell must show; an empty string means that the cell shows
// nothing.
struct Case {
    qint32 code;
    QString shows;
};

// Pins the process-wide state the cell texts depend on: the default locale, the date pattern in
// text5 and the project settings. Tests that write paging into the shared frame header rely on
// TearDown to clear it.
class ListaCellTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The C locale fixes the decimal point, so "12.5" does not become "12,5" on a machine with
        // other regional settings.
        QLocale::setDefault(QLocale::c());
        // Must be saved before the next line overwrites it, since TearDown puts this value back.
        m_savedDate = text5;
        // ##1, ##2 and ##3 are the places of year, month and day, which turns 20260305090507 into
        // 2026-03-05.
        text5 = QStringLiteral("0##1-##2-##3");
        doc().projectSetting = {};
    }
    // Runs after a failed expectation too, so a failing test does not leave its date pattern,
    // paging or locale to the next one.
    void TearDown() override
    {
        text5 = m_savedDate;
        pageFrameState().lastFrameHeader = {};
        QLocale::setDefault(QLocale::system());
    }
    // Takes the cell function as a callable from code to text, so the caller binds the row, and
    // for some lists a sheet or row number. One run goes through the whole table, because a failed
    // EXPECT does not stop the loop.
    static void check(
        const char* list, const std::vector<Case>& cases, const std::function<QString(qint32)>& text)
    {
        for (const Case& c : cases) {
            // Without this trace a failure would give only the two texts, not the list and code
            // they belong to.
            SCOPED_TRACE(QStringLiteral("%1 code %2").arg(QLatin1String(list)).arg(c.code).toStdString());
            EXPECT_EQ(text(c.code), c.shows);
        }
    }
    QString m_savedDate;
};

// The shared columns at p11 to p33 of list p.
std::vector<Case> componentCases(qint32 p)
{
    // The first code of the list: p = 13 gives 1300, so t18 is asked for as 1318.
    const qint32 b = p * 100;
    // Besides the filled columns this holds three that must be blank, the bad date at 21 and the
    // zeros at 23 and 32, and two codes without a column, 34 and 99.
    return { { b + 11, "Relay" }, { b + 12, "P-12" }, { b + 13, "O-13" }, { b + 14, "Maker" },
        { b + 15, "Supplier" }, { b + 16, "Tech 1" }, { b + 17, "Tech 2" }, { b + 18, "2.5 kg" },
        { b + 19, "2026-03-05" }, { b + 20, "2026-12-31" }, { b + 21, "" }, { b + 22, "12.5" },
        { b + 23, "" }, { b + 24, "10" }, { b + 25, "SEK" }, { b + 26, "SEK, crowns" },
        { b + 27, "1.50 EUR" }, { b + 28, "9.00 EUR" }, { b + 29, "Coil" }, { b + 30, "Outline" },
        { b + 31, "123.45 mm" }, { b + 32, "" }, { b + 33, "Group" }, { b + 34, "" }, { b + 99, "" } };
}

} // namespace

TEST_F(ListaCellTextTest, EveryFieldCodeOfTheComponentLists)
{
    type1300 r13 = componentRow<type1300>();
    r13.t1300 = QStringLiteral("I1");
    // An empty middle part drops out of the joined designation together with its sign: code 1304
    // gives "=I1-K1".
    r13.t1301 = QString();
    r13.t1302 = QStringLiteral("K1");
    r13.t1303 = QStringLiteral("1.2");
    r13.t1305 = QStringLiteral("=I1-K1");
    // Here zero is a value to show, "0", unlike the zero discount in t23, which is left blank.
    r13.t1310 = 0;
    std::vector<Case> cases13 = componentCases(13);
    cases13.insert(cases13.end(),
        { { 1300, "I1" }, { 1301, "" }, { 1302, "K1" }, { 1303, "1.2" }, { 1304, "=I1-K1" },
            { 1305, "=I1-K1" }, { 1310, "0" }, { 1306, "" } });
    check("13", cases13, [&](qint32 code) { return lista13_cellText(code, r13); });
    // With every part empty the joined designation is blank, not a lone sign.
    type1300 noPlace;
    EXPECT_EQ(lista13_cellText(1304, noPlace), QString());

    type7400 r74 = componentRow<type7400>();
    r74.t7400 = 2;
    r74.t7401 = 0;
    std::vector<Case> cases74 = componentCases(74);
    cases74.insert(cases74.end(), { { 7400, "2" }, { 7401, "0" }, { 7402, "" } });
    check("74", cases74, [&](qint32 code) { return lista74_cellText(code, r74); });

    type7500 r75 = componentRow<type7500>();
    // Any number could be a real value here, so -1 is what blanks the cell; the end of this test
    // checks that 0 still shows as "0".
    r75.t7500 = -1; // a repeated placement row
    r75.t7501 = 3;
    r75.t7502 = QStringLiteral("I1");
    r75.t7503 = QStringLiteral("L2");
    r75.t7504 = QStringLiteral("K1");
    r75.t7505 = QStringLiteral("1.2");
    r75.t7507 = QStringLiteral("=I1+L2-K1");
    r75.t7508 = 1;
    r75.t7509 = 0;
    std::vector<Case> cases75 = componentCases(75);
    cases75.insert(cases75.end(),
        { { 7500, "" }, { 7501, "3" }, { 7502, "I1" }, { 7503, "L2" }, { 7504, "K1" }, { 7505, "1.2" },
            { 7506, "=I1+L2-K1" }, { 7507, "=I1+L2-K1" }, { 7508, "1" }, { 7509, "0" }, { 7510, "" } });
    check("75", cases75, [&](qint32 code) { return lista75_cellText(code, r75); });
    r75.t7500 = 0;
    EXPECT_EQ(lista75_cellText(7500, r75), QStringLiteral("0"));
}

// One head row serves lists 17, 71 and 72, whose head codes differ only in the hundreds. The item
// rows have their own functions and codes from 20 up.
TEST_F(ListaCellTextTest, EveryFieldCodeOfTheSupplierLists)
{
    listaSupplierRow head;
    // Each column gets its own index as text, so two swapped columns would fail. The cases below
    // expect h0 to h10, eleven columns.
    for (size_t c = 0; c < head.t00_10.size(); ++c)
        head.t00_10[c][0] = QStringLiteral("h%1").arg(c);
    // The supplier's row count, from which code 17 works out the number of sheets.
    head.t11 = 30;
    head.t12 = QStringLiteral("9.00");
    head.t13 = QStringLiteral("15.00");
    head.t14 = QStringLiteral("6.00");
    head.t15 = QStringLiteral("20260305090507");
    head.t18 = QStringLiteral("EUR");
    head.t19 = QStringLiteral("EUR, euro");
    // The template's paging in the slots the drawing-header dialog stores: rows per sheet in 2,
    // the first-sheet flag in 10, the first sheet's rows in 12.
    symbolBib_v200& frame = pageFrameState().lastFrameHeader.header;
    // With the flag set, the first sheet takes 5 of the 30 rows and the other 25 need two sheets
    // of 20, so code 17 expects 3.
    frame.info_groupAntal[2] = 20;
    frame.info_groupAntal[10] = 1;
    frame.info_groupAntal[12] = 5;
    for (const qint32 q : { 17, 71, 72 }) {
        const qint32 b = q * 100;
        std::vector<Case> cases;
        for (qint32 n = 0; n <= 10; ++n)
            cases.push_back({ b + n, QStringLiteral("h%1").arg(n) });
        cases.insert(cases.end(),
            { { b + 11, "30" }, { b + 12, "9.00" }, { b + 13, "15.00" }, { b + 14, "6.00" },
                { b + 15, "2026-03-05" }, { b + 16, "2" }, { b + 17, "3" }, { b + 18, "EUR" },
                { b + 19, "EUR, euro" }, { b + 20, "" } });
        // The 2 passed to each function is the sheet number, which code 16 shows.
        const auto text = [&](qint32 code) {
            return q == 17 ? lista17a_cellText(code, 2, head)
                           : (q == 71 ? lista71a_cellText(code, 2, head) : lista72a_cellText(code, 2, head));
        };
        check("supplier", cases, text);
    }
    // The number of sheets of a supplier.
    frame.info_groupAntal[10] = 0;
    // With the flag off the 5 in slot 12 no longer counts: 30 rows at 20 a sheet make 2 sheets.
    EXPECT_EQ(lista17a_cellText(1717, 1, head), QStringLiteral("2"));
    head.t11 = 0;
    // No rows give no sheets, not one empty sheet.
    EXPECT_EQ(lista17a_cellText(1717, 1, head), QStringLiteral("0"));
    frame.info_groupAntal[10] = 1;
    head.t11 = 4;
    // Four rows fit within the first sheet's 5, so no further sheet is added.
    EXPECT_EQ(lista17a_cellText(1717, 1, head), QStringLiteral("1"));

    type1700b item;
    item.t1720 = 0;
    item.t1721 = texts(QStringLiteral("Relay"));
    item.t1722 = QStringLiteral("P");
    item.t1723 = QStringLiteral("O");
    item.t1724 = texts(QStringLiteral("M"));
    item.t1725 = texts(QStringLiteral("S"));
    item.t1726 = texts(QStringLiteral("T1"));
    item.t1727 = texts(QStringLiteral("T2"));
    item.t1728 = 25000;
    item.t1728_enhet = QStringLiteral("kg");
    item.t1729 = QStringLiteral("20260305090507");
    item.t1730 = QStringLiteral("20260306090507");
    item.t1731 = QStringLiteral("20260307090507");
    item.t1732 = 0;
    item.t1733 = 1250;
    item.t1734 = 10;
    item.t1735 = QStringLiteral("SEK");
    item.t1736 = QStringLiteral("SEK, c");
    item.t1737 = QStringLiteral("1.50 EUR");
    // Already a formatted text, so it is shown as it stands; the blank-for-zero rule applies to
    // numbers such as t1732.
    item.t1738 = QStringLiteral("0.00 EUR");
    item.t1739 = QStringLiteral("Coil");
    item.t1740 = QStringLiteral("Outline");
    item.t1741 = 600000;
    item.t1742 = 800000;
    // Serves both sizes: 600000 and 800000 become "60 mm" and "80 mm".
    item.t1742_enhet = QStringLiteral("mm");
    item.t1743 = QStringLiteral("G");
    item.t1744 = 0;
    item.t1745 = QStringLiteral("0.00 EUR");
    // The row index 5 counts from 0, so code 1746 shows 6. The head codes 1700 and 1719 must give
    // nothing here, as item codes do in the head function.
    check("17b",
        { { 1720, "0" }, { 1721, "Relay" }, { 1722, "P" }, { 1723, "O" }, { 1724, "M" }, { 1725, "S" },
            { 1726, "T1" }, { 1727, "T2" }, { 1728, "2.5 kg" }, { 1729, "2026-03-05" },
            { 1730, "2026-03-06" }, { 1731, "2026-03-07" }, { 1732, "" }, { 1733, "12.5" }, { 1734, "10" },
            { 1735, "SEK" }, { 1736, "SEK, c" }, { 1737, "1.50 EUR" }, { 1738, "0.00 EUR" }, { 1739, "Coil" },
            { 1740, "Outline" }, { 1741, "60 mm" }, { 1742, "80 mm" }, { 1743, "G" }, { 1744, "0" },
            { 1745, "0.00 EUR" }, { 1746, "6" }, { 1700, "" }, { 1719, "" }, { 1799, "" } },
        [&](qint32 code) { return lista17b_cellText(code, 5, item); });
    // A head function gives an item code nothing.
    EXPECT_EQ(lista17a_cellText(1720, 1, head), QString());

    type7100b wire;
    // Kept in tenths: 1234 shows as 123.4. t7129 below is in hundredths, so 150 shows as 1.5.
    wire.t7120 = 1234;
    wire.t7121 = QStringLiteral("RK");
    wire.t7122 = QStringLiteral("a");
    wire.t7123 = QStringLiteral("b");
    wire.t7124 = QStringLiteral("c");
    wire.t7125 = QStringLiteral("mm2");
    wire.t7126 = QStringLiteral("1.5");
    wire.t7128 = QStringLiteral("m");
    wire.t7129 = 150;
    wire.t7130 = 0;
    wire.t7131 = 100;
    wire.t7132 = QStringLiteral("EUR");
    wire.t7133 = QStringLiteral("EUR, e");
    wire.t7134 = QStringLiteral("1.50 EUR");
    wire.t7135 = QStringLiteral("2.00 EUR");
    wire.t7136 = QStringLiteral("20250607000000");
    wire.t7137 = 2;
    wire.t7138 = QStringLiteral("3.00 EUR");
    wire.t7140 = texts(QStringLiteral("Wire"));
    wire.t7141 = QStringLiteral("2 mm");
    // Code 7127 has no field of its own: it joins t7126 and t7125 without a space. Code 7139 is
    // the row index 0 plus one.
    check("71b",
        { { 7120, "123.4" }, { 7121, "RK" }, { 7122, "a" }, { 7123, "b" }, { 7124, "c" }, { 7125, "mm2" },
            { 7126, "1.5" }, { 7127, "1.5mm2" }, { 7128, "m" }, { 7129, "1.5" }, { 7130, "" },
            { 7131, "100" }, { 7132, "EUR" }, { 7133, "EUR, e" }, { 7134, "1.50 EUR" }, { 7135, "2.00 EUR" },
            { 7136, "2025-06-07" }, { 7137, "2" }, { 7138, "3.00 EUR" }, { 7139, "1" }, { 7140, "Wire" },
            { 7141, "2 mm" }, { 7142, "" } },
        [&](qint32 code) { return lista71b_cellText(code, 0, wire); });

    type7200b cable;
    // A zero here leaves the cell blank, while the zeros in t7225 and t7241 show as "0".
    cable.t7220 = 0;
    cable.t7221 = QStringLiteral("EKK");
    cable.t7222 = QStringLiteral("a");
    cable.t7223 = QStringLiteral("b");
    cable.t7224 = QStringLiteral("2.5");
    cable.t7225 = 0;
    cable.t7226 = QStringLiteral("PE");
    cable.t7227 = QStringLiteral("no screen");
    cable.t7229 = texts(QStringLiteral("x"));
    cable.t7230 = texts(QStringLiteral("y"));
    cable.t7231 = QStringLiteral("m");
    cable.t7232 = 250;
    cable.t7233 = 1000;
    cable.t7234 = 0;
    cable.t7235 = QStringLiteral("EUR");
    cable.t7236 = QStringLiteral("EUR, e");
    cable.t7237 = QStringLiteral("?");
    cable.t7238 = QStringLiteral("? EUR");
    cable.t7239 = QStringLiteral("20260305090507");
    cable.t7240 = QStringLiteral("mm2");
    cable.t7241 = 0;
    cable.t7242 = QStringLiteral("? EUR");
    cable.t7244 = QStringLiteral("3 kg");
    // Code 7228 joins t7224 and t7240 into "2.5mm2", and 7243 is the row index 2 plus one.
    check("72b",
        { { 7220, "" }, { 7221, "EKK" }, { 7222, "a" }, { 7223, "b" }, { 7224, "2.5" }, { 7225, "0" },
            { 7226, "PE" }, { 7227, "no screen" }, { 7228, "2.5mm2" }, { 7229, "x" }, { 7230, "y" },
            { 7231, "m" }, { 7232, "2.5" }, { 7233, "10" }, { 7234, "" }, { 7235, "EUR" }, { 7236, "EUR, e" },
            { 7237, "?" }, { 7238, "? EUR" }, { 7239, "2026-03-05" }, { 7240, "mm2" }, { 7241, "0" },
            { 7242, "? EUR" }, { 7243, "3" }, { 7244, "3 kg" }, { 7245, "" } },
        [&](qint32 code) { return lista72b_cellText(code, 2, cable); });
}

TEST_F(ListaCellTextTest, EveryFieldCodeOfTheIODuctAndRailLists)
{
    type1800 io;
    io.t1800 = QStringLiteral("I1");
    io.t1801 = QString();
    // With this part empty, code 1804 still ends in its sign, "=I1-", whereas the empty t1801
    // disappears with its sign.
    io.t1802 = QString();
    io.t1803 = QStringLiteral("3.4");
    io.t1805 = QStringLiteral("=I1-A1");
    io.t1810 = QStringLiteral("5.6");
    io.t1820 = QStringLiteral("X1:1");
    io.t1821 = QStringLiteral("I0.0");
    io.t1822 = QStringLiteral("S1");
    // The ¤ is kept by code 1823 and replaced by a space by code 1824.
    io.t1823 = texts(QStringLiteral("Start¤button"));
    std::vector<Case> cases18 = { { 1800, "I1" }, { 1801, "" }, { 1802, "" }, { 1803, "3.4" },
        { 1804, "=I1-" }, { 1805, "=I1-A1" }, { 1810, "5.6" }, { 1820, "X1:1" }, { 1821, "I0.0" },
        { 1822, "S1" }, { 1823, "Start¤button" }, { 1824, "Start button" } };
    // The codes between the filled columns have no text; 1810 is skipped because it has a column
    // and is in the table already.
    for (qint32 code = 1806; code <= 1819; ++code)
        if (code != 1810)
            cases18.push_back({ code, "" });
    check("18", cases18, [&](qint32 code) { return lista18_cellText(code, io); });

    type1900 duct;
    duct.t1900 = 2;
    duct.t1901 = 20000; // 2 units
    duct.t1902 = QStringLiteral("mm");
    duct.t1910 = QStringLiteral("D60");
    duct.t1911 = texts(QStringLiteral("Duct"));
    duct.t1912 = 800000;
    duct.t1913 = 600000;
    // Code 1920 puts t1913 before t1912, "60x80", and 1921 adds the length, "60x80x2". Codes 1903,
    // 1914 and 1915 repeat the measures without the unit.
    check("19",
        { { 1900, "2" }, { 1901, "2 mm" }, { 1902, "mm" }, { 1903, "2" }, { 1910, "D60" }, { 1911, "Duct" },
            { 1912, "80 mm" }, { 1913, "60 mm" }, { 1914, "80" }, { 1915, "60" }, { 1920, "60x80" },
            { 1921, "60x80x2" }, { 1904, "" } },
        [&](qint32 code) { return lista19_cellText(code, duct); });
    // A zero length still shows with its unit, unlike the zero height in the component lists.
    duct.t1901 = 0;
    EXPECT_EQ(lista19_cellText(1901, duct), QStringLiteral("0 mm"));

    type7000 rail;
    rail.t7000 = 1;
    // In ten-thousandths as well: 5000000 gives 500, with the unit in code 7001 and without it in
    // 7003.
    rail.t7001 = 5000000;
    rail.t7002 = QStringLiteral("mm");
    rail.t7010 = QStringLiteral("TS35");
    rail.t7011 = texts(QStringLiteral("Rail"));
    rail.t7012 = 350000;
    check("70",
        { { 7000, "1" }, { 7001, "500 mm" }, { 7002, "mm" }, { 7003, "500" }, { 7010, "TS35" },
            { 7011, "Rail" }, { 7012, "35 mm" }, { 7013, "35" }, { 7004, "" } },
        [&](qint32 code) { return lista70_cellText(code, rail); });
}
