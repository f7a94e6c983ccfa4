// Tests of wire specifications agreeing over a wire: the one just moved wins, otherwise question
// 39 with both descriptions decides, and equal specifications ask nothing.
#include "analysis/connection_ends.h"
#include "analysis/end_pairing.h"
#include "analysis/potentials.h"
#include "analysis/wire_links.h"
#include "analysis/wire_spec_sync.h"
#include "analysis_page.h"
#include "support/circuit_rows.h"
#include "support/recorded_messages.h"
#include "support/shipped_language.h"
#include "support/shown_numbers.h"

namespace
{

// Puts two wire specifications on one wire, runs the analysis that makes them agree and checks
// which length both rows end with. The wire runs from x = 100000 to 500000 at y = 100000, and
// spec() places its rows on that line. Each case goes through the same path: add both rows, build
// and pair the page, link the specifications, sync them, then read the rows back from the
// document. The text of a question is caught while the sync runs, since it is checked afterwards.
class WireSpecSyncTest : public AnalysisPageTest
{
protected:
    void SetUp() override
    {
        AnalysisPageTest::SetUp();
        graphic(32, 100000, 100000);
        graphic(35, 500000, 100000);
    }
    static int spec(int x, int length, bool moved)
    {
        pageWireSpec s = wireSpecRecord(kPage, x, 100000);
        s.wireLength = length;
        s.moved = moved;
        return add_pageWireSpec(s);
    }
};

TEST_F(WireSpecSyncTest, TwoSpecificationsOnOneWireAgree)
{
    struct Case {
        const char* name;
        int firstLength, secondLength;
        bool firstMoved, secondMoved;
        int answer;
        int agreed;
        QList<int> questions;
    };
    // Unlike wire names, the specification that was moved wins: 25 moved against 40 gives 25 on
    // both rows. Only when the lengths differ and neither was moved does the answer count, 1 for
    // the first and 2 for the second.
    const Case cases[] = {
        { "equal", 25, 25, false, false, 0, 25, {} },
        { "the moved one wins", 25, 40, true, false, 0, 25, {} },
        { "the other moved one wins", 25, 40, false, true, 0, 40, {} },
        { "the user keeps the first", 25, 40, false, false, 1, 25, { 39 } },
        { "the user keeps the second", 25, 40, false, false, 2, 40, { 39 } },
    };
    // The question in the shipped English texts.
    languageFilePath = shippedLanguageFile();
    programSettings().languageIndex = 2;
    ASSERT_TRUE(lang_test_file(languageFilePath));
    // The language settings are global, so they are put back at the end of the test for those that
    // follow.
    const auto plainLanguage = qScopeGuard([] {
        languageFilePath.clear();
        programSettings().languageIndex = kLanguageIndexUnset;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lays out the page anew for each case, before that case's specifications are added.
        SetUp();
        ScopedMessageWindows windows;
        windows.answer = c.answer;
        QString shown;
        // Keeps the question's text for the checks below and returns the case's answer, which
        // decides the sync.
        windows.onQuestion = [&](const QuestionWindowContent& question) {
            shown = question.text;
            return c.answer;
        };
        const int first = spec(200000, c.firstLength, c.firstMoved);
        const int second = spec(300000, c.secondLength, c.secondMoved);
        clear_open_page_arrays();
        build_page_logic(false);
        pair_connection_ends();
        clear_logic_wire_links(true, true);
        link_wireSpecs(false);
        sync_wireSpecs();
        EXPECT_EQ(get_pageWireSpec(first).wireLength, c.agreed);
        EXPECT_EQ(get_pageWireSpec(second).wireLength, c.agreed);
        EXPECT_EQ(windows.questions, c.questions);
        // Lengths are stored in tenths, so 25 must appear as 2.5 and 40 as 4.0.
        if (!c.questions.isEmpty()) {
            // The question shows both specifications, each with its length in units.
            EXPECT_TRUE(shown.contains(shown_decimals(QStringLiteral("2.5")))) << shown.toStdString();
            EXPECT_TRUE(shown.contains(shown_decimals(QStringLiteral("4.0")))) << shown.toStdString();
        }
    }
}

} // namespace
