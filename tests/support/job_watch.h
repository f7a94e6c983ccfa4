// Watches the long jobs one command runs, on a meter the watcher chooses: the wall clock (the
// long jobs' benchmark) or a count of the work the program did (the tests, where a clock would
// measure the machine as much as the program).
#pragma once

#include "model/command_lock.h"
#include "model/progress_service.h"
#include "ui/progress_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QWidget>
#include <algorithm>
#include <functional>

// The longest stretch between moments of one kind while a job runs, its start and end included.
class JobGaps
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

// A job runs from the moment it locks the main window's commands until it gives them back.
// Steps are the job's calls that show a bar (every step of every bar shows it, painting or not);
// paints are the window's paint events and the moments the service has it painted at once (shown
// or not: whether a job's window is up yet depends on the clock and its show delay, the steps
// that would paint it do not); event loop runs are the deliveries of an event the watch keeps
// posted to itself, which arrives each time the job lets events run.
class JobWatch : public QObject, public ProgressWindowView, public CommandLock
{
public:
    // `meter` reads the measure the stretches are taken on.
    explicit JobWatch(std::function<double()> meter)
        : m_meter(std::move(meter))
        , m_window(utskriftProgress().installWindow(nullptr))
        , m_lock(installCommandLock(this))
    {
        // Installed once it forwards: the service shows its bars on the window it installs.
        utskriftProgress().installWindow(this);
        for (QWidget* widget : windowWidgets())
            widget->installEventFilter(this);
    }
    ~JobWatch() override
    {
        for (QWidget* widget : windowWidgets())
            widget->removeEventFilter(this);
        utskriftProgress().installWindow(m_window);
        installCommandLock(m_lock);
        QCoreApplication::removePostedEvents(this, kEventLoopRun);
    }
    JobWatch(const JobWatch&) = delete;
    JobWatch& operator=(const JobWatch&) = delete;

    int jobs = 0;
    int stepCount = 0;
    const JobGaps& steps() const { return m_steps; }
    const JobGaps& paints() const { return m_paints; }
    const JobGaps& eventLoopRuns() const { return m_events; }

    void disableAllObjects() override
    {
        m_lock->disableAllObjects();
        ++jobs;
        const double now = m_meter();
        for (JobGaps* gaps : { &m_steps, &m_paints, &m_events })
            gaps->start(now);
        m_running = true;
        postEventLoopRun();
    }
    void resetAllObjects() override
    {
        const double now = m_meter();
        for (JobGaps* gaps : { &m_steps, &m_paints, &m_events })
            gaps->mark(now);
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
        if (m_running) {
            m_steps.mark(m_meter());
            ++stepCount;
        }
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
    bool event(QEvent* event) override
    {
        if (event->type() != kEventLoopRun)
            return QObject::event(event);
        m_eventPosted = false;
        if (m_running) {
            m_events.mark(m_meter());
            postEventLoopRun();
        }
        return true;
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            paint();
        return false;
    }

private:
    static constexpr QEvent::Type kEventLoopRun = QEvent::Type(QEvent::User + 417);

    // An event posted while the event loop delivers posted events arrives at its next run.
    void postEventLoopRun()
    {
        if (m_eventPosted)
            return;
        m_eventPosted = true;
        QCoreApplication::postEvent(this, new QEvent(kEventLoopRun));
    }
    void paint()
    {
        if (m_running)
            m_paints.mark(m_meter());
    }
    // The progress window and everything in it: a bar repainted alone gets its own paint event.
    static QList<QWidget*> windowWidgets()
    {
        QList<QWidget*> widgets = progressWindow().findChildren<QWidget*>();
        widgets.append(&progressWindow());
        return widgets;
    }

    std::function<double()> m_meter;
    ProgressWindowView* m_window;
    CommandLock* m_lock;
    JobGaps m_steps;
    JobGaps m_paints;
    JobGaps m_events;
    bool m_running = false;
    bool m_eventPosted = false;
};
