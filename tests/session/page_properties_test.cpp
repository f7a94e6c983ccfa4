// Tests of writing drawing pages from the new and edit page dialog's fields and of the page
// grid.
#include "model/column_store.h"
#include "model/designation_lookups.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/store_rows.h"
#include "session/page_properties.h"
#include "support/recorded_messages.h"

#include <gtest/gtest.h>

namespace
{

// The tests write drawing pages through apply_newEditPage, where row 0 adds a page and an existing
// row number rewrites that page, then read the stored row back with get_pageSummary to compare it
// with the dialog's fields. A refused write returns 0 and leaves its error number in m_messages.
// The document and its lists outlive a single test, so both are emptied before and after each one.
class PagePropertiesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        doc().replaceWithFresh();
        clear_project_lists();
        add_project_header_rows(20123456);
        doc().projectSetting.useTranslation = 1;
    }
    void TearDown() override
    {
        clear_project_lists();
        doc().replaceWithFresh();
    }

    static NewEditPageFields fields(const QString& inst, double number)
    {
        // gridSettingOn is not set here, so the tests that expect the grid on rely on the default
        // of NewEditPageFields.
        NewEditPageFields f;
        f.installation = inst;
        f.pageNumber = number;
        f.description1 = QStringLiteral("Motor");
        // The blanks around the text are there to show that storing trims them.
        f.egnaTexter[2] = QStringLiteral("  own text  ");
        f.gridSet = 2.5;
        f.layoutX = 420.0;
        // Lengths are stored as whole numbers of 1/10000: 2.5 becomes 25000, and 297.00004 gives
        // 2970000.4, which must be stored as 2970000.
        f.layoutY = 297.00004;
        return f;
    }

    ScopedMessageWindows m_messages;
};

} // namespace

TEST_F(PagePropertiesTest, NewPagesAreWrittenByType)
{
    struct Case {
        const char* name;
        int type;
        bool gridOn;
        qint32 grid;
        qint32 layoutX;
        qint32 layoutY;
    };
    // Every case gets the same fields, so the zeros show what a type drops: only type 2 keeps the
    // layout size, and type 3 also loses the grid.
    const Case cases[] = {
        { "circuit page", 1, true, 25000, 0, 0 },
        { "layout page keeps its size", 2, true, 25000, 4200000, 2970000 },
        // An other drawing page has no grid of its own.
        { "other drawing page", 3, false, 0, 0, 0 },
    };
    // The number rises with each case because all pages share the installation =A1, where a
    // repeated number would be refused.
    int number = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int pagesChanged = 0;
        const QMetaObject::Connection counting
            = QObject::connect(&doc(), &ProjectDocument::pagesChanged, [&pagesChanged] { ++pagesChanged; });
        const int row = apply_newEditPage(0, c.type, fields(QStringLiteral("=A1"), number));
        ASSERT_GT(row, 0);
        QObject::disconnect(counting);
        EXPECT_EQ(pagesChanged, 1);
        const pageSummary page = get_pageSummary(row);
        EXPECT_TRUE(page.aktiv);
        EXPECT_EQ(page.typ, c.type);
        EXPECT_EQ(page.sidnummer, number);
        // The page refers to its installation by row, not by name.
        EXPECT_EQ(page.inst_Ref, find_instSummary(QStringLiteral("=A1")));
        EXPECT_EQ(page.gridSettingOn, c.gridOn);
        EXPECT_EQ(page.gridSetting, c.grid);
        EXPECT_EQ(page.layoutX, c.layoutX);
        EXPECT_EQ(page.layoutY, c.layoutY);
        // The texts land in the slot shown, trimmed; the other slots stay empty.
        EXPECT_EQ(page.beskrivning1[1], QStringLiteral("Motor"));
        EXPECT_TRUE(page.beskrivning1[0].isEmpty());
        EXPECT_EQ(page.sidTexter[2][1], QStringLiteral("own text"));
        EXPECT_FALSE(page.guid.isEmpty());
        ++number;
    }
    EXPECT_TRUE(m_messages.errors.isEmpty());
}

