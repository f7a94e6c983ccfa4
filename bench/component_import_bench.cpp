// The component import of a ";"-separated text file as the dialog does it: the file read into
// the grid, question 80 answered yes (the first row's captions assign the columns) and the grid
// shown again. Three files of the largest size the import accepts or nearly: a list as wide and
// long as a list may be, 64 MB of short rows beyond that, and 2 MB of ";" (two million columns).
#include "formats/component_import_text.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "offscreen_main.h"
#include "support/recorded_messages.h"
#include "ui/library/component_import_form.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

namespace
{

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// The file `name` in the benchmark's folder, made by `make` once.
QString file(const char* name, const std::function<QByteArray()>& make)
{
    const QString path = folder().filePath(QString::fromLatin1(name));
    if (!QFile::exists(path)) {
        QFile out(path);
        if (out.open(QIODevice::WriteOnly))
            out.write(make());
    }
    return path;
}

// Rows of eight fields, as a supplier's list has them, until the list holds `cells` fields.
QByteArray supplierList(qint64 cells)
{
    QByteArray bytes = "Order number;Description;Maker;Supplier;Price;Discount;Pack;Currency\r\n";
    for (qint64 row = 1; row * 8 < cells; ++row)
        bytes += "K-" + QByteArray::number(row) + ";\"Contactor 3-pole; 9 A\";Acme;Parts Ltd;"
            + QByteArray::number(row % 1000) + ",50;5;10;EUR\r\n";
    return bytes;
}

void readInDialog(benchmark::State& state, const QString& path)
{
    programSettings().languageIndex = 2;
    languageFilePath = QCoreApplication::applicationDirPath() + QStringLiteral("/Quelt.qll");
    ScopedMessageWindows windows;
    windows.answer = 1; // yes, the first row holds the captions
    TdBimport& dialog = dBimport();
    for (auto _ : state)
        dialog.readFile(path);
    state.counters["file_MB"] = double(QFile(path).size()) / (1 << 20);
    state.counters["rows"] = componentImportGrid().rowCount() - 1;
    state.counters["columns"] = componentImportGrid().columnCount() - 1;
}

void BM_ImportTheLargestList(benchmark::State& state)
{
    readInDialog(state, file("largest.csv", [] { return supplierList(ComponentImportLimits().cells); }));
}
BENCHMARK(BM_ImportTheLargestList)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RefuseA64MBListOfShortRows(benchmark::State& state)
{
    readInDialog(state, file("long.csv", [] {
        QByteArray bytes;
        const QByteArray row = "a;b;c;d;e;f;g;h;i;j\n";
        while (bytes.size() < (qint64(64) << 20) - row.size())
            bytes += row;
        return bytes;
    }));
}
BENCHMARK(BM_RefuseA64MBListOfShortRows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RefuseTwoMillionColumns(benchmark::State& state)
{
    readInDialog(state, file("wide.csv", [] { return QByteArray(2 * 1024 * 1024, ';'); }));
}
BENCHMARK(BM_RefuseTwoMillionColumns)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return run_offscreen_benchmarks<QApplication>(argc, argv);
}
