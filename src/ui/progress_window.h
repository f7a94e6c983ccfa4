// The progress window of long operations: shown after a short delay for the running job
// kind, with bars the job steps, a cancel button it polls, and the main window's commands
// disabled until the job removes the window.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// What a job kind shows. Bars: index 0 = prep1, 1-4 = progress1 to progress4.
struct ProgressJobKind {
    int title = 0; // language text; ##1 and ##2 take textRad1 and textRad2
    std::array<bool, 5> bars {}; // bars shown
    int labelsShown = 0; // Label1 .. Label<n> shown
    std::array<int, 6> labels {}; // language texts of Label1 to Label6; 0 = none
    int showDelayMs = 500;
    bool cancellable = true;
};

inline constexpr int kProgressJobKinds = 21;

// The job kind's layout; nullptr for 0 and numbers outside 1 to 21.
const ProgressJobKind* progressJobKind(int utskriftTyp);

class TutskriftProgress : public QWidget
{
    Q_OBJECT
public:
    // The millisecond tick counter that paces the window; tests put a clock of their own.
    using Clock = std::function<qint64()>;

    explicit TutskriftProgress(QWidget* parent = nullptr);

    qint32 utskriftTyp = 0; // the running job kind, 1 to 21; 0 when idle
    QString textRad1, textRad2;
    bool disable_done = false;
    bool paus_timerEnabled = false;
    bool paus_formVisible = false;
    qint64 nextRepaintTick = 0;

    void visaForm();
    void visaFormDirekt();
    void showProgressTimer();
    void taBortForm();
    void taBortForm2(bool forceBars);
    void taBortFormKLAR();
    void pausForm();
    void reShowForm();
    void avbrytClick();
    void FormShow();

    // The cancel flag the job polls.
    bool isCancelled() const { return m_cancelled; }

    void prep1_stepIt(qint32 nr);
    void progress1_stepIt(qint32 nr);
    void progress2_stepIt(qint32 nr);
    void progress3_stepIt(qint32 nr);
    void progress4_stepIt(qint32 nr);
    void prep1_new_stepIt(qint32 nr);
    void progress1_new_stepIt(qint32 nr);
    void progress2_new_stepIt(qint32 nr);

    void setClock(Clock clock);
    bool isTimerRunning() const;
    int timerInterval() const;

    std::array<QLabel*, 6> labels {}; // Label1 to Label6
    std::array<QLabel*, 6> bilder {}; // bild1 to bild6
    QProgressBar* prep1 = nullptr;
    std::array<QProgressBar*, 5> progress {}; // progress1 to progress5
    QPushButton* avbryt = nullptr;
    QTimer* showProgress = nullptr;

private:
    void prepare();
    void showNow();
    std::array<QProgressBar*, 6> allBars() const;
    void stepImmediate(QProgressBar* bar, qint32 nr, bool setOnNonPositive);
    void stepThrottled(QProgressBar* bar, qint32 nr);

    Clock m_clock;
    bool m_cancelled = false;
    // Kinds of the jobs running one inside the other; the commands come back when the
    // outermost one ends.
    std::vector<qint32> m_jobs;
};

// The program's one progress window.
TutskriftProgress& utskriftProgress();
