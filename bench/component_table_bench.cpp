// The component table over a generated library of 50,000 components: opening it (the working
// table read from the library, sorted by description, every row shown in the window's
// model/view table) and sorting it by a text column and by a number column.
#include "formats/library/symbib_components.h"
#include "formats/library/symbib_slot_access.h"
#include "formats/library_objects_fixture.h"
#include "model/symbib_state.h"
#include "offscreen_main.h"
#include "ui/library/component_table_form.h"

#include <QApplication>
#include <QTableView>

namespace
{

constexpr int kComponents = 50000;

void generateLibrary()
{
    static bool made = false;
    if (made)
        return;
    made = true;
    symbib_reset_state();
    symbib_useTranslation = 0;
    makeLibrary(1);
    installSymbibSlotAccess();
    const qint32 currency = addCurrency(1, QStringLiteral("EUR"), 1, 1);
    std::vector<qint32> makers;
    for (int m = 0; m < 20; ++m)
        makers.push_back(addCompany(1, QStringLiteral("Maker %1").arg(m)));
    const QString kinds[] = { QStringLiteral("Contactor"), QStringLiteral("Relay"), QStringLiteral("Fuse"),
        QStringLiteral("Motor starter") };
    for (int i = 0; i < kComponents; ++i) {
        komponentRecord r;
        r.orderNumber = QStringLiteral("ORD-%1").arg((i * 7919) % kComponents, 6, 10, QLatin1Char('0'));
        r.description[0] = QStringLiteral("%1 %2").arg(kinds[i % 4]).arg(i % 977);
        r.partNumber = QStringLiteral("P%1").arg(i);
        r.maker = makers[size_t(i % 20)];
        r.currency = currency;
        r.price = (i * 37) % 100000;
        r.pack = 1 + i % 10;
        komponent_spara(1, 0, r, false, true, fixedNow());
    }
}

void BM_OpenComponentTable(benchmark::State& state)
{
    generateLibrary();
    ComponentTable table;
    ComponentTableModel model(table);
    QTableView view;
    view.setModel(&model);
    view.resize(1000, 600);
    for (auto _ : state) {
        table.show();
        model.reset();
        benchmark::DoNotOptimize(view.model()->rowCount());
    }
    state.counters["rows"] = table.rowCount();
}
BENCHMARK(BM_OpenComponentTable)->Unit(benchmark::kMillisecond);

void BM_SortByColumn(benchmark::State& state)
{
    generateLibrary();
    ComponentTable table;
    ComponentTableModel model(table);
    table.show();
    const int column = int(state.range(0));
    for (auto _ : state)
        model.sort(column, Qt::AscendingOrder);
    state.counters["rows"] = table.rowCount();
}
// Order number (text) and price (number).
BENCHMARK(BM_SortByColumn)->Arg(2)->Arg(7)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return run_offscreen_benchmarks<QApplication>(argc, argv);
}
