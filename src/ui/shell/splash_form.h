// The splash window `TsplashScreen`: shown first while the program starts, advancing its
// gauge once per start-up step; afterwards the same form serves as the About window.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QProgressBar;
class QFrame;

// The number of steps a start-up takes: 72 in the main block, 17 in the second start-up
// stage and 86 while the user-interface language is applied.
inline constexpr int kStartupSteps = 175;
// How many times the gauge is painted on its way from empty to full.
inline constexpr int kGaugeFrames = 25;

class TsplashScreen : public QDialog
{
    Q_OBJECT
public:
    explicit TsplashScreen(QWidget* parent = nullptr);
    ~TsplashScreen() override;

    // The program version as its three numbers joined by points ("2.3.2").
    QString versionString;

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* T1 = nullptr;
    QLabel* signLabel = nullptr;
    QLabel* progNamn = nullptr;
    QLabel* verString = nullptr;
    QFrame* synPanel = nullptr;
    QLabel* l1 = nullptr;
    QLabel* l2 = nullptr;
    QProgressBar* pg = nullptr;

    // The gauge's step count and its maximum.
    int pgTag() const { return m_tag; }
    int pgMax() const;
    void setGaugeMaximum(int maximum);
    void resetGauge();

    // One start-up step: counted; the gauge shows the count and repaints at once when the count
    // reaches the gauge's next frame.
    void increaseProgressBar();
    // The end of start-up: the gauge goes, the credit panel comes, the form hides and takes
    // the size and border of the About window.
    void turnIntoAboutWindow();
    // The About command: shown modally, centred on `mainForm`.
    void showAbout(QWidget* mainForm);

    void Image1Click();
    void synPanelClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The frame of the gauge's way that `steps` steps reach, 0 to kGaugeFrames.
    int gaugeFrame(int steps) const;

    int m_tag = 0;
    bool m_aboutShowing = false;
};

// The splash of this run, or nullptr before it is created and after it is gone.
TsplashScreen* splashScreen();
// Advances the splash of this run by one step; does nothing without one.
void increaseProgressBar();

// The address of the PDF library's makers that the credit panel opens.
inline constexpr const char* kPdfLibraryAddress = "http://libharu.org/";
