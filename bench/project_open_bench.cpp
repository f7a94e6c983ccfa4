// Opens a project written by make_bench_project's generator to its first page drawn, as the
// program does once its windows stand: the project file read, the library loaded, the first
// circuit page opened with its circuit analysis and drawn into a 1920 x 1080 back buffer.
// Args: the project's circuit pages, and the files its DXF output folder holds (as after DXF
// exports of all its pages). Reports the resident memory after the open, once the event loop has
// run after it. QUELT_BENCH_PROJECT may
// name the project file of a copy made before with make_bench_project FOLDER 1000, which the runs
// of 1,000 pages then open (and change) instead of writing the project first, for minutes.
#include "analysis/circuit_page_analysis.h"
#include "formats/library/symbib_slot.h"
#include "make_example/example_project.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "offscreen_main.h"
#include "render/drawing_surface.h"
#include "render/output_modes.h"
#include "render/page_frame.h"
#include "render/page_open.h"
#include "render/page_view.h"
#include "render/transforms.h"
#include "session/project_session.h"
#include "support/project_session_fixture.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace
{

// Resident memory of this process in megabytes.
double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096 / (1024 * 1024) : 0;
}

void BM_OpenProjectToFirstPage(benchmark::State& state)
{
    const int pages = int(state.range(0));
    ProjectSessionFixture fixture;
    QString name = QStringLiteral("Bench%1").arg(pages);
    QString folder = fixture.root() + QLatin1Char('/') + name + QLatin1Char('/');
    const QFileInfo given(qEnvironmentVariable("QUELT_BENCH_PROJECT"));
    if (pages == 1000 && given.isFile()) {
        name = given.completeBaseName();
        folder = given.absolutePath() + QLatin1Char('/');
    } else if (!write_bench_project(fixture.root(), folder, pages)) {
        state.SkipWithError("the project could not be written");
        return;
    }
    for (int i = 0; i < int(state.range(1)); ++i) {
        QFile output(folder + QStringLiteral("dxfOutput/page%1.dxf").arg(i));
        if (!output.open(QIODevice::WriteOnly) || output.write("0\nEOF\n") < 0) {
            state.SkipWithError("the output files could not be written");
            return;
        }
    }
    CircuitAnalysis* before = installCircuitAnalysis(&circuitAnalysisService());
    computerSettingRecord_Memory& c = programSettings().computerSetting;
    c.color32_background = 0xffffffff;
    c.color32_foreground = 0xff000000;
    make_sincos_tables();
    resize_page_view(1920, 1080);
    for (auto _ : state) {
        state.PauseTiming();
        close_document();
        symbib_reset_state();
        pageFrameState() = {};
        state.ResumeTiming();
        if (!open_projekt(folder, name, false)) {
            state.SkipWithError("the project did not open");
            break;
        }
        oppnaSida(1, 0, 1, 0, 0, doc().projectSetting.last_page_page_Ref, 1);
        benchmark::DoNotOptimize(drawingSurface().image().constBits());
        // The event loop runs after the command, as in the program: work the open left for
        // then (the freed memory given back) is done before the next open.
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["resident_MB"] = residentMegabytes();
    state.counters["objects"] = doc().openPage.objektNasta;
    close_document();
    installCircuitAnalysis(before);
}
BENCHMARK(BM_OpenProjectToFirstPage)
    ->ArgNames({ "pages", "output_files" })
    ->Args({ 50, 0 })
    ->Args({ 1000, 0 })
    ->Args({ 1000, 3000 })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return run_offscreen_benchmarks<QGuiApplication>(argc, argv);
}
