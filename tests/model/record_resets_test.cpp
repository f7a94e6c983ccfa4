// Tests of the record resets: every stored field of every family back to its empty value,
// walked over the families' own column lists, and the fields that have no column.
#include "model/column_store.h"
#include "model/project_document.h"
#include "model/record_access.h"
#include "model/record_resets.h"

#include <gtest/gtest.h>

namespace
{

// Gives every stored field a value that differs from the empty one.
class FieldFiller : public ColumnVisitor<FieldFiller>
{
public:
    // This is both the source of the values and the number of stored fields visited, which
    // expectResetEmpties compares with what the counter finds.
    int filled = 0;

    void intColumn(const char*, qint32& v, int) { v = ++filled; }
    // The comparison is true from the first field on. It is written this way so that a bool
    // advances the count like the other kinds.
    void boolColumn(const char*, bool& v, int) { v = ++filled > 0; }
    void textColumn(const char*, QString& v, int, int) { v = QString::number(++filled); }
    void pageNumberColumn(const char*, qint32& v) { v = ++filled; }
    void dateTimeColumn(const char*, QDateTime& v)
    {
        ++filled;
        v = QDateTime(QDate(2020, 5, 17), QTime(8, 30));
    }
    // Fields without a column are neither filled nor counted, so they need the separate test
    // further down.
    void notInRecordColumn(const char*, qint32) { }
};

// Counts the stored fields that are not empty; the nine `visas` of a layout object are
// expected to be set.
class NonEmptyCounter : public ColumnVisitor<NonEmptyCounter>
{
public:
    int nonEmpty = 0;
    int visasSet = 0;

    // The comparison adds 1 for a field that is not empty and 0 otherwise. The other visitors
    // below count in the same way.
    void intColumn(const char*, qint32& v, int) { nonEmpty += v != 0; }
    void boolColumn(const char* field, bool& v, int)
    {
        // These flags are counted apart because a reset turns them on, and they would otherwise
        // look like fields it had missed.
        if (qstrcmp(field, "texter.visas") == 0)
            visasSet += v;
        else
            nonEmpty += v;
    }
    void textColumn(const char*, QString& v, int, int) { nonEmpty += !v.isEmpty(); }
    void pageNumberColumn(const char*, qint32& v) { nonEmpty += v != 0; }
    void dateTimeColumn(const char*, QDateTime& v) { nonEmpty += v.isValid(); }
    void notInRecordColumn(const char*, qint32) { }
};

// R is deduced from the reset function passed in, so a call needs no type argument. expectedVisas
// is 0 except for the layout object.
template <class R> void expectResetEmpties(void (*reset)(R&), int expectedVisas = 0)
{
    SCOPED_TRACE(storeFamilyName(R::family));
    R record;
    FieldFiller filler;
    visitColumns(record, filler);
    NonEmptyCounter before;
    visitColumns(record, before);
    // Before the reset each visited field must count as non-empty. Otherwise a field the filler
    // missed would pass as emptied. A failed assertion leaves this helper only, and the remaining
    // families are still tested.
    ASSERT_EQ(before.nonEmpty + before.visasSet, filler.filled);

    reset(record);
    NonEmptyCounter after;
    visitColumns(record, after);
    EXPECT_EQ(after.nonEmpty, 0);
    EXPECT_EQ(after.visasSet, expectedVisas);
}

TEST(RecordResets, EveryStoredFieldOfEveryFamilyIsEmptied)
{
    expectResetEmpties(reset_instSummary);
    expectResetEmpties(reset_locSummary);
    expectResetEmpties(reset_funcSummary);
    expectResetEmpties(reset_pageSummary);
    expectResetEmpties(reset_pageSymbol_Memory);
    expectResetEmpties(reset_pageGrafik);
    expectResetEmpties(reset_pageText);
    expectResetEmpties(reset_crossRefSymbol);
    expectResetEmpties(reset_pageWire);
    expectResetEmpties(reset_pageWireSpec);
    expectResetEmpties(reset_pageLogic);
    expectResetEmpties(reset_pageConnection);
    expectResetEmpties(reset_daraCable);
    expectResetEmpties(reset_pageKabelPart);
    expectResetEmpties(reset_symbolGravyrTyp_v2);
    expectResetEmpties(reset_pageMattsattningTyp);
    expectResetEmpties(reset_IOlistTyp);
    // In this family a reset leaves the visas of each of the texts set, so kMacroTexts flags are
    // expected.
    expectResetEmpties(reset_pageMacroLayoutTyp, kMacroTexts);
    expectResetEmpties(reset_pageKanal);
    expectResetEmpties(reset_pageSkena);
    expectResetEmpties(reset_pageGravyr);
    expectResetEmpties(reset_revRefSymbol);
}

TEST(RecordResets, FieldsWithoutAColumnAreEmptiedToo)
{
    // The column visitors above never touch these members, so they are set and checked by name. A
    // new member without a column has to be added here by hand.
    pageSummary page;
    page.sp2are2 = 5;
    reset_pageSummary(page);
    EXPECT_EQ(page.sp2are2, 0);

    pageGravyr engraving;
    engraving.value2 = 2;
    engraving.value3 = 3;
    reset_pageGravyr(engraving);
    EXPECT_EQ(engraving.value2, 0);
    EXPECT_EQ(engraving.value3, 0);

    revRefSymbol mark;
    mark.spare1 = mark.spare2 = true;
    mark.spare3 = mark.spare4 = 9;
    reset_revRefSymbol(mark);
    EXPECT_FALSE(mark.spare1 || mark.spare2);
    EXPECT_EQ(mark.spare3 + mark.spare4, 0);
}

TEST(RecordResets, CopyRecordIsEmptied)
{
    // The values follow the declaration order of the members: 16 numbers, one text and one bool,
    // none of them empty. A member added to the record must get a value here and a place in the
    // array below, or it goes unchecked.
    copyRecord_Memory record { 1, 2, 3, 4, 5, 6, 7, 8, 9, "text", 10, 11, 12, true, 13, 14, 15, 16 };
    reset_copyRecord_Memory(record);
    const std::array<qint32, 16> numbers
        = { record.typ, record.x1, record.y1, record.x2, record.y2, record.x3_symbib, record.y3_symbib,
              record.objektNr, record.specialInfo, record.textH, record.textJust, record.textRot,
              record.loggNr, record.undoTyp, record.undoFilID, record.symbolUndoID };
    EXPECT_EQ(numbers, (std::array<qint32, 16> {}));
    EXPECT_TRUE(record.text.isEmpty());
    EXPECT_FALSE(record.aktiv);
}

TEST(RecordResets, AResetLayoutObjectIsStoredWithItsTextsShown)
{
    clear_project_lists();
    // With a header row in place, the record goes into an ordinary row after it.
    add_project_header_rows(1);
    pageMacroLayoutTyp record;
    // One text is hidden first, so the reset has to turn it on again and cannot pass on the
    // record's defaults alone.
    record.texter[4].visas = false;
    reset_pageMacroLayoutTyp(record);
    const int row = add_pageMacroLayoutTyp(record);
    const columnTable& table = doc().store.table(StoreFamily::pageMacroLayoutTyp);
    // The texts count from 1. The stored integers are read directly, since a shown text must be
    // kept as exactly 1 to be read back as true.
    for (int k = 1; k <= kMacroTexts; ++k)
        EXPECT_EQ(table.ints(table.columnIndex("texter.visas", k))[row], 1) << "text " << k;
    clear_project_lists();
}

} // namespace
