// The progress window: shows the progress service's job (model/progress_service.h) with the
// job kind's labels and bars and a cancel button.
#pragma once

#include "model/progress_service.h"

#include <QWidget>
#include <array>

class QLabel;
class QProgressBar;
class QPushButton;

class ProgressWindow : public QWidget, public ProgressWindowView
{
    Q_OBJECT
public:
    explicit ProgressWindow(QWidget* parent = nullptr);

    void setTitle(const QString& title) override;
    void setCancellable(bool cancellable) override;
    void showForm(qint32 utskriftTyp, bool layOut) override;
    void hideForm() override;
    bool isFormVisible() const override { return !isHidden(); }
    void showBar(ProgressBar bar, qint32 value, qint32 maximum, bool paintNow) override;
    void showStageDone(int stage, bool shown) override;

    // Lays the window out for the job kind: the labels and bars it shows, the cancel button.
    void FormShow(qint32 utskriftTyp);

    std::array<QLabel*, 6> labels {}; // Label1 to Label6
    std::array<QLabel*, 6> bilder {}; // bild1 to bild6
    QProgressBar* prep1 = nullptr;
    std::array<QProgressBar*, 5> progress {}; // progress1 to progress5
    QPushButton* avbryt = nullptr;

private:
    std::array<QProgressBar*, 6> allBars() const;
    QString countText(qint32 value, qint32 maximum) const;

    // The count a bar shows ("##1 of ##2") for a job kind that shows counts, read at its layout.
    QString m_countText;
};

// The program's one progress window.
ProgressWindow& progressWindow();
