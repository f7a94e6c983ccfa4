// Generates the component list, the bill of materials by placement and the parts list of a
// project whose terminals and black boxes share few components: the rows a slot joins are found
// through hashes, so the cost must grow as n log n also when one component is placed everywhere.
#include "formats/library/symbib_slot.h"
#include "formats/library_fixture.h"
#include "lists/lista_generate.h"
#include "model/bib_id.h"
#include "model/column_store.h"
#include "model/lista_table.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "model/symbib_types.h"
#include "support/page_rows.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

namespace
{

constexpr qint32 kProject = 2718;

// `symbols` placed symbols on 50 pages: nine of ten are terminals in strips of ten, every tenth
// a black box; all of them use one of 20 components, and every one also the same fuse.
class ComponentProject
{
public:
    explicit ComponentProject(int symbols)
    {
        clear_project_lists();
        listaTables() = ListaTables {};
        symbib_reset_state();
        QDir(m_dir.path()).mkpath(QStringLiteral("Data"));
        add_project_header_rows(kProject);
        doc().projectSetting.nuBibliotek = m_dir.path() + QLatin1Char('/');
        doc().projectSetting.projID = kProject;
        makeLibrary(1);
        const qint32 euro = addObject(1, newHeader(symbibTyp_currency, QStringLiteral("EUR")));
        symbibSlot(1).index[0].start_E1[1] = euro;
        const qint32 supplier = addObject(1, newHeader(symbibTyp_company, QStringLiteral("Acme")));
        std::vector<qint32> components;
        for (int c = 0; c <= 20; ++c) {
            symbolBib_v200 h = newHeader(symbibTyp_component, QStringLiteral("C%1").arg(c));
            h.info_groupAntal[1] = 100 + c;
            h.info_groupAntal[3] = 10;
            h.info_editable = euro;
            h.info_connections = c % 2 == 0 ? supplier : 0;
            components.push_back(bibID_make(1, addObject(1, h)));
        }
        for (int p = 0; p < 50; ++p)
            addTestPage({ 0, 0, 0, p + 1, 1 });
        for (const int type : { 13, 17, 75 })
            listPages.push_back(addTestPage({ 0, 0, 0, 100 + type, type }));
        for (int i = 0; i < symbols; ++i) {
            pageSymbol_Memory s;
            s.aktiv = true;
            s.typ = i % 10 == 9 ? 10 : 142;
            s.page_Ref = 1 + i % 50;
            s.x1 = (i * 37) % 4000;
            s.y1 = (i * 11) % 3000;
            s.symbolID = QStringLiteral("X%1").arg(i / 10);
            s.kompLista[0] = components[size_t(1 + i % 20)];
            s.kompAntal[0] = 1;
            s.kompLista[1] = components[0];
            s.kompAntal[1] = 2;
            s.spareAntal[1] = 1;
            add_pageSymbol_Memory(s);
        }
    }
    ~ComponentProject() { symbib_reset_state(); }
    std::vector<int> listPages;

private:
    QTemporaryDir m_dir;
};

void generateList(benchmark::State& state, size_t which, qint32 type)
{
    const int symbols = int(state.range(0));
    ComponentProject project(symbols);
    const int page = project.listPages[which];
    for (auto _ : state)
        benchmark::DoNotOptimize(generate_lista(type, page, false, false, false, false));
    state.SetComplexityN(symbols);
    state.counters["rows"] = listaTable().rowCount();
}

void BM_GenerateComponentList(benchmark::State& state)
{
    generateList(state, 0, 13);
}
void BM_GeneratePartsList(benchmark::State& state)
{
    generateList(state, 1, 17);
}
void BM_GeneratePlacementList(benchmark::State& state)
{
    generateList(state, 2, 75);
}

BENCHMARK(BM_GenerateComponentList)
    ->RangeMultiplier(2)
    ->Range(5000, 40000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
BENCHMARK(BM_GeneratePartsList)
    ->RangeMultiplier(2)
    ->Range(5000, 40000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
BENCHMARK(BM_GeneratePlacementList)
    ->RangeMultiplier(2)
    ->Range(5000, 40000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

} // namespace

BENCHMARK_MAIN();
