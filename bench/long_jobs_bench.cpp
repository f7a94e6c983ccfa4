// The long output jobs of make_bench_project's 1,000-page project as the user waits for them, and
// the memory the program holds: the program started on the project, the PDF export and the
// print into a file of all its pages run as their menu items run them (the form answered with
// OK for all pages), the first print of a process against its second, and the project closed
// after its PDF export, its print or a whole session of output jobs.
// Counters: the progress window's (program_on_project.h), the processor time of the job (all
// threads, in ms), the pages output, and the resident memory in MB: at the job's start, its peak
// during the job, and after it once the event loop has run; after the close of the project, and
// again once the example project is opened next, the resident memory and the heap's blocks in
// use; the same for the program started on the example; and the time the project takes to open
// and export again after that close. For each long job (the check, "Generate all lists", PDF,
// DXF, print) on 100 and on 1,000 pages, the longest stretches its window stood still, between
// two calls of the progress service and between two runs of the event loop.
#include "model/project_document.h"
#include "platform/huge_pages.h"
#include "program_on_project.h"
#include "session/project_session.h"
#include "support/job_watch.h"
#include "support/resident_memory.h"
#include "ui/print/print_commands.h"
#include "ui/print/utskrifts_form.h"
#include "ui/shell/command_dispatch.h"

#include <QCheckBox>
#include <QPrinter>
#include <QRadioButton>
#include <benchmark/benchmark.h>
#include <ctime>
#include <malloc.h>
#include <vector>

namespace
{

using namespace bench_project;

constexpr int kProjectCheck = 22;
constexpr int kGenerateAllLists = 2019;
constexpr int kPrintProject = 23;
constexpr int kPdfOfProject = 301;
constexpr int kDxfOfProject = 302;

double residentMB()
{
    return residentKilobytes() / 1024;
}

// The heap's blocks in use, in MB: what of the resident memory the program still holds.
double heapInUseMB()
{
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1 << 20);
}

// Lets the event loop run as it does after a command: deferred work (the memory given back at a
// long job's end among it) is done.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The processor time of this process (all its threads) in milliseconds.
double processorMs()
{
    return double(std::clock()) * 1000 / CLOCKS_PER_SEC;
}

// The program's printer writes into a file of a temporary folder while this lives.
class PrintIntoFile
{
public:
    PrintIntoFile() { programPrinter().setOutputFileName(m_folder.filePath(QStringLiteral("printed.pdf"))); }
    ~PrintIntoFile() { programPrinter().setOutputFileName(QString()); }
    PrintIntoFile(const PrintIntoFile&) = delete;
    PrintIntoFile& operator=(const PrintIntoFile&) = delete;

private:
    QTemporaryDir m_folder;
};

// The print form answered with OK for all pages, without regenerating the lists and without
// opening the written PDF.
int printAllPages(QDialog& dialog)
{
    auto* form = qobject_cast<TutskriftsForm*>(&dialog);
    if (!form)
        return 0;
    form->rb1->setChecked(true);
    form->cb_genLists->setChecked(false);
    form->openPDF->setChecked(false);
    return 1;
}

void runOutputJob(benchmark::State& state, int command)
{
    ProgramOnProject p(printAllPages);
    if (p.error()) {
        state.SkipWithError(p.error());
        return;
    }
    const PrintIntoFile printed;
    double shownAfter = 0, longestStill = 0, longestStillShown = 0;
    double before = 0, peak = 0, after = 0, processor = 0;
    for (auto _ : state) {
        before = residentMB();
        resetPeakResidentMemory();
        ProgressWatch watch;
        const double startProcessor = processorMs();
        command_execute(command);
        processor = std::max(processor, processorMs() - startProcessor);
        watch.end();
        peak = std::max(peak, peakResidentKilobytes() / 1024);
        state.PauseTiming();
        settle();
        after = residentMB();
        state.ResumeTiming();
        shownAfter = std::max(shownAfter, watch.shownAfterMs());
        longestStill = std::max(longestStill, watch.longestStillMs());
        longestStillShown = std::max(longestStillShown, watch.longestStillShownMs());
    }
    state.counters["progress_shown_after_ms"] = shownAfter;
    state.counters["longest_still_ms"] = longestStill;
    state.counters["longest_still_shown_ms"] = longestStillShown;
    state.counters["cpu_ms"] = processor;
    state.counters["rss_before_MB"] = before;
    state.counters["rss_peak_MB"] = peak;
    state.counters["rss_after_MB"] = after;
}

void BM_PdfOfAllPages(benchmark::State& state)
{
    runOutputJob(state, kPdfOfProject);
}
BENCHMARK(BM_PdfOfAllPages)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PrintAllPagesIntoAFile(benchmark::State& state)
{
    runOutputJob(state, kPrintProject);
}
BENCHMARK(BM_PrintAllPagesIntoAFile)->Unit(benchmark::kMillisecond)->Iterations(1);

// The first print of the project of range 0 pages in a fresh program against the second one in
// the same process: what a process fills on its first print. Wall and processor time of each.
void BM_FirstAndSecondPrint(benchmark::State& state)
{
    ProgramOnProject p(printAllPages, benchProject(int(state.range(0))));
    if (p.error()) {
        state.SkipWithError(p.error());
        return;
    }
    const PrintIntoFile printed;
    std::array<double, 2> wall {}, processor {};
    for (auto _ : state) {
        for (std::size_t run = 0; run < 2; ++run) {
            QElapsedTimer clock;
            clock.start();
            const double startProcessor = processorMs();
            command_execute(kPrintProject);
            wall[run] = double(clock.nsecsElapsed()) / 1e6;
            processor[run] = processorMs() - startProcessor;
            settle();
        }
    }
    state.counters["first_ms"] = wall[0];
    state.counters["second_ms"] = wall[1];
    state.counters["first_cpu_ms"] = processor[0];
    state.counters["second_cpu_ms"] = processor[1];
}
BENCHMARK(BM_FirstAndSecondPrint)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

