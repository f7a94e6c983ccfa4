// The long jobs of a project of many pages, each run through its menu command as the user runs
// it, keep their progress window alive from the job's start to its end: the window is painted
// and the event loop runs at least every 300 ms, plus at most the length of one of the job's
// steps.
#include "make_example/example_project.h"
#include "model/command_lock.h"
#include "model/computer_settings.h"
#include "model/program_settings.h"
#include "model/progress_service.h"
#include "model/question_service.h"
#include "platform/instance_lock.h"
#include "platform/startup_timing.h"
#include "ui/modal_runner.h"
#include "ui/print/print_commands.h"
#include "ui/print/utskrifts_form.h"
#include "ui/progress_window.h"
#include "ui/question_window.h"
#include "ui/shell/command_dispatch.h"
#include "ui/shell/startup.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <time.h>

namespace
{

// Circuit pages of the generated project (some 270 pages and list sheets): the print into a file
// runs seconds on it, and its table of pages has a dozen sheets of miniatures.
constexpr int kPages = 100;

// The program keeps a job's window alive by calling the progress service at every step of its
// work; the service paints the window and lets events run when 300 ms have passed since it last
// did, at the first step after that. So the window stands still for 300 ms plus at most one step,
// and the bound the program controls is the length of its steps: a twentieth of a second, short
// beside the paint interval. A page or list sheet of the generated project takes a few steps of
// a few milliseconds each.
constexpr double kLongestStepMs = 50;
constexpr double kRepaintIntervalMs = 300;

// The processor time this thread has used, in milliseconds. The program does all its work on
// this thread: a gap measured on this clock is work the program did, never time it waited for a
// processor on a loaded machine. The service's 300 ms run by the wall clock, which never runs
// slower than this one, so the bounds hold under any load.
double threadMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The longest gap between moments of one kind while a job runs, its start and end included.
class Gaps
{
public:
    void start(double now) { m_last = now; }
    void mark(double now)
    {
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    }
    double longest() const { return m_longest; }

private:
    double m_last = 0;
    double m_longest = 0;
};

// Watches the long jobs of one command: a job runs from the moment it locks the main window's
// commands until it gives them back. Steps are the job's calls that show a bar (every step of
// every bar shows it, painting or not); paints are the window's paint events and the moments
// the service has it painted at once (shown or not: whether a job's window is up yet depends on
// the wall clock and its show delay, the steps that would paint it do not); event loop runs are
// those of a timer of 1 ms, which fires each time the job lets events run.
class JobWatch : public QObject, public ProgressWindowView, public CommandLock
{
public:
    JobWatch()
        : m_window(utskriftProgress().installWindow(nullptr))
        , m_lock(installCommandLock(this))
    {
        // Installed once it forwards: the service shows its bars on the window it installs.
        utskriftProgress().installWindow(this);
        m_eventLoop.setInterval(1);
        m_eventLoop.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_eventLoop, &QTimer::timeout, [this] { m_events.mark(threadMs()); });
        for (QWidget* widget : windowWidgets())
            widget->installEventFilter(this);
    }
    ~JobWatch() override
    {
        for (QWidget* widget : windowWidgets())
            widget->removeEventFilter(this);
        utskriftProgress().installWindow(m_window);
        installCommandLock(m_lock);
    }
    JobWatch(const JobWatch&) = delete;
    JobWatch& operator=(const JobWatch&) = delete;

    int jobs = 0;
    const Gaps& steps() const { return m_steps; }
    const Gaps& paints() const { return m_paints; }
    const Gaps& eventLoopRuns() const { return m_events; }

    void disableAllObjects() override
    {
        m_lock->disableAllObjects();
        ++jobs;
        const double now = threadMs();
        for (Gaps* gaps : { &m_steps, &m_paints, &m_events })
            gaps->start(now);
        m_eventLoop.start();
        m_running = true;
    }
    void resetAllObjects() override
    {
        const double now = threadMs();
        for (Gaps* gaps : { &m_steps, &m_paints, &m_events })
            gaps->mark(now);
        m_eventLoop.stop();
        m_running = false;
        m_lock->resetAllObjects();
    }

