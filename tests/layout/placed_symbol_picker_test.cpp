// The placed-symbol picker's rows: which placed symbols each filter lists, a symbol's components
// and engravings with how often they are placed, the checks of a pick, and the sort.
#include "layout/layout_page_fixture.h"
#include "layout/placed_symbol_picker.h"
#include "model/store_rows.h"

#include <gtest/gtest.h>

namespace
{

// The words the picker puts into its cells. The last one follows a count, as in "Yes, 2 times", so
// the expected cells below depend on these texts.
const PickerTexts kTexts { QStringLiteral("(none)"), QStringLiteral("Yes"), QStringLiteral("No"),
    QStringLiteral("times") };

// Tests place symbols, components and engravings straight in the stores and then ask the picker
// for its rows, without a window. Most checks go through column 3, the designation; column 5 tells
// whether and how often a symbol's items are placed. The helpers below build the links between a
// symbol, its engraving record and the placed engraving that the picker has to follow.
class PlacedSymbolPickerTest : public LayoutPageTest
{
public:
    // A pattern of "*" in each column lets every text through. A test then narrows the one column
    // it is about.
    static std::array<QString, kPickerSymbolColumns> anyText()
    {
        std::array<QString, kPickerSymbolColumns> p;
        p.fill(QStringLiteral("*"));
        return p;
    }

    static QStringList designations(const std::vector<PickedSymbolRow>& rows)
    {
        QStringList names;
        // The names keep the order of the rows, so comparing the lists checks the order as well as
        // the selection.
        for (const PickedSymbolRow& r : rows)
            names.append(r.cells[3]);
        return names;
    }

    static int symbolOfKind(const QString& id, qint32 typ, bool offline = false)
    {
        // The symbol is placed first and its row then read, changed and written back, which leaves
        // the other fields as placedSymbol set them.
        const int row = placedSymbol(id, 0);
        pageSymbol_Memory s = get_pageSymbol_Memory(row);
        s.typ = typ;
        s.offline = offline;
        // Each kind gets the terminal number, yet the tests expect it in the designation of the
        // terminal X1 alone.
        s.plintNr = QStringLiteral("3");
        put_pageSymbol_Memory(row, s);
        return row;
    }

    // Engraving number `number` of the symbol in `symbolRow`, with definition PLATE.
    static int giveEngraving(int symbolRow, int number, const QString& note)
    {
        symbolBib_v200 h = newHeader(194, QStringLiteral("PLATE"));
        h.info_symID = 400000;
        h.info_connections = 150000;
        symbolGravyrTyp_v2 g;
        g.aktiv = true;
        // The link goes both ways: the record names its symbol here, and the symbol's gravyrID
        // names the record's row further down.
        g.symbol_Ref = symbolRow;
        g.antal2 = 1;
        g.gravyrID = bibID_make(1, addObject(1, h));
        g.gravyrKommentar[0] = note;
        // An empty row 0 goes in first, so the real record gets a row above 0.
        if (familyRowCount<symbolGravyrTyp_v2>() == 0)
            add_symbolGravyrTyp_v2(symbolGravyrTyp_v2 {});
        const int recordRow = add_symbolGravyrTyp_v2(g);
        pageSymbol_Memory s = get_pageSymbol_Memory(symbolRow);
        // Engraving numbers start at 1 and the slots at 0, so number 2 goes into slot 1. The
        // number must be at least 1.
        s.gravyrID[size_t(number - 1)] = recordRow;
        put_pageSymbol_Memory(symbolRow, s);
        return recordRow;
    }

    static void placeEngraving(int symbolRow, int number)
    {
        if (familyRowCount<pageGravyr>() == 0)
            add_pageGravyr(pageGravyr {});
        pageGravyr g;
        g.aktiv = true;
        g.typ = 253;
        g.page_Ref = kLayoutPage;
        g.symbol_Ref = symbolRow;
        // An engraving that belongs to a symbol is placed by its number on that symbol, not by the
        // row of its text record. The picker has to match symbol_Ref and this number together to
        // count it.
        g.value1 = number;
        add_pageGravyr(g);
    }
};

} // namespace

