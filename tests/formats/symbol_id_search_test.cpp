// The object search's show-mode fills over a small project: which rows each mode lists, with
// which texts, and which store row each row jumps to.
#include "formats/library/search_table.h"
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_slot_access.h"
#include "formats/library/symbol_id_search.h"
#include "library_objects_fixture.h"
#include "model/column_store.h"
#include "model/library_slot_access.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/symbib_state.h"

#include <gtest/gtest.h>
#include <optional>
#include <tuple>

namespace
{

// Each test starts from a fresh document with one installation, two live pages and an empty search
// table. The document and the table are shared by the whole program, so both are cleared on the
// way in and out.
class SymbolIdSearchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        doc().replaceWithFresh();
        clear_project_lists();
        add_project_header_rows(20240101);
        searchTable_delete_kind(-1);
        // Entry [1][0] names page type 1. Both pages have typ 1, so their rows show "Circuit" as
        // the type.
        doc().projectSetting.projektPageNameArray[1][0] = QStringLiteral("Circuit");
        a1 = add_instSummary({ true, "A1", {}, {} });
        // Pages 7 and 9 of installation A1 (no drawing header: their addresses are "/" + page).
        page7 = addPage(7, QStringLiteral("Feed"));
        page9 = addPage(9, QString());
        // A page row left at its defaults, without aktiv set. The page test expects two rows, so
        // this one must not be listed.
        pageSummary gone;
        add_pageSummary(gone);
    }
    void TearDown() override
    {
        searchTable_delete_kind(-1);
        clear_project_lists();
        doc().replaceWithFresh();
    }

    // Returns the row in the page store, which is what page_Ref and the index of a search row
    // refer to. It is not the page number.
    int addPage(int number, const QString& description)
    {
        pageSummary p;
        p.aktiv = true;
        p.typ = 1;
        p.sidnummer = number;
        p.inst_Ref = a1;
        p.beskrivning1[0] = description;
        return add_pageSummary(p);
    }
    // Returns copies, so the rows a test holds stay as they were when a later fill changes the
    // table.
    static std::vector<SearchTableRow> rowsOf(qint32 kind)
    {
        std::vector<SearchTableRow> out;
        for (const SearchTableRow& r : searchTable().rows)
            if (r.kind == kind)
                out.push_back(r);
        return out;
    }
    // Columns count from 1, so col[0] is left out and the list index is one less than the column
    // number.
    static QStringList cols(const SearchTableRow& r, int last)
    {
        QStringList out;
        for (int c = 1; c <= last; ++c)
            out << r.col[size_t(c)];
        return out;
    }

    int a1 = 0;
    int page7 = 0;
    int page9 = 0;
};

} // namespace

TEST_F(SymbolIdSearchTest, PagesListTheirDesignationNumberTypeAndDescription)
{
    symbolIDsearch_add_pages();
    const auto rows = rowsOf(2);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].index, page7);
    // Column 4 is the page number, 5 the name of the page type and 6 the description. The
    // installation's designation comes through inst_Ref.
    EXPECT_EQ(cols(rows[0], 6), (QStringList { "A1", "", "", "7", "Circuit", "Feed" }));
    EXPECT_EQ(rows[1].index, page9);
    // Every row carries all 23 columns.
    EXPECT_TRUE(rows[1].col[23].isEmpty());
}

