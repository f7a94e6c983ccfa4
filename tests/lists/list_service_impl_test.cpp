// The list service as the project check reaches it: a list page is checked through its
// generator in check mode, its findings go to the check log and the page is left as it was.
#include "analysis/check_commands.h"
#include "formats/list_page_file.h"
#include "lists/component_list_fixture.h"
#include "lists/list_service_impl.h"
#include "model/list_service.h"

#include <map>
#include <tuple>

namespace
{

// A component list page with the list service installed, checked as the project check reaches it.
class ListCheckFixture : public ComponentListFixture
{
protected:
    explicit ListCheckFixture(qint32 listType)
        : ComponentListFixture(listType)
    {
    }
    void SetUp() override
    {
        ComponentListFixture::SetUp();
        m_before = listService();
        install_list_service();
        // Every page has a drawing header: only the lists' findings are logged.
        for (qint32& header : doc().projectSetting.pageHeaderFil)
            header = 1;
    }
    void TearDown() override
    {
        installListService(m_before);
        logg_clear();
        ComponentListFixture::TearDown();
    }
    ListService* m_before = nullptr;
};

class ListCheckTest : public ListCheckFixture
{
protected:
    ListCheckTest()
        : ListCheckFixture(13)
    {
    }
};

} // namespace

TEST_F(ListCheckTest, TheProjectCheckLogsTheListFindingsAndLeavesTheListPage)
{
    const qint32 relay = addComponent(QStringLiteral("Relay"), 100, 1, m_euro, 0);
    addSymbol(10, { { relay, 1 } }, QStringLiteral("A1"));
    const int bare = addSymbol(10, {}, QStringLiteral("A2"));
    const pageSummary before = get_pageSummary(m_list);
    logg_clear();
    check_pages(false);
    // The black box without a component, logged on its own page at its point.
    std::vector<std::tuple<qint32, qint32, qint32>> found;
    for (const CheckFinding& f : logg_findings())
        found.emplace_back(f.code, f.page, f.x);
    const std::vector<std::tuple<qint32, qint32, qint32>> expected { { 2300, m_drawing,
        get_pageSymbol_Memory(bare).x1 } };
    EXPECT_EQ(found, expected);
    // Nothing of the list page changed: no count, no stamp, no file.
    const pageSummary after = get_pageSummary(m_list);
    EXPECT_EQ(after.lista_Antal, before.lista_Antal);
    EXPECT_EQ(after.list_created, before.list_created);
    EXPECT_FALSE(QFile::exists(lista_file_name(m_list, 13)));
}

TEST_F(ListCheckTest, AListTypeWithoutRowsIsCheckedWithoutChangingItsPage)
{
    const int empty = addTestPage({ 0, 0, 0, 4, 76 });
    pageSummary page = get_pageSummary(empty);
    page.lista_Antal = 3;
    put_pageSummary(empty, page, false);
    logg_clear();
    check_pages(false);
    EXPECT_TRUE(logg_findings().empty());
    EXPECT_EQ(get_pageSummary(empty).lista_Antal, 3);
}

namespace
{

// The component lists, each checked on one project: a relay installed without a spare, one with a
// spare, a spare that is not installed, a black box without a component, a terminal (joined by
// place) and the layout symbols installed and spare.
class ComponentListCheckTest : public ListCheckFixture, public ::testing::WithParamInterface<qint32>
{
protected:
    ComponentListCheckTest()
        : ListCheckFixture(GetParam())
    {
    }
};

} // namespace

TEST_P(ComponentListCheckTest, LogsTheFindingsOfItsSymbolsAndChangesNoPage)
{
    const qint32 relay = addComponent(QStringLiteral("Relay"), 100, 1, m_euro, 0);
    const qint32 fuse = addComponent(QStringLiteral("Fuse"), 250, 10, m_euro, 0);
    addSymbol(10, { { relay, 1, 0 } });
    addSymbol(10, { { relay, 1, 2 }, { fuse, 3, 0 } });
    addSymbol(10, { { fuse, 0, 1 } });
    addSymbol(10, {});
    addSymbol(142, { { fuse, 1, 0 } }, QStringLiteral("X1"));
    addSymbol(142, { { fuse, 2, 1 } }, QStringLiteral("X1"));
    addLayoutSymbol(relay, true, false);
    addLayoutSymbol(fuse, false, true);
    const pageSummary before = get_pageSummary(m_list);
    logg_clear();
    check_pages(false);
    QStringList found;
    for (const CheckFinding& f : logg_findings())
        found << QStringLiteral("%1 %2 %3").arg(f.code).arg(f.page).arg(f.x);
    // Code, page and point: the black box without a component (13, 17), the symbols without a
    // spare (74) and those with nothing installed (75).
    const std::map<qint32, QStringList> expected {
        { 13, { QStringLiteral("2300 1 40000") } },
        { 74,
            { QStringLiteral("2302 1 10000"), QStringLiteral("2302 1 40000"),
                QStringLiteral("2302 1 50000") } },
        { 75, { QStringLiteral("2303 1 30000"), QStringLiteral("2303 1 40000") } },
        { 17, { QStringLiteral("2301 1 40000") } },
    };
    EXPECT_EQ(found, expected.at(GetParam()));
    const pageSummary after = get_pageSummary(m_list);
    EXPECT_EQ(after.lista_Antal, before.lista_Antal);
    EXPECT_EQ(after.list_created, before.list_created);
    EXPECT_FALSE(QFile::exists(lista_file_name(m_list, GetParam())));
    // The check leaves the list to generate as it would without it.
    ASSERT_TRUE(generate());
    const std::map<qint32, qint32> rows { { 13, 6 }, { 74, 2 }, { 75, 6 }, { 17, 1 } };
    EXPECT_EQ(get_pageSummary(m_list).lista_Antal, rows.at(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(ComponentLists, ComponentListCheckTest, ::testing::Values(13, 74, 75, 17));
