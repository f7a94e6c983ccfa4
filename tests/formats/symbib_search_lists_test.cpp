// The library search lists: rebuilt only after a library changed, one entry per listed object
// in library order, and the filters and sorting the search window applies to them.
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_search_lists.h"
#include "formats/library/symbib_type_caches.h"
#include "library_objects_fixture.h"
#include "model/bib_id.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "support/shipped_language.h"

#include <gtest/gtest.h>

namespace
{

// Fills the library search lists from small libraries built in memory and checks what a search
// would show. A test opens libraries, adds objects and calls searchSymbib_fill_lists, which writes
// to the global symbib_search_lists(). An entry holds its category in column 0, its name in column
// 1, the object's bibID and, for cable and wire types, a row number in extra. searchSymbib_filter
// returns positions in those entries, and searchSymbib_sort reorders the positions. Lists, project
// settings and library slots are shared by the whole program, so SetUp and TearDown both clear
// them.
class SearchListsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        symbib_reset_state();
        doc().projectSetting = projectSetting_Memory {};
        doc().projectFolder.clear();
        programSettings().computerSetting.showSID = false;
        // Whether to rebuild is decided from remembered state, so a test that asserts its first
        // fill returns true needs that state forgotten here.
        searchSymbib_reset_lists();
        searchSymbib_invalidate_lists();
        symbib_search_lists().entries.clear();
    }
    void TearDown() override
    {
        doc().projectSetting = projectSetting_Memory {};
        doc().projectFolder.clear();
        programSettings().computerSetting.showSID = false;
        symbib_reset_state();
        searchSymbib_reset_lists();
        searchSymbib_invalidate_lists();
        symbib_search_lists().entries.clear();
    }

    // The lists need both steps: the slot's content and a file name in the project. Clearing the
    // name alone drops the library's objects from the next fill.
    static void openLibrary(int n)
    {
        makeLibrary(n);
        doc().projectSetting.symbolDatabas_A1[size_t(n)] = QStringLiteral("lib%1.qld").arg(n);
    }
    static qint32 add(int n, qint32 typ, const QString& name, qint32 status = 0)
    {
        symbolBib_v200 h = newHeader(typ, name);
        h.status = status;
        return addObject(n, h);
    }
    static QStringList names()
    {
        QStringList out;
        for (const SymbibSearchEntry& e : symbib_search_lists().entries)
            out << e.columns[1];
        return out;
    }
    static QStringList shownNames(const SymbibSearchFilter& filter)
    {
        QStringList out;
        for (int i : searchSymbib_filter(symbib_search_lists(), filter))
            out << symbib_search_lists().entries[size_t(i)].columns[1];
        return out;
    }
};

} // namespace

TEST_F(SearchListsTest, RebuildsOnlyAfterALibraryChanged)
{
    openLibrary(1);
    openLibrary(2);
    add(1, 140, QStringLiteral("K1"));
    add(2, 140, QStringLiteral("K2"));
    ASSERT_TRUE(searchSymbib_fill_lists(11, false, false));
    const int builds = symbib_search_lists().builds;

    struct Case {
        const char* name;
        std::function<void()> change; // empty: no change at all
        bool rebuilds;
    };
    const Case cases[] = {
        { "nothing changed, same arguments", {}, false },
        { "nothing changed, other arguments", {}, false },
        { "library header revision changed", [] { symbibSlot(2).index[0].revision += 7; }, true },
        { "invalidated", [] { searchSymbib_invalidate_lists(); }, true },
        { "reset", [] { searchSymbib_reset_lists(); }, true },
        { "library removed from the project", [] { doc().projectSetting.symbolDatabas_A1[2].clear(); },
            true },
    };
    int expectedBuilds = builds;
    bool otherArguments = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.change)
            c.change();
        // The arguments switch on every pass, starting with 11, to show that they play no part in
        // the decision: the second case passes new ones and still must not rebuild.
        const bool rebuilt = otherArguments ? searchSymbib_fill_lists(9, true, true)
                                            : searchSymbib_fill_lists(11, false, false);
        otherArguments = !otherArguments;
        EXPECT_EQ(rebuilt, c.rebuilds);
        expectedBuilds += c.rebuilds ? 1 : 0;
        // The counter must agree with the return value. Four of the six cases rebuild, so it ends
        // four above the start.
        EXPECT_EQ(symbib_search_lists().builds, expectedBuilds);
    }
    // The removed library's objects are gone.
    EXPECT_EQ(names(), QStringList { QStringLiteral("K1") });
}

