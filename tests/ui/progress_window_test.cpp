// The progress window: delayed show, command locking, stepping and the repaint throttle,
// seen on the window the ui installs.
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/question_service.h"
#include "platform/pending_events.h"
#include "support/counting_command_lock.h"
#include "support/shipped_language.h"
#include "ui/main_window_widget.h"
#include "ui/message_windows.h"
#include "ui/modal_runner.h"
#include "ui/progress_window.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <functional>

namespace
{

class ProgressWindowTest : public ShippedLanguage
{
protected:
    void SetUp() override
    {
        ShippedLanguage::SetUp();
        installMessageWindows();
        m_previousLock = installCommandLock(&m_lock);
        w().setClock([this] { return m_now; });
        // A job shown at once keeps the cancel button of the job before: the window starts as
        // the program's does, with the button on.
        window().setCancellable(true);
    }
    void TearDown() override
    {
        while (w().utskriftTyp != 0 || w().disable_done)
            w().taBortForm();
        w().setClock(nullptr);
        installCommandLock(m_previousLock);
        ShippedLanguage::TearDown();
    }
    static TutskriftProgress& w() { return utskriftProgress(); }
    static ProgressWindow& window() { return progressWindow(); }
    // Counts how often pending events were let run: a queued call runs only then.
    bool eventsRanDuring(const std::function<void()>& step)
    {
        bool ran = false;
        QTimer::singleShot(0, &window(), [&ran] { ran = true; });
        step();
        const bool result = ran;
        QCoreApplication::processEvents();
        return result;
    }
    // The main window's command lock: how often it was taken and given back.
    int lockCount(const char* call) const
    {
        return qstrcmp(call, "disableAllObjects") == 0 ? m_lock.disabled : m_lock.enabled;
    }
    CountingCommandLock m_lock;
    CommandLock* m_previousLock = nullptr;
    qint64 m_now = 1000;
};

TEST_F(ProgressWindowTest, AShortJobNeverShowsButLocksTheCommands)
{
    w().utskriftTyp = 5;
    w().visaForm();
    EXPECT_EQ(lockCount("disableAllObjects"), 1);
    EXPECT_EQ(lockCount("resetAllObjects"), 0);
    EXPECT_TRUE(w().isTimerRunning());
    EXPECT_EQ(w().timerInterval(), 250);
    w().taBortForm();
    EXPECT_TRUE(window().isHidden());
    EXPECT_FALSE(w().isTimerRunning());
    EXPECT_EQ(lockCount("resetAllObjects"), 1);
    EXPECT_EQ(w().utskriftTyp, 0);
}

TEST_F(ProgressWindowTest, ShowsTheJobKind)
{
    w().textRad1 = QStringLiteral("/p/Plant.qlp");
    w().utskriftTyp = 21;
    w().visaForm();
    EXPECT_EQ(w().timerInterval(), 50);
    EXPECT_FALSE(window().avbryt->isEnabled());
    w().showProgressTimer();
    EXPECT_FALSE(window().isHidden());
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Opening project /p/Plant.qlp"));
    EXPECT_FALSE(window().prep1->isHidden());
    EXPECT_FALSE(window().progress[1]->isHidden());
    EXPECT_TRUE(window().progress[2]->isHidden());
    EXPECT_FALSE(window().labels[2]->isHidden());
    EXPECT_TRUE(window().labels[3]->isHidden());
    const QProgressBar* last = window().progress[1];
    EXPECT_EQ(window().avbryt->y(), last->y() + last->height() + window().avbryt->height());
}

// Shown at once, the window takes the title of the job it shows, not the one before; the
// cancel button is left as the job before set it.
TEST_F(ProgressWindowTest, ShownAtOnceTheWindowTakesTheJobsTitle)
{
    w().textRad1 = QStringLiteral("/p/Plant.qlp");
    w().utskriftTyp = 21;
    w().visaForm();
    w().taBortForm();
    w().utskriftTyp = 4;
    w().visaFormDirekt();
    EXPECT_FALSE(window().isHidden());
    EXPECT_EQ(window().windowTitle(), lang_get_text(2450, programSettings().languageIndex));
    EXPECT_NE(window().windowTitle(), QStringLiteral("Opening project /p/Plant.qlp"));
    EXPECT_FALSE(window().avbryt->isEnabled());
    w().taBortForm();
    w().utskriftTyp = 4;
    w().visaForm();
    EXPECT_TRUE(window().avbryt->isEnabled());
}

// The window belongs to the main window: the window manager keeps it above the (maximised)
// main window, so that the job's progress and its cancel button are in sight, and each job's
// window opens over the middle of it, not in a corner of the screen.
TEST_F(ProgressWindowTest, ShowsAboveTheMiddleOfTheMainWindow)
{
    QWidget main;
    main.setGeometry(60, 40, 700, 520); // on the test screen, away from its corner
    main.show();
    QWidget* before = mainWindowWidget();
    setMainWindowWidget(&main);
    // The check, the lists, PDF, DXF and print: windows of different heights.
    for (const qint32 kind : { 11, 10, 2, 3, 1 }) {
        SCOPED_TRACE(kind);
        w().utskriftTyp = kind;
        w().visaForm();
        w().showProgressTimer();
        ASSERT_FALSE(window().isHidden());
        ASSERT_NE(window().windowHandle(), nullptr);
        EXPECT_EQ(window().windowHandle()->transientParent(), main.windowHandle());
        const QPoint offset = window().frameGeometry().center() - main.frameGeometry().center();
        // Centres are whole pixels: a window and a main window of odd and even sizes round apart.
        EXPECT_LE(std::abs(offset.x()), 2) << offset.x() << "," << offset.y();
        EXPECT_LE(std::abs(offset.y()), 2) << offset.x() << "," << offset.y();
        w().taBortForm();
    }
    setMainWindowWidget(before);
}

// The show delay is already due when the message comes: the events that run while the message
// window is placed must not show the progress window before the message is up.
TEST_F(ProgressWindowTest, WaitsWhileAMessageIsUp)
{
    struct Case {
        const char* name;
        std::function<void()> ask;
    };
    const Case cases[] = {
        { "error", [] { errorMsg().visa(75); } },
        { "question",
            [] {
                eMessage().questionNr = 40;
                eMessage().visashowmodal();
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w().utskriftTyp = 8;
        w().visaForm();
        QTest::qSleep(w().timerInterval() + 50);
        bool shownDuringMessage = true;
        {
            ScopedModalHandler handler([&](QDialog&) {
                w().showProgressTimer();
                shownDuringMessage = !window().isHidden();
                EXPECT_TRUE(w().isTimerRunning());
                return 2;
            });
            c.ask();
        }
        EXPECT_FALSE(shownDuringMessage);
        w().showProgressTimer();
        EXPECT_FALSE(window().isHidden());
        w().taBortForm();
    }
}

TEST_F(ProgressWindowTest, PausesAroundAQuestion)
{
    w().utskriftTyp = 8;
    w().visaFormDirekt();
    w().pausForm();
    EXPECT_TRUE(window().isHidden());
    w().reShowForm();
    EXPECT_FALSE(window().isHidden());

    w().taBortForm();
    w().utskriftTyp = 8;
    w().visaForm();
    w().pausForm();
    EXPECT_FALSE(w().isTimerRunning());
    w().reShowForm();
    EXPECT_TRUE(w().isTimerRunning());
    EXPECT_TRUE(window().isHidden());
}

TEST_F(ProgressWindowTest, StepsTheBars)
{
    w().utskriftTyp = 1;
    w().visaFormDirekt();
    w().setMaximum(ProgressBar::prep1, 10);
    w().setMaximum(ProgressBar::progress1, 10);
    struct Case {
        const char* name;
        std::function<void()> step;
        QProgressBar* bar;
        int value, maximum;
    };
    QProgressBar* prep = window().prep1;
    QProgressBar* bar1 = window().progress[0];
    const Case cases[] = {
        { "throttled, negative sets", [] { w().prep1_new_stepIt(-7); }, prep, 7, 10 },
        { "throttled, zero sets", [] { w().prep1_new_stepIt(0); }, prep, 0, 10 },
        { "throttled, positive advances", [] { w().prep1_new_stepIt(3); }, prep, 3, 10 },
        { "throttled, never past the maximum", [] { w().prep1_new_stepIt(30); }, prep, 10, 10 },
        { "immediate, positive advances", [] { w().progress1_stepIt(4); }, bar1, 4, 10 },
        { "immediate, negative steps back", [] { w().progress1_stepIt(-1); }, bar1, 3, 10 },
        { "immediate, past the maximum raises it", [] { w().progress1_stepIt(12); }, bar1, 15, 15 },
        { "immediate prep, negative sets", [] { w().prep1_stepIt(-2); }, prep, 2, 10 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.step();
        EXPECT_EQ(c.bar->value(), c.value);
        EXPECT_EQ(c.bar->maximum(), c.maximum);
    }
}

TEST_F(ProgressWindowTest, ThrottledStepsLetEventsRunAtMostEvery300Ms)
{
    w().utskriftTyp = 1;
    w().visaFormDirekt();
    w().setMaximum(ProgressBar::prep1, 100);
    w().setMaximum(ProgressBar::progress1, 100);
    struct Step {
        qint64 at;
        bool ran;
    };
    // Shared by the three throttled operations; the first step after a show always runs.
    const Step steps[] = { { 1000, true }, { 1100, false }, { 1299, false }, { 1300, true }, { 1599, false },
        { 1650, true } };
    bool usePrep = true;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        m_now = s.at;
        EXPECT_EQ(
            eventsRanDuring([&] { usePrep ? w().prep1_new_stepIt(1) : w().progress1_new_stepIt(1); }), s.ran);
        usePrep = !usePrep;
    }
    EXPECT_EQ(window().prep1->value() + window().progress[0]->value(), 6);
}

// The bars of a print, PDF or DXF window show their count, which moves at every paint where a
// bar of thousands of pages moves a pixel only every few steps; other jobs' bars show none.
TEST_F(ProgressWindowTest, PageBarsShowTheirCountAtEveryStep)
{
    w().utskriftTyp = 1;
    w().visaFormDirekt();
    w().setMaximum(ProgressBar::progress2, 2612);
    const QProgressBar* page = window().progress[1];
    EXPECT_TRUE(page->isTextVisible());
    EXPECT_EQ(page->text(), QStringLiteral("0 of 2612"));
    // Set as the bar is painted: at most every 300 ms.
    const std::pair<qint64, const char*> steps[]
        = { { 1000, "1 of 2612" }, { 1100, "1 of 2612" }, { 1300, "3 of 2612" } };
    for (const auto& [at, shown] : steps) {
        SCOPED_TRACE(at);
        m_now = at;
        w().progress2_new_stepIt(1);
        EXPECT_EQ(page->text(), QString::fromLatin1(shown));
    }
    // A paint for another bar (long work inside one page holds the bars) shows the count too.
    w().progress2_new_stepIt(1);
    m_now = 1600;
    w().holdBars();
    EXPECT_EQ(page->text(), QStringLiteral("4 of 2612"));
    w().taBortForm();
    w().utskriftTyp = 11;
    w().visaFormDirekt();
    EXPECT_FALSE(window().prep1->isTextVisible());
}

// Long work inside one step holds the bars: the window is painted and events run at most every
// 300 ms, as for a throttled step, and no bar moves; while no job runs nothing happens.
TEST_F(ProgressWindowTest, HeldBarsLetEventsRunAtMostEvery300MsAndStayWhereTheyAre)
{
    w().utskriftTyp = 2;
    w().visaFormDirekt();
    w().setMaximum(ProgressBar::prep1, 10);
    w().setMaximum(ProgressBar::progress3, 10);
    w().prep1_stepIt(-10);
    w().progress3_stepIt(4);
    const std::pair<qint64, bool> holds[]
        = { { 1000, true }, { 1100, false }, { 1299, false }, { 1300, true } };
    for (const auto& [at, ran] : holds) {
        SCOPED_TRACE(at);
        m_now = at;
        EXPECT_EQ(eventsRanDuring([] { w().holdBars(); }), ran);
        EXPECT_EQ(window().prep1->value(), 10);
        EXPECT_EQ(window().progress[2]->value(), 4);
    }
    w().taBortForm();
    m_now = 2000;
    EXPECT_FALSE(eventsRanDuring([] { w().holdBars(); }));
}

// Counts the paints of a widget.
class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget& widget)
        : m_widget(widget)
    {
        widget.installEventFilter(this);
    }
    ~PaintCount() override { m_widget.removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }

private:
    QWidget& m_widget;
};

// The window a job shows is painted, its bars with it, before the job goes on with its work:
// left to the job's next round of events, it would stand as an empty frame, on a busy machine
// for seconds. Also when the show delay's timer fires inside a round of the job's events, and
// when the window shows again right after it went.
TEST_F(ProgressWindowTest, AShownWindowIsPaintedBeforeTheJobGoesOn)
{
    struct Case {
        const char* name;
        std::function<void(qint64& now)> show;
    };
    const Case cases[] = {
        { "shown at once", [](qint64&) { w().visaFormDirekt(); } },
        { "shown by the first step after the delay",
            [](qint64& now) {
                w().visaForm();
                now += w().timerInterval();
                w().progress1_new_stepIt(1);
            } },
        { "shown by the delay's timer inside a round of the job's events",
            [](qint64&) {
                w().visaForm();
                const QDeadlineTimer limit(60000);
                while (w().isTimerRunning() && !limit.hasExpired())
                    waitForPendingEvents(20);
                EXPECT_FALSE(w().isTimerRunning());
            } },
        // Right after the window of the case before went, before the window system's word of
        // that hide has been handled.
        { "shown at once again", [](qint64&) { w().visaFormDirekt(); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaintCount windowPaints(window());
        PaintCount barPaints(*window().progress[0]);
        w().utskriftTyp = 2;
        c.show(m_now);
        EXPECT_TRUE(window().isVisible());
        EXPECT_GT(windowPaints.paints, 0);
        EXPECT_GT(barPaints.paints, 0);
        w().taBortForm();
        m_now += 1000;
    }
}

// A job that steps its bar only now and then still shows its window when the delay has passed:
// the first step after the delay shows it, even within 300 ms of the last repaint, and the
// window then takes the bar's position.
TEST_F(ProgressWindowTest, TheFirstStepAfterTheDelayShowsTheWindow)
{
    w().utskriftTyp = 8;
    w().visaForm();
    w().setMaximum(ProgressBar::prep1, 100);
    struct Step {
        qint64 at;
        bool shown;
    };
    // Shown 250 ms after visaForm (at 1000), though the step at 1150 repainted 100 ms before.
    const Step steps[]
        = { { 1000, false }, { 1150, false }, { 1249, false }, { 1250, true }, { 1260, true } };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        m_now = s.at;
        w().prep1_new_stepIt(1);
        EXPECT_EQ(window().isVisible(), s.shown);
    }
    EXPECT_FALSE(w().isTimerRunning());
    EXPECT_EQ(window().prep1->value(), 5);
}

TEST_F(ProgressWindowTest, FinishedJobShowsFullBarsBeforeHiding)
{
    w().utskriftTyp = 2;
    w().visaFormDirekt();
    for (ProgressBar bar : { ProgressBar::prep1, ProgressBar::progress1, ProgressBar::progress4 })
        w().setMaximum(bar, 8);
    // The clock moves 50 ms each time it is read.
    w().setClock([this] { return m_now += 50; });
    w().taBortFormKLAR();
    EXPECT_GE(m_now, 1200);
    EXPECT_EQ(window().progress[3]->value(), 8);
    EXPECT_TRUE(window().isHidden());
}

// Through the hold the window answers what arrives (a repaint, a click), and waits for it:
// a hold that spun would read the clock without end.
TEST_F(ProgressWindowTest, FinishedJobWaitsForEventsThroughItsHold)
{
    w().utskriftTyp = 2;
    w().visaFormDirekt();
    QElapsedTimer real;
    real.start();
    int clockReads = 0;
    w().setClock([&real, &clockReads] {
        ++clockReads;
        return real.elapsed();
    });
    bool lateEventRan = false;
    QTimer::singleShot(50, &window(), [&lateEventRan] { lateEventRan = true; });
    w().taBortFormKLAR();
    EXPECT_GE(real.elapsed(), 200);
    EXPECT_TRUE(lateEventRan);
    EXPECT_LT(clockReads, 50);
    EXPECT_TRUE(window().isHidden());
}

TEST_F(ProgressWindowTest, AJobDoneBeforeItsWindowShowsEndsAtOnce)
{
    // The open of a small project ends within the show delay: its window never comes up, and
    // nothing waits for bars no one sees.
    w().utskriftTyp = 21; // open a project
    w().visaForm();
    w().setClock([this] { return m_now += 50; });
    w().taBortFormKLAR();
    EXPECT_LT(m_now, 1200);
    EXPECT_FALSE(w().isTimerRunning());
    EXPECT_TRUE(window().isHidden());
}

TEST_F(ProgressWindowTest, CancelSetsTheFlagUntilTheNextJob)
{
    w().utskriftTyp = 4;
    w().visaFormDirekt();
    window().avbryt->click();
    EXPECT_TRUE(w().isCancelled());
    w().taBortForm();
    w().utskriftTyp = 4;
    w().visaForm();
    EXPECT_FALSE(w().isCancelled());
}

// A job of stages ticks each stage off beside its label; the next job starts without ticks.
TEST_F(ProgressWindowTest, AFinishedStageShowsItsTickUntilTheNextJob)
{
    const auto ticks = [] {
        std::vector<bool> shown;
        for (QLabel* bild : window().bilder)
            shown.push_back(!bild->isHidden());
        return shown;
    };
    w().utskriftTyp = 10;
    w().visaFormDirekt();
    EXPECT_EQ(ticks(), std::vector<bool>(6, false));
    w().stageDone(1);
    w().stageDone(2);
    EXPECT_EQ(ticks(), (std::vector<bool> { true, true, false, false, false, false }));
    w().taBortForm();
    w().utskriftTyp = 10;
    w().visaFormDirekt();
    EXPECT_EQ(ticks(), std::vector<bool>(6, false));
}

} // namespace
