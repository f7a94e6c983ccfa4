// Writes and reads a connection list of 20,000 rows through its list page file and swaps its rows
// as the sort does; reports the file size and the memory the filled list data table takes.
#include "formats/list_page_file.h"
#include "lists/lista_rows.h"
#include "lists/lista_tables.h"
#include "model/lista_table.h"
#include "model/project_document.h"
#include "support/resident_memory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

// Times a connection list on its way to and from its list page file, and the swapping of its rows
// in memory. One shared fixture fills the global list table and writes the file once; the
// benchmarks then write that table, read the file back into it, or reverse it in place. Each one
// calls the fixture before its timed loop, so the set-up is not timed and each can also run alone.
constexpr int kRows = 20000;
constexpr qint32 kPage = 12;

// A connection row as the generator fills it: both ends, the wire and its type.
type1000 connection(int i)
{
    // For i = 85 the row gets -K85, position 3.5 with reference 3, terminal strip -X85, number 14,
    // and 4.5 as the second position.
    type1000 r;
    r.projID = doc().projectSetting.projID;
    r.t1010 = QStringLiteral("-K%1").arg(i);
    r.t1011 = QStringLiteral("A1");
    r.t1012 = QStringLiteral("%1.%2").arg(i / 40 + 1).arg(i % 8);
    r.t1012_ref_EDP = i / 40 + 1;
    r.t1012_x = i * 10;
    r.t1012_y = i * 20;
    r.t1014 = QStringLiteral("=A1");
    r.t1015 = QStringLiteral("+L1");
    r.t1016 = QStringLiteral("-K%1:A1").arg(i);
    r.t1018 = r.t1010;
    r.t1020 = QStringLiteral("-X%1").arg(i % 300);
    r.t1021 = QString::number(i % 24 + 1);
    r.t1022 = QStringLiteral("%1.%2").arg(i / 40 + 2).arg(i % 8);
    r.t1030 = QString::number(1000 + i);
    r.t1031 = QStringLiteral("H07V-K 1.5");
    r.t1035[0] = QStringLiteral("Single core");
    r.t1037 = 1500;
    r.t1038 = QStringLiteral("1.5");
    return r;
}

class ListFileBench
{
public:
    ListFileBench()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("Data"));
        doc().projectSetting.nuBibliotek = m_dir.path() + QLatin1Char('/');
        // Must be set before the rows are built, because connection() copies it into each row.
        doc().projectSetting.projID = 4711;
        create_lista_tables();
        // Taken after the tables are created and before the file is written, so the difference
        // covers just the appending of the rows. It is the growth of the whole process, not an
        // exact size of the table.
        const double before = residentKilobytes();
        for (int i = 0; i < kRows; ++i)
            append_type1000_row(connection(i));
        m_tableKilobytes = residentKilobytes() - before;
        write_lista_file(kPage, 10, -1);
    }
    double tableKilobytes() const { return m_tableKilobytes; }
    qint64 fileBytes() const { return QFile(lista_file_name(kPage, 10)).size(); }

private:
    QTemporaryDir m_dir;
    double m_tableKilobytes = 0;
};

ListFileBench& fixture()
{
    // Built on the first call and kept until the program ends, so the temporary folder and its
    // file outlive every benchmark.
    static ListFileBench f;
    return f;
}

void BM_WriteConnectionList(benchmark::State& state)
{
    ListFileBench& f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(write_lista_file(kPage, 10, -1));
    state.counters["rows"] = kRows;
    state.counters["file_kB"] = double(f.fileBytes()) / 1024;
    state.counters["table_kB"] = f.tableKilobytes();
}
BENCHMARK(BM_WriteConnectionList)->Unit(benchmark::kMillisecond);

void BM_ReadConnectionList(benchmark::State& state)
{
    // Called only for its effect: the file has to exist before it is read.
    fixture();
    for (auto _ : state) {
        clear_listaTable(); // the reload skip would answer from the table
        qint32 magic = 0;
        benchmark::DoNotOptimize(read_lista_file(kPage, 10, magic));
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_ReadConnectionList)->Unit(benchmark::kMillisecond);

void BM_ReverseRowsBySwaps(benchmark::State& state)
{
    fixture();
    qint32 magic = 0;
    read_lista_file(kPage, 10, magic);
    for (auto _ : state) {
        // Swaps the outer pair and moves inwards: 20,000 rows take 10,000 swaps, from (0, 19999)
        // to (9999, 10000). A second pass restores the order, so each pass does the same number of
        // swaps.
        for (int i = 0, j = listaTable().rowCount() - 1; i < j; ++i, --j)
            swap_lista_rows(i, j);
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_ReverseRowsBySwaps)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
