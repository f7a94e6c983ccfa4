// The progress of long operations: job kinds, the delayed show, bar stepping with a throttled
// paint, and the main window's commands held disabled while jobs run.
#include "model/progress_service.h"

#include "model/command_lock.h"
#include "model/e_global.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/question_service.h"
#include "platform/huge_pages.h"
#include "platform/pending_events.h"

#include <QElapsedTimer>
#include <algorithm>
#include <utility>

namespace
{

// Throttled stepping paints and lets events run at most this often.
constexpr qint64 kRepaintIntervalMs = 300;
// taBortFormKLAR keeps the full bars in sight this long, when the window is up to show them.
constexpr qint64 kFullBarsMs = 200;
// A job that ran this long has built and freed enough that its
// end gives the freed memory back; the moments that takes are lost in the job's time.
constexpr qint64 kLongJobMs = 500;

// Most kinds show their window this long after the job starts: a job done sooner shows none,
// and one that takes longer has its window up and painted within half a second of the click
// that started it, also on a busy machine.
constexpr int kShowDelayMs = 250;

constexpr bool P = true, _ = false;

// Job kinds 1 to 21, in order.
const ProgressJobKind kJobKinds[kProgressJobKinds] = {
    { 2430, { P, P, P, _, _ }, 3, { 2432, 2433, 2431 }, kShowDelayMs, true, true }, // print pages
    { 2435, { P, P, P, P, P }, 5, { 2432, 2433, 2436, 2437, 2438 }, kShowDelayMs, true, true }, // PDF
    { 2445, { P, P, P, P, _ }, 4, { 2432, 2433, 2446, 2447 }, kShowDelayMs, true, true }, // DXF
    { 2450, { P, P, _, _, _ }, 2, { 2451, 2452 }, kShowDelayMs, true }, // copy pages
    { 2455, { P, _, _, _, _ }, 1, { 2456 }, kShowDelayMs, true }, // paste
    { 2460, { P, P, _, _, _ }, 2, { 2461, 2462 }, kShowDelayMs, true }, // cut pages
    { 2465, { P, P, _, _, _ }, 2, { 2466, 2467 }, kShowDelayMs, true }, // erase pages
    { 2470, { P, _, _, _, _ }, 1, { 2471 }, kShowDelayMs, true }, // generate a list
    { 2475, { _, _, _, _, _ }, 0, {}, kShowDelayMs, true }, // sort a list
    // Three stages; the second label stands beside an empty row.
    { 2480, { P, _, P, _, _ }, 3, { 2481, 2482, 2483 }, kShowDelayMs, true },
    { 2485, { P, _, _, _, _ }, 1, { 2486 }, kShowDelayMs, true }, // check pages
    { 2490, { _, _, _, _, _ }, 0, { 2491 }, 50, true }, // one page on one sheet
    { 2495, { P, _, _, _, _ }, 1, { 2496 }, kShowDelayMs, true }, // save a library
    { 2497, { P, _, _, _, _ }, 1, { 2498 }, kShowDelayMs, true }, // write an archive
    { 2493, { P, _, _, _, _ }, 1, { 2494 }, kShowDelayMs, true }, // restore an archive
    { 2488, { P, _, _, _, _ }, 1, { 2489 }, kShowDelayMs, true }, // export a list
    { 2499, { P, _, _, _, _ }, 1, { 2498 }, 50, true }, // save the project
    { 2477, { P, _, _, _, _ }, 1, { 2478 }, 50, false }, // upgrade a project (##1, ##2)
    { 4900, { P, P, P, _, _ }, 3, { 4901, 4902, 4903 }, 50, true }, // library import (##1)
    { 4905, { P, _, _, _, _ }, 1, { 4906 }, 50, false }, // load a library (##1)
    { 4908, { P, P, P, _, _ }, 3, { 4909, 4910, 4911 }, 50, false }, // open a project (##1)
};

// Kinds whose title takes textRad1 and textRad2.
bool titleHasInserts(int kind)
{
    return kind >= 18 && kind <= 21;
}

qint64 systemTicks()
{
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}

constexpr std::array<ProgressBar, kProgressBars> kAllBars = { ProgressBar::prep1, ProgressBar::progress1,
    ProgressBar::progress2, ProgressBar::progress3, ProgressBar::progress4, ProgressBar::progress5 };

} // namespace