    void setTitle(const QString& title) override { m_window->setTitle(title); }
    void setCancellable(bool cancellable) override { m_window->setCancellable(cancellable); }
    void showForm(qint32 utskriftTyp, bool layOut) override
    {
        m_window->showForm(utskriftTyp, layOut);
        paint();
    }
    void hideForm() override { m_window->hideForm(); }
    bool isFormVisible() const override { return m_window->isFormVisible(); }
    void showBar(ProgressBar bar, qint32 value, qint32 maximum, bool paintNow) override
    {
        if (m_running)
            m_steps.mark(threadMs());
        m_window->showBar(bar, value, maximum, paintNow);
        if (paintNow)
            paint();
    }
    void showStageDone(int stage, bool shown) override
    {
        m_window->showStageDone(stage, shown);
        if (shown)
            paint();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            paint();
        return false;
    }

private:
    void paint()
    {
        if (m_running)
            m_paints.mark(threadMs());
    }
    // The progress window and everything in it: a bar repainted alone gets its own paint event.
    static QList<QWidget*> windowWidgets()
    {
        QList<QWidget*> widgets = progressWindow().findChildren<QWidget*>();
        widgets.append(&progressWindow());
        return widgets;
    }

    ProgressWindowView* m_window;
    CommandLock* m_lock;
    Gaps m_steps;
    Gaps m_paints;
    Gaps m_events;
    QTimer m_eventLoop;
    bool m_running = false;
};

class LongJobsProgress : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A program folder of the files the build ships.
        const QString shipped = QStringLiteral(QUELT_PROGRAM_DIR);
        for (const char* name : { "Quelt_settings.qls", "Quelt.qll", "Quelt.qll00" })
            ASSERT_TRUE(QFile::copy(QDir(shipped).filePath(QString::fromLatin1(name)),
                m_program.filePath(QString::fromLatin1(name))))
                << name;
        qputenv("QUELT_PROGRAM_FOLDER", m_program.path().toUtf8());
        programSettings().computerSetting = computerSettingRecord_Memory();
        programInstanceLock() = InstanceLock(m_program.filePath(QStringLiteral("instance.lock")));
        programPrinter().setOutputFileName(m_program.filePath(QStringLiteral("printed.pdf")));
        const QString folder = m_projects.filePath(QStringLiteral("Plant"));
        ASSERT_TRUE(write_bench_project(m_program.path(), folder, kPages));
        m_project = folder + QStringLiteral("/Plant.qlp");
    }

    void TearDown() override
    {
        end_quelt_program();
        programPrinter().setOutputFileName(QString());
        qunsetenv("QUELT_PROGRAM_FOLDER");
    }

    // Starts the program on the project as the user starts it with the project named on the
    // command line, until its page is on the screen.
    bool startOnProject() const
    {
        startupTiming().start();
        if (!quelt_main_block({ m_project }))
            return false;
        const QDeadlineTimer deadline(20000);
        while (startupTiming().running() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        return !startupTiming().running();
    }

    // The print form answered with OK for all pages, the lists as they are and the written PDF
    // not opened; every question (the first start's offers, opening the DXF folder) with no.
    static int answer(QDialog& dialog)
    {
        if (auto* form = qobject_cast<TutskriftsForm*>(&dialog)) {
            form->rb1->setChecked(true);
            form->cb_genLists->setChecked(false);
            form->openPDF->setChecked(false);
            return 1;
        }
        if (auto* question = qobject_cast<QuestionWindow*>(&dialog))
            question->eMessage_answer(2);
        return 2;
    }

    QTemporaryDir m_program;
    QTemporaryDir m_projects;
    QString m_project;
};

constexpr int kProjectCheck = 22;
constexpr int kGenerateAllLists = 2019;
constexpr int kExportPdf = 301;
constexpr int kExportDxf = 302;
constexpr int kPrintProject = 23;

} // namespace

// Each long job of the generated project, run through its command, steps often enough for its
// window never to stand still past 300 ms and a step: the project check, "Generate all lists",
// the PDF export (its links and the file written at its end among its steps), the DXF export
// and the print into a file (the sheets of the table of pages, each a grid of miniatures).
TEST_F(LongJobsProgress, EveryLongJobPaintsItsWindowAndLetsEventsRunAtLeastEvery300Ms)
{
    ScopedModalHandler answers(answer);
    ASSERT_TRUE(startOnProject());
    struct Case {
        const char* name;
        int command;
    };
    const Case cases[] = {
        { "project check", kProjectCheck },
        { "generate all lists", kGenerateAllLists },
        { "PDF export", kExportPdf },
        { "DXF export", kExportDxf },
        { "print into a file", kPrintProject },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JobWatch watch;
        command_execute(c.command);
        ASSERT_GE(watch.jobs, 1);
        EXPECT_LE(watch.steps().longest(), kLongestStepMs);
        EXPECT_LE(watch.paints().longest(), kRepaintIntervalMs + kLongestStepMs);
        EXPECT_LE(watch.eventLoopRuns().longest(), kRepaintIntervalMs + kLongestStepMs);
    }
}
