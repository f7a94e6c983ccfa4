// The store's protocol: change reports, free-row reuse, the header row, emptying, the stored
// forms of page numbers and dates, and the columns that no record field carries.
#include "model/column_store.h"
#include "model/project_document.h"
#include "model/record_access.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// Exercises the store that keeps each record family in a table of integer and text columns. Typed
// add, put, get and create functions move whole records in and out, and the tests compare them
// with direct reads and writes on the same columns. The tests share the global document, so the
// fixture empties its lists before and after each one. A test that needs row 0 as a header calls
// add_project_header_rows first; without that call the first record added lands in row 0.
class ColumnStoreTest : public ::testing::Test
{
protected:
    void SetUp() override { clear_project_lists(); }
    void TearDown() override { clear_project_lists(); }

    // Runs `operation` on an unmodified document: 1 when it marked the project modified.
    template <class F> int reportsOf(F operation)
    {
        // Cleared first, so that the result shows what this operation did and not what the setup
        // did. The flag is a yes or no, so 1 stands for at least one report.
        doc().setModified(false);
        operation();
        return doc().modified ? 1 : 0;
    }
};

template <class R> R active()
{
    // All other fields keep the defaults of the record type, so a test sets just the fields it is
    // about.
    R record {};
    record.aktiv = true;
    return record;
}

TEST_F(ColumnStoreTest, EveryWriteReportsOnceExceptWhereTheCallerSaysNot)
{
    // The header takes row 0, so the page summary lands in row 1. The put_pageSummary cases need
    // that row, because a put past the end reports nothing whatever its flag says.
    add_project_header_rows(1234);
    add_pageSummary(active<pageSummary>());
    add_crossRefSymbol(active<crossRefSymbol>());

    struct Case {
        const char* name;
        std::function<void()> operation;
        int reports;
    };
    // The cases run in order on the same lists. The clearing cases stand after the puts, which
    // would otherwise find no row to write to and report 0.
    const std::vector<Case> cases = {
        { "add", [] { add_pageWire(pageWire {}); }, 1 },
        { "put", [] { put_pageText(0, pageText {}); }, 1 },
        { "put_pageSummary marked", [] { put_pageSummary(1, active<pageSummary>(), true); }, 1 },
        { "put_pageSummary unmarked", [] { put_pageSummary(1, active<pageSummary>(), false); }, 0 },
        { "add_pageMattsattningTyp marked", [] { add_pageMattsattningTyp(pageMattsattningTyp {}, true); },
            1 },
        { "add_pageMattsattningTyp unmarked", [] { add_pageMattsattningTyp(pageMattsattningTyp {}, false); },
            0 },
        { "put past the end", [] { put_pageLogic(5, active<pageLogic>()); }, 0 },
        { "put at a negative row", [] { put_daraCable(-1, active<daraCable>()); }, 0 },
        { "get", [] { get_pageSummary(1); }, 0 },
        { "add_or_reuse", [] { add_or_reuse_locSummary(active<locSummary>()); }, 1 },
        { "add_crossRefSymbol", [] { add_crossRefSymbol(active<crossRefSymbol>()); }, 1 },
        { "create by name", [] { create_function_by_name(QStringLiteral("F1")); }, 1 },
        { "create by blank name", [] { create_function_by_name(QStringLiteral("  ")); }, 0 },
        { "clear_pageMattsattning_lists", [] { clear_pageMattsattning_lists(); }, 0 },
        { "clear_project_lists", [] { clear_project_lists(); }, 0 },
        { "add_project_header_rows", [] { add_project_header_rows(1); }, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reportsOf(c.operation), c.reports);
    }
}

