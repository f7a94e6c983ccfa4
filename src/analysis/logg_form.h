// The floating form of the project check log, `TloggForm`. The main window can dock the log
// into its bottom panel instead; the findings are written by the project check.
#pragma once

#include <QWidget>
#include <functional>

class QCheckBox;
class QPushButton;
class QTableWidget;

class TloggForm : public QWidget
{
    Q_OBJECT
public:
    explicit TloggForm(QWidget* parent = nullptr);

    QTableWidget* loggMMGrid = nullptr;
    QCheckBox* visaLoggFel = nullptr;
    QCheckBox* visaLoggVarningar = nullptr;
    QCheckBox* visaLoggTips = nullptr;
    QPushButton* loggPrint = nullptr;
    QPushButton* loggUpdate = nullptr;
    // Set once the user has changed the form, so docking copies its filters and columns.
    bool updateResize = false;

    // Hides the floating form and the docked log.
    void closeWindow();
    std::function<void()> hideDockedLog;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