TEST_F(SearchListsTest, ListsObjectsInLibraryOrderWithTheirBibIDs)
{
    openLibrary(1);
    openLibrary(3);
    add(1, 140, QStringLiteral("K1"));
    add(1, 140, QStringLiteral("withdrawn"), 1);
    add(1, 140, QStringLiteral("deleted"), 2);
    add(1, 196, QStringLiteral("V"));
    add(3, 200, QStringLiteral("Box"));
    ASSERT_TRUE(searchSymbib_fill_lists(11, false, false));
    const auto& entries = symbib_search_lists().entries;
    ASSERT_EQ(entries.size(), 3u);
    struct Expected {
        const char* kind;
        const char* name;
        qint32 bibID;
    };
    // The bibID is the record number plus 100000000 for each slot before the library's own, open
    // or not. K1 is record 2; the withdrawn and deleted objects are not listed but take 3 and 4,
    // so V is 5. Box is record 2 of library 3, which gives 2 times 100000000 plus 2.
    const Expected expected[] = {
        { "11", "K1", 2 },
        { "4", "V", 5 },
        { "12", "Box", 200000002 },
    };
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(entries[i].columns[0], QLatin1String(expected[i].kind));
        EXPECT_EQ(entries[i].columns[1], QLatin1String(expected[i].name));
        EXPECT_EQ(entries[i].bibID, expected[i].bibID);
    }
    // A symbol's second column is its type name, the third its description.
    EXPECT_FALSE(entries[0].columns[2].isEmpty());
    EXPECT_EQ(entries[0].columns[3], QStringLiteral("K1 description"));
}

TEST_F(SearchListsTest, FiltersByCategoryNameTextAndLibraryInUse)
{
    doc().projectFolder = QStringLiteral("/tmp/project");
    // Puts the library number in front of the names, as in [1]Motor. It is set before the fill
    // because the prefix is read back from the entries' name column.
    programSettings().computerSetting.showSID = true;
    openLibrary(1);
    openLibrary(2);
    add(1, 140, QStringLiteral("Motor"));
    add(1, 140, QStringLiteral("Lamp"));
    add(1, 190, QStringLiteral("unused"));
    add(2, 140, QStringLiteral("Mains"));
    add(2, 196, QStringLiteral("Meter"));
    ASSERT_TRUE(searchSymbib_fill_lists(11, false, false));

    struct Case {
        const char* name;
        std::vector<QString> texts;
        bool library2InUse;
        QStringList shown;
    };
    // The texts are patterns for columns 1, 2 and 3, with * for any run of characters and ? for a
    // single one. M* finds Motor and Mains because the match starts behind the prefix; m?in* fits
    // Mains, with a for the ? and s for the *, but not Motor.
    const Case cases[] = {
        { "everything of the category", { "*", "*", "*" }, true, { "[1]Motor", "[1]Lamp", "[2]Mains" } },
        { "name filter ignores the library prefix", { "M*", "*", "*" }, true, { "[1]Motor", "[2]Mains" } },
        { "name filter is case-blind", { "m?in*", "*", "*" }, true, { "[2]Mains" } },
        { "description filter", { "*", "*", "Lamp*" }, true, { "[1]Lamp" } },
        { "library not in use", { "M*", "*", "*" }, false, { "[1]Motor" } },
        { "nothing matches", { "X*", "*", "*" }, true, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lists are not filled again between cases, so whether a library is in use has to be
        // looked up when filtering.
        doc().projectSetting.DB_use[2] = c.library2InUse;
        EXPECT_EQ(shownNames({ 11, c.texts, 0 }), c.shown);
    }
    // Units are their own category.
    EXPECT_EQ(shownNames({ 4, { "*" }, 0 }), QStringList { QStringLiteral("[2]Meter") });
}

TEST_F(SearchListsTest, NumberFiltersAndSorting)
{
    openLibrary(1);
    struct Duct {
        const char* name;
        qint32 width; // tenths of a thousandth of the unit
    };
    for (const Duct& d : { Duct { "D10", 100000 }, Duct { "D9", 90000 }, Duct { "D40", 400000 } }) {
        symbolBib_v200 h = newHeader(216, QLatin1String(d.name));
        h.edit_gridSetting = d.width;
        h.edit_ySize = 600000;
        addObject(1, h);
    }
    ASSERT_TRUE(searchSymbib_fill_lists(14, false, false));

    struct FilterCase {
        const char* width;
        QStringList shown;
    };
    // Both comparisons include the limit: the stored 100000 is a width of 10, so D10 passes >10 as
    // well as <10. The rows stay in library order.
    const FilterCase filters[] = {
        { "*", { "D10", "D9", "D40" } }, { "10", { "D10" } }, { ">10", { "D10", "D40" } },
        { "<10", { "D10", "D9" } }, { "wide", { "D10", "D9", "D40" } }, // not a number: passes everything
    };
    for (const FilterCase& c : filters) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(shownNames({ 14, { "*", QLatin1String(c.width), "*", "*" }, 0 }), c.shown);
    }

    struct SortCase {
        const char* name;
        int column;
        bool ascending;
        QStringList order;
    };
    // As text, D10 comes before D40 and D40 before D9, because the first digits decide. By value 9
    // comes first, where the widths as text would give 10, 40, 9.
    const SortCase sorts[] = {
        { "names ascending as text", 1, true, { "D10", "D40", "D9" } },
        { "names descending as text", 1, false, { "D9", "D40", "D10" } },
        { "width ascending by value", 2, true, { "D9", "D10", "D40" } },
    };
    for (const SortCase& c : sorts) {
        SCOPED_TRACE(c.name);
        // Sorting reorders this vector in place, so every case starts from a fresh one in library
        // order.
        std::vector<int> rows = searchSymbib_filter(symbib_search_lists(), { 14, { "*" }, 0 });
        searchSymbib_sort(symbib_search_lists(), rows, c.column, c.ascending);
        QStringList order;
        for (int i : rows)
            order << symbib_search_lists().entries[size_t(i)].columns[1];
        EXPECT_EQ(order, c.order);
    }
}

