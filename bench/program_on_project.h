// The program started on make_bench_project's 1,000-page project, for the benchmarks that time
// a long job as the user waits for it, and the watch on the job's progress window: when it
// showed and the longest time it stood still.
#pragma once

#include "make_example/example_project.h"
#include "offscreen_main.h"
#include "program_session.h"
#include "ui/progress_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProgressBar>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <functional>
#include <map>

namespace bench_project
{

constexpr int kPages = 1000;

// The generated projects of the benchmarks, by their circuit pages: all written at the first
// call, before any benchmark starts the program (the generator writes into the program's
// document, which a program ended before it leaves unusable for that).
inline constexpr std::array<int, 2> kBenchPageCounts = { 100, kPages };

// The generated project of `pages` circuit pages (one of kBenchPageCounts); its project file, or
// empty when it could not be written. QUELT_BENCH_PROJECT may name the project file of a copy
// made before with make_bench_project FOLDER 1000, which the benchmarks of 1,000 pages then use
// (and change) instead.
inline QString benchProject(int pages = kPages)
{
    if (const QString given = qEnvironmentVariable("QUELT_BENCH_PROJECT");
        !given.isEmpty() && pages == kPages)
        return given;
    static QTemporaryDir folder;
    static const std::map<int, QString> projects = [] {
        std::map<int, QString> written;
        for (const int count : kBenchPageCounts) {
            const QString name = QStringLiteral("Bench%1").arg(count);
            const QString path = folder.filePath(name);
            if (write_bench_project(QCoreApplication::applicationDirPath(), path, count))
                written[count] = path + QLatin1Char('/') + name + QStringLiteral(".qlp");
        }
        return written;
    }();
    const auto found = projects.find(pages);
    return found == projects.end() ? QString() : found->second;
}

// The program started on the project for one benchmark, and closed after it.
class ProgramOnProject
{
public:
    // `answer` answers the modal windows the benchmark's command shows; every other one (the
    // first start asks whether to open the getting-started document and the example) gets "no".
    // A relative `project` is taken from the program folder (kExampleFolder, the example).
    explicit ProgramOnProject(
        std::function<int(QDialog&)> answer = {}, const QString& project = benchProject())
        : m_answer(std::move(answer))
    {
        if (project.isEmpty())
            m_error = "the project could not be written";
        else if (!make_bench_program_folder(m_folder.path()))
            m_error = "the program's run-time files are not beside the benchmark";
        else if (!start_bench_program({ QDir(programFolder()).absoluteFilePath(project) }))
            m_error = "the program did not show the project's page";
    }
    ~ProgramOnProject()
    {
        end_bench_program();
        qunsetenv("QUELT_PROGRAM_FOLDER");
    }
    const char* error() const { return m_error; }
    // The program folder the program runs on.
    QString programFolder() const { return m_folder.filePath(QStringLiteral("program")); }
    // Modal windows shown since the start (the first start's two questions among them).
    int windowsShown = 0;

private:
    QTemporaryDir m_folder;
    std::function<int(QDialog&)> m_answer;
    ScopedModalHandler m_answers { [this](QDialog& dialog) {
        ++windowsShown;
        const int answer = m_answer ? m_answer(dialog) : 0;
        return answer != 0 ? answer : 2;
    } };
    const char* m_error = nullptr;
};

// Watches the progress window while a command runs: when it first showed, the longest time
// between two paints of its bars, and the longest such time while the window was up.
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
    void end()
    {
        still();
        if (m_shownSince >= 0)
            stillShown(double(m_clock.nsecsElapsed()) / 1e6);
    }
    double shownAfterMs() const { return m_shownAfter; }
    double longestStillMs() const { return m_longestStill; }
    double longestStillShownMs() const { return m_longestStillShown; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const double now = double(m_clock.nsecsElapsed()) / 1e6;
        if (watched == &progressWindow() && event->type() == QEvent::Show) {
            if (m_shownAfter < 0)
                m_shownAfter = now;
            m_shownSince = now;
        }
        if (watched == &progressWindow() && event->type() == QEvent::Hide && m_shownSince >= 0) {
            stillShown(now);
            m_shownSince = -1;
        }
        if (watched != &progressWindow() && event->type() == QEvent::Paint) {
            still();
            if (m_shownSince >= 0)
                stillShown(now);
        }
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
    // A bar painted, or the window hid, at `now` while the window was up.
    void stillShown(double now)
    {
        m_longestStillShown = std::max(m_longestStillShown, now - m_shownSince);
        m_shownSince = now;
    }
    QElapsedTimer m_clock;
    double m_shownAfter = -1;
    double m_longestStill = 0;
    double m_lastPaint = 0;
    double m_longestStillShown = 0;
    // When the window last showed or a bar of the shown window was painted; -1 while hidden.
    double m_shownSince = -1;
};

} // namespace bench_project
