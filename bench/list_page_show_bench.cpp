// A connection list page whose list page file is just under both bounds a list page reads:
// 249,999 rows and about 257 MB, each row with a long note. Times the open of one of its sheets
// to the first frame on a 1920 x 1080 screen, as a click in the project tree opens it after
// another page (its rows not held yet), and reports the peak resident memory of the process
// and the file's size.
#include "formats/list_page_file.h"
#include "fresh_page_project.h"
#include "lists/list_service_impl.h"
#include "lists/lista_rows.h"
#include "lists/lista_tables.h"
#include "model/lista_table.h"
#include "offscreen_main.h"
#include "render/drawing_surface.h"
#include "render/page_open.h"
#include "support/resident_memory.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QtEndian>
#include <benchmark/benchmark.h>

namespace
{

constexpr qint32 kProject = 4711;
constexpr qint32 kConnectionList = 10;
// 249,999 rows: 501 different rows written 499 times.
constexpr int kDistinctRows = 501;
constexpr int kRepeats = 499;
constexpr qint32 kRowsPerSheet = 50;
constexpr qint32 kRowStep = 50000;
constexpr qint32 kSheet = 2500;
// The file's header (magic, project, list, row count) and its end mark.
constexpr int kHeadBytes = 16;
constexpr int kEndBytes = 4;

// A connection row whose note runs far past the sheet's right edge.
type1000 connection(int i)
{
    type1000 r;
    r.projID = kProject;
    r.t1010 = QStringLiteral("-K%1").arg(i);
    r.t1011 = QStringLiteral("A1");
    r.t1016 = QStringLiteral("-K%1:A1").arg(i);
    r.t1020 = QStringLiteral("-X%1").arg(i % 300);
    r.t1021 = QString::number(i % 24 + 1);
    r.t1031 = QStringLiteral("H07V-K 1.5");
    r.t1038 = QStringLiteral("1.5");
    r.t1040 = QStringLiteral("Routed through the lower duct of cabinet %1, ").arg(i).repeated(9).left(390);
    return r;
}

struct LargeListPage {
    FreshPageProject project;
    int page = 0;
    qint64 fileBytes = 0;

    LargeListPage()
    {
        doc().projectSetting.projID = kProject;
        QDir(project.folder.path()).mkpath(QStringLiteral("Data"));
        // The sheet's frame 10 mm inside its edges.
        doc().projectSetting.pageHeaderFil[kConnectionList] = makeListTemplateLibrary(2, kConnectionList,
            { listTemplateCell(1010, 100000, 200000), listTemplateCell(1016, 500000, 200000),
                listTemplateCell(1020, 1100000, 200000), listTemplateCell(1031, 1500000, 200000),
                listTemplateCell(1040, 2000000, 200000) },
            kRowsPerSheet, kRowStep, 100000);
        install_list_service();
        page = storePage(kConnectionList, 2);
        pageSummary generated = get_pageSummary(page);
        generated.lista_Max = kRowsPerSheet;
        generated.lista_Antal = (kDistinctRows * kRepeats + kRowsPerSheet - 1) / kRowsPerSheet;
        put_pageSummary(page, generated, false);

        create_lista_tables();
        for (int i = 0; i < kDistinctRows; ++i)
            append_type1000_row(connection(i));
        const QByteArray distinct
            = encode_lista_file(listaTable(), kConnectionList, -1, kProject).value_or(QByteArray());
        clear_listaTable();
        QByteArray head = distinct.left(kHeadBytes);
        qToLittleEndian<qint32>(kDistinctRows * kRepeats, head.data() + kHeadBytes - 4);
        const QByteArray rows = distinct.mid(kHeadBytes, distinct.size() - kHeadBytes - kEndBytes);
        QFile file(lista_file_name(page, kConnectionList));
        file.open(QIODevice::WriteOnly);
        file.write(head);
        for (int i = 0; i < kRepeats; ++i)
            file.write(rows);
        file.write(distinct.right(kEndBytes));
        fileBytes = file.size();
    }
    ~LargeListPage() { clear_listaTable(); }
};

void BM_OpenLargeListSheetToFirstFrame(benchmark::State& state)
{
    LargeListPage stored;
    resetPeakResidentMemory();
    for (auto _ : state) {
        clear_listaTable();
        oppnaSida(1, 0, 1, kSheet, 0, stored.page, 1);
        benchmark::DoNotOptimize(drawingSurface().image().constBits());
    }
    state.counters["peak_MB"] = peakResidentKilobytes() / 1024;
    state.counters["file_MB"] = double(stored.fileBytes) / (1024 * 1024);
    state.counters["rows"] = kDistinctRows * kRepeats;
    state.counters["texts"] = doc().openPage.textNasta;
}
BENCHMARK(BM_OpenLargeListSheetToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return run_offscreen_benchmarks<QGuiApplication>(argc, argv);
}