TEST_F(PagePropertiesTest, ATakenPageNumberIsRefusedWithError26)
{
    const int first = apply_newEditPage(0, 1, fields(QStringLiteral("=A1"), 4));
    ASSERT_GT(first, 0);
    // Counted after the first page is in, so an equal count later proves that the refused call
    // added no row.
    const int rowsBefore = familyRowCount<pageSummary>();
    EXPECT_EQ(apply_newEditPage(0, 1, fields(QStringLiteral("=A1"), 4)), 0);
    EXPECT_EQ(m_messages.errors, QList<int>({ 26 }));
    EXPECT_EQ(familyRowCount<pageSummary>(), rowsBefore);
    // The same number under another installation is free; the installation is created.
    EXPECT_GT(apply_newEditPage(0, 1, fields(QStringLiteral("=B2"), 4)), 0);
    EXPECT_GT(find_instSummary(QStringLiteral("=B2")), 0);
    // Still the one error from the refusal, so the accepted page reported nothing.
    EXPECT_EQ(m_messages.errors.size(), 1);
}

TEST_F(PagePropertiesTest, EditingAPageKeepsItsOriginAndOtherSlots)
{
    const int row = apply_newEditPage(0, 1, fields(QStringLiteral("=A1"), 1));
    pageSummary page = get_pageSummary(row);
    // Slot 0 is filled directly in the row because the dialog's fields reach only slot 1 here.
    page.beskrivning1[0] = QStringLiteral("base text");
    put_pageSummary(row, page, false);
    // Read after the direct change, so the creation data and guid compared below are those of the
    // stored row.
    const pageSummary before = get_pageSummary(row);

    NewEditPageFields changed = fields(QStringLiteral("=A1"), 1);
    changed.description1 = QStringLiteral("Pump");
    changed.gridSettingOn = false;
    // Keeping its own number passes the check.
    EXPECT_EQ(apply_newEditPage(row, 1, changed), row);
    const pageSummary after = get_pageSummary(row);
    EXPECT_EQ(after.beskrivning1[1], QStringLiteral("Pump"));
    EXPECT_EQ(after.beskrivning1[0], QStringLiteral("base text"));
    EXPECT_EQ(after.created, before.created);
    EXPECT_EQ(after.guid, before.guid);
    EXPECT_FALSE(after.gridSettingOn);
    EXPECT_TRUE(doc().modified);

    // Taking the number of another page is refused and leaves the page as it was.
    const int other = apply_newEditPage(0, 1, fields(QStringLiteral("=A1"), 2));
    ASSERT_GT(other, 0);
    EXPECT_EQ(apply_newEditPage(row, 1, fields(QStringLiteral("=A1"), 2)), 0);
    // Compares the whole row, so a refusal that had already written some of the fields would show.
    EXPECT_EQ(get_pageSummary(row), after);
    EXPECT_EQ(m_messages.errors, QList<int>({ 26 }));
}

TEST_F(PagePropertiesTest, TheGridIsSwitchedAndSet)
{
    const int row = apply_newEditPage(0, 1, fields(QString(), 1));
    // The page starts with its grid on, so the first switch turns it off and the second turns it
    // on again.
    toggle_page_grid(row);
    EXPECT_FALSE(get_pageSummary(row).gridSettingOn);
    toggle_page_grid(row);
    EXPECT_TRUE(get_pageSummary(row).gridSettingOn);
    // 0.0001 is the smallest step the stored unit can hold: 0.0001 * 10000 = 1.
    store_page_grid(row, true, 0.0001);
    EXPECT_EQ(get_pageSummary(row).gridSetting, 1);
    // Switching the grid off still stores the size given with it, 10.0 as 100000.
    store_page_grid(row, false, 10.0);
    EXPECT_FALSE(get_pageSummary(row).gridSettingOn);
    EXPECT_EQ(get_pageSummary(row).gridSetting, 100000);
}
