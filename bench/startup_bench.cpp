// The program's start with a project named on the command line, as a user starts it, up to the
// project's page on the screen: the main block (splash, forms, settings and language files,
// the language pass), the message loop's start-file timer, the project read, its libraries, the
// project tree, the page open with its circuit analysis and the drawing area painted. The
// project is make_bench_project's; the program folder holds the files the build ships, and its
// first start (whose two questions are answered once) is not measured.
// Arg: the project's circuit pages. Counters: the milliseconds of each phase of a start.
#include "make_example/example_project.h"
#include "offscreen_main.h"
#include "program_session.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

// A start with the project named on the command line, run until its page is on the screen
// (or for ten seconds at most), then the program closed as the user closes it. Modal windows
// are answered `answer`; their count goes to `shownWindows`. False when the page never showed.
bool startToFirstPage(const QStringList& arguments, int answer, int& shownWindows)
{
    ScopedModalHandler handler([&](QDialog&) {
        ++shownWindows;
        return answer;
    });
    const bool shown = start_bench_program(arguments);
    end_bench_program();
    return shown;
}

void BM_StartToFirstPage(benchmark::State& state)
{
    const int pages = int(state.range(0));
    QTemporaryDir folder;
    const QString name = QStringLiteral("Bench%1").arg(pages);
    const QString project = folder.filePath(name);
    if (!write_bench_project(QCoreApplication::applicationDirPath(), project, pages)) {
        state.SkipWithError("the project could not be written");
        return;
    }
    if (!make_bench_program_folder(folder.path())) {
        state.SkipWithError("the program's run-time files are not beside the benchmark");
        return;
    }
    const QStringList arguments { project + QLatin1Char('/') + name + QStringLiteral(".qlp") };

    // The first start asks its two questions (answered no) and writes the settings back.
    int firstStartWindows = 0;
    if (!startToFirstPage(arguments, 2, firstStartWindows)) {
        state.SkipWithError("the first start did not show the page");
        return;
    }
    double charged[kStartupPhaseCount] = {};
    int laterStartWindows = 0;
    for (auto _ : state) {
        if (!startToFirstPage(arguments, 1, laterStartWindows)) {
            state.SkipWithError("the start did not show the page");
            break;
        }
        state.SetIterationTime(startupTiming().totalMilliseconds() / 1000);
        for (int i = 0; i < kStartupPhaseCount; ++i)
            charged[i] += startupTiming().milliseconds(static_cast<StartupPhase>(i));
    }
    for (int i = 0; i < kStartupPhaseCount; ++i) {
        const QString name = QString::fromLatin1(startupPhaseName(static_cast<StartupPhase>(i)));
        state.counters[name.split(QLatin1Char(' ')).join(QLatin1Char('_')).toStdString()]
            = benchmark::Counter(charged[i], benchmark::Counter::kAvgIterations);
    }
    // A later start asks nothing.
    state.counters["windows_shown"] = laterStartWindows;
    qunsetenv("QUELT_PROGRAM_FOLDER");
}
BENCHMARK(BM_StartToFirstPage)->Arg(50)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return run_offscreen_benchmarks<QApplication>(argc, argv);
}
