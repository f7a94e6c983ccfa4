// The check log: what a finding stores, which findings the filter shows, the reported keys,
// and the page count of the print.
#include "model/check_log.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "support/shipped_language.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace
{

class CheckLogTest : public ShippedLanguage
{
protected:
    void SetUp() override
    {
        ShippedLanguage::SetUp();
        logg_clear();
    }
    void TearDown() override
    {
        logg_clear();
        ShippedLanguage::TearDown();
    }
};

} // namespace

TEST_F(CheckLogTest, StoresPageTextAndMessageByCodeRange)
{
    logg_add(3102, 0, 50000, 120000, QStringLiteral("K1:A1"));
    logg_add(1050, -1, 3, 0, QStringLiteral("7"));
    logg_add(999, 0, 0, 0);
    logg_add(4000, 0, 0, 0);
    const std::vector<CheckFinding>& f = logg_findings();
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[0].page, 0);
    EXPECT_EQ(f[0].x, 50000);
    EXPECT_EQ(f[0].code, 3102);
    EXPECT_EQ(f[0].pageText, QStringLiteral("-"));
    EXPECT_TRUE(f[0].message.contains(QStringLiteral("K1:A1"))) << f[0].message.toStdString();
    EXPECT_TRUE(f[0].message.contains(QLocale().toString(12.0))) << f[0].message.toStdString();
    EXPECT_FALSE(f[0].message.contains(QStringLiteral("##"))) << f[0].message.toStdString();
    EXPECT_EQ(f[1].pageText, lang_get_text(4305, programSettings().languageIndex));
    EXPECT_TRUE(f[1].message.contains(QStringLiteral("7")));
    // Codes outside the three ranges keep an empty message and are never shown.
    EXPECT_TRUE(f[2].message.isEmpty());
    EXPECT_TRUE(f[3].message.isEmpty());
    EXPECT_EQ(logg_shown(CheckLogFilter {}).size(), 2u);
}

TEST_F(CheckLogTest, FilterShowsTheCheckedKindsInOrder)
{
    for (qint32 code : { 1100, 2232, 3101, 1050, 999, 3108 })
        logg_add(code, 0, 0, 0);
    struct Case {
        bool errors, warnings, tips;
        std::vector<qint32> codes;
    };
    const Case cases[] = {
        { true, true, true, { 1100, 2232, 3101, 1050, 3108 } },
        { true, false, false, { 1100, 1050 } },
        { false, true, false, { 2232 } },
        { false, false, true, { 3101, 3108 } },
        { false, false, false, {} },
    };
    for (const Case& c : cases) {
        std::vector<qint32> codes;
        for (const CheckFinding& f : logg_shown(CheckLogFilter { c.errors, c.warnings, c.tips }))
            codes.push_back(f.code);
        EXPECT_EQ(codes, c.codes) << c.errors << c.warnings << c.tips;
    }
}

// A finding met twice in one check (two lists testing one symbol alike) is one line; one that
// differs in page, point, code or words is its own line, and a new check starts afresh.
TEST_F(CheckLogTest, TheSameFindingIsWrittenOnce)
{
    struct Case {
        qint32 code, page, x, y;
        const char* insert;
        size_t lines;
    };
    const Case cases[] = {
        { 2302, 4, 10000, 20000, "-S1", 1 }, { 2302, 4, 10000, 20000, "-S1", 1 }, // the same again
        { 2302, 4, 10000, 20000, "-S2", 2 }, // other words
        { 2302, 4, 10000, 30000, "-S1", 3 }, // another point
        { 2302, 5, 10000, 20000, "-S1", 4 }, // another page
        { 2300, 4, 10000, 20000, "-S1", 5 }, // another code
    };
    for (const Case& c : cases) {
        logg_add(c.code, c.page, c.x, c.y, QLatin1String(c.insert));
        EXPECT_EQ(logg_findings().size(), c.lines) << c.code << " " << c.page << " " << c.insert;
    }
    logg_clear();
    logg_add(2302, 4, 10000, 20000, QStringLiteral("-S1"));
    EXPECT_EQ(logg_findings().size(), 1u);
}

// Each finding's kind column names its kind before its code; a code outside the ranges is alone.
TEST_F(CheckLogTest, KindTextNamesTheKindAndTheCode)
{
    EXPECT_EQ(logg_kind_text(1050), QStringLiteral("Error 1050"));
    EXPECT_EQ(logg_kind_text(2302), QStringLiteral("Warning 2302"));
    EXPECT_EQ(logg_kind_text(3103), QStringLiteral("Tip 3103"));
    EXPECT_EQ(logg_kind_text(42), QStringLiteral("42"));
}

TEST_F(CheckLogTest, ReportedKeysLastUntilCleared)
{
    EXPECT_FALSE(logg_is_reported(QStringLiteral("[3]Coil")));
    logg_mark_reported(QStringLiteral("[3]Coil"));
    EXPECT_TRUE(logg_is_reported(QStringLiteral("[3]Coil")));
    EXPECT_FALSE(logg_is_reported(QStringLiteral("[3]coil")));
    logg_add(1100, 0, 0, 0);
    logg_clear();
    EXPECT_FALSE(logg_is_reported(QStringLiteral("[3]Coil")));
    EXPECT_TRUE(logg_findings().empty());
}

TEST_F(CheckLogTest, PrintPageCountFromGridRows)
{
    // The grid holds a title row above the shown lines; 27 lines fit a page.
    const std::pair<int, int> cases[] = { { 2, 1 }, { 28, 1 }, { 29, 2 }, { 55, 2 }, { 56, 3 } };
    for (const auto& [rows, pages] : cases)
        EXPECT_EQ(logg_print_page_count(rows), pages) << rows;
}