const ProgressJobKind* progressJobKind(int utskriftTyp)
{
    if (utskriftTyp < 1 || utskriftTyp > kProgressJobKinds)
        return nullptr;
    return &kJobKinds[utskriftTyp - 1];
}

TutskriftProgress::TutskriftProgress()
    : m_clock(systemTicks)
{
    m_showProgress.setSingleShot(true);
    QObject::connect(&m_showProgress, &QTimer::timeout, [this] { showProgressTimer(); });
}

void TutskriftProgress::setClock(Clock clock)
{
    m_clock = clock ? std::move(clock) : Clock(systemTicks);
}

bool TutskriftProgress::isTimerRunning() const
{
    return m_showProgress.isActive();
}

int TutskriftProgress::timerInterval() const
{
    return m_showProgress.interval();
}

bool TutskriftProgress::isVisible() const
{
    return m_window && m_window->isFormVisible();
}

ProgressWindowView* TutskriftProgress::installWindow(ProgressWindowView* window)
{
    ProgressWindowView* before = std::exchange(m_window, window);
    if (m_window) {
        for (ProgressBar bar : kAllBars)
            showBar(bar, false);
    }
    return before;
}

void TutskriftProgress::showBar(ProgressBar bar, bool paintNow)
{
    if (m_window) {
        const Bar& b = m_bars[size_t(bar)];
        m_window->showBar(bar, b.value, b.maximum, paintNow);
    }
}

void TutskriftProgress::setMaximum(ProgressBar bar, qint32 maximum)
{
    Bar& b = m_bars[size_t(bar)];
    b.maximum = std::max(maximum, 0);
    b.value = std::min(b.value, b.maximum);
    showBar(bar, false);
}

qint32 TutskriftProgress::value(ProgressBar bar) const
{
    return m_bars[size_t(bar)].value;
}

qint32 TutskriftProgress::maximum(ProgressBar bar) const
{
    return m_bars[size_t(bar)].maximum;
}

// Shows position v; a position beyond the maximum raises the maximum to it.
void TutskriftProgress::setPosition(ProgressBar bar, qint32 v)
{
    Bar& b = m_bars[size_t(bar)];
    b.value = std::max(v, 0);
    b.maximum = std::max(b.maximum, b.value);
}

// Whether this show starts a job inside the running ones, rather than showing the innermost
// running job again. Jobs are counted, not told apart by kind: two jobs of one kind can nest.
bool TutskriftProgress::startsAnotherJob(bool direct) const
{
    if (m_jobs.empty())
        return true;
    const qint32 innermost = m_jobs.back();
    // After a nested job ended, the job around it shows itself again, with its kind set anew
    // or still 0 as the ended job left it.
    if (m_nestedJobEnded)
        return utskriftTyp != 0 && utskriftTyp != innermost;
    // The job just started, now shown at once.
    if (direct)
        return utskriftTyp != innermost;
    return true;
}

void TutskriftProgress::prepare(bool direct)
{
    m_cancelled = false;
    const bool anotherJob = startsAnotherJob(direct);
    if (anotherJob)
        m_jobs.push_back(utskriftTyp);
    // A job starts with no stage ticked off; one shown again keeps its ticks.
    if (anotherJob && m_jobs.size() == 1) {
        m_stagesDone = {};
        m_jobStartTick = m_clock();
    }
    m_nestedJobEnded = false;
    if (!disable_done) {
        disable_all_objects();
        disable_done = true;
    }
    for (ProgressBar bar : kAllBars) {
        m_bars[size_t(bar)].value = 0;
        showBar(bar, false);
    }
    showStagesDone();
}

