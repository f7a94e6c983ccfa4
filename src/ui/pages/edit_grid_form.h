// TeditGrid: the grid dialog of a drawing page and of the library object in the symbol editor:
// grid on or off, the grid size in the project's unit, and five quick sizes that set and
// confirm at once.
#pragma once

#include "ui/form_base.h"

#include <array>

class QCheckBox;
class NumberEdit;
class QLabel;
class QPushButton;

class TeditGrid : public FormBase
{
    Q_OBJECT
public:
    explicit TeditGrid(QWidget* parent = nullptr);

    QCheckBox* gridSettingOn = nullptr;
    // Grid size in millimetres.
    NumberEdit* gridSet = nullptr;
    // mb10, mb5, mb25, mb1, mb0: their steps are in world units.
    std::array<QPushButton*, 5> quickButtons {};

    // Puts the unit and the quick sizes of the open document on the dialog.
    void FormShow();
    // A quick size in millimetres: sets the size, switches the grid on and confirms.
    void apply_grid_preset(double millimetres);

private:
    std::array<qint32, 5> m_quickSteps {};
    QLabel* m_unit = nullptr;
};

// The program's one grid dialog, created at its first use.
TeditGrid& editGrid();
