// The project check and "Generate all lists" of make_bench_project's 1,000-page project as the
// user waits for them: the program started on the project, each command run as its ribbon
// button runs it, with the progress window, every page opened and every list checked or
// generated, the check log's grids filled and the open page drawn again at the end.
// Counters: the milliseconds until the progress window showed, and the longest time the window
// stood still (no bar painted, from the command's start to its end).
#include "make_example/example_project.h"
#include "model/check_log.h"
#include "offscreen_main.h"
#include "program_session.h"
#include "ui/progress_window.h"
#include "ui/shell/command_dispatch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProgressBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace
{

constexpr int kPages = 1000;
constexpr int kCheckProject = 22;
constexpr int kGenerateAllLists = 2019;

// The generated project, written once for all the benchmarks; its project file, or empty when
// it could not be written.
QString benchProject()
{
    static QTemporaryDir folder;
    static const QString project = [] {
        const QString name = QStringLiteral("Bench%1").arg(kPages);
        const QString path = folder.filePath(name);
        return write_bench_project(QCoreApplication::applicationDirPath(), path, kPages)
            ? path + QLatin1Char('/') + name + QStringLiteral(".qlp")
            : QString();
    }();
    return project;
}

// The program started on the project for one benchmark, and closed after it.
class ProgramOnProject
{
public:
    ProgramOnProject()
    {
        if (benchProject().isEmpty())
            m_error = "the project could not be written";
        else if (!make_bench_program_folder(m_folder.path()))
            m_error = "the program's run-time files are not beside the benchmark";
        else if (!start_bench_program({ benchProject() }))
            m_error = "the program did not show the project's page";
    }
    ~ProgramOnProject()
    {
        end_bench_program();
        qunsetenv("QUELT_PROGRAM_FOLDER");
    }
    const char* error() const { return m_error; }
    // Modal windows shown since the start (the first start's two questions among them).
    int windowsShown = 0;

private:
    QTemporaryDir m_folder;
    // The first start asks whether to open the getting-started document and the example: no.
    ScopedModalHandler m_answers { [this](QDialog&) {
        ++windowsShown;
        return 2;
    } };
    const char* m_error = nullptr;
};

// Watches the progress window while a command runs: when it first showed, and the longest time
// between two paints of its bars.
class ProgressWatch : public QObject
{
public:
    ProgressWatch()
    {
        progressWindow().installEventFilter(this);
        for (QProgressBar* bar : bars())
            bar->installEventFilter(this);
        m_clock.start();
    }
    ~ProgressWatch() override
    {
        progressWindow().removeEventFilter(this);
        for (QProgressBar* bar : bars())
            bar->removeEventFilter(this);
    }
    // Ends the watch at the command's end.
    void end() { still(); }
    double shownAfterMs() const { return m_shownAfter; }
    double longestStillMs() const { return m_longestStill; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &progressWindow() && event->type() == QEvent::Show && m_shownAfter < 0)
            m_shownAfter = double(m_clock.nsecsElapsed()) / 1e6;
        if (watched != &progressWindow() && event->type() == QEvent::Paint)
            still();
        return false;
    }

private:
    static std::array<QProgressBar*, 6> bars()
    {
        ProgressWindow& w = progressWindow();
        return { w.prep1, w.progress[0], w.progress[1], w.progress[2], w.progress[3], w.progress[4] };
    }
    void still()
    {
        const double now = double(m_clock.nsecsElapsed()) / 1e6;
        m_longestStill = std::max(m_longestStill, now - m_lastPaint);
        m_lastPaint = now;
    }
    QElapsedTimer m_clock;
    double m_shownAfter = -1;
    double m_longestStill = 0;
    double m_lastPaint = 0;
};

void runCommand(benchmark::State& state, int command)
{
    ProgramOnProject p;
    if (p.error()) {
        state.SkipWithError(p.error());
        return;
    }
    double shownAfter = 0, longestStill = 0;
    for (auto _ : state) {
        ProgressWatch watch;
        command_execute(command);
        watch.end();
        shownAfter = std::max(shownAfter, watch.shownAfterMs());
        longestStill = std::max(longestStill, watch.longestStillMs());
    }
    state.counters["progress_shown_after_ms"] = shownAfter;
    state.counters["longest_still_ms"] = longestStill;
    state.counters["findings"] = double(logg_findings().size());
    state.counters["windows_shown"] = p.windowsShown;
}

void BM_CheckProject(benchmark::State& state)
{
    runCommand(state, kCheckProject);
}
BENCHMARK(BM_CheckProject)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GenerateAllLists(benchmark::State& state)
{
    runCommand(state, kGenerateAllLists);
}
BENCHMARK(BM_GenerateAllLists)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return run_offscreen_benchmarks<QApplication>(argc, argv);
}