// The ticks belong to the outermost job: a job nested in it shows none.
void TutskriftProgress::showStagesDone()
{
    if (!m_window)
        return;
    for (int stage = 1; stage <= kProgressBars; ++stage)
        m_window->showStageDone(stage, m_jobs.size() == 1 && m_stagesDone[size_t(stage - 1)]);
}

void TutskriftProgress::stageDone(int stage)
{
    if (stage < 1 || stage > kProgressBars || m_jobs.empty())
        return;
    m_stagesDone[size_t(stage - 1)] = true;
    showStagesDone();
}

bool TutskriftProgress::isStageDone(int stage) const
{
    return stage >= 1 && stage <= kProgressBars && m_stagesDone[size_t(stage - 1)];
}

// The window takes the title of the running job's kind; kind 0 leaves it as it is.
void TutskriftProgress::showTitle()
{
    const ProgressJobKind* kind = progressJobKind(utskriftTyp);
    if (!kind || !m_window)
        return;
    m_window->setTitle(titleHasInserts(utskriftTyp)
            ? lang_get_text_params(kind->title, programSettings().languageIndex, textRad1, textRad2)
            : lang_get_text(kind->title, programSettings().languageIndex));
}

void TutskriftProgress::visaForm()
{
    prepare(false);
    showTitle();
    if (const ProgressJobKind* kind = progressJobKind(utskriftTyp)) {
        m_showProgress.setInterval(kind->showDelayMs);
        if (m_window)
            m_window->setCancellable(kind->cancellable);
    }
    startShowTimer();
}

void TutskriftProgress::startShowTimer()
{
    m_showDueTick = m_clock() + m_showProgress.interval();
    m_showProgress.start();
}

void TutskriftProgress::showNow()
{
    if (!m_window)
        return;
    const bool layOut = !m_window->isFormVisible();
    if (layOut)
        nextRepaintTick = 0;
    m_window->showForm(utskriftTyp, layOut);
}

void TutskriftProgress::visaFormDirekt()
{
    prepare(true);
    // The show delay and the cancel button stay as the job before left them.
    showTitle();
    showNow();
    m_showProgress.stop();
}

void TutskriftProgress::showProgressTimer()
{
    m_showProgress.stop();
    // Never over an open question or error: try again after the same delay.
    if (eMessage().isShowing() || errorMsg().isShowing()) {
        startShowTimer();
        return;
    }
    showNow();
}

void TutskriftProgress::taBortForm()
{
    m_showProgress.stop();
    if (isVisible())
        m_window->hideForm();
    const bool jobEnded = !m_jobs.empty();
    if (jobEnded)
        m_jobs.pop_back();
    m_nestedJobEnded = !m_jobs.empty();
    if (m_jobs.empty()) {
        reset_all_objects();
        disable_done = false;
    }
    // Once the command that ran the job has returned, and what it held is freed with it.
    if (jobEnded && m_jobs.empty() && m_clock() - m_jobStartTick >= kLongJobMs)
        QTimer::singleShot(0, &m_showProgress, [] { giveBackFreedMemory(); });
    utskriftTyp = 0;
}

void TutskriftProgress::taBortForm2(bool forceBars)
{
    m_showProgress.stop();
    processPendingEvents();
    if (forceBars) {
        // The bars the job kind shows.
        const ProgressJobKind* kind = progressJobKind(utskriftTyp);
        for (int i = 0; i < 5; ++i) {
            const ProgressBar bar = kAllBars[size_t(i)];
            if (!kind || kind->bars[size_t(i)]) {
                setPosition(bar, maximum(bar));
                showBar(bar, false);
            }
        }
    }
    taBortForm();
}