TEST_F(PlacedSymbolPickerTest, TheTextFilterAndTheModeChooseTheListedSymbols)
{
    // The names mix upper and lower case on purpose: "K*" must also find "k2", and "k*" must also
    // find "K1".
    symbolOfKind(QStringLiteral("K1"), 10);
    symbolOfKind(QStringLiteral("k2"), 140);
    symbolOfKind(QStringLiteral("S1"), 10);
    symbolOfKind(QStringLiteral("X1"), 142);
    symbolOfKind(QStringLiteral("KB"), 143); // a kind the engraving mode leaves out
    symbolOfKind(QStringLiteral("K9"), 10, true); // offline
    symbolOfKind(QStringLiteral("K8"), 141); // not a kind the picker lists
    struct Case {
        PickerMode mode;
        QString pattern;
        QStringList expected;
    };
    // The expected lists follow the order of placing, not the alphabet: KB was placed after X1 and
    // so comes last. K9 and K8 appear in no list, not even under "*".
    const Case cases[] = {
        { PickerMode::Components, QStringLiteral("K*"), { "K1", "k2", "KB" } },
        { PickerMode::Engravings, QStringLiteral("k*"), { "K1", "k2" } },
        // A terminal shows its number after ":" when the project has no terminal sign.
        { PickerMode::Components, QStringLiteral("*:3"), { "X1:3" } },
        { PickerMode::Components, QStringLiteral("*"), { "K1", "k2", "S1", "X1:3", "KB" } },
    };
    for (const Case& c : cases) {
        std::array<QString, kPickerSymbolColumns> patterns = anyText();
        // Just the designation is narrowed. The other columns keep "*", so a symbol left out was
        // left out by its name, its kind or the mode.
        patterns[3] = c.pattern;
        EXPECT_EQ(designations(placed_symbol_rows(c.mode, PickerRadio::All, patterns, kTexts)), c.expected)
            << c.pattern.toStdString();
    }
    // Installation and location fall back to "-"; the address column is never empty.
    const std::vector<PickedSymbolRow> rows
        = placed_symbol_rows(PickerMode::Components, PickerRadio::All, anyText(), kTexts);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].cells[1], QStringLiteral("-"));
    EXPECT_EQ(rows[0].cells[2], QStringLiteral("-"));
    EXPECT_FALSE(rows[0].cells[4].isEmpty());
    EXPECT_EQ(rows[0].cells[5], QStringLiteral("No"));
}

TEST_F(PlacedSymbolPickerTest, TheRadioFiltersCountComponentsAndPlacedLayoutSymbols)
{
    // The three symbols cover the cases of the filters. K1 will have 2 of 2 components placed, K2
    // 1 of 2, and K3 has no component.
    const int full = placedSymbol(QStringLiteral("K1"), component);
    const int shortOne = placedSymbol(QStringLiteral("K2"), component);
    placedSymbol(QStringLiteral("K3"), 0);
    for (int row : { full, shortOne }) {
        pageSymbol_Memory s = get_pageSymbol_Memory(row);
        // The first component counts twice, so one placed layout symbol is not enough to use it
        // up.
        s.kompAntal[0] = 2;
        put_pageSymbol_Memory(row, s);
    }
    placedLayout(symbolA, full, component);
    placedLayout(symbolA, full, component);
    placedLayout(symbolA, shortOne, component);
    EXPECT_EQ(
        designations(placed_symbol_rows(PickerMode::Components, PickerRadio::WithItems, anyText(), kTexts)),
        (QStringList { "K1", "K2" }));
    // This filter lists a symbol as long as fewer are placed than it has. K2 stays with 1 of 2, K1
    // drops out with 2 of 2, and K3 has nothing to place.
    EXPECT_EQ(
        designations(placed_symbol_rows(PickerMode::Components, PickerRadio::NotUsed, anyText(), kTexts)),
        (QStringList { "K2" }));
    const std::vector<PickedSymbolRow> all
        = placed_symbol_rows(PickerMode::Components, PickerRadio::All, anyText(), kTexts);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].cells[5], QStringLiteral("Yes, 2 times"));
    EXPECT_EQ(all[2].cells[5], QStringLiteral("No"));

    // The component row of K2: placed once, counted twice, its layout symbol named.
    const std::vector<PickerDetailRow> parts
        = placed_symbol_detail_rows(PickerMode::Components, shortOne, kTexts);
    // A component counted twice gives one row with the count in cell 2, not two rows.
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].id, component);
    EXPECT_EQ(parts[0].cells[1], QStringLiteral("Yes, 1 times"));
    EXPECT_EQ(parts[0].cells[2], QStringLiteral("2"));
    EXPECT_EQ(parts[0].cells[7], QStringLiteral("50x30"));
    EXPECT_TRUE(parts[0].cells[8].endsWith(QStringLiteral("LA")));
    EXPECT_EQ(parts[0].layoutSymbol, symbolA);
}