TEST_F(SymbolIdSearchTest, SymbolsAndWiresListWhatIsOnlineWithItsAddress)
{
    // With the project's terminal sign empty, the terminal below must still show ":" between its
    // name and number, as in "-X1:4".
    doc().projectSetting.sign_term.clear();
    struct Case {
        const char* name;
        qint32 typ;
        bool offline;
        const char* symbolID;
        const char* plintNr;
        bool listed;
        const char* shown;
    };
    // Two reasons for being left out are tried apart: the contact has an ordinary type but is
    // offline, while the cable part is online but of a type that is not listed.
    const Case cases[] = {
        { "a coil", 141, false, "-K1", "", true, "-K1" },
        { "a terminal without a terminal sign", 142, false, "-X1", "4", true, "-X1:4" },
        { "an offline contact", 140, true, "-K2", "", false, "" },
        { "a cable part", 144, false, "-W1", "", false, "" },
    };
    std::vector<int> rows;
    for (const Case& c : cases) {
        pageSymbol_Memory s;
        s.aktiv = true;
        s.typ = c.typ;
        s.offline = c.offline;
        s.symbolID = QLatin1String(c.symbolID);
        s.plintNr = QLatin1String(c.plintNr);
        s.inst_Ref = a1;
        s.page_Ref = page9;
        rows.push_back(add_pageSymbol_Memory(s));
    }
    // Seen from the open page 9: the installation it shares is left out of the address.
    doc().pageSetting.ref_nuSida = page9;
    // False leaves the component rows out. With true, the same call also fills kind 6, as the
    // component tests use it.
    symbolIDsearch_add_symbols(false);
    const auto listed = rowsOf(0);
    // Steps through the listed rows while k steps through the cases, so the order is checked as
    // well. The unlisted cases move k but not next.
    size_t next = 0;
    for (size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(cases[k].name);
        if (!cases[k].listed)
            continue;
        ASSERT_LT(next, listed.size());
        const SearchTableRow& r = listed[next++];
        EXPECT_EQ(r.index, rows[k]);
        EXPECT_EQ(r.col[1], "A1");
        EXPECT_EQ(r.col[3], QLatin1String(cases[k].shown));
        EXPECT_EQ(r.col[5], "/9");
        EXPECT_EQ(r.col[7], QString::number(cases[k].typ));
    }
    // Catches surplus rows: after the two listed cases next is 2, and the table must not hold
    // more.
    EXPECT_EQ(next, listed.size());

    pageWire w;
    w.aktiv = true;
    w.typ = 160;
    w.page_Ref = page7;
    w.wireNumber = QStringLiteral("L1");
    const int wire = add_pageWire(w);
    w.typ = 161; // a further name of the same potential
    add_pageWire(w);
    symbolIDsearch_add_wires();
    // Two wires were added with the same name and page, but just the one with typ 160 gives a row.
    const auto wires = rowsOf(3);
    ASSERT_EQ(wires.size(), 1u);
    EXPECT_EQ(wires[0].index, wire);
    EXPECT_EQ(wires[0].col[3], "L1");
    // Wire addresses are seen from no page.
    EXPECT_EQ(wires[0].col[4], "=A1/7");
}

TEST_F(SymbolIdSearchTest, ACrossReferencePairGivesOneRowWhicheverSideComesFirst)
{
    // Row 1 the second side (a contact reference, typ 154) on page 9, row 2 its first side
    // (typ 150) on page 7, linked by their logic rows; row 3 a first side without partner.
    auto addRef = [](qint32 typ, int page, const char* id) {
        crossRefSymbol s;
        s.aktiv = true;
        s.typ = typ;
        s.page_Ref = page;
        s.symbolID = QLatin1String(id);
        return add_crossRefSymbol(s);
    };
    // The second side is added first and so gets the lower store row. A fill that took the pair as
    // it met it would list -K1 from the wrong side, or twice.
    const int second = addRef(154, page9, "-K1");
    const int first = addRef(150, page7, "-K1");
    const int lonely = addRef(151, page9, "-K5");
    // Each side's logicStart leads to a logic row whose info_RefID names the other side, so the
    // links cross: the second side uses toFirst and the first side toSecond.
    pageLogic toFirst;
    toFirst.aktiv = true;
    toFirst.info_RefID = first;
    pageLogic toSecond = toFirst;
    toSecond.info_RefID = second;
    // The getter is used as a copy: the link is set on it and the row is then put back in the
    // store.
    crossRefSymbol s = get_crossRefSymbol(second);
    s.logicStart = add_pageLogic(toFirst);
    put_crossRefSymbol(second, s);
    s = get_crossRefSymbol(first);
    s.logicStart = add_pageLogic(toSecond);
    put_crossRefSymbol(first, s);

    symbolIDsearch_add_crossRefs();
    const auto rows = rowsOf(1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].index, first);
    // The row belongs to the first side: column 4 is its page, 5 the page of the second side and 6
    // the store row of that side.
    EXPECT_EQ(cols(rows[0], 6), (QStringList { "", "", "-K1", "=A1/7", "=A1/9", QString::number(second) }));
    EXPECT_EQ(rows[1].index, lonely);
    // A first side without partner is still listed, with "-" as the other address and 0 as the
    // other row.
    EXPECT_EQ(cols(rows[1], 6), (QStringList { "", "", "-K5", "=A1/9", "-", "0" }));
}

