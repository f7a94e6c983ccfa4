// The library picture picker `TselectE1bitmap`: the picture objects of the library being edited
// in a grid, a preview of the selected one and the rotation it is shown with. It writes nothing:
// its callers read the model when it returns 1.
#pragma once

#include "ui/form_base.h"

#include <QImage>

class QComboBox;
class QLabel;
class QTableWidget;
struct TselectE1bitmapModel;

class TselectE1bitmap : public FormBase
{
    Q_OBJECT
public:
    explicit TselectE1bitmap(QWidget* parent = nullptr);

    // The picture chosen in the grid (0 for none).
    qint32 res_bibID = 0;
    // The preview may draw (the grid is filled).
    bool form_on_started = false;

    // Fills the grid from the model, preselects its picture and rotation and shows the form;
    // 1 after OK with the choice in the model, 2 after cancel.
    int showModel(TselectE1bitmapModel& model);
    // Fills the grid and selects the row of `preselected` (the first row when none has it).
    void fill(const TselectE1bitmapModel& model, qint32 preselected);
    // The grid's selected row becomes the choice and the preview shows it.
    void selectRow(int row);

    // Accepts only with a picture chosen.
    void okClick() override;

    QTableWidget* grid() const { return m_grid; }
    QComboBox* rotationCombo() const { return m_rotation; }
    // What the preview shows.
    const QImage& previewImage() const { return m_image; }

private:
    void applyTexts();
    void drawPreview();

    TselectE1bitmapModel* m_model = nullptr;
    QTableWidget* m_grid = nullptr;
    QLabel* m_preview = nullptr;
    QLabel* m_gridLabel = nullptr;
    QLabel* m_previewLabel = nullptr;
    QLabel* m_rotationLabel = nullptr;
    QComboBox* m_rotation = nullptr;
    QImage m_image;
};

// The picker, created on first use and kept for the program run.
TselectE1bitmap& selectE1bitmapForm();
void destroySelectE1bitmapForm();
