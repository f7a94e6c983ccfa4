// Generates a dense circuit page (render/dense_page.h) and measures the full screen redraw into
// a 1920 x 1080 back buffer and the hit test of one point against every object of the page.
#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/project_document.h"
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

using namespace dense_page;

constexpr int kSurfaceWidth = 1920;
constexpr int kSurfaceHeight = 1080;

struct GeneratedPage {
    GeneratedPage()
    {
        doc().replaceWithFresh();
        doc().projectFolder = QStringLiteral("/tmp/bench-project/");
        doc().pageSetting.nuSidaTyp = 1;
        doc().pageSetting.ritningsHuvudX = kPageWidth;
        doc().pageSetting.ritningsHuvudY = kPageHeight;
        computerSettingRecord_Memory& c = programSettings().computerSetting;
        c.color32_background = 0xffffffff;
        c.color32_foreground = 0xff000000;
        c.color32_empty = 0xffc0c0c0;
        c.color32_selection = 0xffff0000;
        make_sincos_tables();
        // The font's metric table is measured once and kept in the per-user cache folder.
        doc().projectSetting.font = kDefaultProjectFont;
        textout_initiate_FontBitmap();
        textout_create_font_table(false);

        RenderState& s = renderState();
        s = {};
        s.outputMode = outputMode_screen;
        s.zoomFactor = (long double)kPageWidth / kSurfaceWidth;
        s.viewRightX = kPageWidth;
        s.viewBottomY = kPageHeight;
        set_page_grid(true, 50000); // 5 mm: about 23 pixels at this zoom
        s.viewSetUp = true;
        s.zoomReady = true;
        drawingSurface().resize(kSurfaceWidth, kSurfaceHeight);

        dense_page::fill();
        dense_page::addTexts();
        // A few selected symbols show their grips.
        for (int i = 0; i < doc().openPage.objektNasta; i += 97)
            doc().openPage.e_gfx[i].selekt = true;
    }
    ~GeneratedPage()
    {
        renderState() = {};
        textout_free_FontBitmap();
        doc().replaceWithFresh();
    }
};

void BM_FullScreenRedraw(benchmark::State& state)
{
    GeneratedPage page;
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

// Texts are measured and drawn with Qt's fonts, which need a QGuiApplication; without a display
// it runs on the offscreen platform.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
