// The splash and About window, with its picture drawn in code.
#include "ui/shell/splash_form.h"

#include "platform/pending_events.h"
#include "platform/shell.h"
#include "session/version_check.h"
#include "ui/main_window_widget.h"
#include "ui/modal_runner.h"
#include "ui/shell/menu_commands.h"
#include "ui/shell/ui_language.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QScreen>
#include <algorithm>

namespace
{

constexpr int kSplashWidth = 435;
constexpr int kSplashHeight = 411;
constexpr int kAboutWidth = 441;
constexpr int kAboutHeight = 440;

// The credit lines at the top and the PDF library's notice on the credit panel.
constexpr int kCreditBuiltWith = 13400;
constexpr int kCreditPdfOutput = 13401;
constexpr int kCreditProgram = 13402;
constexpr int kCreditPdfLibrary = 13403;

TsplashScreen* g_splash = nullptr;

const QColor kInk(20, 60, 130);
const QColor kAccent(0, 90, 200);
const QColor kWarm(245, 160, 30);

// A small circuit in the lower half: two rails, a contact, a coil and a lamp.
void drawCircuit(QPainter& p)
{
    p.save();
    p.setPen(QPen(QColor(120, 150, 200, 150), 2));
    const qreal top = 290;
    const qreal bottom = 360;
    p.drawLine(QPointF(30, top), QPointF(405, top));
    p.drawLine(QPointF(30, bottom), QPointF(405, bottom));
    const qreal xs[3] = { 90, 215, 340 };
    for (qreal x : xs) {
        p.drawLine(QPointF(x, top), QPointF(x, top + 18));
        p.drawLine(QPointF(x, bottom - 18), QPointF(x, bottom));
        p.setBrush(QColor(120, 150, 200, 150));
        p.drawEllipse(QPointF(x, top), 3, 3);
        p.drawEllipse(QPointF(x, bottom), 3, 3);
        p.setBrush(Qt::NoBrush);
    }
    // Normally open contact.
    p.drawLine(QPointF(90, top + 18), QPointF(100, bottom - 30));
    p.drawLine(QPointF(90, bottom - 28), QPointF(90, bottom - 18));
    // Coil.
    p.drawRect(QRectF(203, top + 18, 24, bottom - top - 36));
    // Lamp.
    const QPointF c(340, (top + bottom) / 2);
    p.drawEllipse(c, 17, 17);
    p.drawLine(c + QPointF(-12, -12), c + QPointF(12, 12));
    p.drawLine(c + QPointF(-12, 12), c + QPointF(12, -12));
    p.restore();
}

QPixmap splashPicture()
{
    QPixmap pm(kSplashWidth, kSplashHeight);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kSplashHeight);
    sky.setColorAt(0, QColor(214, 230, 250));
    sky.setColorAt(0.55, QColor(246, 250, 255));
    sky.setColorAt(1, QColor(226, 236, 250));
    p.fillRect(pm.rect(), sky);
    // The drawing grid of a page.
    p.setPen(QPen(QColor(150, 175, 215, 60), 1));
    for (int x = 0; x < kSplashWidth; x += 15)
        p.drawLine(x, 0, x, kSplashHeight);
    for (int y = 0; y < kSplashHeight; y += 15)
        p.drawLine(0, y, kSplashWidth, y);
    // The mark: a rounded square with a loupe and a flash.
    p.save();
    p.translate(172, 80);
    p.scale(2.6, 2.6);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawRoundedRect(QRectF(0, 0, 26, 26), 6, 6);
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(5, 5, 16, 16));
    p.drawLine(QPointF(16, 16), QPointF(22, 22));
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(kWarm);
    p.drawPolygon(QPolygonF({ QPointF(258, 82), QPointF(242, 114), QPointF(255, 114), QPointF(247, 146),
        QPointF(270, 104), QPointF(257, 104), QPointF(266, 82) }));
    drawCircuit(p);
    // A frame line like the border of a drawing sheet.
    p.setPen(QPen(kInk, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, kSplashWidth - 2, kSplashHeight - 2));
    return pm;
}

QLabel* label(QWidget* parent, const QString& name, const QRect& r, Qt::Alignment align = Qt::AlignLeft)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(r);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

