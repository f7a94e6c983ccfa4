// The progress of long operations: the running job kind, a window shown after a short delay
// for the kind, with bars the job steps and a cancel button it polls, and the main window's
// commands disabled until the job ends. The window the ui installs shows the progress;
// without one (tests of the layers below the ui) nothing is shown.
#pragma once

#include <QString>
#include <QTimer>
#include <array>
#include <functional>
#include <vector>

// What a job kind shows. Bars: index 0 = prep1, 1-4 = progress1 to progress4.
struct ProgressJobKind {
    int title = 0; // language text; ##1 and ##2 take textRad1 and textRad2
    std::array<bool, 5> bars {}; // bars shown
    int labelsShown = 0; // Label1 .. Label<n> shown
    std::array<int, 6> labels {}; // language texts of Label1 to Label6; 0 = none
    int showDelayMs = 250;
    bool cancellable = true;
    // Each bar shows its position and maximum as a count (pages, lists, links): the count moves
    // with every step where a bar of thousands of pages moves a pixel only every few steps.
    bool countsShown = false;
};

inline constexpr int kProgressJobKinds = 21;

// The job kind's layout; nullptr for 0 and numbers outside 1 to 21.
const ProgressJobKind* progressJobKind(int utskriftTyp);

// The bars of the window, top to bottom.
enum class ProgressBar { prep1, progress1, progress2, progress3, progress4, progress5 };
inline constexpr int kProgressBars = 6;

// The window that shows the progress; the ui implements it.
class ProgressWindowView
{
public:
    virtual ~ProgressWindowView() = default;
    // The window's title: the running job's.
    virtual void setTitle(const QString& title) = 0;
    // Whether the cancel button works.
    virtual void setCancellable(bool cancellable) = 0;
    // Shows the window, laid out first for job kind utskriftTyp when `layOut`, and paints it.
    virtual void showForm(qint32 utskriftTyp, bool layOut) = 0;
    virtual void hideForm() = 0;
    virtual bool isFormVisible() const = 0;
    // Shows a bar's position and maximum; `paintNow` paints it at once.
    virtual void showBar(ProgressBar bar, qint32 value, qint32 maximum, bool paintNow) = 0;
    // Shows or hides the tick beside label `stage` (1 to 6) that marks a finished stage.
    virtual void showStageDone(int stage, bool shown) { (void)stage, (void)shown; }
};

class TutskriftProgress
{
public:
    // The millisecond tick counter that paces the window; tests put a clock of their own.
    using Clock = std::function<qint64()>;

    TutskriftProgress();

    qint32 utskriftTyp = 0; // the running job kind, 1 to 21; 0 when idle
    QString textRad1, textRad2;
    bool disable_done = false;
    bool paus_timerEnabled = false;
    bool paus_formVisible = false;
    qint64 nextRepaintTick = 0;

    // Starts job utskriftTyp: the window shows after the kind's delay.
    void visaForm();
    // Starts job utskriftTyp with the window shown at once.
    void visaFormDirekt();
    // The delay has passed: shows the window, unless a question or error is up.
    void showProgressTimer();
    // Ends the job: the window goes, and the commands come back when no job is left; a long job
    // left gives the memory it freed back to the system when the event loop next runs.
    void taBortForm();
    // Ends the job, with the shown bars full first when `forceBars`.
    void taBortForm2(bool forceBars);
    // Ends the job with every bar full in sight for a moment.
    void taBortFormKLAR();
    // Takes the window (or its pending show) away while something else is asked ...
    void pausForm();
    // ... and brings it back.
    void reShowForm();
    void avbrytClick();

    // The cancel flag the job polls.
    bool isCancelled() const { return m_cancelled; }
    // A job is running and its cancel was pressed; the flag an ended job left does not count.
    bool jobCancelled() const { return utskriftTyp != 0 && m_cancelled; }
    // True while the window is up.
    bool isVisible() const;

    // Steps with an immediate paint: a positive nr advances, and past the maximum raises it;
    // prep1_stepIt sets the position -nr for nr <= 0, the others step back by it.
    void prep1_stepIt(qint32 nr);
    void progress1_stepIt(qint32 nr);
    void progress2_stepIt(qint32 nr);
    void progress3_stepIt(qint32 nr);
    void progress4_stepIt(qint32 nr);
    // Steps painted and letting events run at most every 300 ms: nr <= 0 sets the position
    // -nr, a positive nr advances, never past the maximum.
    void prep1_new_stepIt(qint32 nr);
    void progress1_new_stepIt(qint32 nr);
    void progress2_new_stepIt(qint32 nr);
    void progress3_new_stepIt(qint32 nr);
    void progress4_new_stepIt(qint32 nr);
    // For long work inside one step of a running job: paints the window and lets events run at
    // most every 300 ms, as the throttled steps do, with every bar where it is. Nothing while no
    // job runs.
    void holdBars();

    // Marks stage `stage` (1 to 6) of the running job as finished: a tick shows beside its
    // label while the job runs (a job nested in it shows none).
    void stageDone(int stage);
    bool isStageDone(int stage) const;

    // The bars' positions (a job starts them at 0) and maxima (100 until set).
    void setMaximum(ProgressBar bar, qint32 maximum);
    qint32 value(ProgressBar bar) const;
    qint32 maximum(ProgressBar bar) const;

    void setClock(Clock clock);
    bool isTimerRunning() const;
    int timerInterval() const;

    // Installs the window that shows the progress (nullptr: none); returns the one before.
    ProgressWindowView* installWindow(ProgressWindowView* window);
    bool isInstalled() const { return m_window != nullptr; }

private:
    struct Bar {
        qint32 value = 0;
        qint32 maximum = 100;
    };

    void prepare(bool direct);
    // Starts the show delay, due at m_showDueTick by the clock.
    void startShowTimer();
    bool startsAnotherJob(bool direct) const;
    void showTitle();
    void showNow();
    void showBar(ProgressBar bar, bool paintNow);
    void showStagesDone();
    void setPosition(ProgressBar bar, qint32 value);
    void stepImmediate(ProgressBar bar, qint32 nr, bool setOnNonPositive);
    void stepThrottled(ProgressBar bar, qint32 nr);

    ProgressWindowView* m_window = nullptr;
    QTimer m_showProgress;
    qint64 m_showDueTick = 0;
    std::array<Bar, kProgressBars> m_bars;
    std::array<bool, kProgressBars> m_stagesDone {};
    Clock m_clock;
    bool m_cancelled = false;
    // Kinds of the jobs running one inside the other, the innermost last; the commands come
    // back when the outermost one ends.
    std::vector<qint32> m_jobs;
    // When the outermost running job started, by the clock.
    qint64 m_jobStartTick = 0;
    // A nested job has ended since the innermost open job was shown: that job's next show is
    // the same job shown again, not another one.
    bool m_nestedJobEnded = false;
};

// The program's one progress service.
TutskriftProgress& utskriftProgress();
