// The placed symbols of the open page against the library: withdrawn symbols move along their
// alternatives without ever going round a loop, and the project check logs what it finds.
#include "analysis/symbol_library_check.h"
#include "analysis_page.h"
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_slot.h"
#include "formats/library_fixture.h"
#include "model/bib_id.h"
#include "model/check_log.h"
#include "support/recorded_messages.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{

class SymbolLibraryCheckTest : public AnalysisLibraryLogTest
{
protected:
    // A library symbol with `status` whose alternative is record `alternative` (0: none).
    static qint32 librarySymbol(const char* name, qint32 status, qint32 alternative)
    {
        // Status 2 is withdrawn, 1 is being phased out and 0 is in use, as the tests below apply
        // them.
        symbolBib_v200 h = newHeader(140, QString::fromLatin1(name));
        h.status = status;
        h.alternativ = alternative;
        return addSymbol(1, h, 1);
    }

    // Places variant 1 of a record from library 1 and returns its row. The default point lies
    // inside the frame, so a test that wants a symbol outside passes its own.
    static int place(qint32 record, int x = 100000, int y = 100000)
    {
        pageSymbol_Memory s = symbolRecord(kPage, 140);
        s.symbol_bibID = bibID_make(1, record);
        s.symbol_bibID_ID = 1;
        s.x1 = x;
        s.y1 = y;
        return add_pageSymbol_Memory(s);
    }
};

} // namespace

TEST_F(SymbolLibraryCheckTest, WithdrawnSymbolsFollowTheirAlternativesAndNeverLoop)
{
    // Records are numbered as they are added: a cycle a -> b -> a, a chain c -> d -> e in use,
    // and f withdrawn without an alternative.
    const qint32 first = symbibSlot(1).entryCount();
    const qint32 a = librarySymbol("A", 2, first + 1);
    const qint32 b = librarySymbol("B", 2, first);
    const qint32 c = librarySymbol("C", 2, first + 3);
    const qint32 d = librarySymbol("D", 2, first + 4);
    const qint32 e = librarySymbol("E", 0, 0);
    const qint32 f = librarySymbol("F", 2, 0);
    // If the numbers were not consecutive, the alternatives would point at other records and the
    // cases would test nothing useful, so the test stops here.
    ASSERT_EQ(b, a + 1);
    ASSERT_EQ(e, d + 1);
    struct Case {
        qint32 placed;
        qint32 after;
        QList<int> errors;
    };
    // From A the symbol moves to B, whose alternative is A again, so it stops at B with error 604.
    // C passes through D to E without an error, and F has nowhere to go and stays put with 604.
    const Case cases[] = {
        { a, b, { 604 } },
        { b, a, { 604 } },
        { c, e, {} },
        { e, e, {} },
        { f, f, { 604 } },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.placed);
        ScopedMessageWindows shown;
        const int row = place(k.placed);
        // Error 604 does not make the analysis fail: the result is true in all five cases.
        EXPECT_TRUE(analyse_page_symbols(false));
        EXPECT_EQ(get_pageSymbol_Memory(row).symbol_bibID, bibID_make(1, k.after));
        EXPECT_EQ(shown.errors, k.errors);
        pageSymbol_Memory s = get_pageSymbol_Memory(row);
        // Deactivated so that the next case analyses its own symbol alone; otherwise errors from
        // earlier placements would be recorded again.
        s.aktiv = false;
        put_pageSymbol_Memory(row, s);
    }
    // Without the logging argument, problems go to message windows and the log stays empty.
    EXPECT_TRUE(logg_findings().empty());
}

TEST_F(SymbolLibraryCheckTest, ProjectCheckLogsAndChangesNothing)
{
    const qint32 withdrawn = librarySymbol("W", 2, 0);
    const qint32 replaced = librarySymbol("R", 2, withdrawn);
    const qint32 phasing = librarySymbol("P", 1, 0);
    const qint32 fine = librarySymbol("F", 0, 0);
    const int r1 = place(withdrawn);
    place(replaced);
    place(phasing);
    place(fine, -5, 100); // outside the frame
    const int r5 = place(fine);
    pageSymbol_Memory s = get_pageSymbol_Memory(r5);
    // This symbol gets two conditions at once, offline and an ID with a question mark, which is
    // why six placed symbols lead to seven codes.
    s.offline = true;
    s.symbolID = QStringLiteral("K?");
    put_pageSymbol_Memory(r5, s);
    const int r6 = place(fine);
    s = get_pageSymbol_Memory(r6);
    // A record number beyond the few that this library holds.
    s.symbol_bibID = bibID_make(1, 999);
    put_pageSymbol_Memory(r6, s);
    ScopedMessageWindows shown;
    EXPECT_TRUE(analyse_page_symbols(true));
    std::vector<qint32> codes;
    for (const CheckFinding& f : logg_findings()) {
        codes.push_back(f.code);
        EXPECT_EQ(f.page, kPage);
    }
    EXPECT_EQ(codes, std::vector<qint32>({ 1117, 2111, 2112, 2240, 1131, 2244, 1116 }));
    EXPECT_TRUE(shown.errors.isEmpty());
    // Rows are handed out in sequence, so r1 + 1 is the symbol placed from the replaced record. It
    // still has its old library ID, which shows that logging does not move symbols to their
    // alternatives.
    EXPECT_EQ(get_pageSymbol_Memory(r1 + 1).symbol_bibID, bibID_make(1, replaced));
}