TEST_F(ColumnStoreTest, PutPastTheEndChangesNoColumn)
{
    add_project_header_rows(7);
    // Kept for comparison: with the header as the only row, index 1 is one past the end, and the
    // put must neither append a row nor change row 0.
    const pageSymbol_Memory header = get_pageSymbol_Memory(0);
    pageSymbol_Memory symbol = active<pageSymbol_Memory>();
    symbol.symbolID = QStringLiteral("K1");

    put_pageSymbol_Memory(1, symbol);

    EXPECT_EQ(doc().store.table(StoreFamily::pageSymbol_Memory).rowCount(), 1);
    EXPECT_EQ(get_pageSymbol_Memory(0), header);
}

TEST_F(ColumnStoreTest, DesignationsReuseTheFirstInactiveRowFromRowOne)
{
    add_project_header_rows(7);
    // A, B and C take rows 1 to 3, after the header.
    for (const char* name : { "A", "B", "C" })
        create_installation_by_name(QString::fromLatin1(name));
    // A record is deleted by putting it back inactive. Its row stays, so the row numbers of the
    // other records do not move.
    instSummary deleted = get_instSummary(2);
    deleted.aktiv = false;
    put_instSummary(2, deleted);

    instSummary next = active<instSummary>();
    next.installation = QStringLiteral("D");
    // Row 0 is inactive too but is skipped, so the gap at row 2 is the first one found. With that
    // gap filled, the next call appends after C, at row 4.
    EXPECT_EQ(add_or_reuse_instSummary(next), 2);
    EXPECT_EQ(get_instSummary(2), next);
    EXPECT_EQ(add_or_reuse_instSummary(next), 4);

    // A plain add always appends, whatever rows are inactive.
    put_instSummary(1, instSummary {});
    EXPECT_EQ(add_instSummary(next), 5);
}

TEST_F(ColumnStoreTest, CrossReferencesFillTheFirstInactiveRowButNeverTheHeaderRow)
{
    add_project_header_rows(7);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(add_crossRefSymbol(active<crossRefSymbol>()), i);
    // A default record is inactive, so this put frees row 3.
    put_crossRefSymbol(3, crossRefSymbol {});

    crossRefSymbol next = active<crossRefSymbol>();
    next.symbolID = QStringLiteral("X3");
    // Unlike add_instSummary, the plain add of this family reuses a gap: row 3 first, then row 5
    // once rows 1 to 4 are all active.
    EXPECT_EQ(add_crossRefSymbol(next), 3);
    EXPECT_EQ(get_crossRefSymbol(3).symbolID, QStringLiteral("X3"));
    EXPECT_EQ(add_crossRefSymbol(next), 5);
    // The header is itself inactive. A search for a free row that began at row 0 would have
    // overwritten it on the first add.
    EXPECT_FALSE(get_crossRefSymbol(0).aktiv);
}

TEST_F(ColumnStoreTest, CreateByNameTrimsAndAlwaysCreates)
{
    add_project_header_rows(7);

    // A name that is blank after trimming adds no row and returns 0, which is the header's row and
    // so cannot be mistaken for a new record.
    EXPECT_EQ(create_location_by_name(QStringLiteral(" \t ")), 0);
    EXPECT_EQ(doc().store.table(StoreFamily::locSummary).rowCount(), 1);

    EXPECT_EQ(create_location_by_name(QStringLiteral("  +L1\n")), 1);
    // The trimmed name equals the one in row 1, yet a second row is made. The guid is what tells
    // the two apart, so it has to differ between them.
    EXPECT_EQ(create_location_by_name(QStringLiteral("+L1")), 2);
    const locSummary created = get_locSummary(1);
    EXPECT_TRUE(created.aktiv);
    EXPECT_EQ(created.location, QStringLiteral("+L1"));
    EXPECT_EQ(created.beskrivning1, translationArray15 {});
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$"))
                    .match(created.guid)
                    .hasMatch())
        << created.guid.toStdString();
    EXPECT_NE(get_locSummary(2).guid, created.guid);
}

