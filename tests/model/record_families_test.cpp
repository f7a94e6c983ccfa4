// Every record family round-trips through its columns, generically over the families' column
// lists, and the named get/put/add of each family reach their own table.
#include "model/project_document.h"
#include "model/record_access.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"

#include <gtest/gtest.h>
#include <limits>

namespace
{

// The named operations of each family, so that the typed tests below call them.
template <class R> struct Ops;

// The macro pastes the family name onto get_, put_ and add_, so it fits just those families whose
// three functions take no further argument. A family with an extra flag needs its own
// specialization, like the two below.
#define QUELT_FAMILY_OPS(R)                                                                                  \
    template <> struct Ops<R> {                                                                              \
        static R get(int i) { return get_##R(i); }                                                           \
        static void put(int i, const R& r) { put_##R(i, r); }                                                \
        static int add(const R& r) { return add_##R(r); }                                                    \
    };

QUELT_FAMILY_OPS(instSummary)
QUELT_FAMILY_OPS(locSummary)
QUELT_FAMILY_OPS(funcSummary)
QUELT_FAMILY_OPS(pageSymbol_Memory)
QUELT_FAMILY_OPS(pageGrafik)
QUELT_FAMILY_OPS(pageText)
QUELT_FAMILY_OPS(crossRefSymbol)
QUELT_FAMILY_OPS(pageWire)
QUELT_FAMILY_OPS(pageWireSpec)
QUELT_FAMILY_OPS(pageLogic)
QUELT_FAMILY_OPS(pageConnection)
QUELT_FAMILY_OPS(daraCable)
QUELT_FAMILY_OPS(pageKabelPart)
QUELT_FAMILY_OPS(symbolGravyrTyp_v2)
QUELT_FAMILY_OPS(IOlistTyp)
QUELT_FAMILY_OPS(pageMacroLayoutTyp)
QUELT_FAMILY_OPS(pageKanal)
QUELT_FAMILY_OPS(pageSkena)
QUELT_FAMILY_OPS(pageGravyr)
QUELT_FAMILY_OPS(revRefSymbol)
#undef QUELT_FAMILY_OPS

template <> struct Ops<pageSummary> {
    static pageSummary get(int i) { return get_pageSummary(i); }
    // put_pageSummary takes a third argument, so the macro cannot produce this call.
    static void put(int i, const pageSummary& r) { put_pageSummary(i, r, true); }
    static int add(const pageSummary& r) { return add_pageSummary(r); }
};

template <> struct Ops<pageMattsattningTyp> {
    static pageMattsattningTyp get(int i) { return get_pageMattsattningTyp(i); }
    static void put(int i, const pageMattsattningTyp& r) { put_pageMattsattningTyp(i, r); }
    // Here it is the add that takes an extra flag, while get and put have the usual form.
    static int add(const pageMattsattningTyp& r) { return add_pageMattsattningTyp(r, true); }
};

// Gives every stored field a value that differs from the empty record's and from every other
// field's (`seed` shifts all values, so that two filled records differ everywhere).
class RecordFiller : public ColumnVisitor<RecordFiller>
{
public:
    // Seed 1 counts from 10001 and seed 2 from 20001. The largest family has 419 columns, so the
    // two ranges cannot meet.
    explicit RecordFiller(int seed)
        : m_next(seed * 10000 + 1)
    {
    }

    void intColumn(const char*, qint32& v, int) { v = m_next++; }
    // A bool has no room for a distinct number, so it is flipped from what the record held. The
    // counter and the seed play no part in it.
    void boolColumn(const char*, bool& v, int) { v = !v; }
    void textColumn(const char*, QString& v, int, int) { v = QStringLiteral("t%1").arg(m_next++); }
    // Page numbers are filled with negative values, so the round trip has to keep the sign as
    // well.
    void pageNumberColumn(const char*, qint32& v) { v = -m_next++; }
    void dateTimeColumn(const char*, QDateTime& v)
    {
        // The counter is added as whole seconds from the start of 2020: 10001 gives 02:46:41 on 1
        // January. Different counters therefore give different times.
        v = QDateTime(QDate(2020, 1, 1), QTime(0, 0)).addSecs(m_next++);
    }
    // A field without a column is not stored and would come back with its default. It is left
    // alone here so that a filled record can equal the one read back.
    void notInRecordColumn(const char*, qint32) { }

private:
    int m_next;
};

// The record is value-initialized first, so the flipped bools start from a defined state and
// fields without a column keep their defaults.
template <class R> R filledRecord(int seed)
{
    R record {};
    RecordFiller filler(seed);
    visitColumns(record, filler);
    return record;
}

// This is the record expected from a read outside the table. It goes through RecordEmptier, so the
// expectation does not rest on the default values a record type gives its members.
template <class R> R emptiedRecord()
{
    R record {};
    RecordEmptier emptier;
    visitColumns(record, emptier);
    return record;
}

template <class R> class RecordFamilyTest : public ::testing::Test
{
protected:
    // The lists belong to the one project document that the tests share. Clearing them on both
    // sides makes the first add return row 0 and leaves no rows for later tests.
    void SetUp() override { clear_project_lists(); }
    void TearDown() override { clear_project_lists(); }
    // R::family ties the record type to its table, so a named function that reached another
    // family's table would show up in the counts read here.
    const columnTable& table() const { return doc().store.table(R::family); }
};

using AllFamilies = ::testing::Types<instSummary, locSummary, funcSummary, pageSummary, pageSymbol_Memory,
    pageGrafik, pageText, crossRefSymbol, pageWire, pageWireSpec, pageLogic, pageConnection, daraCable,
    pageKabelPart, symbolGravyrTyp_v2, pageMattsattningTyp, IOlistTyp, pageMacroLayoutTyp, pageKanal,
    pageSkena, pageGravyr, revRefSymbol>;
// Each test below is instantiated once per type in AllFamilies. A new family needs an Ops
// specialization as well as a place in this list.
TYPED_TEST_SUITE(RecordFamilyTest, AllFamilies);

TYPED_TEST(RecordFamilyTest, AddAndGetRoundTripEveryStoredField)
{
    using R = TypeParam;
    const R header {};
    const R first = filledRecord<R>(1);
    // If filling changed nothing, the comparison after the round trip would prove nothing, so the
    // test stops here.
    ASSERT_NE(first, header);

    // add returns the row it wrote. The first record takes row 0, the place of the header row, and
    // the filled one follows in row 1.
    EXPECT_EQ(Ops<R>::add(header), 0);
    EXPECT_EQ(Ops<R>::add(first), 1);
    EXPECT_EQ(Ops<R>::get(1), first);
    for (int c = 0; c < this->table().columnCount(); ++c) {
        const bool textColumn = this->table().column(c).kind == ColumnKind::Text;
        // Text columns and integer columns keep their values in separate lists, and each column
        // has a list of its own. An add that skipped one column would leave that list a row short,
        // and later values in it would land on the wrong row.
        const std::size_t rows = textColumn ? this->table().texts(c).size() : this->table().ints(c).size();
        EXPECT_EQ(rows, 2u) << "column " << c;
    }
}

TYPED_TEST(RecordFamilyTest, PutOverwritesEveryStoredFieldOfItsRowOnly)
{
    using R = TypeParam;
    const R first = filledRecord<R>(1);
    const R second = filledRecord<R>(2);
    Ops<R>::add(R {});
    Ops<R>::add(first);
    // Rows 1 and 2 start out equal, so after the put any difference in row 2 means that the write
    // went beyond its own row.
    Ops<R>::add(first);

    Ops<R>::put(1, second);

    EXPECT_EQ(Ops<R>::get(1), second);
    EXPECT_EQ(Ops<R>::get(2), first);
    // Overwriting must not append: the header and the two added rows are still three.
    EXPECT_EQ(this->table().rowCount(), 3);
}

TYPED_TEST(RecordFamilyTest, RowsOutsideTheTableReadEmptyAndIgnoreWrites)
{
    using R = TypeParam;
    const R first = filledRecord<R>(1);
    Ops<R>::add(first);

    // Row 0 is the one valid row. -1 and 1 are its nearest neighbours outside the table, and the
    // two limits of int would expose a bounds check that overflows.
    for (int row : { -1, 1, 2, std::numeric_limits<int>::max(), std::numeric_limits<int>::min() }) {
        SCOPED_TRACE(row);
        const R got = Ops<R>::get(row);
        EXPECT_FALSE(got.aktiv);
        EXPECT_EQ(got, emptiedRecord<R>());
        // The write uses other values than row 0 holds, so a put that was clamped to a valid row
        // instead of ignored would change the record checked at the end.
        Ops<R>::put(row, filledRecord<R>(2));
    }
    EXPECT_EQ(this->table().rowCount(), 1);
    EXPECT_EQ(Ops<R>::get(0), first);
}

TYPED_TEST(RecordFamilyTest, BooleanColumnsReadTrueOnlyForOne)
{
    using R = TypeParam;
    R active {};
    active.aktiv = true;
    Ops<R>::add(active);
    Ops<R>::add(active);
    // Column 0 is aktiv in every family, as ColumnCountsPerTable checks, and bools are stored as
    // integers. Writing 2 straight into the list gives a value that put cannot produce from a
    // bool, and it must read as false. Row 1 keeps its 1 as the counterpart.
    doc().store.table(R::family).ints(0)[0] = 2;

    EXPECT_FALSE(Ops<R>::get(0).aktiv);
    EXPECT_TRUE(Ops<R>::get(1).aktiv);
}

// The column count of each table as the families define them; 1,807 in all.
TEST(RecordFamilies, ColumnCountsPerTable)
{
    // The counts are written out by hand, not taken from the column lists, so adding or dropping a
    // column has to be repeated here on purpose.
    struct Case {
        StoreFamily family;
        int columns;
    };
    const Case cases[] = {
        { StoreFamily::instSummary, 19 },
        { StoreFamily::locSummary, 19 },
        { StoreFamily::funcSummary, 19 },
        { StoreFamily::pageSummary, 381 },
        { StoreFamily::pageSymbol_Memory, 196 },
        { StoreFamily::pageGrafik, 11 },
        { StoreFamily::pageText, 27 },
        { StoreFamily::crossRefSymbol, 16 },
        { StoreFamily::pageWire, 17 },
        { StoreFamily::pageWireSpec, 34 },
        { StoreFamily::pageLogic, 14 },
        { StoreFamily::pageConnection, 9 },
        { StoreFamily::daraCable, 30 },
        { StoreFamily::pageKabelPart, 15 },
        { StoreFamily::symbolGravyrTyp_v2, 261 },
        { StoreFamily::pageMattsattningTyp, 419 },
        { StoreFamily::IOlistTyp, 24 },
        { StoreFamily::pageMacroLayoutTyp, 224 },
        { StoreFamily::pageKanal, 11 },
        { StoreFamily::pageSkena, 9 },
        { StoreFamily::pageGravyr, 8 },
        { StoreFamily::revRefSymbol, 44 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(storeFamilyName(c.family));
        EXPECT_EQ(doc().store.table(c.family).columnCount(), c.columns);
        // Code that addresses column 0 directly, such as the bool test above, depends on aktiv
        // being first.
        EXPECT_STREQ(doc().store.table(c.family).column(0).field, "aktiv");
    }
    // The counts in the table add up to this total, so a family with columns that is in the store
    // but not in the list above would make it differ.
    EXPECT_EQ(doc().store.columnCount(), 1807);
}

// Where array elements and translation slots land, in the 1-based column numbers of the
// families' tables.
TEST(RecordFamilies, ArrayAndSlotColumnPositions)
{
    // Element 0 stands for a field that is not an array, and array elements count from 1. Slot -1
    // stands for a field without translation slots, and slots count from 0 to 15.
    struct Case {
        StoreFamily family;
        const char* field;
        int element;
        int slot;
        int columnFrom1;
    };
    // The slots of one element lie side by side before the next element starts. sidTexter begins
    // at column 61, so element 3, slot 5 is 61 + 2 * 16 + 5 = 98, and element 20, slot 15 is 61 +
    // 19 * 16 + 15 = 380, right before guid. The texts of a layout object are laid out field by
    // field: manText takes columns 51 to 194 for its nine texts of 16 slots.
    const Case cases[] = {
        { StoreFamily::instSummary, "beskrivning1", 0, 15, 18 },
        { StoreFamily::pageSummary, "sidnummer", 0, -1, 6 },
        { StoreFamily::pageSummary, "beskrivning2", 0, 0, 32 },
        { StoreFamily::pageSummary, "list_infoMisc", 0, -1, 60 },
        { StoreFamily::pageSummary, "sidTexter", 1, 0, 61 },
        { StoreFamily::pageSummary, "sidTexter", 3, 5, 61 + 2 * 16 + 5 },
        { StoreFamily::pageSummary, "sidTexter", 20, 15, 380 },
        { StoreFamily::pageSummary, "guid", 0, -1, 381 },
        { StoreFamily::pageSymbol_Memory, "kompAntal", 1, -1, 22 },
        { StoreFamily::pageSymbol_Memory, "kompLista", 20, -1, 61 },
        { StoreFamily::pageSymbol_Memory, "gravyrID", 4, -1, 65 },
        { StoreFamily::pageSymbol_Memory, "groupAntal", 7, -1, 75 },
        { StoreFamily::pageSymbol_Memory, "DIP_setting", 50, -1, 173 },
        { StoreFamily::pageSymbol_Memory, "spareAntal", 20, -1, 193 },
        { StoreFamily::pageSymbol_Memory, "bbChild", 0, -1, 196 },
        { StoreFamily::pageText, "text", 0, 3, 9 },
        { StoreFamily::pageText, "textUndoID", 0, -1, 26 },
        { StoreFamily::pageWire, "analysisLink", 0, -1, 14 },
        { StoreFamily::pageWire, "offline", 0, -1, 17 },
        { StoreFamily::pageWireSpec, "wireKommentar", 0, 15, 25 },
        { StoreFamily::daraCable, "info_storlek_enhett", 0, -1, 29 },
        { StoreFamily::symbolGravyrTyp_v2, "textRad", 15, 15, 244 },
        { StoreFamily::symbolGravyrTyp_v2, "gravyrKommentar", 0, 0, 245 },
        { StoreFamily::pageMattsattningTyp, "pil_Auto", 1, -1, 19 },
        { StoreFamily::pageMattsattningTyp, "pil_manTextPosY", 100, -1, 418 },
        { StoreFamily::pageMattsattningTyp, "mattsattningUndoID", 0, -1, 419 },
        { StoreFamily::IOlistTyp, "IObeskrivning", 0, 0, 9 },
        { StoreFamily::pageMacroLayoutTyp, "texter.visas", 1, -1, 15 },
        { StoreFamily::pageMacroLayoutTyp, "texter.x", 3, -1, 35 },
        { StoreFamily::pageMacroLayoutTyp, "texter.manText", 1, 0, 51 },
        { StoreFamily::pageMacroLayoutTyp, "texter.manText", 9, 15, 194 },
        { StoreFamily::pageMacroLayoutTyp, "texter.textRot", 9, -1, 221 },
        { StoreFamily::pageMacroLayoutTyp, "guid", 0, -1, 224 },
        { StoreFamily::pageGravyr, "undoID", 0, -1, 8 },
        { StoreFamily::revRefSymbol, "long_revision_text", 0, 15, 42 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1.%2[%3][%4]")
                         .arg(storeFamilyName(c.family), c.field)
                         .arg(c.element)
                         .arg(c.slot)
                         .toStdString());
        // columnIndex counts from 0 while the table above counts from 1, hence the subtraction.
        EXPECT_EQ(doc().store.table(c.family).columnIndex(c.field, c.element, c.slot), c.columnFrom1 - 1);
    }
    // value2 is a member of the record but has no column, and a lookup that finds nothing returns
    // -1. Callers must test for that before they index with it.
    EXPECT_EQ(doc().store.table(StoreFamily::pageGravyr).columnIndex("value2"), -1);
}

} // namespace
