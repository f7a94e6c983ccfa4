// Opens a dense page from the project store to its first drawn frame: the drawing header from a
// library, 500 symbol outlines (a body and two connection lines each), 2,000 wire segments and
// 1,000 texts, drawn into a 1920 x 1080 back buffer. Placed symbols reach the page through the
// circuit analysis; until that exists their graphics are stored as the page's own.
#include "fresh_page_project.h"
#include "model/record_families_objects.h"
#include "offscreen_main.h"
#include "render/drawing_surface.h"
#include "render/page_frame.h"
#include "render/page_open.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace
{

constexpr int kSymbols = 500;
constexpr int kWires = 2000;
constexpr int kTexts = 1000;
constexpr int kPageWidth = kStoredA3Width;
constexpr int kPageHeight = kStoredA3Height;
constexpr int kColumns = 25;
constexpr int kRows = 20;

// The title text of the circuit pages' frame, beside its border.
symbolFil frameTitle()
{
    symbolFil title = element(6, 3000000, 2800000, QStringLiteral("Title"));
    title.textH = 35000;
    title.textJust = 1;
    return title;
}

struct StoredPage {
    FreshPageProject project { { frameTitle() } };
    int page = 0;

    StoredPage()
    {
        pageSummary p;
        p.aktiv = true;
        p.typ = 1;
        p.sidnummer = 1;
        p.gridSettingOn = true;
        p.gridSetting = 50000;
        page = add_pageSummary(p);
        const int dx = kPageWidth / (kColumns + 1);
        const int dy = kPageHeight / (kRows + 1);
        for (int i = 0; i < kSymbols; ++i) {
            const int x = dx * (1 + i % kColumns);
            const int y = dy * (1 + i / kColumns);
            storePageGraphic(page, 1, x - 30000, y - 40000, x + 30000, y + 40000);
            storePageGraphic(page, 2, x, y - 70000, x, y - 40000);
            storePageGraphic(page, 2, x, y + 40000, x, y + 70000);
        }
        for (int i = 0; i < kWires / 2; ++i) {
            const int x = 20000 + (i * 37 % 100) * (kPageWidth - 40000) / 100;
            const int y = 20000 + (i * 53 % 100) * (kPageHeight - 40000) / 100;
            const int length = 60000 + (i % 7) * 40000;
            storePageGraphic(page, 2, x, y, x + length, y);
            storePageGraphic(page, 2, x + length, y, x + length, y + length);
        }
        for (int i = 0; i < kTexts; ++i) {
            pageText t;
            t.aktiv = true;
            t.page_Ref = page;
            t.typ = 1;
            t.x1 = dx * (1 + i % kColumns) + 40000;
            t.y1 = dy * (1 + (i / 2) % kRows) + (i % 2) * 30000;
            t.text[0] = QStringLiteral("-K%1").arg(i);
            t.textH = 25000;
            t.textJust = 1;
            add_pageText(t);
        }
    }
};

void BM_OpenPageToFirstFrame(benchmark::State& state)
{
    StoredPage stored;
    for (auto _ : state) {
        // Each open reads the frame afresh, as when another header was open before.
        pageFrameState() = {};
        oppnaSida(1, 0, 1, 0, 0, stored.page, 1);
        benchmark::DoNotOptimize(drawingSurface().image().constBits());
    }
    state.counters["objects"] = doc().openPage.objektNasta;
    state.counters["texts"] = doc().openPage.textNasta;
}
BENCHMARK(BM_OpenPageToFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return run_offscreen_benchmarks<QGuiApplication>(argc, argv);
}