TEST_F(SymbolIdSearchTest, ComponentsOfASymbolGiveOneRowEachUpToTheFirstEmptyEntry)
{
    symbib_reset_state();
    // The library's own language slot is shared state, so it is set to the base slot before
    // component texts are read.
    symbib_useTranslation = 0;
    makeLibrary(1);
    symbolBib_v200 h = newHeader(191, QStringLiteral("ORD-1"));
    h.beskrivning[0] = QStringLiteral("Contactor");
    symbibObjectExtras x;
    x.texts.komponentText_partNummer = QStringLiteral("P-1");
    const qint32 contactor = addObject(1, h, x);
    // A library object of typ 140 rather than 191. It can stand in a component list but must not
    // give a component row.
    const qint32 notAComponent = addObject(1, newHeader(140, QStringLiteral("K")));

    pageSymbol_Memory s;
    s.aktiv = true;
    s.typ = 141;
    s.symbolID = QStringLiteral("-K1");
    s.page_Ref = page7;
    // The contactor twice (3 and 1 spare), something else, then an empty entry that ends the
    // list before the contactor behind it.
    s.kompLista = { contactor, notAComponent, contactor, 0, contactor };
    // The counts run parallel to kompLista. The 9 belongs to the contactor behind the empty entry,
    // so it would show up if the fill read too far.
    s.kompAntal = { 3, 1, 2, 0, 9 };
    s.spareAntal = { 1, 0, 0, 0, 0 };
    const int row = add_pageSymbol_Memory(s);

    symbolIDsearch_add_symbols(true);
    const auto parts = rowsOf(6);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].index, row);
    EXPECT_EQ(cols(parts[0], 7), (QStringList { "3", "1", "Contactor", "P-1", "ORD-1", "", "1" }));
    // Column 7 is the position in the symbol's list, counted from 1. The entry skipped at position
    // 2 still counts, so the second contactor has 3 and not 2.
    EXPECT_EQ(cols(parts[1], 7), (QStringList { "2", "0", "Contactor", "P-1", "ORD-1", "", "3" }));
    // The symbol's own row marks that it has components.
    EXPECT_EQ(rowsOf(0).at(0).col[6], "1");

    // The component list leaves coils (typ 141) out and lists the contact beside it.
    s.typ = 140;
    s.symbolID = QStringLiteral("-K2");
    s.kompLista = { contactor };
    const int contact = add_pageSymbol_Memory(s);
    symbolIDsearch_add_components();
    // The earlier fill left two rows of kind 6 and one is expected now, so this fill replaces the
    // rows of its kind instead of adding to them.
    const auto listed = rowsOf(6);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].index, contact);
    EXPECT_TRUE(listed[0].col[1].endsWith(QStringLiteral("K2")));
    // mid(1) drops column 1, whose ending was checked above, so the comparison starts with the
    // address in column 2.
    EXPECT_EQ(cols(listed[0], 6).mid(1), (QStringList { "=A1/7", "Contactor", "P-1", "ORD-1", "" }));
    symbib_reset_state();
}

