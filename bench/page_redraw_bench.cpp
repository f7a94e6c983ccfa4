// Generates a dense circuit page (render/dense_page.h) and measures the full screen redraw into
// a 1920 x 1080 back buffer and the hit test of one point against every object of the page.
#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "offscreen_main.h"
#include "platform/fonts.h"
#include "render/dense_page.h"
#include "render/drawing_surface.h"
#include "render/font_metrics.h"
#include "render/hit_test.h"
#include "render/output_modes.h"
#include "render/page_redraw.h"
#include "render/transforms.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace
{

using dense_page::GeneratedPage;

void BM_FullScreenRedraw(benchmark::State& state)
{
    GeneratedPage page(true);
    for (auto _ : state) {
        ritaOm(outputMode_screen, false);
        benchmark::DoNotOptimize(drawingSurface().image().constBits());
    }
    state.counters["objects"] = doc().openPage.objektNasta;
    state.counters["texts"] = doc().openPage.textNasta;
}
BENCHMARK(BM_FullScreenRedraw)->Unit(benchmark::kMillisecond);

// One click against every object of the page: on empty paper at the corner (nothing is hit)
// and in the middle of the page among symbols and wires.
void BM_HitTestOnePoint(benchmark::State& state)
{
    const int x = int(state.range(0));
    const int y = int(state.range(1));
    GeneratedPage page(true);
    const OpenPageState& open = doc().openPage;
    int hits = 0;
    for (auto _ : state) {
        start_hit_test(hitTestKind_near, x, y);
        const HitTestRegion region = hit_test_region();
        hits = 0;
        for (int i = 0; i < open.objektNasta; ++i)
            if (open.e_gfx[i].aktiv && hit_test_objekt(open.e_gfx[i], region))
                ++hits;
        end_hit_test();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
}
BENCHMARK(BM_HitTestOnePoint)->Args({ 3, 3 })->Args({ 960, 540 })->Unit(benchmark::kMicrosecond);

} // namespace

// Texts are measured and drawn with Qt's fonts, which need a QGuiApplication; without a display
// it runs on the offscreen platform.
int main(int argc, char** argv)
{
    return run_offscreen_benchmarks<QGuiApplication>(argc, argv);
}
