// The monitor maximise test window. Its captions and messages are fixed texts of a support
// tool, not language texts.
#include "ui/shell/max_test_form.h"

#include "platform/files.h"
#include "ui/modal_runner.h"

#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

// Only builds the path and touches nothing on disk. The folder may not exist yet;
// writeMaxTestReport makes it.
QString maxTestReportPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("monitor.info"));
}

std::optional<MaxTestReport> readMaxTestReport(const QString& path)
{
    QFile file(path);
    if (!openRegularFile(file))
        return std::nullopt;
    QStringList lines;
    // Stops after six lines, so the closing KLAR line that writeMaxTestReport adds is never read
    // or checked.
    while (!file.atEnd() && lines.size() < 6)
        lines.append(QString::fromUtf8(file.readLine()).trimmed());
    if (lines.size() < 6)
        return std::nullopt;
    int values[5] = {};
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        values[i] = lines[i].toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    MaxTestReport r;
    r.monitor = values[0];
    r.bounds = QRect(values[1], values[2], values[3], values[4]);
    // Any word other than exactly MAX reads as not maximised, so it does not reject the report.
    r.maximised = lines[5] == QLatin1String("MAX");
    return r;
}

// The line order is the file format and must stay in step with readMaxTestReport, which goes by
// position. Returns the result of the file write.
bool writeMaxTestReport(const QString& path, const MaxTestReport& report)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString text = QStringLiteral("%1\n%2\n%3\n%4\n%5\n%6\nKLAR\n")
                             .arg(report.monitor)
                             .arg(report.bounds.left())
                             .arg(report.bounds.top())
                             .arg(report.bounds.width())
                             .arg(report.bounds.height())
                             .arg(report.maximised ? QStringLiteral("MAX") : QStringLiteral("POSITIONED"));
    return writeFileAtomically(path, text.toUtf8());
}

// Tests only the top left corner; the size is not looked at, so a window that reaches past the
// desktop edge is still accepted. With a desktop from left 0 and width 3840, x = 3840 passes,
// while -1 and 3841 give nullopt.
std::optional<QRect> maxTestRestorePlacement(const MaxTestReport& report, const MonitorList& monitors)
{
    const QRect desktop = desktopRect(monitors);
    const QPoint p = report.bounds.topLeft();
    // Both ends of the desktop count as on it.
    if (p.x() >= desktop.left() && p.x() <= desktop.left() + desktop.width() && p.y() >= desktop.top()
        && p.y() <= desktop.top() + desktop.height())
        return report.bounds;
    return std::nullopt;
}

TformMaxTest::TformMaxTest(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TformMaxTest"));
    resize(360, 420);
    auto* column = new QVBoxLayout(this);
    m_dragPanel = new QLabel(QStringLiteral("MaxForm information"), this);
    m_dragPanel->setObjectName(QStringLiteral("Panel1"));
    m_dragPanel->setAutoFillBackground(true);
    m_dragPanel->setMinimumHeight(28);
    // The window is frameless and has no title bar to move it by, so eventFilter turns mouse
    // events on this label into a window drag.
    m_dragPanel->installEventFilter(this);
    column->addWidget(m_dragPanel);

    auto* form = new QFormLayout;
    // Makes one read-only row and returns its field for the member to keep. Rows appear in the
    // order of the calls below, which is not the order of the field numbers.
    const auto edit = [&](const char* name, const char* labelName, const char* label) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setReadOnly(true);
        auto* l = new QLabel(QString::fromUtf8(label), this);
        l->setObjectName(QLatin1String(labelName));
        form->addRow(l, e);
        return e;
    };
    Edit1 = edit("Edit1", "Label4", "Begärd max skärm");
    Edit6 = edit("Edit6", "Label6", "Nu skärm");
    Edit2 = edit("Edit2", "Label2", "Antal skärmar");
    Edit3 = edit("Edit3", "Label3", "Redan max?");
    Edit4 = edit("Edit4", "Label5", "Primary skärm num");
    Edit7 = edit("Edit7", "Label7", "Resultat bredd");
    Edit8 = edit("Edit8", "Label8", "Utfört max procedure?");
    Edit5 = edit("Edit5", "Label9", "Check max?");
    column->addLayout(form);

    const auto button = [&](const char* name, const char* caption, auto handler) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        connect(b, &QPushButton::clicked, this, handler);
        column->addWidget(b);
    };
    button("Button1", "Maximera Nu på [0]", [this] { Maximize_Now(0); });
    button("Button3", "Maximera Nu på [1]", [this] { Maximize_Now(1); });
    // The monitor is looked up at each click, so the window maximises where it stands at that
    // moment.
    button("Button2", "Maximera HÄR", [this] { Maximize_Now(monitorIndexOf(monitors(), geometry())); });
    button("Button4", "Check max?",
        [this] { Edit5->setText(isMaximisedNow() ? QStringLiteral("JA") : QStringLiteral("nej")); });
    button("Button5", "Restore", [this] {
        setWindowState(Qt::WindowNoState);
        // Without stored restore bounds the geometry stays as it is.
        if (m_frame.hasRestoreBounds())
            setGeometry(m_frame.restoreBounds);
    });
    button("Button6", "Close", [this] { close(); });
}

// Compares the geometry with the monitors instead of asking Qt for the window state: Maximize_Now
// sizes the window with setGeometry, which does not set Qt's maximised state.
bool TformMaxTest::isMaximisedNow() const
{
    return check_maximized_bounds(geometry(), monitors());
}