QFont pixelFont(const QString& family, int pixels, bool bold)
{
    // No family: the program's own font. A font of an empty family name would be any family
    // the system lists first, on some machines a mathematical symbol font.
    QFont f = family.isEmpty() ? QFont() : QFont(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

} // namespace

TsplashScreen::TsplashScreen(QWidget* parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TsplashScreen"));
    setFixedSize(kSplashWidth, kSplashHeight);
    g_splash = this;

    Image1 = label(this, QStringLiteral("Image1"), rect());
    Image1->setPixmap(splashPicture());
    Image1->installEventFilter(this);

    QPalette ink = palette();
    ink.setColor(QPalette::WindowText, kInk);
    const QFont small = pixelFont(QString(), 11, false);
    Label1 = label(this, QStringLiteral("Label1"), QRect(10, 6, 300, 14));
    T1 = label(this, QStringLiteral("T1"), QRect(10, 20, 300, 14));
    signLabel = label(this, QStringLiteral("signLabel"), QRect(10, 34, 300, 14));
    for (QLabel* l : { Label1, T1, signLabel }) {
        l->setFont(small);
        l->setPalette(ink);
    }

    progNamn = label(this, QStringLiteral("progNamn"), QRect(12, 190, 410, 48), Qt::AlignHCenter);
    progNamn->setFont(pixelFont(QStringLiteral("Arial"), 37, true));
    progNamn->setPalette(ink);
    progNamn->installEventFilter(this);
    verString = label(this, QStringLiteral("verString"), QRect(12, 240, 410, 24), Qt::AlignHCenter);
    verString->setFont(pixelFont(QString(), 16, true));
    verString->setPalette(ink);

    synPanel = new QFrame(this);
    synPanel->setObjectName(QStringLiteral("synPanel"));
    synPanel->setGeometry(14, 368, 406, 36);
    synPanel->setFrameStyle(QFrame::Box | QFrame::Plain);
    synPanel->setCursor(Qt::PointingHandCursor);
    synPanel->installEventFilter(this);
    l1 = label(synPanel, QStringLiteral("l1"), QRect(6, 2, 394, 16));
    l2 = label(synPanel, QStringLiteral("l2"), QRect(6, 18, 394, 16));
    l2->setText(QStringLiteral("<u>%1</u>").arg(QString::fromLatin1(kPdfLibraryAddress)));
    for (QLabel* l : { l1, l2 }) {
        l->setFont(small);
        l->installEventFilter(this);
    }
    synPanel->hide();

    pg = new QProgressBar(this);
    pg->setObjectName(QStringLiteral("pg"));
    pg->setGeometry(14, 380, 406, 16);
    pg->setTextVisible(false);
    pg->setStyleSheet(QStringLiteral("QProgressBar { background: #87ceeb; border: 1px solid #1e50a0; }"
                                     "QProgressBar::chunk { background: #1e50c8; }"));
    setGaugeMaximum(kStartupSteps);
    resetGauge();

    // TsplashScreen.FormCreate: the name and version labels.
    progNamn->setText(QStringLiteral("Quelt"));
    versionString
        = QStringLiteral("%1.%2.%3").arg(kQueltVersionMajor).arg(kQueltVersionMinor).arg(kQueltVersionBuild);
    verString->setText(QStringLiteral("Version ") + versionString);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // The credit texts are the interface language's: the splash is made before the language
    // files open, so they come with the language pass of start-up and follow every change.
    register_ui_language_window(QStringLiteral("TsplashScreen"), this, [this](const UiTexts& t) {
        Label1->setText(t(kCreditBuiltWith));
        T1->setText(t(kCreditPdfOutput));
        signLabel->setText(t(kCreditProgram));
        l1->setText(t(kCreditPdfLibrary));
    });
}

TsplashScreen::~TsplashScreen()
{
    if (g_splash == this)
        g_splash = nullptr;
}

int TsplashScreen::pgMax() const
{
    return pg->maximum();
}

void TsplashScreen::setGaugeMaximum(int maximum)
{
    pg->setRange(0, maximum);
}

void TsplashScreen::resetGauge()
{
    m_tag = 0;
    pg->setValue(0);
}

void TsplashScreen::increaseProgressBar()
{
    ++m_tag;
    // Each paint waits for the display to take the picture: the gauge moves in frames (more than
    // a screen shows in the splash's time), and waiting events run once per frame too.
    if (gaugeFrame(m_tag) == gaugeFrame(m_tag - 1))
        return;
    // The gauge paints itself at once as it grows; the picture and texts around it stay painted.
    pg->setValue(qMin(m_tag, pg->maximum()));
    processPendingEvents();
}

int TsplashScreen::gaugeFrame(int steps) const
{
    const int maximum = std::max(pg->maximum(), 1);
    return std::clamp(steps, 0, maximum) * kGaugeFrames / maximum;
}

void TsplashScreen::turnIntoAboutWindow()
{
    processPendingEvents();
    if (isVisible())
        repaint();
    pg->hide();
    synPanel->show();
    hide();
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Quelt"));
    setFixedSize(kAboutWidth, kAboutHeight);
}

void TsplashScreen::showAbout(QWidget* mainForm)
{
    processPendingEvents();
    if (mainForm)
        move(mainForm->geometry().center() - rect().center());
    processPendingEvents();
    m_aboutShowing = true;
    ModalRunner::exec(*this);
    m_aboutShowing = false;
}

void TsplashScreen::Image1Click()
{
    // Modal result 2 (cancel) ends the About window; while the splash shows it does nothing.
    if (m_aboutShowing)
        done(2);
}

void TsplashScreen::synPanelClick()
{
    shell_open_link(QString::fromLatin1(kPdfLibraryAddress));
}

void TsplashScreen::keyPressEvent(QKeyEvent* event)
{
    // Every key closes the About window, Escape and Enter included.
    event->accept();
    Image1Click();
}

bool TsplashScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Image1 || watched == progNamn) {
            Image1Click();
            return true;
        }
        if (watched == synPanel || watched == l1 || watched == l2) {
            synPanelClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

TsplashScreen* splashScreen()
{
    return g_splash;
}

void increaseProgressBar()
{
    if (g_splash)
        g_splash->increaseProgressBar();
}

void show_about()
{
    if (g_splash)
        g_splash->showAbout(mainWindowWidget());
}
