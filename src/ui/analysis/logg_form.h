// The floating form of the project check log, `TloggForm`. The main window can dock the log
// into its bottom panel instead; the findings are written by the project check.
#pragma once

#include <QWidget>
#include <array>
#include <functional>

struct UiTexts;
class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QToolButton;

class TloggForm : public QWidget
{
    Q_OBJECT
public:
    explicit TloggForm(QWidget* parent = nullptr);
    ~TloggForm() override;

    QTableWidget* loggMMGrid = nullptr;
    // The number of shown findings.
    QLabel* loggCountLabel = nullptr;
    QCheckBox* visaLoggFel = nullptr;
    QCheckBox* visaLoggVarningar = nullptr;
    QCheckBox* visaLoggTips = nullptr;
    QPushButton* loggPrint = nullptr;
    QPushButton* loggUpdate = nullptr;
    // Docks the log into the main window's bottom panel.
    QToolButton* buttonDock = nullptr;
    // The word after the count of shown findings, and the text of the empty first line; set
    // with the user-interface language.
    QString text4303;
    QString text4309; // the word after a count of one
    QString text4304;
    // Set once the user has changed the form, so docking copies its filters and columns.
    bool updateResize = false;

    // Hides the floating form and the docked log.
    void closeWindow();
    std::function<void()> hideDockedLog;

    // The form's share of the user-interface language that the main window does not set.
    void apply_language(const UiTexts& t);

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// Gives the log grid's columns 3, 4 and 5 the widths stored or copied from the other log
// grid. The last column, the message, always stretches to the grid's right edge, so a width
// taken from a wider grid never pushes it out of view: its stored width is not applied.
void setLogGridColumnWidths(QTableWidget& grid, const std::array<int, 3>& widths);
