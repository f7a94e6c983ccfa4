// The dimension dialog's widgets over the layout layer's dimension form data.
#pragma once

#include "layout/dimension_dialog.h"
#include "ui/form_base.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

class TmattsattningFormWidget : public FormBase
{
    Q_OBJECT
public:
    explicit TmattsattningFormWidget(TmattsattningForm& form, QWidget* parent = nullptr);

    // Shows the form's values; every change of a field goes through the form's checks.
    void FormShow();
    void okClick() override;

    QLineEdit* absStart = nullptr;
    QLineEdit* absSlut = nullptr;
    QLineEdit* relSlut = nullptr;
    QLineEdit* posY = nullptr;
    QLineEdit* startEndlinje = nullptr;
    QLineEdit* stoppEndlinje = nullptr;
    std::array<QRadioButton*, 7> pil {}; // pil0 to pil6: looks 1 to 7
    QComboBox* pilStorlek = nullptr;
    QCheckBox* autoText = nullptr;
    QLineEdit* textX = nullptr;
    QLineEdit* textY = nullptr;
    QLineEdit* textSize = nullptr;
    QComboBox* justX = nullptr;
    QComboBox* justY = nullptr;
    QComboBox* textPosition = nullptr;
    QComboBox* textRot = nullptr;
    QTableWidget* positionerXY = nullptr;
    QPushButton* addRow = nullptr; // BitBtn2
    QPushButton* sorteraKnapp = nullptr;
    QPushButton* removeRow = nullptr; // BitBtn1
    // The frames g0 to g4: position, end lines, arrows, text and the table of further arrows.
    std::array<QGroupBox*, 5> frames {};

private:
    void showFields();
    void showTable();
    // A field left with a value typed over `shown`: the check's error is shown and the old value
    // comes back. A field still showing `shown` is left alone.
    void fieldLeft(QLineEdit* field, double shown, int (*check)(TmattsattningForm&, double));
    void cellEdited(int row, int column);
    void enableText();

    TmattsattningForm& m_form;
    bool m_filling = false;
    bool m_finishOk = true;
    std::array<QLabel*, 17> m_labels {};
};

// Installs the dimension dialog for the layout objects (start-up).
void install_dimension_dialog();
