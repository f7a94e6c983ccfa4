// The list service as the project check reaches it: a list page is checked through its
// generator in check mode, its findings go to the check log and the page is left as it was.
#include "analysis/check_commands.h"
#include "formats/list_page_file.h"
#include "lists/component_list_fixture.h"
#include "lists/list_service_impl.h"
#include "model/list_service.h"

#include <tuple>

namespace
{

class ListCheckTest : public ComponentListFixture
{
protected:
    ListCheckTest()
        : ComponentListFixture(13)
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
