// The library slot of the selection: one slot for objects of one library, -1 for two, and
// references of 0 or less that name no library object.
#include "editor/selection_library.h"
#include "model/bib_id.h"
#include "model/column_store.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{

// Builds small selections on an otherwise empty page and checks the one library slot they resolve
// to. The helpers store a record and return its row, and place() puts an entry with that row on
// the open page. Both tests walk a table of cases, and each case starts from a fresh document. The
// members are public because the cases are lambdas that reach them through a reference to this
// class.
class SelectionLibraryTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        // The case loops call this again before each build, so rows and page entries of an earlier
        // case cannot add their library to the next result.
        doc().replaceWithFresh();
        clear_project_lists();
    }
    void TearDown() override { doc().replaceWithFresh(); }

    // Puts an object of `kind` with store row `row` on the open page.
    void place(qint32 kind, qint32 row, bool selected = true)
    {
        objektRecord entry;
        entry.aktiv = true;
        entry.selekt = selected;
        entry.typ = kind;
        entry.filID = row;
        // A failed ASSERT returns from this helper only; the case that called it still runs on to
        // its own check.
        ASSERT_GE(append_objektRecord(entry), 0);
    }
    // Returns the store row that place() expects. Components fill kompLista from index 0 without a
    // bounds check, so a case must not list more than the array holds.
    qint32 symbol(qint32 bibID, std::initializer_list<qint32> components = {})
    {
        pageSymbol_Memory s;
        s.aktiv = true;
        s.typ = 140;
        s.symbol_bibID = bibID;
        int k = 0;
        for (qint32 c : components)
            s.kompLista[size_t(k++)] = c;
        return add_pageSymbol_Memory(s);
    }
    // Either reference may be 0, which names no library object and so adds nothing to the result.
    qint32 wireSpec(qint32 symbolBibID, qint32 wireBibID)
    {
        pageWireSpec w;
        w.aktiv = true;
        w.symbol_bibID = symbolBibID;
        w.wire_bibID = wireBibID;
        return add_pageWireSpec(w);
    }
};

} // namespace

