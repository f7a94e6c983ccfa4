// A page of twenty photographs: 5,650 x 5,650 pixel JPEGs of about 125 kB each in the project's
// picture folder, placed on one circuit page in a 5 x 4 grid. Times the page's open to its
// first frame on a 1920 x 1080 screen as a click in the project tree opens it (the picture
// cache empty, as after the project's open), then a repaint of the open page; reports the
// peak resident memory of the process and the file size of one picture.
#include "fresh_page_project.h"
#include "model/column_store.h"
#include "offscreen_main.h"
#include "platform/jpeg_codec.h"
#include "render/drawing_surface.h"
#include "render/output_modes.h"
#include "render/page_open.h"
#include "render/page_redraw.h"
#include "render/picture_cache.h"
#include "support/resident_memory.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace
{

constexpr int kPictures = 20;
constexpr int kPictureSide = 5650;
constexpr int kColumns = 5;

// A photograph-sized picture of soft gradients: it compresses to about 125 kB.
QByteArray photograph()
{
    QImage image(kPictureSide, kPictureSide, QImage::Format_RGB32);
    for (int y = 0; y < kPictureSide; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kPictureSide; ++x)
            row[x] = qRgb(x * 255 / kPictureSide, y * 255 / kPictureSide, (x + y) * 127 / kPictureSide);
    }
    return jpegEncode(image, 75).value_or(QByteArray());
}

struct PicturePage {
    FreshPageProject project;
    int page = 0;
    qint64 fileBytes = 0;

    PicturePage()
    {
        QDir(project.folder.path()).mkpath(QStringLiteral("Bitmap"));
        const QByteArray bytes = photograph();
        fileBytes = bytes.size();
        page = storePage(1, 1);
        const int cell = kStoredA3Height / 5;
        for (int i = 0; i < kPictures; ++i) {
            const QString name = QStringLiteral("photo%1.jpg").arg(i + 1);
            QFile file(project.folder.filePath(QStringLiteral("Bitmap/") + name));
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
            pageText t;
            t.aktiv = true;
            t.page_Ref = page;
            t.typ = 11;
            t.x1 = 50000 + cell * (i % kColumns);
            t.y1 = 50000 + cell * (i / kColumns);
            t.textH = cell - 20000; // the frame's width
            t.textRot = cell - 20000; // and height
            t.text[0] = name;
            add_pageText(t);
        }
    }
    ~PicturePage() { clear_bitmap_cache(); }
};

void reportPeak(benchmark::State& state, const PicturePage& page)
{
    state.counters["peak_MB"] = peakResidentKilobytes() / 1024;
    state.counters["file_kB"] = double(page.fileBytes) / 1024;
    state.counters["pictures"] = kPictures;
}

void BM_OpenPicturePageToFirstFrame(benchmark::State& state)
{
    PicturePage stored;
    resetPeakResidentMemory();
    const int decodes = bitmap_cache_decodes();
    for (auto _ : state) {
        clear_bitmap_cache();
        oppnaSida(1, 0, 1, 0, 0, stored.page, 1);
        benchmark::DoNotOptimize(drawingSurface().image().constBits());
    }
    state.counters["decodes"] = double(bitmap_cache_decodes() - decodes) / double(state.iterations());
    reportPeak(state, stored);
}
BENCHMARK(BM_OpenPicturePageToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RepaintPicturePage(benchmark::State& state)
{
    PicturePage stored;
    oppnaSida(1, 0, 1, 0, 0, stored.page, 1);
    resetPeakResidentMemory();
    const int decodes = bitmap_cache_decodes();
    for (auto _ : state) {
        ritaOm(outputMode_screen, false);
        benchmark::DoNotOptimize(drawingSurface().image().constBits());
    }
    state.counters["decodes"] = double(bitmap_cache_decodes() - decodes) / double(state.iterations());
    reportPeak(state, stored);
}
BENCHMARK(BM_RepaintPicturePage)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return run_offscreen_benchmarks<QGuiApplication>(argc, argv);
}
