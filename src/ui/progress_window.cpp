// The progress window: rows of labels and bars laid out by job kind, and the cancel button.
#include "ui/progress_window.h"

#include "model/e_global.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "session/session_services.h"
#include "ui/first_show.h"
#include "ui/main_window_widget.h"
#include "ui/message_layout.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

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
constexpr int kCancelCaption = 1101;
constexpr int kBarCountText = 15140;
// The longest a shown window waits to be put on screen before it is painted: generous, for a
// busy machine; a window system that never says so only delays the job by this much.
constexpr qint64 kOnScreenWaitMs = 2000;

// Lets the window system's events run until it shows `window`: until then a repaint draws
// nothing, and the window would stand as an empty frame until the job next lets events run, on
// a busy machine for seconds. No user input runs meanwhile, so that the wait may run inside a
// round of the job's events too (the show delay's timer fires in one). The widget counts as
// shown once Qt marks it mapped, which a hide undoes at once: its native window still reports
// itself exposed after a hide, until the window system's word of the hide is handled, and a
// window shown again right after a hide (the next job's) would be painted too early.
void waitUntilOnScreen(QWidget& window)
{
    const auto onScreen = [&window] { return window.testAttribute(Qt::WA_Mapped); };
    QElapsedTimer waited;
    waited.start();
    for (qint64 left = kOnScreenWaitMs; !onScreen() && left > 0; left = kOnScreenWaitMs - waited.elapsed()) {
        // The timer's own event ends a wait in which nothing else comes.
        QTimer wake;
        wake.setSingleShot(true);
        wake.start(int(left));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }
}

} // namespace

ProgressWindow::ProgressWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("utskriftProgress"));
    for (int i = 0; i < 6; ++i) {
        const int top = kRowTop + i * kRowStep;
        labels[i] = new QLabel(this);
        labels[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        labels[i]->setGeometry(kLabelLeft, top, kLabelWidth, kBarHeight);
        bilder[i] = new QLabel(this);
        bilder[i]->setObjectName(QStringLiteral("bild%1").arg(i + 1));
        bilder[i]->setGeometry(kLabelLeft - 20, top + 1, 16, 16);
        bilder[i]->hide();
        // The tick comes from the icon theme, read when a stage's tick first shows.
        on_first_show(*bilder[i], [this, bild = bilder[i]] {
            bild->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(16, 16));
        });
        QProgressBar* bar = new QProgressBar(this);
        bar->setObjectName(i == 0 ? QStringLiteral("prep1") : QStringLiteral("progress%1").arg(i));
        bar->setTextVisible(false);
        bar->setGeometry(kBarLeft, top, kBarWidth, kBarHeight);
        (i == 0 ? prep1 : progress[i - 1]) = bar;
    }
    avbryt = new QPushButton(this);
    avbryt->setObjectName(QStringLiteral("avbryt"));
    avbryt->setGeometry(
        (kClientWidth - kButtonWidth) / 2, kRowTop + 6 * kRowStep, kButtonWidth, kButtonHeight);
    connect(avbryt, &QPushButton::clicked, this, [] { utskriftProgress().avbrytClick(); });
    setFixedWidth(kClientWidth);
}

std::array<QProgressBar*, 6> ProgressWindow::allBars() const
{
    return { prep1, progress[0], progress[1], progress[2], progress[3], progress[4] };
}

QString ProgressWindow::countText(qint32 value, qint32 maximum) const
{
    return lang_replace_placeholders(m_countText, QString::number(value), QString::number(maximum), {}, {});
}

void ProgressWindow::setTitle(const QString& title)
{
    setWindowTitle(title);
}

void ProgressWindow::setCancellable(bool cancellable)
{
    avbryt->setEnabled(cancellable);
}

void ProgressWindow::showForm(qint32 utskriftTyp, bool layOut)
{
    if (layOut)
        FormShow(utskriftTyp);
    // Each job's window opens over the middle of the main window, at its laid-out size; one
    // already up stays where it is (the user may have moved it).
    if (isHidden())
        placeOverMainWindow(*this);
    // The window lives for the whole run; as the main window's transient it shows above the
    // main window (maximised or not) under every window manager, not behind it.
    stay_over_window(*this);
    show();
    raise();
    waitUntilOnScreen(*this);
    repaint();
}

void ProgressWindow::hideForm()
{
    hide();
}

void ProgressWindow::showBar(ProgressBar bar, qint32 value, qint32 maximum, bool paintNow)
{
    QProgressBar* b = allBars()[size_t(bar)];
    const bool newMaximum = b->maximum() != maximum;
    b->setRange(0, maximum);
    b->setValue(value);
    if (newMaximum && b->isTextVisible())
        b->setFormat(countText(value, maximum));
    // The counts change at every step: they are set when a bar is painted at once (at most
    // every 300 ms), all of them, since that paint may be any bar's; else every step would paint
    // its bar at the job's next round of events.
    if (!paintNow)
        return;
    for (QProgressBar* shown : allBars())
        if (shown->isTextVisible())
            shown->setFormat(countText(shown->value(), shown->maximum()));
    b->repaint();
}

void ProgressWindow::showStageDone(int stage, bool shown)
{
    if (stage < 1 || stage > int(bilder.size()))
        return;
    QLabel* tick = bilder[size_t(stage - 1)];
    tick->setVisible(shown);
    if (shown)
        tick->repaint();
}

void ProgressWindow::FormShow(qint32 utskriftTyp)
{
    for (QLabel* label : labels)
        label->hide();
    for (QProgressBar* bar : allBars())
        bar->hide();
    const ProgressJobKind* kind = progressJobKind(utskriftTyp);
    avbryt->setText(lang_get_text(kCancelCaption, programSettings().languageIndex));
    if (!kind)
        return;

    m_countText = kind->countsShown ? lang_get_text(kBarCountText, programSettings().languageIndex) : QString();
    for (QProgressBar* bar : allBars()) {
        bar->setTextVisible(kind->countsShown);
        bar->setFormat(countText(bar->value(), bar->maximum()));
    }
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
    // The window is three button heights taller than the button's top with its title bar; Qt
    // sizes the client area alone, whose share of that is two (the title bar takes about one).
    setFixedHeight(avbryt->y() + 2 * avbryt->height());
}

ProgressWindow& progressWindow()
{
    // Lives until the process ends, like every form of the program.
    static ProgressWindow* form = new ProgressWindow();
    return *form;
}