// The component columns show the project's translation in use, whatever slot the library
// editor showed last.
TEST_F(SymbolIdSearchTest, ComponentTextsFollowTheProjectsTranslationInUse)
{
    symbib_reset_state();
    makeLibrary(1, { { 2, 46 } }); // the library keeps language 46 in its slot 2
    symbolBib_v200 h = newHeader(191, QStringLiteral("ORD-1"));
    h.beskrivning[0] = QStringLiteral("Contactor");
    h.beskrivning[2] = QStringLiteral("Kontaktor");
    const qint32 contactor = addObject(1, h);
    pageSymbol_Memory s;
    s.aktiv = true;
    s.typ = 140;
    s.symbolID = QStringLiteral("-K1");
    s.page_Ref = page7;
    s.kompLista = { contactor };
    s.kompAntal = { 1 };
    add_pageSymbol_Memory(s);
    // Project slot 1 is language 46.
    doc().projectFolder = QStringLiteral("/tmp/project/");
    doc().projectSetting.translationLang[1] = 46;
    // For library 1, project slot 1 corresponds to library slot 2. The slot numbers differ on
    // purpose: using the project's number directly in the library would miss "Kontaktor".
    doc().libSlotMap[1][1] = 2;
    struct Case {
        const char* name;
        qint32 projectSlot;
        int editorSlot;
        QString shown;
    };
    // In each case the editor slot points at the other text. Taking the editor's slot by mistake
    // would give "Contactor" in the first case and "Kontaktor" in the second.
    const Case cases[] = {
        { "project slot 1, editor slot 0", 1, 0, QStringLiteral("Kontaktor") },
        { "project slot 0, editor slot 2", 0, 2, QStringLiteral("Contactor") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc().projectSetting.useTranslation = c.projectSlot;
        symbib_useTranslation = c.editorSlot;
        // Two different fills write component rows, and both must choose the language in the same
        // way. Each is expected to leave a single row of kind 6.
        symbolIDsearch_add_symbols(true);
        ASSERT_EQ(rowsOf(6).size(), 1u);
        EXPECT_EQ(rowsOf(6)[0].col[3], c.shown) << "show mode 0";
        symbolIDsearch_add_components();
        ASSERT_EQ(rowsOf(6).size(), 1u);
        EXPECT_EQ(rowsOf(6)[0].col[3], c.shown) << "show mode 6";
        // Empties the table so that the next case cannot pass on rows left from this one.
        searchTable_delete_kind(-1);
    }
    symbib_reset_state();
}

TEST_F(SymbolIdSearchTest, ACableGivesARowPerConductorWithThePagePositionsOfItsParts)
{
    symbib_reset_state();
    // Earlier tests may have left library data in the caches under the same object ids, so these
    // are cleared along with the library state.
    symbib_reset_caches();
    makeLibrary(1);
    doc().projectSetting.namn_Proj_Ground = QStringLiteral("PE");
    doc().projectSetting.namn_Proj_Shield = QStringLiteral("SH");
    symbibObjectExtras numbered;
    // Row 7 of the type has three numbered conductors plus ground and shield. That gives five rows
    // and the summary "3+PE+SH".
    numbered.cableRows = { cableRow(7, 3, true, true, 150, 0) };
    const qint32 type = addTypeObject(1, 195, QStringLiteral("NUM"), 0, 0, 0, numbered, true);

    daraCable cable;
    cable.aktiv = true;
    cable.symbolID = QStringLiteral("-W1");
    cable.inst_Ref = a1;
    cable.kabel_bibID = type;
    cable.kabel_bibID_ID = 7;
    const int w1 = add_daraCable(cable);
    cable.symbolID = QStringLiteral("-W2");
    // The variable still holds -W1's other values, so -W2 differs in name and type row alone. As
    // row 99 does not exist there are no conductors to list, and its part gives no row either.
    cable.kabel_bibID_ID = 99; // a row the type does not have
    const int w2 = add_daraCable(cable);
    auto addPart = [](int cableRow, int core, int page) {
        pageKabelPart part;
        part.aktiv = true;
        part.cable_Ref = cableRow;
        part.core = core;
        part.page_Ref = page;
        return add_pageKabelPart(part);
    };
    // Core 2 is a numbered conductor, while 102 is the number under which a part refers to the
    // shield. That part must therefore turn up in the "SH" row.
    const int onCore2 = addPart(w1, 2, page7);
    const int onScreen = addPart(w1, 102, page9);
    addPart(w1, 5, page9); // a core the cable does not have: linked to no row
    addPart(w2, 1, page7);

    symbolIDsearch_add_cables();
    const auto rows = rowsOf(4);
    // Three conductors, ground and shield of -W1 make five. Nothing comes from -W2 or from the
    // part on core 5.
    ASSERT_EQ(rows.size(), 5u);
    const QStringList labels { "1", "2", "3", "PE", "SH" };
    // The index is the store row of the cable part drawn for that conductor. A conductor without a
    // part is still listed, with index 0 and an empty address.
    const std::vector<int> index { 0, onCore2, 0, 0, onScreen };
    const QStringList where { "", "=A1/7", "", "", "=A1/9" };
    for (size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(cols(rows[k], 4), (QStringList { "A1", "", "-W1", labels[int(k)] }));
        EXPECT_EQ(rows[k].index, index[k]);
        EXPECT_EQ(rows[k].col[5], where[int(k)]);
        EXPECT_EQ(rows[k].col[6], "NUM row 7");
        EXPECT_EQ(rows[k].col[7], "3+PE+SH");
    }
    symbib_reset_caches();
    symbib_reset_state();
}

TEST_F(SymbolIdSearchTest, LibraryUsesNameTheObjectWithItsDetailAndWhereItIsUsed)
{
    symbib_reset_state();
    symbib_reset_caches();
    makeLibrary(1);
    // Object names are read through the open library slots, as in the running program.
    installSymbibSlotAccess();
    programSettings().computerSetting.showSID = false;
    const qint32 contactSymbol = addObject(1, newHeader(140, QStringLiteral("NO")));
    symbolBib_v200 ch = newHeader(191, QStringLiteral("ORD-1"));
    symbibObjectExtras cx;
    cx.texts.komponentText_partNummer = QStringLiteral("P-1");
    const qint32 component = addObject(1, ch, cx);
    const qint32 header = addObject(1, newHeader(198, QStringLiteral("LISTHEAD")));
    const qint32 rail = addObject(1, newHeader(210, QStringLiteral("TS35")));

    // One symbol gives two uses, its own library object and the component in its list, both
    // leading to the same store row.
    pageSymbol_Memory s;
    s.aktiv = true;
    s.typ = 140;
    s.page_Ref = page7;
    s.symbol_bibID = contactSymbol;
    s.symbol_bibID_ID = 2;
    s.kompLista = { component };
    const int symbolRow = add_pageSymbol_Memory(s);
    pageSummary list;
    list.aktiv = true;
    list.typ = 10;
    list.sidnummer = 20;
    list.inst_Ref = a1;
    list.header_bibID = header;
    const int listRow = add_pageSummary(list);
    pageSkena r;
    r.aktiv = true;
    r.typ = 210;
    r.page_Ref = page9;
    // For a rail, the library object is referred to by value1 and not by a field with bibID in its
    // name.
    r.value1 = rail;
    const int railRow = add_pageSkena(r);

    symbolIDsearch_add_libraryUses();
    // Taken away right after the fill, before the assertions, because a failed ASSERT leaves the
    // test at once and would leave the access installed for later tests.
    setLibrarySlotAccess(nullptr);
    struct Expected {
        qint32 subKind;
        int index;
        const char* name;
        const char* where;
    };
    // The sub kind tells which sort of use a row is. The name adds a detail where there is one:
    // the symbol's number 2 in "NO, 2", or the part number in "ORD-1, P-1".
    const Expected expected[] = {
        { 1, symbolRow, "NO, 2", "=A1/7" },
        { 11, symbolRow, "ORD-1, P-1", "=A1/7" },
        { 5, listRow, "LISTHEAD", "=A1/20" },
        { 14, railRow, "TS35", "=A1/9" },
    };
    const auto rows = rowsOf(7);
    // Must stop the test when the sizes differ, since the loop below indexes expected by the row
    // number.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE(expected[k].name);
        EXPECT_EQ(rows[k].extra, expected[k].subKind);
        EXPECT_EQ(rows[k].index, expected[k].index);
        EXPECT_EQ(rows[k].col[1], QLatin1String(expected[k].name));
        EXPECT_EQ(rows[k].col[2], QLatin1String(expected[k].where));
    }
    symbib_reset_caches();
    symbib_reset_state();
}