void TutskriftProgress::taBortFormKLAR()
{
    for (ProgressBar bar : kAllBars) {
        setPosition(bar, maximum(bar));
        showBar(bar, false);
    }
    // A job done before its window came up (the show delay still running) has no bars in
    // sight to hold.
    // The window keeps answering (repaints, clicks) through the hold, waiting for each event
    // rather than asking for one again and again.
    if (isVisible()) {
        const qint64 start = m_clock();
        for (qint64 held = 0; held < kFullBarsMs; held = m_clock() - start)
            waitForPendingEvents(int(kFullBarsMs - held));
    }
    taBortForm();
}

void TutskriftProgress::pausForm()
{
    paus_timerEnabled = m_showProgress.isActive();
    paus_formVisible = isVisible();
    m_showProgress.stop();
    if (m_window)
        m_window->hideForm();
}

void TutskriftProgress::reShowForm()
{
    if (paus_timerEnabled) {
        startShowTimer();
    } else if (paus_formVisible && m_window) {
        m_window->showForm(utskriftTyp, false);
    }
    paus_timerEnabled = false;
    paus_formVisible = false;
    processPendingEvents();
}

void TutskriftProgress::avbrytClick()
{
    m_cancelled = true;
}

void TutskriftProgress::stepImmediate(ProgressBar bar, qint32 nr, bool setOnNonPositive)
{
    setPosition(bar, setOnNonPositive && nr <= 0 ? -nr : value(bar) + nr);
    showBar(bar, true);
}

void TutskriftProgress::stepThrottled(ProgressBar bar, qint32 nr)
{
    Bar& b = m_bars[size_t(bar)];
    b.value = std::clamp(nr <= 0 ? -nr : b.value + nr, 0, b.maximum);
    const qint64 now = m_clock();
    // A job busy between its steps lets the show timer fire only at its next repaint, up to
    // 300 ms late: the first step after the delay shows the window itself.
    if (m_showProgress.isActive() && now >= m_showDueTick)
        showProgressTimer();
    if (now < nextRepaintTick) {
        showBar(bar, false);
        return;
    }
    showBar(bar, true);
    processPendingEvents();
    nextRepaintTick = now + kRepaintIntervalMs;
}

void TutskriftProgress::prep1_stepIt(qint32 nr)
{
    stepImmediate(ProgressBar::prep1, nr, true);
}

void TutskriftProgress::progress1_stepIt(qint32 nr)
{
    stepImmediate(ProgressBar::progress1, nr, false);
}

void TutskriftProgress::progress2_stepIt(qint32 nr)
{
    stepImmediate(ProgressBar::progress2, nr, false);
}

void TutskriftProgress::progress3_stepIt(qint32 nr)
{
    stepImmediate(ProgressBar::progress3, nr, false);
}

void TutskriftProgress::progress4_stepIt(qint32 nr)
{
    stepImmediate(ProgressBar::progress4, nr, false);
}

void TutskriftProgress::prep1_new_stepIt(qint32 nr)
{
    stepThrottled(ProgressBar::prep1, nr);
}

void TutskriftProgress::progress1_new_stepIt(qint32 nr)
{
    stepThrottled(ProgressBar::progress1, nr);
}

void TutskriftProgress::progress2_new_stepIt(qint32 nr)
{
    stepThrottled(ProgressBar::progress2, nr);
}

void TutskriftProgress::holdBars()
{
    if (!m_jobs.empty())
        stepThrottled(ProgressBar::prep1, -value(ProgressBar::prep1));
}

void TutskriftProgress::progress3_new_stepIt(qint32 nr)
{
    stepThrottled(ProgressBar::progress3, nr);
}

void TutskriftProgress::progress4_new_stepIt(qint32 nr)
{
    stepThrottled(ProgressBar::progress4, nr);
}

TutskriftProgress& utskriftProgress()
{
    // Lives until the process ends, like every form of the program.
    static TutskriftProgress* service = new TutskriftProgress();
    return *service;
}
