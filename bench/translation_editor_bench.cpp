// Generates a project of 100,000 translatable texts (page texts on 500 pages in three languages)
// and measures the translation editor's data: opening (collecting every text, sorting by the
// context) and filtering as the user types a pattern. Goals: open under 1 s, filter under 100 ms.
#include "model/column_store.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "model/translation_project_texts.h"
#include "support/page_rows.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr int kTexts = 100000;
constexpr int kPages = 500;

void generateProject()
{
    clear_project_lists();
    add_project_header_rows(20240101);
    doc().projectSetting = {};
    doc().projectSetting.translationLang[0] = 5;
    doc().projectSetting.translationLang[1] = 2;
    doc().projectSetting.translationLang[4] = 3;
    add_instSummary({ true, QStringLiteral("A1"), {}, {} });
    for (int n = 1; n <= kPages; ++n)
        addTestPage({ 1, 0, 0, n, 1, 0, 0 });
    for (int i = 0; i < kTexts; ++i) {
        pageText t;
        t.aktiv = true;
        t.typ = 1;
        t.page_Ref = i % kPages + 1;
        t.text[0] = QStringLiteral("Motor %1 pump").arg(i);
        // Every third text still lacks its translations.
        if (i % 3 != 0) {
            t.text[1] = QStringLiteral("Engine %1 pump").arg(i);
            t.text[4] = QStringLiteral("Antrieb %1 Pumpe").arg(i);
        }
        t.guid = QStringLiteral("{%1}").arg(i, 8, 10, QLatin1Char('0'));
        add_pageText(t);
    }
}

void BM_TranslationEditorOpen(benchmark::State& state)
{
    generateProject();
    for (auto _ : state) {
        TranslationRows rows = translation_collect_project_texts();
        rows.sortBy(0);
        rows.refresh();
        benchmark::DoNotOptimize(rows.visibleRows().data());
        state.counters["rows"] = double(rows.rowCount());
    }
    clear_project_lists();
}
BENCHMARK(BM_TranslationEditorOpen)->Unit(benchmark::kMillisecond);

// The filter as it follows each typed character of "*engine 4*".
void BM_TranslationEditorFilter(benchmark::State& state)
{
    generateProject();
    TranslationRows rows = translation_collect_project_texts();
    rows.sortBy(0);
    rows.refresh();
    clear_project_lists();
    const QString typed = QStringLiteral("*engine 4*");
    int length = 2;
    for (auto _ : state) {
        rows.setFilter(2, typed.left(length));
        rows.refresh();
        benchmark::DoNotOptimize(rows.visibleRows().data());
        length = length == typed.size() ? 2 : length + 1;
    }
    state.counters["shown"] = double(rows.visibleRows().size());
}
BENCHMARK(BM_TranslationEditorFilter)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