TEST_F(SymbolLibraryCheckTest, APlacedSymbolWhoseCountsDifferFromItsHeaderIsReported)
{
    symbolBib_v200 h = newHeader(140, QStringLiteral("M"));
    h.info_groups = 3;
    // The header counts groups from 1 while the placed symbol counts from 0, so info_groupAntal[3]
    // is compared with groupAntal[2].
    h.info_groupAntal[1] = 2;
    h.info_groupAntal[2] = 2;
    h.info_groupAntal[3] = 4;
    h.info_connections = 8;
    h.info_editable = 1;
    const qint32 record = addSymbol(1, h, 1);
    struct Case {
        const char* name;
        qint32 typ;
        // Applied last to a placed symbol that otherwise matches the header, so each case differs
        // only in what it changes.
        std::function<void(pageSymbol_Memory&)> damage;
        std::vector<qint32> codes;
    };
    const Case cases[] = {
        { "as in the library", 140, [](pageSymbol_Memory&) {}, {} },
        { "another kind", 143, [](pageSymbol_Memory&) {}, { 1110 } },
        { "other groups", 140, [](pageSymbol_Memory& s) { s.groups = 2; }, { 1111 } },
        { "the third group of another size", 140, [](pageSymbol_Memory& s) { s.groupAntal[2] = 5; },
            { 1112 } },
        { "two groups of other sizes, reported once", 140,
            [](pageSymbol_Memory& s) {
                // Both sizes differ from the header's 2, yet a single 1112 is expected.
                s.groupAntal[0] = 1;
                s.groupAntal[1] = 1;
            },
            { 1112 } },
        { "a group beyond the library's count", 140, [](pageSymbol_Memory& s) { s.groupAntal[3] = 9; }, {} },
        { "a kind whose groups are not compared", 141,
            [](pageSymbol_Memory& s) {
                // Kind 141 already differs from the header's 140 and gives 1110; the changed group
                // count and size add no 1111 or 1112.
                s.groups = 1;
                s.groupAntal[0] = 7;
            },
            { 1110 } },
        { "other connections", 140, [](pageSymbol_Memory& s) { s.connections = 2; }, { 1113 } },
        { "other editable texts", 140, [](pageSymbol_Memory& s) { s.editableText = 0; }, { 1114 } },
        { "other IO points", 140, [](pageSymbol_Memory& s) { s.ioPunkter2 = 1; }, { 1115 } },
        { "other IO connections", 140, [](pageSymbol_Memory& s) { s.ioAnslutningar = 3; }, { 1118 } },
        { "other DIP switches", 140, [](pageSymbol_Memory& s) { s.info_DIP_switchar = 4; }, { 1120 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int row = place(record);
        pageSymbol_Memory s = get_pageSymbol_Memory(row);
        s.typ = c.typ;
        s.groups = 3;
        s.groupAntal[0] = 2;
        s.groupAntal[1] = 2;
        s.groupAntal[2] = 4;
        s.connections = 8;
        s.editableText = 1;
        c.damage(s);
        put_pageSymbol_Memory(row, s);
        // loggedCodes() returns the whole log, so findings from the previous case must be gone
        // first.
        logg_clear();
        ScopedMessageWindows shown;
        EXPECT_EQ(analyse_page_symbols(true), c.codes.empty());
        EXPECT_EQ(loggedCodes(), c.codes);
        // Checked before the second analysis because both runs share this recorder, and the run
        // without logging may add 605.
        EXPECT_TRUE(shown.errors.isEmpty());
        // Opened by the user, the difference shows error 605 and the logic is not built.
        EXPECT_EQ(analyse_page_symbols(false), c.codes.empty());
        EXPECT_EQ(shown.errors, c.codes.empty() ? QList<int>() : QList<int>({ 605 }));
        s.aktiv = false;
        put_pageSymbol_Memory(row, s);
    }
    // The loop clears the log before each case and not after it, so the last case's finding is
    // removed here.
    logg_clear();
}

TEST_F(SymbolLibraryCheckTest, AMissingVariantMayFallBackToTheBasicOne)
{
    const qint32 record = librarySymbol("ONE", 0, 0); // variant 1 only
    for (const int answer : { 1, 2 }) {
        SCOPED_TRACE(answer);
        const int row = place(record);
        pageSymbol_Memory s = get_pageSymbol_Memory(row);
        // The library has variant 1 alone, so asking for variant 2 raises question 55.
        s.symbol_bibID_ID = 2;
        put_pageSymbol_Memory(row, s);
        // Restarts the object count so that the number checked below belongs to this answer alone.
        page().objektNasta = 0;
        ScopedMessageWindows shown;
        // The recorder gives this answer to the question: 1 accepts the basic variant and rewrites
        // the placed symbol to variant 1, while 2 keeps variant 2 and leads to error 600.
        shown.answer = answer;
        analyse_page_symbols(false);
        EXPECT_EQ(shown.questions, QList<int>({ 55 }));
        EXPECT_EQ(get_pageSymbol_Memory(row).symbol_bibID_ID, answer == 1 ? 1 : 2);
        // Kept as variant 2, it is shown as a placeholder: its main object, an arrow at it and
        // two texts.
        EXPECT_EQ(shown.errors, answer == 1 ? QList<int>() : QList<int>({ 600 }));
        EXPECT_EQ(page().objektNasta, answer == 1 ? 0 : 2);
        s = get_pageSymbol_Memory(row);
        s.aktiv = false;
        put_pageSymbol_Memory(row, s);
    }
}