TEST_F(ColumnStoreTest, HeaderRowsCarryTheProjectIdentityAndUndoCounters)
{
    const qint32 projID = 261214123;
    add_project_header_rows(projID);

    for (StoreFamily family : allStoreFamilies()) {
        SCOPED_TRACE(storeFamilyName(family));
        const columnTable& table = doc().store.table(family);
        EXPECT_EQ(table.rowCount(), 1);
        // The first column of every family is an integer column that holds 0 in the header, which
        // keeps row 0 from counting as an active record.
        EXPECT_EQ(table.ints(0)[0], 0);
        EXPECT_FALSE(table.isActiveRecord(0));
    }
    struct Case {
        StoreFamily family;
        int columnFrom1;
    };
    // Column positions count from 1 here, while ints() counts from 0: the 7 of pageSummary is read
    // as column 6.
    const Case identityColumns[] = {
        { StoreFamily::pageSummary, 7 },
        { StoreFamily::pageSymbol_Memory, 14 },
        { StoreFamily::pageGrafik, 3 },
        { StoreFamily::pageText, 3 },
        { StoreFamily::crossRefSymbol, 9 },
        { StoreFamily::pageWire, 4 },
        { StoreFamily::pageWireSpec, 3 },
        { StoreFamily::pageLogic, 4 },
        { StoreFamily::pageConnection, 2 },
        { StoreFamily::daraCable, 3 },
        { StoreFamily::pageKabelPart, 3 },
        { StoreFamily::symbolGravyrTyp_v2, 2 },
        { StoreFamily::pageMattsattningTyp, 2 },
        { StoreFamily::IOlistTyp, 3 },
        { StoreFamily::pageMacroLayoutTyp, 4 },
        { StoreFamily::pageKanal, 2 },
        { StoreFamily::pageSkena, 2 },
        { StoreFamily::pageGravyr, 3 },
        { StoreFamily::revRefSymbol, 2 },
    };
    for (const Case& c : identityColumns) {
        SCOPED_TRACE(storeFamilyName(c.family));
        EXPECT_EQ(doc().store.table(c.family).ints(c.columnFrom1 - 1)[0], projID);
    }
    // These three families carry the project id as text in their name field, so they are checked
    // here and not in the table above.
    EXPECT_EQ(get_instSummary(0).installation, QStringLiteral("261214123"));
    EXPECT_EQ(get_locSummary(0).location, QStringLiteral("261214123"));
    EXPECT_EQ(get_funcSummary(0).func, QStringLiteral("261214123"));
    // The undo counters of symbols and cable parts start at 1 in the header, not at 0 like an
    // empty row.
    EXPECT_EQ(get_pageSymbol_Memory(0).symbolUndoID, 1);
    EXPECT_EQ(get_pageKabelPart(0).symbolUndoID, 1);
    for (const macroTextRecord& text : get_pageMacroLayoutTyp(0).texter)
        EXPECT_TRUE(text.visas);
    EXPECT_TRUE(get_pageSummary(0).created.isNull());
}

TEST_F(ColumnStoreTest, ClearingEmptiesEveryTableAndLaterWritesAreIgnored)
{
    add_project_header_rows(7);
    add_pageSymbol_Memory(active<pageSymbol_Memory>());
    add_pageMattsattningTyp(active<pageMattsattningTyp>(), false);

    // The narrower clear drops its own table, header included, and leaves the symbol table with
    // its header and one record.
    clear_pageMattsattning_lists();
    EXPECT_EQ(doc().store.table(StoreFamily::pageMattsattningTyp).rowCount(), 0);
    EXPECT_EQ(doc().store.table(StoreFamily::pageSymbol_Memory).rowCount(), 2);

    clear_project_lists();
    for (StoreFamily family : allStoreFamilies()) {
        const columnTable& table = doc().store.table(family);
        // Each column is measured by itself, because the row count of the table would not show a
        // single column left at another length.
        for (int c = 0; c < table.columnCount(); ++c) {
            const bool text = table.column(c).kind == ColumnKind::Text;
            EXPECT_EQ(text ? table.texts(c).size() : table.ints(c).size(), 0u)
                << storeFamilyName(family) << " column " << c;
        }
    }
    // With no rows left, even row 0 is past the end: the put is ignored, and the get still returns
    // a record, one that reads as inactive.
    put_pageSymbol_Memory(0, active<pageSymbol_Memory>());
    EXPECT_FALSE(get_pageSymbol_Memory(0).aktiv);
    EXPECT_EQ(doc().store.table(StoreFamily::pageSymbol_Memory).rowCount(), 0);
}

