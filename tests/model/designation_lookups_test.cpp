// Tests of the designation lookups by name and by row.
#include "model/column_store.h"
#include "model/designation_lookups.h"
#include "model/e_global.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"

#include <gtest/gtest.h>

namespace
{

// The lists and the project settings belong to the shared document, so they are emptied around
// each test; the header rows make the added rows count from 1.
class DesignationLookupsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clear_project_lists();
        add_project_header_rows(20123456);
        doc().projectSetting = {};
    }
    void TearDown() override
    {
        clear_project_lists();
        doc().projectSetting = {};
    }
};

TEST_F(DesignationLookupsTest, NamesMatchExactly)
{
    // None of these three may answer for "K1": one differs in case, one has a trailing space and
    // one is inactive.
    add_instSummary({ true, "k1", {}, {} });
    add_instSummary({ true, "K1 ", {}, {} });
    add_instSummary({ false, "K1", {}, {} });
    EXPECT_EQ(find_instSummary("K1"), 0);
    add_instSummary({ true, "K1", {}, {} });
    add_instSummary({ true, "", {}, {} });
    EXPECT_EQ(find_instSummary("K1"), 4);
    EXPECT_EQ(find_instSummary("k1"), 1);
    // An active installation with an empty name exists in row 5, yet an empty name finds nothing;
    // locations behave alike.
    EXPECT_EQ(find_instSummary(""), 0);
    // The header row holds the project identity as its name and is never found.
    EXPECT_EQ(find_instSummary("20123456"), 0);

    add_locSummary({ true, "", {}, {} });
    EXPECT_EQ(find_locSummary(""), 0);
    add_funcSummary({ false, "", {}, {} });
    add_funcSummary({ true, "", {}, {} });
    // Functions differ: an empty name is found, here in row 2 because row 1 is inactive.
    EXPECT_EQ(find_funcSummary(""), 2);
}

TEST_F(DesignationLookupsTest, NameAndTextsOfARow)
{
    translationArray15 description;
    description[0] = "Pump station";
    description[1] = "Pumpstation";
    add_locSummary({ true, "+A1", description, {} });
    add_locSummary({ false, "+A2", description, {} });
    // Slot 3 has no description, so this placeholder is what a lookup in that language shows.
    doc().projectSetting.transMissing[3] = "<missing>";

    struct Case {
        const char* name;
        int row;
        int useTranslation;
        bool useDefault;
        const char* expectedName;
        const char* expectedDescription;
    };
    // transUseDefault decides what stands in for a missing translation: the base text from slot 0
    // when set, the placeholder otherwise. Rows that are inactive or out of range, and the header
    // row, give empty texts.
    const Case cases[] = {
        { "base slot", 1, 0, false, "+A1", "Pump station" },
        { "translated slot", 1, 1, false, "+A1", "Pumpstation" },
        { "missing translation, placeholder", 1, 3, false, "+A1", "<missing>" },
        { "missing translation, base text", 1, 3, true, "+A1", "Pump station" },
        { "inactive row", 2, 0, false, "", "" },
        { "header row", 0, 0, false, "", "" },
        { "past the end", 3, 0, false, "", "" },
        { "negative", -1, 0, false, "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc().projectSetting.useTranslation = c.useTranslation;
        doc().projectSetting.transUseDefault = c.useDefault;
        // The starting values show that the lookup empties both outputs when the row gives
        // nothing.
        QString name = "stale";
        QString text = "stale";
        get_locSummary_texts(c.row, name, text);
        EXPECT_EQ(name, c.expectedName);
        EXPECT_EQ(text, c.expectedDescription);
        EXPECT_EQ(get_locSummary_name(c.row), c.expectedName);
    }
}

} // namespace
