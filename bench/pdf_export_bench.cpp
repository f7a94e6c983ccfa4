// Generates a 100-page project whose pages are each the dense circuit page of
// render/dense_page.h with a text per symbol, and measures the whole-project PDF run (counting,
// picture and output passes) with the size of the file it writes.
#include "model/column_store.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "render/dense_page.h"
#include "render/output_modes.h"
#include "render/transforms.h"
#include "support/print_project.h"
#include "ui/print/print_run.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

using namespace dense_page;

constexpr int kPages = 100;

void openDensePage(int row)
{
    clear_open_page_arrays();
    pageSetting_Memory& ps = doc().pageSetting;
    ps.ref_nuSida = row;
    ps.nuSidaTyp = 1;
    ps.ritningsHuvudX = kPageWidth;
    ps.ritningsHuvudY = kPageHeight;
    fill();
    // A designation text beside every symbol.
    const int dx = kPageWidth / (kColumns + 1);
    const int dy = kPageHeight / (kRows + 1);
    for (int i = 0; i < kSymbols; ++i) {
        textRecord t;
        t.Aktiv = true;
        t.typ = 1;
        t.Text[0] = QStringLiteral("-K%1").arg(i + 1);
        t.X1 = dx * (1 + i % kColumns) + 35000;
        t.Y1 = dy * (1 + i / kColumns) - 40000;
        t.Size = 25000;
        t.Just = 1;
        append_textRecord(t);
    }
}

void BM_PdfOfHundredDensePages(benchmark::State& state)
{
    QTemporaryDir dir;
    make_print_project(dir.path(), QStringLiteral("Bench"), kPages);
    PrintRunOptions options;
    options.jobType = printJob_pdf;
    options.pdfFileName = dir.filePath(QStringLiteral("Bench.PDF"));
    options.openPage = [](const PageReference& page, bool) { openDensePage(page.ref_nuSida); };
    int pages = 0;
    for (auto _ : state)
        pages = print_projekt_pages(options, {});
    state.counters["pages"] = pages;
    state.counters["file_MB"] = QFileInfo(options.pdfFileName).size() / 1e6;
    clear_open_page_arrays();
    clear_project_lists();
    doc().replaceWithFresh();
}
BENCHMARK(BM_PdfOfHundredDensePages)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // The run's progress window and printer classes need the application object.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
