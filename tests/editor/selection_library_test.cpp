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

class SelectionLibraryTest : public ::testing::Test
{
public:
    void SetUp() override
    {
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
        ASSERT_GE(append_objektRecord(entry), 0);
    }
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
    EXPECT_EQ(merge_library_index(0, 2), 2);
    EXPECT_EQ(merge_library_index(2, 2), 2);
    EXPECT_EQ(merge_library_index(2, 3), -1);
    EXPECT_EQ(merge_library_index(-1, 2), -1);

    struct Case {
        const char* name;
        std::function<void(SelectionLibraryTest&)> build;
        qint32 slot;
    };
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
        SetUp();
        c.build(*this);
        EXPECT_EQ(selection_library_index(), c.slot);
    }
}
