// Two small modal dialogs: `TkompSymbol`, the placement values of a component-symbol area of a
// library symbol, and `TformText`, one text edited on several lines and kept on one line with
// the line-break marker.
#pragma once

#include "ui/form_base.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPlainTextEdit;
class QSpinBox;
struct KompSymbolValues;

class TkompSymbol : public FormBase
{
    Q_OBJECT
public:
    explicit TkompSymbol(QWidget* parent = nullptr);

    QDoubleSpinBox* avstand = nullptr; // millimetres
    QComboBox* kRiktning = nullptr;
    QSpinBox* testRader = nullptr;
    QLabel* unitLabel = nullptr;

    // Results of OK: the spacing in world units, the direction index (-1 for none) and the
    // number of test rows.
    qint32 res_kompAvstand = 0;
    qint32 res_kompRiktning = 0;
    qint32 res_antalTestRader = 0;

    void okClick() override;
    void applyTexts();
    // Shows the caption, help context and values the caller gives, modally; on OK (1) the
    // results are written back into them.
    int showValues(KompSymbolValues& values);
};

class TformText : public FormBase
{
    Q_OBJECT
public:
    explicit TformText(QWidget* parent = nullptr);

    QPlainTextEdit* mtext = nullptr;
    QString innantext;
    QString restext;

    // Shows innantext on its lines; modal; 1 with restext set on OK.
    int edit();
    void okClick() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

TkompSymbol& kompSymbolForm();
TformText& formText();
TformText* formTextIfCreated();
void destroySmallTextForms();
