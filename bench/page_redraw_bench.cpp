// Generates a dense circuit page (500 placed symbols with their graphics and 2,000 wire
// segments with their connection marks on an A3 page) and measures the full screen redraw into
// a 1920 x 1080 back buffer and the hit test of one point against every object of the page.
#include "render/dense_page.h"
#include "render/hit_test.h"
#include "render/page_redraw.h"

#include <benchmark/benchmark.h>

namespace
{

using dense_page::GeneratedPage;

void BM_FullScreenRedraw(benchmark::State& state)
{
    GeneratedPage page;
    for (auto _ : state) {
        ritaOm(outputMode_screen, false);
        benchmark::DoNotOptimize(drawingSurface().image().constBits());
    }
    state.counters["objects"] = doc().openPage.objektNasta;
}
BENCHMARK(BM_FullScreenRedraw)->Unit(benchmark::kMillisecond);

// One click against every object of the page: on empty paper at the corner (nothing is hit)
// and in the middle of the page among symbols and wires.
void BM_HitTestOnePoint(benchmark::State& state)
{
    const int x = int(state.range(0));
    const int y = int(state.range(1));
    GeneratedPage page;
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

BENCHMARK_MAIN();