TEST_F(ColumnStoreTest, PageNumbersAreKeptAsDecimalText)
{
    const int column = doc().store.table(StoreFamily::pageSummary).columnIndex("sidnummer");
    // Taken while the table is empty and used after a row is added, so the test relies on the
    // column object staying in place as it grows.
    TextColumn& texts = doc().store.table(StoreFamily::pageSummary).texts(column);
    pageSummary page = active<pageSummary>();
    page.sidnummer = -12;
    add_pageSummary(page);
    EXPECT_EQ(texts[0], QStringLiteral("-12"));
    EXPECT_EQ(get_pageSummary(0).sidnummer, -12);

    struct Case {
        const char* text;
        qint32 number;
    };
    // The first run of digits counts, with a minus sign only directly before it: "A12B3" gives 12,
    // "- 5" gives 5 and "x-7" gives -7. Text without digits reads as 0, and a number beyond 32
    // bits stops at the nearest limit.
    const Case cases[] = {
        { "12A", 12 },
        { "A12B3", 12 },
        { "", 0 },
        { "abc", 0 },
        { "- 5", 5 },
        { "x-7", -7 },
        { "007", 7 },
        { "99999999999", 2147483647 },
        { "-99999999999", -2147483647 - 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Written straight into the column, because a put would store the plain decimal form of a
        // number and could not produce these texts.
        texts.set(0, QString::fromLatin1(c.text));
        EXPECT_EQ(get_pageSummary(0).sidnummer, c.number);
    }
}

TEST_F(ColumnStoreTest, PageDatesAreKeptAsTimeStampText)
{
    const columnTable& table = doc().store.table(StoreFamily::pageSummary);
    pageSummary page = active<pageSummary>();
    // Year, month, day, hour, minute and second are joined with leading zeros, so 9 March 2024 at
    // 07:05:01 is stored as 20240309070501.
    page.created = QDateTime(QDate(2024, 3, 9), QTime(7, 5, 1));
    page.list_created = QDateTime(QDate(1990, 1, 1), QTime(0, 0)); // before the first valid stamp
    add_pageSummary(page);

    EXPECT_EQ(table.texts(table.columnIndex("created"))[0], QStringLiteral("20240309070501"));
    // A date that was not set is stored as empty text and reads back as null.
    EXPECT_EQ(table.texts(table.columnIndex("modified"))[0], QString());
    const pageSummary read = get_pageSummary(0);
    EXPECT_EQ(read.created, page.created);
    EXPECT_TRUE(read.modified.isNull());
    EXPECT_TRUE(read.list_created.isNull());

    TextColumn& created = doc().store.table(StoreFamily::pageSummary).texts(table.columnIndex("created"));
    // A stamp has to be fourteen digits that form a real date. Thirteen digits, a trailing letter,
    // month 13 or a lone x give a null date, not a partly filled one.
    for (const char* text : { "2024030907050", "2024130907050A", "20241309070501", "x" }) {
        SCOPED_TRACE(text);
        created.set(0, QString::fromLatin1(text));
        EXPECT_TRUE(get_pageSummary(0).created.isNull());
    }
}

TEST_F(ColumnStoreTest, FieldsWithoutColumnsReadAsZero)
{
    pageSummary page = active<pageSummary>();
    // These fields are given values other than zero and false, so that one which did reach a
    // column would show when read back.
    page.sp2are2 = 5;
    pageGravyr engraving = active<pageGravyr>();
    engraving.value2 = 8;
    engraving.value3 = 9;
    revRefSymbol revision = active<revRefSymbol>();
    revision.spare1 = true;
    revision.spare2 = true;
    revision.spare3 = 3;
    revision.spare4 = 4;

    add_pageSummary(page);
    add_pageGravyr(engraving);
    add_revRefSymbol(revision);
    // Repeats the write through put, which has to leave the same fields out as add does.
    put_pageGravyr(0, engraving);

    EXPECT_EQ(get_pageSummary(0).sp2are2, 0);
    EXPECT_EQ(get_pageGravyr(0).value2, 0);
    EXPECT_EQ(get_pageGravyr(0).value3, 0);
    const revRefSymbol read = get_revRefSymbol(0);
    EXPECT_FALSE(read.spare1);
    EXPECT_FALSE(read.spare2);
    EXPECT_EQ(read.spare3, 0);
    EXPECT_EQ(read.spare4, 0);
}

TEST_F(ColumnStoreTest, WireAnalysisColumnBelongsToTheAnalysisAlone)
{
    // No field of pageWire maps to this column. The reference is to the vector itself, so it still
    // holds after the add below makes it grow.
    std::vector<qint32>& analysis = doc().store.table(StoreFamily::pageWire).ints(kPageWireAnalysisColumn);
    pageWire wire = active<pageWire>();
    wire.logic_back = 11;
    wire.logic_forw = 12;
    wire.inst_Ref = 13;
    add_pageWire(wire);
    // The new row starts at 0; none of the 11, 12 and 13 from the wire's own fields may end up
    // here.
    EXPECT_EQ(analysis[0], 0);

    // An analysis result has to survive a rewrite of its wire, so put must leave this column
    // alone. The 77 must not disturb the record read back either.
    analysis[0] = 77;
    put_pageWire(0, wire);
    EXPECT_EQ(analysis[0], 77);
    EXPECT_EQ(get_pageWire(0), wire);
}

TEST_F(ColumnStoreTest, DirectColumnWritesAreSeenByGet)
{
    add_project_header_rows(7);
    add_pageSymbol_Memory(active<pageSymbol_Memory>());
    columnTable& symbols = doc().store.table(StoreFamily::pageSymbol_Memory);

    // Array elements count from 1 in columnIndex and from 0 in the record: element 7 is
    // groupAntal[6] and element 3 is DIP_setting[2]. The index after the call is the row.
    symbols.ints(symbols.columnIndex("groupAntal", 7))[1] = 42;
    symbols.ints(symbols.columnIndex("DIP_setting", 3))[1] = 1;
    symbols.texts(symbols.columnIndex("symbolID")).set(1, QStringLiteral("-K7"));

    const pageSymbol_Memory read = get_pageSymbol_Memory(1);
    EXPECT_EQ(read.groupAntal[6], 42);
    EXPECT_TRUE(read.DIP_setting[2]);
    EXPECT_EQ(read.symbolID, QStringLiteral("-K7"));
    EXPECT_TRUE(symbols.isActiveRecord(1));
    EXPECT_FALSE(symbols.isActiveRecord(0));
    // Row 2 is past the end and counts as inactive, so callers can ask without checking the row
    // count.
    EXPECT_FALSE(symbols.isActiveRecord(2));
}

TEST_F(ColumnStoreTest, TextColumnsTakeStorageOnlyForTheirFirstText)
{
    add_project_header_rows(7);
    pageText text = active<pageText>();
    text.text[0] = QStringLiteral("Motor");
    add_pageText(text);
    add_pageText(text);
    columnTable& table = doc().store.table(StoreFamily::pageText);
    // The last argument counts from 0, unlike the element number before it: 0 is text[0] and 3 is
    // text[3].
    const TextColumn& base = table.texts(table.columnIndex("text", 0, 0));
    const TextColumn& third = table.texts(table.columnIndex("text", 0, 3));
    EXPECT_TRUE(base.hasStorage());
    EXPECT_FALSE(third.hasStorage());
    // A column without storage still knows its length, here the header and two added rows, and
    // reads as empty text in each of them.
    EXPECT_EQ(third.size(), 3u);
    EXPECT_TRUE(third[2].isEmpty());

    // Reads through a writable table and empty writes leave a column without storage.
    put_pageText(1, get_pageText(1));
    table.texts(table.columnIndex("text", 0, 3)).set(0, QString());
    EXPECT_EQ(table.texts(table.columnIndex("text", 0, 3))[1], QString());
    EXPECT_FALSE(third.hasStorage());

    // The first text that is not empty makes the column take storage. Row 1, counted before that,
    // must still read as empty afterwards.
    text.text[3] = QStringLiteral("Moteur");
    put_pageText(2, text);
    EXPECT_TRUE(third.hasStorage());
    EXPECT_EQ(get_pageText(2).text[3], QStringLiteral("Moteur"));
    EXPECT_TRUE(get_pageText(1).text[3].isEmpty());
    EXPECT_EQ(get_pageText(2).text[0], QStringLiteral("Motor"));
    // A new row has to extend columns with storage and those without alike, or their lengths would
    // drift apart.
    EXPECT_EQ(table.appendEmptyRow(), 3);
    EXPECT_TRUE(get_pageText(3).text[3].isEmpty());

    // A column with storage equals one without while their rows read the same.
    TextColumn withStorage;
    TextColumn without;
    withStorage.push_back(QStringLiteral("x"));
    withStorage.set(0, QString());
    without.emplace_back();
    EXPECT_TRUE(withStorage == without);
    without.push_back(QStringLiteral("y"));
    EXPECT_FALSE(withStorage == without);

    clear_project_lists();
    // Clearing gives the storage back as well as the rows, and base still refers to the live
    // column.
    EXPECT_FALSE(base.hasStorage());
    EXPECT_EQ(base.size(), 0u);
}

TEST_F(ColumnStoreTest, AnEmptyRowReadsAsTheEmptiedRecord)
{
    add_project_header_rows(7);
    columnTable& table = doc().store.table(StoreFamily::pageMacroLayoutTyp);

    // An appended empty row holds zeros, so visas reads as false, unlike a default record that
    // goes through add, as the next test shows.
    EXPECT_EQ(table.appendEmptyRow(), 1);
    const pageMacroLayoutTyp read = get_pageMacroLayoutTyp(1);
    EXPECT_FALSE(read.aktiv);
    EXPECT_FALSE(read.texter[8].visas);
    // Row 2 does not exist. Reading past the end gives the same emptied record as reading a blank
    // row.
    EXPECT_EQ(read, get_pageMacroLayoutTyp(2));
}

TEST_F(ColumnStoreTest, EmptyMacroLayoutRecordStoresItsTextsShown)
{
    add_pageMacroLayoutTyp(pageMacroLayoutTyp {});
    const columnTable& table = doc().store.table(StoreFamily::pageMacroLayoutTyp);
    // Starts at 1 because columnIndex counts array elements from 1.
    for (int k = 1; k <= kMacroTexts; ++k)
        EXPECT_EQ(table.ints(table.columnIndex("texter.visas", k))[0], 1) << "text " << k;
}

TEST_F(ColumnStoreTest, SectionTagsFollowTheStoreOrder)
{
    std::vector<int> tags;
    for (StoreFamily family : allStoreFamilies())
        tags.push_back(storeFamilySectionTag(family));
    // Written out in full, so that a family moved, added or dropped fails here. The tags rise with
    // the store order but have a gap after 119.
    const std::vector<int> expected = { 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113,
        114, 115, 116, 117, 118, 119, 123, 124 };
    EXPECT_EQ(tags, expected);
}

} // namespace
