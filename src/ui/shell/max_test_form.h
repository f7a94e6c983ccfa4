// `TformMaxTest`: a diagnostic window for the borderless maximising. It maximises itself on a
// chosen monitor the way the main window does, shows what it found, and keeps its last
// placement in a small report file from which it restores itself when shown again. No
// command opens it; it exists for support sessions.
#pragma once

#include "platform/screens.h"
#include "ui/shell/window_frame.h"

#include <QWidget>
#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;

struct MaxTestReport {
    int monitor = 0;
    QRect bounds;
    bool maximised = false;
};

// The report file: under the user's configuration folder, never a fixed system path.
QString maxTestReportPath();
std::optional<MaxTestReport> readMaxTestReport(const QString& path);
bool writeMaxTestReport(const QString& path, const MaxTestReport& report);

// Where a stored placement puts the window: its bounds when they lie on the desktop, else
// nullopt (maximise on monitor 0).
std::optional<QRect> maxTestRestorePlacement(const MaxTestReport& report, const MonitorList& monitors);

class TformMaxTest : public QWidget
{
    Q_OBJECT
public:
    explicit TformMaxTest(QWidget* parent = nullptr);

    void Maximize_Now(int n);
    void FormShow();
    void FormClose();
    bool isMaximisedNow() const;

    std::function<MonitorList()> monitors = currentMonitors;
    QString reportPath = maxTestReportPath();

    QLineEdit* Edit1 = nullptr; // requested monitor
    QLineEdit* Edit2 = nullptr; // monitor count
    QLineEdit* Edit3 = nullptr; // maximised before the request
    QLineEdit* Edit4 = nullptr; // primary monitor
    QLineEdit* Edit5 = nullptr; // result of the maximised test
    QLineEdit* Edit6 = nullptr; // monitor that holds the window
    QLineEdit* Edit7 = nullptr; // width afterwards
    QLineEdit* Edit8 = nullptr; // bounds changed

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowFrame m_frame;
    QWidget* m_dragPanel = nullptr;
    bool m_dragging = false;
    QPoint m_dragOffset;
};
