// The headless command against the program's own jobs on make_bench_project's 1,000-page
// project, in one run: the project check and the PDF of every page, each once in the program
// started on the project and once as `quelt-cli check` / `quelt-cli pdf` (its start, the open
// and the job). Counters: the pages or findings, and for the command its exit code and, from the
// times it reports, its start (launch and open) and its job apart.
#include "lists/print_output_run.h"
#include "model/check_log.h"
#include "model/project_document.h"
#include "program_on_project.h"
#include "ui/shell/command_dispatch.h"

#include <QDateTime>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace
{

using namespace bench_project;

constexpr int kCheckProject = 22;

// One run of quelt-cli: its exit code, and from the times it reports, the milliseconds from its
// launch to the project open (its start) and from there to the command's end (its job); -1
// where it reported none.
struct CliRun {
    int code = -1;
    double startMs = -1;
    double jobMs = -1;
};

// The time quelt-cli reported for `what` ("project open") in `err`, in ms since the epoch.
qint64 reportedTime(const QString& err, const QString& what)
{
    const QString mark = QStringLiteral("quelt-cli: ") + what + QStringLiteral(" at ");
    const qsizetype at = err.lastIndexOf(mark);
    return at < 0 ? -1 : err.mid(at + mark.size()).section(QLatin1Char(' '), 0, 0).toLongLong();
}

// Runs quelt-cli beside the benchmark with `arguments` in the program folder of `p`; its
// messages are passed on to the benchmark's stderr.
CliRun runCli(const ProgramOnProject& p, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUELT_PROGRAM_FOLDER"), p.programFolder());
    environment.insert(QStringLiteral("QUELT_STARTUP_TIMES"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    const qint64 launched = QDateTime::currentMSecsSinceEpoch();
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/quelt-cli"), arguments);
    process.waitForFinished(-1);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    std::fputs(qPrintable(err), stderr);
    CliRun run;
    run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    const qint64 open = reportedTime(err, QStringLiteral("project open"));
    const qint64 done = reportedTime(err, QStringLiteral("command done"));
    if (open >= launched && done >= open) {
        run.startMs = double(open - launched);
        run.jobMs = double(done - open);
    }
    return run;
}

// False (the benchmark skipped) when the program did not start on the project.
bool started(benchmark::State& state, const ProgramOnProject& p)
{
    if (p.error())
        state.SkipWithError(p.error());
    return !p.error();
}

// The program was started on the project only for its program folder and the project's path:
// it is closed again (its lock removed) before the command opens the project.
QString projectForCli()
{
    const QString project = doc().projectSetting.nuBibliotek + doc().projectSetting.nuProjekt + ".qlp";
    end_bench_program();
    return project;
}

void BM_ProgramCheck(benchmark::State& state)
{
    ProgramOnProject p;
    if (!started(state, p))
        return;
    for (auto _ : state)
        command_execute(kCheckProject);
    state.counters["findings"] = double(logg_findings().size());
}
BENCHMARK(BM_ProgramCheck)->Unit(benchmark::kMillisecond)->Iterations(1);

// The job the PDF command runs after its form, with the form's first choices.
void BM_ProgramPdf(benchmark::State& state)
{
    ProgramOnProject p;
    if (!started(state, p))
        return;
    PrintRunOptions options;
    options.jobType = printJob_pdf;
    options.wireSpecs = doc().projectSetting.utskriftWirespec;
    options.info = print_pdf_proposed_info();
    options.pdfFileName = p.programFolder() + QStringLiteral("/program.pdf");
    int pages = 0;
    for (auto _ : state)
        pages = print_projekt_pages(options, {});
    state.counters["pages"] = pages;
}
BENCHMARK(BM_ProgramPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

// The command with `arguments` after the project; "OUTPUT" stands for a file in the program
// folder. The command's start alone is its help, without a project.
void runCliBenchmark(benchmark::State& state, const QStringList& arguments, bool withProject)
{
    ProgramOnProject p;
    if (!started(state, p))
        return;
    const QString project = projectForCli();
    QStringList call = arguments;
    if (withProject)
        call.insert(1, project);
    call.replaceInStrings(QStringLiteral("OUTPUT"), p.programFolder() + QStringLiteral("/cli.pdf"));
    CliRun run;
    for (auto _ : state)
        run = runCli(p, call);
    state.counters["exit_code"] = run.code;
    // The command's start (its launch and the project's open) and its job after the open, to set
    // beside the program's job.
    if (withProject) {
        state.counters["start_ms"] = run.startMs;
        state.counters["job_ms"] = run.jobMs;
    }
}

void BM_CliCheck(benchmark::State& state)
{
    runCliBenchmark(
        state, { QStringLiteral("check"), QStringLiteral("--format"), QStringLiteral("json") }, true);
}
BENCHMARK(BM_CliCheck)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CliPdf(benchmark::State& state)
{
    runCliBenchmark(state, { QStringLiteral("pdf"), QStringLiteral("-o"), QStringLiteral("OUTPUT") }, true);
}
BENCHMARK(BM_CliPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CliStart(benchmark::State& state)
{
    runCliBenchmark(state, { QStringLiteral("--help") }, false);
}
BENCHMARK(BM_CliStart)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return run_offscreen_benchmarks<QApplication>(argc, argv);
}