TEST_F(SelectionLibraryTest, MergesEveryReferenceOfTheSelection)
{
    // 0 means no library yet and takes the other slot, an equal slot changes nothing, and two
    // different slots give -1. Once -1 is reached it stays, so a later object cannot bring a slot
    // back.
    EXPECT_EQ(merge_library_index(0, 2), 2);
    EXPECT_EQ(merge_library_index(2, 2), 2);
    EXPECT_EQ(merge_library_index(2, 3), -1);
    EXPECT_EQ(merge_library_index(-1, 2), -1);

    struct Case {
        const char* name;
        std::function<void(SelectionLibraryTest&)> build;
        qint32 slot;
    };
    // The second argument is the same in all three references, so only the library can make the
    // results differ.
    const qint32 slot1 = bibID_make(1, 5);
    const qint32 slot2 = bibID_make(2, 5);
    const qint32 slot3 = bibID_make(3, 5);
    const Case cases[] = {
        { "lines only", [](SelectionLibraryTest& t) { t.place(2, 0); }, 0 },
        { "symbol and its components in one library",
            [&](SelectionLibraryTest& t) {
                t.place(140, t.symbol(slot1, { slot1, slot1 }));
            },
            1 },
        { "component list ends at its first empty entry",
            [&](SelectionLibraryTest& t) {
                // The entry after the 0 is of library 3. Reading past the gap would merge 2 with 3
                // and give -1 instead of 2.
                t.place(140, t.symbol(slot2, { slot2, 0, slot3 }));
            },
            2 },
        { "component of another library",
            [&](SelectionLibraryTest& t) { t.place(140, t.symbol(slot2, { slot3 })); }, -1 },
        // A wire type reference of 0 names no wire type: it must not count as library 1.
        { "wire specification without wire type beside a library-2 symbol",
            [&](SelectionLibraryTest& t) {
                t.place(140, t.symbol(slot2));
                t.place(162, t.wireSpec(slot2, 0));
            },
            2 },
        { "wire type of library 3 beside a library-2 symbol",
            [&](SelectionLibraryTest& t) {
                t.place(140, t.symbol(slot2));
                t.place(162, t.wireSpec(0, slot3));
            },
            -1 },
        { "objects not selected do not count",
            [&](SelectionLibraryTest& t) {
                t.place(140, t.symbol(slot2));
                t.place(140, t.symbol(slot3), false);
            },
            2 },
        { "row beyond the table is skipped", [](SelectionLibraryTest& t) { t.place(140, 999); }, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework runs SetUp once per test, not once per case, so the loop calls it itself.
        SetUp();
        c.build(*this);
        EXPECT_EQ(selection_library_index(), c.slot);
    }
}

TEST_F(SelectionLibraryTest, EngravingsRailsDuctsAndBlackBoxConnectionsNameTheirLibraries)
{
    struct Case {
        const char* name;
        std::function<void(SelectionLibraryTest&)> build;
        qint32 slot;
    };
    const qint32 slot2 = bibID_make(2, 5);
    const qint32 slot3 = bibID_make(3, 7);
    // An engraving record of definition `bibID` that belongs to symbol row `owner` (0: none).
    const auto record = [](qint32 bibID, qint32 owner) {
        // Two meanings meet here: gravyrID of this record is a library reference, while the
        // returned value is the record's row, which is what a symbol's gravyrID list holds.
        symbolGravyrTyp_v2 r;
        r.aktiv = true;
        r.gravyrID = bibID;
        r.symbol_Ref = owner;
        return add_symbolGravyrTyp_v2(r);
    };
    // A symbol of library 2 holding record `recordRow` as its first engraving.
    const auto engravedSymbol
        = [slot2](SelectionLibraryTest& t, const std::function<qint32(qint32)>& recordFor) {
              // The symbol is stored first because the engraving record needs its row as owner.
              // The symbol is then read back, given the record's row and written again, since s is
              // only a copy.
              const qint32 row = t.symbol(slot2);
              pageSymbol_Memory s = get_pageSymbol_Memory(row);
              s.gravyrID[0] = recordFor(row);
              put_pageSymbol_Memory(row, s);
              return row;
          };
    const Case cases[] = {
        { "a symbol's engraving of another library",
            [&](SelectionLibraryTest& t) {
                t.place(140, engravedSymbol(t, [&](qint32 row) { return record(slot3, row); }));
            },
            -1 },
        { "an engraving record that belongs to another symbol is not the symbol's",
            [&](SelectionLibraryTest& t) {
                // With row + 1 as owner the record does not match the symbol that lists it, so its
                // library 3 is ignored and the symbol's own 2 remains.
                t.place(140, engravedSymbol(t, [&](qint32 row) { return record(slot3, row + 1); }));
            },
            2 },
        { "a free engraving names its definition",
            [&](SelectionLibraryTest& t) {
                // This symbol is stored but not placed on the page, so its library 2 does not
                // count.
                t.symbol(slot2);
                pageGravyr g;
                g.aktiv = true;
                g.typ = 253;
                // Without a symbol reference, value1 is the row of the engraving record, and the
                // library comes from that record's definition.
                g.value1 = record(slot3, 0);
                t.place(253, add_pageGravyr(g));
            },
            3 },
        { "an engraving tied to a symbol names the symbol's engraving of that number",
            [&](SelectionLibraryTest& t) {
                pageGravyr g;
                g.aktiv = true;
                g.typ = 253;
                g.symbol_Ref = engravedSymbol(t, [&](qint32 row) { return record(slot3, row); });
                // With a symbol reference, value1 is instead a number counted from 1, so 1 picks
                // gravyrID[0]. The symbol itself is not placed, which is why the result is 3 and
                // not -1.
                g.value1 = 1;
                t.place(253, add_pageGravyr(g));
            },
            3 },
        { "a DIN rail and a cable duct of one library",
            [&](SelectionLibraryTest& t) {
                pageSkena rail;
                rail.aktiv = true;
                rail.value1 = slot3;
                t.place(211, add_pageSkena(rail));
                pageKanal duct;
                duct.aktiv = true;
                duct.value1 = slot3;
                t.place(217, add_pageKanal(duct));
            },
            3 },
        { "a removed cable duct names nothing",
            [&](SelectionLibraryTest& t) {
                t.place(140, t.symbol(slot2));
                pageKanal duct;
                // The row is not marked active although its page entry is active and selected.
                // Were the duct counted, 2 and 3 would merge to -1.
                duct.value1 = slot3;
                t.place(217, add_pageKanal(duct));
            },
            2 },
        { "a black-box connection counts even when its row is not active",
            [&](SelectionLibraryTest& t) {
                t.place(140, t.symbol(slot2));
                pageConnection c;
                // The row is left unmarked as in the duct case, but here its library 3 still
                // counts and clashes with the symbol's 2.
                c.value1 = slot3;
                t.place(81, add_pageConnection(c));
            },
            -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Row 0 of each table is its header.
        add_pageSymbol_Memory(pageSymbol_Memory {});
        add_symbolGravyrTyp_v2(symbolGravyrTyp_v2 {});
        add_pageGravyr(pageGravyr {});
        add_pageSkena(pageSkena {});
        add_pageKanal(pageKanal {});
        add_pageConnection(pageConnection {});
        // The build must follow the header rows, so that the first object it stores does not land
        // in row 0.
        c.build(*this);
        EXPECT_EQ(selection_library_index(), c.slot);
    }
}