// One long job (range 1: its command) run on the generated project of range 0 pages, timed by
// the wall clock as the user sees its window: the longest stretch between two calls of the
// progress service (a step), between two paints of the window, and between two runs of the event
// loop, from the job's start to its end.
void BM_LongJobStretches(benchmark::State& state)
{
    ProgramOnProject p(printAllPages, benchProject(int(state.range(0))));
    if (p.error()) {
        state.SkipWithError(p.error());
        return;
    }
    const PrintIntoFile printed;
    QElapsedTimer clock;
    clock.start();
    double step = 0, still = 0, withoutEvents = 0, steps = 0;
    for (auto _ : state) {
        JobWatch watch([&clock] { return double(clock.nsecsElapsed()) / 1e6; });
        command_execute(int(state.range(1)));
        step = std::max(step, watch.steps().longest());
        still = std::max(still, watch.paints().longest());
        withoutEvents = std::max(withoutEvents, watch.eventLoopRuns().longest());
        steps = watch.stepCount;
    }
    state.counters["steps"] = steps;
    state.counters["longest_step_ms"] = step;
    state.counters["longest_still_ms"] = still;
    state.counters["longest_without_events_ms"] = withoutEvents;
}
BENCHMARK(BM_LongJobStretches)
    ->ArgNames({ "pages", "command" })
    ->ArgsProduct(
        { { 100, 1000 }, { kProjectCheck, kGenerateAllLists, kPdfOfProject, kDxfOfProject, kPrintProject } })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The example project in the program folder.
const QString kExampleProject = kExampleFolder + kExampleName + QStringLiteral(".qlp");

// The output job `command` (the PDF export by default) of all pages run in the program started
// on the project, and the event loop run after it; false (the benchmark skipped) when the
// program did not start.
bool exportAllPages(benchmark::State& state, const ProgramOnProject& p, int command = kPdfOfProject)
{
    if (p.error()) {
        state.SkipWithError(p.error());
        return false;
    }
    command_execute(command);
    settle();
    return true;
}

// The memory of the program started on the example project: what the program holds after the
// large project is closed and the example opened is measured against it. Run it in a process of
// its own (--benchmark_filter), as the user starts the program.
void BM_ExampleFreshStart(benchmark::State& state)
{
    for (auto _ : state) {
        ProgramOnProject p(printAllPages, kExampleProject);
        if (p.error()) {
            state.SkipWithError(p.error());
            return;
        }
        settle();
        state.counters["rss_MB"] = residentMB();
        state.counters["heap_in_use_MB"] = heapInUseMB();
    }
}
BENCHMARK(BM_ExampleFreshStart)->Unit(benchmark::kMillisecond)->Iterations(1);

// Range 0 of BM_CloseAfterOutputOfAllPages for a whole session: the lists generated, the PDF
// and DXF exports and the print, one after another.
constexpr int kWholeSession = 0;

// The memory the program holds once the project is closed after its PDF export (range 0: the
// command, its print into a file, or kWholeSession), and once the example is opened next.
void BM_CloseAfterOutputOfAllPages(benchmark::State& state)
{
    ProgramOnProject p(printAllPages);
    const PrintIntoFile printed;
    const int command = int(state.range(0));
    const std::vector<int> commands = command == kWholeSession
        ? std::vector<int> { kGenerateAllLists, kPdfOfProject, kDxfOfProject, kPrintProject }
        : std::vector<int> { command };
    for (const int job : commands) {
        if (!exportAllPages(state, p, job))
            return;
    }
    const double afterJob = residentMB();
    for (auto _ : state) {
        close_document();
        settle();
    }
    state.counters["rss_after_job_MB"] = afterJob;
    state.counters["rss_after_close_MB"] = residentMB();
    state.counters["heap_in_use_MB"] = heapInUseMB();
    open_file_by_name(QDir(p.programFolder()).filePath(kExampleProject));
    settle();
    state.counters["rss_example_MB"] = residentMB();
    state.counters["heap_in_use_example_MB"] = heapInUseMB();
}
BENCHMARK(BM_CloseAfterOutputOfAllPages)
    ->ArgName("command")
    ->Arg(kPdfOfProject)
    ->Arg(kPrintProject)
    ->Arg(kGenerateAllLists)
    ->Arg(kDxfOfProject)
    ->Arg(kWholeSession)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The project opened again after its PDF export and close, and exported again: what the memory
// given back at the close costs the next open and the next export, which map it afresh.
void BM_ReopenAndPdfAfterClose(benchmark::State& state)
{
    ProgramOnProject p(printAllPages);
    if (!exportAllPages(state, p))
        return;
    close_document();
    settle();
    double openMs = 0, pdfMs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        open_file_by_name(benchProject());
        openMs = double(clock.nsecsElapsed()) / 1e6;
        command_execute(kPdfOfProject);
        pdfMs = double(clock.nsecsElapsed()) / 1e6 - openMs;
    }
    state.counters["open_ms"] = openMs;
    state.counters["pdf_ms"] = pdfMs;
}
BENCHMARK(BM_ReopenAndPdfAfterClose)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // The heap as the program's start sets it up.
    reserveHugePageHeap(std::size_t(256) << 20);
    return run_offscreen_benchmarks<QApplication>(argc, argv);
}