void TformMaxTest::Maximize_Now(int n)
{
    const MonitorList list = monitors();
    // Reset first, so that a run which changes nothing does not leave Ja standing from an earlier
    // one.
    Edit8->setText(QStringLiteral("Nej"));
    Edit1->setText(QString::number(n));
    Edit6->setText(QString::number(monitorIndexOf(list, geometry())));
    Edit2->setText(QString::number(list.size()));
    // Taken before the window moves; Edit5 repeats the same test afterwards, so the two fields
    // show before and after.
    const bool before = isMaximisedNow();
    Edit4->setText(QString::number(primaryMonitorIndex(list)));
    Edit3->setText(before ? QStringLiteral("JA") : QStringLiteral("nej"));
    // The frame works on its own copy of the bounds, which must match the real window before
    // maximizeNow; the new bounds come back through the same field.
    m_frame.bounds = geometry();
    if (m_frame.maximizeNow(n, list)) {
        setGeometry(m_frame.bounds);
        Edit8->setText(QStringLiteral("Ja"));
    }
    Edit5->setText(isMaximisedNow() ? QStringLiteral("->JA") : QStringLiteral("->nej"));
    Edit7->setText(QString::number(width()));
}

// Runs at each show event. Without a usable report the window stays as it is; a maximised report
// leads to Maximize_Now, and any other goes through maxTestRestorePlacement after the diagnostic
// messages.
void TformMaxTest::FormShow()
{
    const std::optional<MaxTestReport> report = readMaxTestReport(reportPath);
    if (!report)
        return;
    const MonitorList list = monitors();
    if (report->maximised) {
        ModalRunner::showPlainMessage(QStringLiteral("Quelt"),
            QStringLiteral("monitorReq=%1\nScreen.MonitorCount=%2").arg(report->monitor).arg(list.size()),
            this);
        // A monitor number past the end of the list falls back to 0: a stored 2 with two monitors
        // attached maximises on [0].
        Maximize_Now(report->monitor < list.size() ? report->monitor : 0);
        return;
    }
    QString text;
    const QRect desktop = desktopRect(list);
    // One message for each of the first two monitors; further ones are not shown. The desktop
    // limits come only with the first.
    for (int m = 0; m < qMin(2, int(list.size())); ++m) {
        text += QStringLiteral("Screen.Monitors[%1].left=%2\n").arg(m).arg(list[m].bounds.left());
        text += QStringLiteral("Screen.Monitors[%1].BoundsRect.left=%2\n").arg(m).arg(list[m].bounds.left());
        text += QStringLiteral("Screen.Monitors[%1].WorkareaRect.left=%2\n")
                    .arg(m)
                    .arg(list[m].workArea.left());
        text += QStringLiteral("Move to:\nleft=%1\ntop=%2\nwidth=%3\nheight=%4\n")
                    .arg(report->bounds.left())
                    .arg(report->bounds.top())
                    .arg(report->bounds.width())
                    .arg(report->bounds.height());
        if (m == 0) {
            text += QStringLiteral("\nscreen.DesktopLeft=%1\nscreen.DesktopLeft+screen.DesktopWidth=%2\n")
                        .arg(desktop.left())
                        .arg(desktop.left() + desktop.width());
            text += QStringLiteral("screen.DesktopTop=%1\nscreen.DesktopTop+screen.DesktopHeight=%2\n")
                        .arg(desktop.top())
                        .arg(desktop.top() + desktop.height());
        }
        ModalRunner::showPlainMessage(QStringLiteral("Quelt"), text, this);
        text.clear();
    }
    if (const std::optional<QRect> placement = maxTestRestorePlacement(*report, list)) {
        ModalRunner::showPlainMessage(
            QStringLiteral("Quelt"), QStringLiteral("position OK så placera enligt önskemål"), this);
        setGeometry(*placement);
    } else {
        ModalRunner::showPlainMessage(
            QStringLiteral("Quelt"), QStringLiteral("fel position så maximera på [0]"), this);
        Maximize_Now(0);
    }
}

// Saves the state that the next FormShow restores from. The geometry is stored even when
// maximised, though FormShow then uses only the monitor number.
void TformMaxTest::FormClose()
{
    MaxTestReport report;
    report.monitor = monitorIndexOf(monitors(), geometry());
    report.bounds = geometry();
    report.maximised = isMaximisedNow();
    writeMaxTestReport(reportPath, report); // a report that cannot be written is skipped silently
}

void TformMaxTest::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TformMaxTest::closeEvent(QCloseEvent* event)
{
    // Merely hiding the window does not pass here and so writes no report.
    FormClose();
    QWidget::closeEvent(event);
}

bool TformMaxTest::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_dragPanel)
        return QWidget::eventFilter(watched, event);
    // The filter also sees the label's paint, resize and other events; the cast gives null for
    // these and they pass on untouched.
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return false;
    if (event->type() == QEvent::MouseButtonPress && !m_dragging && !isMaximisedNow()) {
        m_dragging = true;
        // The distance from the window corner to the cursor, kept for the whole drag. A press at
        // (500, 300) with the window at (400, 250) stores (100, 50); moving to (520, 310) then
        // puts the window at (420, 260).
        m_dragOffset = mouse->globalPosition().toPoint() - pos();
    } else if (event->type() == QEvent::MouseMove && m_dragging && !isMaximisedNow()) {
        // Uses global positions, because positions relative to the label would shift as the window
        // moves under the cursor.
        move(mouse->globalPosition().toPoint() - m_dragOffset);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        // Ends the drag whether or not the window counts as maximised by now, so the flag cannot
        // stay set after a release.
        m_dragging = false;
    }
    // False lets the label handle the event as well.
    return false;
}
