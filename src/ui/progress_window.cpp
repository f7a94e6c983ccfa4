// The progress window: job kinds, the delayed show, bar stepping with a throttled repaint,
// and the main window's commands held disabled while jobs run.
#include "ui/progress_window.h"

#include "model/e_global.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "platform/pending_events.h"
#include "session/session_services.h"
#include "ui/error_window.h"
#include "ui/question_window.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <algorithm>

namespace
{

constexpr int kClientWidth = 461;
constexpr int kRowTop = 30;
constexpr int kRowStep = 30;
constexpr int kLabelLeft = 36;
constexpr int kLabelWidth = 180;
constexpr int kBarLeft = 210;
constexpr int kBarWidth = 235;
constexpr int kBarHeight = 18;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 26;
// Throttled stepping repaints and lets events run at most this often.
constexpr qint64 kRepaintIntervalMs = 300;
// taBortFormKLAR keeps the full bars in sight this long.
constexpr qint64 kFullBarsMs = 200;
constexpr int kCancelCaption = 1101;

constexpr bool P = true, _ = false;

// Job kinds 1 to 21, in order.
const ProgressJobKind kJobKinds[kProgressJobKinds] = {
    { 2430, { P, P, P, _, _ }, 3, { 2432, 2433, 2431 }, 500, true }, // print pages
    { 2435, { P, P, P, P, P }, 5, { 2432, 2433, 2436, 2437, 2438 }, 500, true }, // PDF
    { 2445, { P, P, P, P, _ }, 4, { 2432, 2433, 2446, 2447 }, 500, true }, // DXF
    { 2450, { P, P, _, _, _ }, 2, { 2451, 2452 }, 500, true }, // copy pages
    { 2455, { P, _, _, _, _ }, 1, { 2456 }, 500, true }, // paste
    { 2460, { P, P, _, _, _ }, 2, { 2461, 2462 }, 500, true }, // cut pages
    { 2465, { P, P, _, _, _ }, 2, { 2466, 2467 }, 500, true }, // erase pages
    { 2470, { P, _, _, _, _ }, 1, { 2471 }, 500, true }, // generate a list
    { 2475, { _, _, _, _, _ }, 0, {}, 500, true }, // sort a list
    // Three stages; the second label stands beside an empty row.
    { 2480, { P, _, P, _, _ }, 3, { 2481, 2482, 2483 }, 500, true },
    { 2485, { P, _, _, _, _ }, 1, { 2486 }, 500, true }, // check pages
    { 2490, { _, _, _, _, _ }, 0, { 2491 }, 50, true }, // one page on one sheet
    { 2495, { P, _, _, _, _ }, 1, { 2496 }, 500, true }, // save a library
    { 2497, { P, _, _, _, _ }, 1, { 2498 }, 500, true }, // write an archive
    { 2493, { P, _, _, _, _ }, 1, { 2494 }, 500, true }, // restore an archive
    { 2488, { P, _, _, _, _ }, 1, { 2489 }, 500, true }, // export a list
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

// Shows position v at once; a position beyond the maximum raises the maximum to it.
void showPosition(QProgressBar* bar, int v)
{
    v = std::max(v, bar->minimum());
    if (v > bar->maximum())
        bar->setMaximum(v);
    bar->setValue(v);
}

} // namespace

const ProgressJobKind* progressJobKind(int utskriftTyp)
{
    if (utskriftTyp < 1 || utskriftTyp > kProgressJobKinds)
        return nullptr;
    return &kJobKinds[utskriftTyp - 1];
}

TutskriftProgress::TutskriftProgress(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_clock(systemTicks)
{
    setObjectName(QStringLiteral("utskriftProgress"));
    const QPixmap tick = style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(16, 16);
    for (int i = 0; i < 6; ++i) {
        const int top = kRowTop + i * kRowStep;
        labels[i] = new QLabel(this);
        labels[i]->setGeometry(kLabelLeft, top, kLabelWidth, kBarHeight);
        bilder[i] = new QLabel(this);
        bilder[i]->setPixmap(tick);
        bilder[i]->setGeometry(kLabelLeft - 20, top + 1, 16, 16);
        QProgressBar* bar = new QProgressBar(this);
        bar->setTextVisible(false);
        bar->setGeometry(kBarLeft, top, kBarWidth, kBarHeight);
        (i == 0 ? prep1 : progress[i - 1]) = bar;
    }
    avbryt = new QPushButton(this);
    avbryt->setObjectName(QStringLiteral("avbryt"));
    avbryt->setGeometry(
        (kClientWidth - kButtonWidth) / 2, kRowTop + 6 * kRowStep, kButtonWidth, kButtonHeight);
    connect(avbryt, &QPushButton::clicked, this, &TutskriftProgress::avbrytClick);
    showProgress = new QTimer(this);
    showProgress->setSingleShot(true);
    connect(showProgress, &QTimer::timeout, this, &TutskriftProgress::showProgressTimer);
    setFixedWidth(kClientWidth);
}

void TutskriftProgress::setClock(Clock clock)
{
    m_clock = clock ? std::move(clock) : Clock(systemTicks);
}

bool TutskriftProgress::isTimerRunning() const
{
    return showProgress->isActive();
}

int TutskriftProgress::timerInterval() const
{
    return showProgress->interval();
}

std::array<QProgressBar*, 6> TutskriftProgress::allBars() const
{
    return { prep1, progress[0], progress[1], progress[2], progress[3], progress[4] };
}

void TutskriftProgress::prepare()
{
    m_cancelled = false;
    if (m_jobs.empty() || m_jobs.back() != utskriftTyp)
        m_jobs.push_back(utskriftTyp);
    if (!disable_done) {
        disable_all_objects();
        disable_done = true;
    }
    for (QLabel* b : bilder)
        b->hide();
    for (QProgressBar* bar : allBars()) {
        bar->setMinimum(0);
        bar->setValue(0);
    }
}

void TutskriftProgress::visaForm()
{
    prepare();
    if (const ProgressJobKind* kind = progressJobKind(utskriftTyp)) {
        showProgress->setInterval(kind->showDelayMs);
        avbryt->setEnabled(kind->cancellable);
        setWindowTitle(titleHasInserts(utskriftTyp)
                ? lang_get_text_params(kind->title, programSettings().languageIndex, textRad1, textRad2)
                : lang_get_text(kind->title, programSettings().languageIndex));
    }
    showProgress->start();
}

void TutskriftProgress::showNow()
{
    if (isHidden()) {
        FormShow();
        show();
    }
    repaint();
}

void TutskriftProgress::visaFormDirekt()
{
    prepare();
    showNow();
    showProgress->stop();
}

void TutskriftProgress::showProgressTimer()
{
    showProgress->stop();
    // Never over an open question or error: try again after the same delay.
    if (eMessage().isShowing() || errorMsg().isShowing()) {
        showProgress->start();
        return;
    }
    showNow();
}

void TutskriftProgress::taBortForm()
{
    showProgress->stop();
    if (!isHidden())
        hide();
    if (!m_jobs.empty())
        m_jobs.pop_back();
    if (m_jobs.empty()) {
        reset_all_objects();
        disable_done = false;
    }
    utskriftTyp = 0;
}

void TutskriftProgress::taBortForm2(bool forceBars)
{
    showProgress->stop();
    processPendingEvents();
    if (forceBars) {
        for (QProgressBar* bar : allBars())
            if (!bar->isHidden())
                showPosition(bar, bar->maximum());
    }
    taBortForm();
}

void TutskriftProgress::taBortFormKLAR()
{
    for (QProgressBar* bar : allBars())
        showPosition(bar, bar->maximum());
    const qint64 start = m_clock();
    while (m_clock() - start < kFullBarsMs)
        processPendingEvents();
    taBortForm();
}

void TutskriftProgress::pausForm()
{
    paus_timerEnabled = showProgress->isActive();
    paus_formVisible = !isHidden();
    showProgress->stop();
    hide();
}

void TutskriftProgress::reShowForm()
{
    if (paus_timerEnabled) {
        showProgress->start();
    } else if (paus_formVisible) {
        show();
        repaint();
    }
    paus_timerEnabled = false;
    paus_formVisible = false;
    processPendingEvents();
}

void TutskriftProgress::avbrytClick()
{
    m_cancelled = true;
}

void TutskriftProgress::FormShow()
{
    nextRepaintTick = 0;
    for (QLabel* label : labels)
        label->hide();
    for (QProgressBar* bar : allBars())
        bar->hide();
    const ProgressJobKind* kind = progressJobKind(utskriftTyp);
    avbryt->setText(lang_get_text(kCancelCaption, programSettings().languageIndex));
    if (!kind)
        return;

    QProgressBar* last = nullptr;
    for (int i = 0; i < 5; ++i) {
        if (kind->bars[i]) {
            last = allBars()[i];
            last->show();
        }
    }
    for (int i = 0; i < 6; ++i) {
        labels[i]->setText(kind->labels[i] > 0
                ? lang_get_text(kind->labels[i], programSettings().languageIndex)
                : QString());
        labels[i]->setVisible(i < kind->labelsShown);
    }
    if (utskriftTyp == 9)
        avbryt->move(avbryt->x(), prep1->y());
    else if (last)
        avbryt->move(avbryt->x(), last->y() + last->height() + avbryt->height());
    setFixedHeight(avbryt->y() + 2 * avbryt->height());
}

void TutskriftProgress::stepImmediate(QProgressBar* bar, qint32 nr, bool setOnNonPositive)
{
    showPosition(bar, setOnNonPositive && nr <= 0 ? -nr : bar->value() + nr);
    bar->repaint();
}

void TutskriftProgress::stepThrottled(QProgressBar* bar, qint32 nr)
{
    const int v = nr <= 0 ? -nr : bar->value() + nr;
    bar->setValue(std::clamp(v, bar->minimum(), bar->maximum()));
    const qint64 now = m_clock();
    if (now < nextRepaintTick)
        return;
    bar->repaint();
    processPendingEvents();
    nextRepaintTick = now + kRepaintIntervalMs;
}

void TutskriftProgress::prep1_stepIt(qint32 nr)
{
    stepImmediate(prep1, nr, true);
}

void TutskriftProgress::progress1_stepIt(qint32 nr)
{
    stepImmediate(progress[0], nr, false);
}

void TutskriftProgress::progress2_stepIt(qint32 nr)
{
    stepImmediate(progress[1], nr, false);
}

void TutskriftProgress::progress3_stepIt(qint32 nr)
{
    stepImmediate(progress[2], nr, false);
}

void TutskriftProgress::progress4_stepIt(qint32 nr)
{
    stepImmediate(progress[3], nr, false);
}

void TutskriftProgress::prep1_new_stepIt(qint32 nr)
{
    stepThrottled(prep1, nr);
}

void TutskriftProgress::progress1_new_stepIt(qint32 nr)
{
    stepThrottled(progress[0], nr);
}

void TutskriftProgress::progress2_new_stepIt(qint32 nr)
{
    stepThrottled(progress[1], nr);
}

TutskriftProgress& utskriftProgress()
{
    // Lives until the process ends, like every form of the program.
    static TutskriftProgress* form = new TutskriftProgress();
    return *form;
}
