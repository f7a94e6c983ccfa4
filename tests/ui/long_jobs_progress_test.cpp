// The long jobs of a project of many pages, each run through its menu command as the user runs
// it, keep their progress window alive from the job's start to its end: they call the progress
// service at every step of their work, and the service paints the window and lets events run.
// The work is measured in heap allocations and the service runs on a clock of its own, so that
// the test asks the same of the program on a fast or a slow machine, busy or quiet.
#include "make_example/example_project.h"
#include "model/computer_settings.h"
#include "model/program_settings.h"
#include "model/progress_service.h"
#include "platform/instance_lock.h"
#include "platform/startup_timing.h"
#include "support/job_watch.h"
#include "support/thread_allocations.h"
#include "support/wait_for.h"
#include "ui/modal_runner.h"
#include "ui/print/print_commands.h"
#include "ui/print/utskrifts_form.h"
#include "ui/question_window.h"
#include "ui/shell/command_dispatch.h"
#include "ui/shell/startup.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Circuit pages of the generated project (some 270 pages and list sheets): its table of pages
// has a dozen sheets of miniatures.
constexpr int kPages = 100;

// The most heap allocations a job makes on its own thread between two calls of the progress
// service: a page or list sheet of the generated project is a few steps, the longest (a list
// sheet's table drawn for the printer) under 20,000 allocations, where a loop over the pages or
// a list's rows that stopped calling the service would make hundreds of thousands.
constexpr double kStepAllocations = 25000;

// The service's clock in the test advances this far each time the service reads it: it paints
// the window and lets events run at every tenth throttled step, and a finished job's hold on its
// full bars lasts a few reads, whatever the machine's speed.
constexpr qint64 kClockStepMs = 30;
constexpr int kStepsPerRepaint = 300 / kClockStepMs;

double allocations()
{
    return double(threadAllocations());
}

class LongJobsProgress : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The forms earlier tests of this program made and kept go first, as at the program's
        // end: this test starts the program afresh, and a leftover hidden form would take its
        // share of every step's work.
        end_quelt_program();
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
        utskriftProgress().setClock({});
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
        return waitFor([] { return !startupTiming().running(); }, 600000);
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

// Each long job of the generated project, run through its command, calls the progress service
// after a bounded amount of work from its start to its end, and through the service its window
// is painted and the event loop runs: the project check, "Generate all lists", the PDF export
// (its links and the file written at its end among its steps), the DXF export and the print into
// a file (the sheets of the table of pages, each a grid of miniatures).
TEST_F(LongJobsProgress, EveryLongJobCallsTheProgressServiceAfterBoundedWorkAndKeepsItsWindowAlive)
{
    ScopedModalHandler answers(answer);
    ASSERT_TRUE(startOnProject());
    qint64 now = 0;
    utskriftProgress().setClock([&now] { return now += kClockStepMs; });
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
    // Between two paints and two runs of the event loop: the steps up to the service's next
    // repaint, and the paint and the events themselves.
    constexpr double kRepaintAllocations = (kStepsPerRepaint + 2) * kStepAllocations;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JobWatch watch(allocations);
        command_execute(c.command);
        ASSERT_GE(watch.jobs, 1);
        // Every page and list sheet is a step at least.
        EXPECT_GE(watch.stepCount, kPages);
        EXPECT_LE(watch.steps().longest(), kStepAllocations);
        EXPECT_LE(watch.paints().longest(), kRepaintAllocations);
        EXPECT_LE(watch.eventLoopRuns().longest(), kRepaintAllocations);
    }
    utskriftProgress().setClock({});
}