TEST_F(SearchListsTest, CableAndWireTypesGiveOneEntryPerRow)
{
    openLibrary(1);
    const qint32 mm = addUnit(1, QStringLiteral("mm2"), QStringLiteral("square millimetres"));
    const qint32 maker = addCompany(1, QStringLiteral("Maker AB"));
    symbibObjectExtras cable;
    // The first argument is the row number that entries carry in extra. With 3, 7 and 9 it cannot
    // be mistaken for the position 1, 2, 3 in column 13.
    cable.cableRows = { cableRow(3, 3, true, false, 150, mm), cableRow(7, 4, true, true, 250, mm),
        cableRow(9, 5, false, false, 400, mm) };
    const qint32 cableId = addTypeObject(1, 195, QStringLiteral("EKK"), maker, 0, 0, cable, true);
    symbibObjectExtras wire;
    wire.wireRows = { wireRow(4, 150, mm), wireRow(8, 250, mm) };
    const qint32 wireId = addTypeObject(1, 197, QStringLiteral("RK"), maker, 0, 0, wire);
    kabelDBCache().current = 4;

    struct Case {
        const char* name;
        int firstRowKind;
        QStringList cableKinds;
        QStringList wireKinds;
    };
    // The picker's number goes to the first row of the type it is for, and other rows get 5 for
    // cable or 6 for wire. With 9 the cable gives 9, 5, 5 and the wire 6, 6; with 10 the cable
    // gives 5, 5, 5 and the wire 10, 6. Looking for the picker's number thus finds a type once,
    // however many rows it has.
    const Case cases[] = {
        { "cable type picker", 9, { "9", "5", "5" }, { "6", "6" } },
        { "wire type picker", 10, { "5", "5", "5" }, { "10", "6" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New arguments alone do not cause a rebuild, so without this the second case would still
        // see the first one's lists.
        searchSymbib_invalidate_lists();
        ASSERT_TRUE(searchSymbib_fill_lists(c.firstRowKind, false, false));
        QStringList cableKinds, wireKinds, positions;
        std::vector<qint32> rows;
        for (const SymbibSearchEntry& e : symbib_search_lists().entries) {
            if (e.bibID == cableId) {
                cableKinds << e.columns[0];
                positions << e.columns[13];
                rows.push_back(e.extra);
                EXPECT_EQ(e.columns[8], QStringLiteral("Maker AB"));
            } else if (e.bibID == wireId) {
                wireKinds << e.columns[0];
                EXPECT_EQ(e.columns[6], QStringLiteral("Maker AB"));
            }
        }
        EXPECT_EQ(cableKinds, c.cableKinds);
        EXPECT_EQ(wireKinds, c.wireKinds);
        EXPECT_EQ(positions, (QStringList { "1", "2", "3" }));
        EXPECT_EQ(rows, (std::vector<qint32> { 3, 7, 9 }));
    }
    // The unit and the company were added before the cable type and have entries 0 and 1, so the
    // cable's first row is entry 2.
    const SymbibSearchEntry& first = symbib_search_lists().entries[2];
    EXPECT_EQ(first.columns[2], QStringLiteral("row 3"));
    // The row's 150 is in hundredths: it shows as 1.5, with the locale's decimal sign and the
    // unit's name right behind it.
    EXPECT_EQ(first.columns[4], QLocale().toString(1.5) + QStringLiteral("mm2"));
    EXPECT_EQ(first.columns[6], lang_get_text(1572, programSettings().languageIndex));
    EXPECT_EQ(first.columns[7], lang_get_text(1573, programSettings().languageIndex));
    // The rows were read through the scratch slot: the slot drawing uses is left as it was.
    EXPECT_EQ(kabelDBCache().current, 4);
}

// A type priced in a currency lists the rows it holds: the look-up of the currency's rate does not
// move where the rows are read from.
// The last column of the cable and wire type rows is the price divided by the pack, and a pack
// is counted in metres as often as in pieces: in every language it is headed as the type
// dialogs head the same value, price per unit.
TEST_F(ShippedLanguage, SearchListsHeadTheTypeRowsPricePerPackUnitAsPricePerUnit)
{
    constexpr int kPricePerUnitHeading = 1587; // the type dialogs' grid column
    for (int category : { 5, 6 }) {
        for (int language : { 1, 2 }) {
            SCOPED_TRACE(category * 10 + language);
            const int heading = searchSymbib_category(category).headerTextNrs.back();
            // The texts are compared, not their numbers, so the column may have a text number of
            // its own as long as the wording agrees.
            EXPECT_EQ(lang_get_text(heading, language), lang_get_text(kPricePerUnitHeading, language));
        }
    }
}

TEST_F(SearchListsTest, ATypeWithACurrencyListsItsOwnRows)
{
    openLibrary(1);
    const qint32 mm = addUnit(1, QStringLiteral("mm2"), QStringLiteral("square millimetres"));
    const qint32 euro = addCurrency(1, QStringLiteral("EUR"), 1, 11);
    symbibObjectExtras cable;
    cable.cableRows = { cableRow(3, 3, true, false, 150, mm), cableRow(7, 4, true, true, 250, mm) };
    const qint32 cableId = addTypeObject(1, 195, QStringLiteral("EKK"), 0, 0, euro, cable, true);
    symbibObjectExtras wire;
    wire.wireRows = { wireRow(4, 150, mm), wireRow(8, 250, mm) };
    const qint32 wireId = addTypeObject(1, 197, QStringLiteral("RK"), 0, 0, euro, wire);
    ASSERT_TRUE(searchSymbib_fill_lists(9, false, false));
    struct Case {
        qint32 bibID;
        int textColumn;
        QStringList texts;
    };
    // The row text is in column 2 for cables and column 3 for wires. It contains the row number,
    // so rows that are missing, out of order or read from another object would show.
    const Case cases[] = {
        { cableId, 2, { "row 3", "row 7" } },
        { wireId, 3, { "wire 4", "wire 8" } },
    };
    for (const Case& c : cases) {
        QStringList texts;
        for (const SymbibSearchEntry& e : symbib_search_lists().entries)
            if (e.bibID == c.bibID)
                texts << e.columns[size_t(c.textColumn)];
        EXPECT_EQ(texts, c.texts);
    }
}
