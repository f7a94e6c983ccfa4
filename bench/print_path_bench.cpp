// The print and the PDF export of make_bench_project's 1,000-page project as the user runs them:
// File > Print project..., "Printer setup" in the print form, "Print to File (PDF)" chosen in the
// printer dialog and OK in both (or a printer queue of the machine, where it has one); and
// File > PDF of the project several times in one process, the first against the later ones.
// Counters: the job's whole time and processor time (all threads, ms), and the longest time the
// progress window's bars stood still by their own paints (program_on_project.h's watch).
#include "platform/huge_pages.h"
#include "program_on_project.h"
#include "ui/print/print_commands.h"
#include "ui/print/utskrifts_form.h"
#include "ui/shell/command_dispatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <benchmark/benchmark.h>
#include <ctime>

namespace
{

using namespace bench_project;

constexpr int kPrintProject = 23;
constexpr int kPdfOfProject = 301;

// The processor time of this process (all its threads) in milliseconds.
double processorMs()
{
    return double(std::clock()) * 1000 / CLOCKS_PER_SEC;
}

// What the printer dialog chooses: the file printer into `file`, or the printer queue `queue`.
struct PrinterChoice {
    QString file;
    QString queue;
};

// The printer dialog answered as the user answers it: the printer chosen in its list (the file
// printer is the list's last entry) and its OK, which hands the choice to the program's printer.
int choosePrinter(QPrintDialog& dialog, const PrinterChoice& choice)
{
    // The dialog fills its list of printers as it shows.
    dialog.show();
    auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    if (!printers || printers->count() == 0)
        return 0;
    printers->setCurrentIndex(choice.queue.isEmpty() ? printers->count() - 1 : printers->findText(choice.queue));
    if (choice.queue.isEmpty()) {
        auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!file)
            return 0;
        file->setText(choice.file);
    }
    dialog.accept();
    return dialog.result();
}

// The print form and the windows it opens answered: "Printer setup" pressed and the printer
// chosen in its dialog, then all pages printed with the lists as they are, without opening the
// result; the PDF form answered with OK for all pages.
std::function<int(QDialog&)> answerForms(const PrinterChoice& choice)
{
    return [choice](QDialog& dialog) {
        if (auto* printDialog = qobject_cast<QPrintDialog*>(&dialog))
            return choosePrinter(*printDialog, choice);
        auto* form = qobject_cast<TutskriftsForm*>(&dialog);
        if (!form)
            return 0;
        if (form->utskriftsTyp == 1)
            form->pSetupButton->click();
        form->rb1->setChecked(true);
        form->cb_genLists->setChecked(false);
        form->openPDF->setChecked(false);
        return 1;
    };
}

// One job by its menu command, timed: its whole time, processor time and longest still stretch.
struct JobFigures {
    double wallMs = 0;
    double processorMs = 0;
    double stillMs = 0;
};

JobFigures runJob(int command)
{
    JobFigures f;
    ProgressWatch watch;
    QElapsedTimer clock;
    clock.start();
    const double startProcessor = processorMs();
    command_execute(command);
    f.processorMs = processorMs() - startProcessor;
    f.wallMs = double(clock.nsecsElapsed()) / 1e6;
    watch.end();
    f.stillMs = watch.longestStillMs();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    return f;
}

void report(benchmark::State& state, const std::string& name, const JobFigures& f)
{
    state.counters[name + "_ms"] = f.wallMs;
    state.counters[name + "_cpu_ms"] = f.processorMs;
    state.counters[name + "_still_ms"] = f.stillMs;
}

// The print of all pages through the printer the dialog chose (range 0: 0 the file printer, 1
// the machine's default printer queue), then the PDF of all pages: the print's whole time against
// the PDF's of the same pages, in one process.
void printThroughDialog(benchmark::State& state, const PrinterChoice& choice)
{
    ProgramOnProject p(answerForms(choice));
    if (p.error()) {
        state.SkipWithError(p.error());
        return;
    }
    JobFigures print, pdf;
    for (auto _ : state) {
        print = runJob(kPrintProject);
        pdf = runJob(kPdfOfProject);
    }
    report(state, "print", print);
    report(state, "pdf", pdf);
    state.counters["print_per_pdf"] = pdf.wallMs > 0 ? print.wallMs / pdf.wallMs : 0;
    programPrinter().setOutputFileName(QString());
}

void BM_PrintToFileThroughTheDialog(benchmark::State& state)
{
    const QTemporaryDir folder;
    printThroughDialog(state, { folder.filePath(QStringLiteral("printed.pdf")), {} });
}
BENCHMARK(BM_PrintToFileThroughTheDialog)->Unit(benchmark::kMillisecond)->Iterations(1);

// A machine without a printer queue skips it.
void BM_PrintToQueueThroughTheDialog(benchmark::State& state)
{
    const QString queue = QPrinterInfo::defaultPrinterName();
    if (queue.isEmpty()) {
        state.SkipWithError("the machine has no printer queue");
        return;
    }
    printThroughDialog(state, { {}, queue });
}
BENCHMARK(BM_PrintToQueueThroughTheDialog)->Unit(benchmark::kMillisecond)->Iterations(1);

// The PDF of all pages three times in one process: the first against the later ones.
void BM_FirstAndLaterPdf(benchmark::State& state)
{
    ProgramOnProject p(answerForms({}));
    if (p.error()) {
        state.SkipWithError(p.error());
        return;
    }
    JobFigures first, later;
    for (auto _ : state) {
        first = runJob(kPdfOfProject);
        for (int run = 0; run < 2; ++run) {
            const JobFigures f = runJob(kPdfOfProject);
            later.wallMs = std::max(later.wallMs, f.wallMs);
            later.processorMs = std::max(later.processorMs, f.processorMs);
            later.stillMs = std::max(later.stillMs, f.stillMs);
        }
    }
    report(state, "first", first);
    report(state, "later", later);
    state.counters["first_per_later"] = later.wallMs > 0 ? first.wallMs / later.wallMs : 0;
}
BENCHMARK(BM_FirstAndLaterPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // The heap as the program's start sets it up.
    reserveHugePageHeap(std::size_t(256) << 20);
    return run_offscreen_benchmarks<QApplication>(argc, argv);
}
