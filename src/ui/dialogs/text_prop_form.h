// The text properties dialog `TtextProp`: the window over the editor's text properties model,
// with the multi-line text, description, relative page, numbered text, kind, height, nine
// justifications and four rotations with their rotated previews.
#pragma once

#include "ui/form_base.h"

#include <array>

class QComboBox;
class NumberEdit;
class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class TZCLabel;
struct TtextPropModel;

class TtextProp : public FormBase
{
    Q_OBJECT
public:
    explicit TtextProp(QWidget* parent = nullptr);

    QPlainTextEdit* textEditMemo = nullptr;
    QLineEdit* tBesk = nullptr;
    QListWidget* rel15 = nullptr;
    QComboBox* cb_110 = nullptr;
    QComboBox* typBox = nullptr;
    NumberEdit* heightEdit = nullptr;
    QLabel* m1 = nullptr;
    QLabel* L8 = nullptr;
    QLabel* sh_t1 = nullptr;
    std::array<QRadioButton*, 9> rb {}; // rb1 .. rb9
    std::array<QRadioButton*, 4> rot {}; // rot0, rot90, rot180, rot270
    std::array<TZCLabel*, 4> previews {};

    // Fills the controls from the model (FormShow) and shows the dialog; 1 after OK.
    int showModel(TtextPropModel& model);
    void okClick() override;
    // Shows the optional rows of the selected kind.
    void typBoxChange();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int selectedKind() const;

    TtextPropModel* m_model = nullptr;
    QFormLayout* m_rows = nullptr;
};

TtextProp& textPropForm();
void destroyTextPropForm();
