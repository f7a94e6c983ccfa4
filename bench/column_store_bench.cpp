// Fills the column store with a generated project of 1,000 pages (200,000 placed symbols,
// 1,000,000 logic rows, 500,000 texts) and scans the `aktiv` and `page_Ref` columns the way
// the page loads and lists do. Reports the resident memory of the filled store. Times store
// writes while the main window shows and follows the modified state.
#include "model/column_store.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "offscreen_main.h"
#include "support/resident_memory.h"
#include "ui/main_window_widget.h"
#include "ui/shell/main_form_timers.h"
#include "ui/shell/main_window.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>

namespace
{

constexpr int kPages = 1000;
constexpr int kSymbols = 200000;
constexpr int kLogicRows = 1000000;
constexpr int kTexts = 500000;

void fillProject()
{
    clear_project_lists();
    add_project_header_rows(261214123);
    for (int p = 1; p <= kPages; ++p) {
        pageSummary page {};
        page.aktiv = true;
        page.typ = 1;
        page.sidnummer = p;
        page.beskrivning1[0] = QStringLiteral("Page %1").arg(p);
        add_pageSummary(page);
    }
    for (int s = 1; s <= kSymbols; ++s) {
        pageSymbol_Memory symbol {};
        symbol.aktiv = s % 50 != 0;
        symbol.page_Ref = 1 + s % kPages;
        symbol.typ = 140 + s % 10;
        symbol.x1 = s * 10;
        symbol.y1 = s * 20;
        symbol.symbolID = QStringLiteral("-K%1").arg(s);
        symbol.logicStart = 1 + (s - 1) * 5;
        add_pageSymbol_Memory(symbol);
    }
    for (int l = 1; l <= kLogicRows; ++l) {
        pageLogic logic {};
        logic.aktiv = true;
        logic.symbol_Ref = 1 + (l - 1) / 5;
        logic.pageRef = 1 + logic.symbol_Ref % kPages;
        logic.group = l % 5 == 0 ? 99995 : 99999;
        logic.info_RefID = l + 1;
        logic.text = QString::number(l % 5 + 1);
        add_pageLogic(logic);
    }
    for (int t = 1; t <= kTexts; ++t) {
        pageText text {};
        text.aktiv = true;
        text.page_Ref = 1 + t % kPages;
        text.typ = 1;
        text.text[0] = QStringLiteral("Text %1").arg(t);
        text.textUndoID = t;
        add_pageText(text);
    }
}

void BM_FillProject(benchmark::State& state)
{
    for (auto _ : state)
        fillProject();
    state.counters["VmRSS_MB"] = residentKilobytes() / 1024.0;
}
BENCHMARK(BM_FillProject)->Unit(benchmark::kMillisecond)->Iterations(3);

// Counts the active rows of one page in a table by its `aktiv` and page columns alone.
int countRowsOfPage(const columnTable& table, int pageColumn, int page)
{
    const std::vector<qint32>& aktiv = table.ints(0);
    const std::vector<qint32>& pageRef = table.ints(pageColumn);
    int count = 0;
    for (int row = 1; row < table.rowCount(); ++row) {
        if (aktiv[row] == 1 && pageRef[row] == page)
            ++count;
    }
    return count;
}

void BM_ScanAktivAndPageRef(benchmark::State& state)
{
    fillProject();
    const columnTable& symbols = doc().store.table(StoreFamily::pageSymbol_Memory);
    const columnTable& logic = doc().store.table(StoreFamily::pageLogic);
    const columnTable& texts = doc().store.table(StoreFamily::pageText);
    const int symbolPage = symbols.columnIndex("page_Ref");
    const int logicPage = logic.columnIndex("pageRef");
    const int textPage = texts.columnIndex("page_Ref");
    int page = 1;
    for (auto _ : state) {
        int found = countRowsOfPage(symbols, symbolPage, page) + countRowsOfPage(logic, logicPage, page)
            + countRowsOfPage(texts, textPage, page);
        benchmark::DoNotOptimize(found);
        page = page % kPages + 1;
    }
    state.SetItemsProcessed(state.iterations() * (kSymbols + kLogicRows + kTexts));
    state.counters["VmRSS_MB"] = residentKilobytes() / 1024.0;
}
BENCHMARK(BM_ScanAktivAndPageRef)->Unit(benchmark::kMillisecond);

void BM_GetEverySymbol(benchmark::State& state)
{
    fillProject();
    for (auto _ : state) {
        qint64 sum = 0;
        for (int row = 1; row <= kSymbols; ++row)
            sum += get_pageSymbol_Memory(row).x1;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kSymbols);
}
BENCHMARK(BM_GetEverySymbol)->Unit(benchmark::kMillisecond);

constexpr int kWrites = 100000;
constexpr int kWireRows = 1000;

// 100,000 writes of wire rows with a project open and the main window shown, its Save
// controls connected to the document as start-up connects them. The first write of each
// round turns the modified state on; the others find it on already.
void BM_StoreWritesWithMainWindow(benchmark::State& state)
{
    clear_project_lists();
    add_project_header_rows(261214123);
    doc().projectFolder = QStringLiteral("/tmp/quelt_bench/");
    for (int w = 1; w <= kWireRows; ++w) {
        pageWire wire {};
        wire.aktiv = true;
        wire.page_Ref = 1;
        wire.typ = 160;
        wire.wireNumber = QStringLiteral("W%1").arg(w);
        add_pageWire(wire);
    }
    TMain_form form;
    setMainWindowWidget(&form);
    const auto connection
        = QObject::connect(&doc(), &ProjectDocument::modifiedChanged, &form, show_save_state);
    form.show();
    QApplication::processEvents();
    pageWire wire = get_pageWire(1);
    for (auto _ : state) {
        state.PauseTiming();
        projektChanged(false);
        state.ResumeTiming();
        for (int i = 0; i < kWrites; ++i) {
            wire.x1 = i;
            put_pageWire(1 + i % kWireRows, wire);
        }
    }
    state.SetItemsProcessed(state.iterations() * kWrites);
    QObject::disconnect(connection);
    setMainWindowWidget(nullptr);
    doc().replaceWithFresh();
}
BENCHMARK(BM_StoreWritesWithMainWindow)->Unit(benchmark::kMillisecond);

} // namespace

// The main window needs a QApplication; without a display it runs on the offscreen platform.
int main(int argc, char** argv)
{
    return run_offscreen_benchmarks<QApplication>(argc, argv);
}