TEST_F(PlacedSymbolPickerTest, EngravingModeListsTheSymbolsEngravingsAndHowOftenTheyArePlaced)
{
    const int with = placedSymbol(QStringLiteral("H1"), 0);
    const int without = placedSymbol(QStringLiteral("H2"), 0);
    // Number 2 with no number 1 shows that the detail row's id is the engraving's number: it must
    // be 2 although the row is the first and sole one.
    giveEngraving(with, 2, QStringLiteral("front door"));
    placeEngraving(with, 2);
    const std::vector<PickedSymbolRow> rows
        = placed_symbol_rows(PickerMode::Engravings, PickerRadio::All, anyText(), kTexts);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].cells[5], QStringLiteral("Yes, 1 times"));
    // In engraving mode a symbol without engravings shows the "(none)" text, where component mode
    // shows "No" for a symbol without components.
    EXPECT_EQ(rows[1].cells[5], QStringLiteral("(none)"));
    EXPECT_EQ(
        designations(placed_symbol_rows(PickerMode::Engravings, PickerRadio::WithItems, anyText(), kTexts)),
        (QStringList { "H1" }));

    const std::vector<PickerDetailRow> plates
        = placed_symbol_detail_rows(PickerMode::Engravings, with, kTexts);
    ASSERT_EQ(plates.size(), 1u);
    EXPECT_EQ(plates[0].id, 2);
    EXPECT_TRUE(plates[0].cells[2].endsWith(QStringLiteral("PLATE")));
    EXPECT_EQ(plates[0].cells[8], QStringLiteral("front door"));
    // A symbol without engravings has no rows: the picker's placeholder gives engraving 0.
    EXPECT_TRUE(placed_symbol_detail_rows(PickerMode::Engravings, without, kTexts).empty());
}

TEST_F(PlacedSymbolPickerTest, APickWithoutAComponentOrAnEngravingIsRefused)
{
    PickerDetailRow placeholder;
    PickerDetailRow noLayout;
    noLayout.id = component;
    // A copy of noLayout, so that hasLayout is the one difference between the two component picks.
    PickerDetailRow withLayout = noLayout;
    withLayout.hasLayout = true;
    struct Case {
        PickerMode mode;
        const PickerDetailRow* picked;
        int error;
    };
    // In component mode a missing row and a row without an id both give 211, and a component
    // without a layout symbol gives 210. Engraving mode asks just for an id: noLayout passes there
    // because hasLayout is not looked at.
    const Case cases[] = {
        { PickerMode::Components, nullptr, 211 },
        { PickerMode::Components, &placeholder, 211 },
        { PickerMode::Components, &noLayout, 210 },
        { PickerMode::Components, &withLayout, 0 },
        { PickerMode::Engravings, &placeholder, 1580 },
        { PickerMode::Engravings, nullptr, 1580 },
        { PickerMode::Engravings, &noLayout, 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(placed_symbol_pick_error(c.mode, c.picked), c.error);
}

TEST_F(PlacedSymbolPickerTest, TheSortEndsAndKeepsEqualRowsInOrder)
{
    std::vector<PickedSymbolRow> rows;
    for (const char* name : { "b", " A", "a ", "C", "a" }) {
        PickedSymbolRow r;
        // Numbers the rows 1 to 5 in input order, taken before the row is added. These numbers
        // tell the three equal names apart after sorting.
        r.row = int(rows.size()) + 1;
        r.cells[3] = QString::fromLatin1(name);
        rows.push_back(r);
    }
    // Captures the rows by reference, so each call reports the order after the latest sort.
    auto order = [&rows] {
        QList<int> o;
        for (const PickedSymbolRow& r : rows)
            o.append(r.row);
        return o;
    };
    EXPECT_TRUE(placed_symbol_sort(rows, 3, false));
    // Case and outer spaces do not count: " A", "a " and "a" are equal and keep their order 2, 3,
    // 5, followed by "b" (1) and "C" (4). The result is true because rows moved.
    EXPECT_EQ(order(), (QList<int> { 2, 3, 5, 1, 4 }));
    EXPECT_FALSE(placed_symbol_sort(rows, 3, false)); // already in order: nothing moves
    EXPECT_TRUE(placed_symbol_sort(rows, 3, true));
    // Descending order is not the ascending list reversed. C and b change places, but the equal
    // rows still stand as 2, 3, 5.
    EXPECT_EQ(order(), (QList<int> { 4, 1, 2, 3, 5 }));
    EXPECT_FALSE(placed_symbol_sort(rows, 9, true));
}
