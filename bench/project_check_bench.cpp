// The project check and "Generate all lists" of make_bench_project's 1,000-page project as the
// user waits for them: the program started on the project, each command run as its ribbon
// button runs it, with the progress window, every page opened and every list checked or
// generated, the check log's grids filled and the open page drawn again at the end.
// Counters: the milliseconds until the progress window showed, the longest time the window
// stood still (no bar painted, from the command's start to its end), and the longest time the
// shown window stood still (from its showing, between two bar paints, to its hiding).
#include "model/check_log.h"
#include "program_on_project.h"
#include "ui/shell/command_dispatch.h"

#include <benchmark/benchmark.h>

namespace
{

using namespace bench_project;

constexpr int kCheckProject = 22;
constexpr int kGenerateAllLists = 2019;

void runCommand(benchmark::State& state, int command)
{
    ProgramOnProject p;
    if (p.error()) {
        state.SkipWithError(p.error());
        return;
    }
    double shownAfter = 0, longestStill = 0, longestStillShown = 0;
    for (auto _ : state) {
        ProgressWatch watch;
        command_execute(command);
        watch.end();
        shownAfter = std::max(shownAfter, watch.shownAfterMs());
        longestStill = std::max(longestStill, watch.longestStillMs());
        longestStillShown = std::max(longestStillShown, watch.longestStillShownMs());
    }
    state.counters["progress_shown_after_ms"] = shownAfter;
    state.counters["longest_still_ms"] = longestStill;
    state.counters["longest_still_shown_ms"] = longestStillShown;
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