TEST_F(SymbolIdSearchTest, AUseLeadsToItsObjectsPageAndPointWhenTheObjectIsThere)
{
    pageSymbol_Memory s;
    s.aktiv = true;
    s.typ = 140;
    s.page_Ref = page7;
    s.x1 = 1000;
    s.y1 = 2000;
    const int symbolRow = add_pageSymbol_Memory(s);
    // A copy that differs in page_Ref alone, so the missing page must be the reason that no place
    // is found. The removed symbol below is made the same way, with aktiv as the one difference.
    pageSymbol_Memory offPage = s;
    offPage.page_Ref = 0;
    const int offPageRow = add_pageSymbol_Memory(offPage);
    pageSymbol_Memory removed = s;
    removed.aktiv = false;
    const int removedRow = add_pageSymbol_Memory(removed);
    pageKanal duct;
    duct.aktiv = true;
    duct.page_Ref = page9;
    duct.x1 = 30;
    duct.y1 = 40;
    const int ductRow = add_pageKanal(duct);
    pageMacroLayoutTyp layout;
    layout.aktiv = true;
    layout.typ = 200;
    layout.page_Ref = page9;
    layout.x1 = 50;
    layout.y1 = 60;
    const int layoutRow = add_pageMacroLayoutTyp(layout);

    struct Case {
        const char* name;
        qint32 subKind;
        int row;
        // An empty value means the use leads nowhere. This is kept apart from a page without a
        // point, which has -1 for both coordinates.
        std::optional<std::tuple<qint32, qint32, qint32>> place; // page, x, y
    };
    // The sub kind decides which store the row number is looked up in, so the same number can mean
    // different objects. A component (11, 18) has no position of its own and takes that of its
    // symbol.
    const Case cases[] = {
        { "a symbol", 1, symbolRow, std::tuple { page7, 1000, 2000 } },
        { "a symbol's component", 11, symbolRow, std::tuple { page7, 1000, 2000 } },
        { "a duct", 15, ductRow, std::tuple { page9, 30, 40 } },
        { "a layout symbol's component", 18, layoutRow, std::tuple { page9, 50, 60 } },
        { "a drawing header: the page alone", 5, page9, std::tuple { page9, -1, -1 } },
        { "on no page", 1, offPageRow, std::nullopt },
        { "removed", 1, removedRow, std::nullopt },
        { "beyond the family", 15, ductRow + 5, std::nullopt },
        { "row 0", 2, 0, std::nullopt },
        { "an unknown kind", 99, symbolRow, std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<LibraryUsePlace> place = symbolIDsearch_use_place(c.subKind, c.row);
        // Once both sides agree on having a value, a found place guarantees that *c.place can be
        // read below.
        ASSERT_EQ(place.has_value(), c.place.has_value());
        if (place) {
            EXPECT_EQ(std::tuple(place->page, place->x, place->y), *c.place);
        }
    }
}
