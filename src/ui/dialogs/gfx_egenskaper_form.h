// The graphic element dialog `TgfxEgenskaper`: type, points in millimetres, line type and the
// DIP switch the element belongs to, over the editor's TgfxEgenskaperModel.
#pragma once

#include "ui/form_base.h"

#include <array>

struct UiTexts;

class QComboBox;
class NumberEdit;
class QGridLayout;
class QLabel;
class QRadioButton;
struct TgfxEgenskaperModel;

class TgfxEgenskaper : public FormBase
{
    Q_OBJECT
public:
    explicit TgfxEgenskaper(QWidget* parent = nullptr);

    QComboBox* typ_CB = nullptr;
    std::array<NumberEdit*, 6> edits {}; // x1, y1, x2, y2, x3, y3
    std::array<QLabel*, 6> labels {};
    QLabel* d0 = nullptr;
    QLabel* infoValue = nullptr;
    QComboBox* lt_combo = nullptr;
    QComboBox* DIP_combo = nullptr;
    QLabel* dipLabel = nullptr;
    QRadioButton* DIP_rb_ON = nullptr;
    QRadioButton* DIP_rb_OFF = nullptr;

    int showModel(TgfxEgenskaperModel& model);
    void okClick() override;
    void typ_CBChange();
    // The labels of the point rows and of the computed value for the chosen kind, in texts `t`.
    void showRowLabels(const UiTexts& t);
    void editChange();
    void DIP_comboChange();

private:
    int selectedType() const;
    std::array<double, 6> points() const;

    TgfxEgenskaperModel* m_model = nullptr;
};

TgfxEgenskaper& gfxEgenskaperForm();
void destroyGfxEgenskaperForm();
