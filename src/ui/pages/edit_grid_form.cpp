// The grid dialog.
#include "ui/pages/edit_grid_form.h"

#include "model/language_texts.h"
#include "model/program_settings.h"
#include "ui/main_window_widget.h"
#include "ui/number_edit.h"
#include "ui/shell/open_document_ui.h"
#include "ui/ui_text_table.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

// Builds a small dialog that sets a grid size and switches the grid on, with five quick buttons
// that fill it in and confirm in one click. The constructor ends with FormShow, which copies the
// unit, the button captions and the steps from openDocumentUi, so another open document needs
// FormShow again. A quick button passes its step to apply_grid_preset, which ends in the same
// okClick as the OK button. One form instance serves the whole program through editGrid.
TeditGrid::TeditGrid(QWidget* parent)
    : FormBase(parent)
{
    setObjectName(QStringLiteral("editGrid"));
    setButtonNames(QStringLiteral("OK"), QStringLiteral("AV"), QStringLiteral("hlp"));
    uiTexts().caption(this, 2075);
    gridSettingOn = new QCheckBox(this);
    gridSettingOn->setObjectName(QStringLiteral("gridSettingOn"));
    gridSet = new NumberEdit(this);
    gridSet->setObjectName(QStringLiteral("gridSet"));
    gridSet->setDecimals(4);
    // In steps of 1/10000 mm the lower end is 1 and the upper end 2,147,480,000, which still fits
    // a signed 32-bit integer.
    gridSet->setRange(0.0001, 214748.0);
    gridSet->setValue(5.0);
    m_unit = new QLabel(QStringLiteral("x"), this);
    m_unit->setObjectName(QStringLiteral("m1"));

    auto* grid = new QGridLayout;
    QLabel* n6 = uiTexts().label(2070, this);
    n6->setObjectName(QStringLiteral("n6"));
    grid->addWidget(n6, 0, 0);
    grid->addWidget(gridSettingOn, 0, 1);
    grid->addWidget(gridSet, 0, 2);
    grid->addWidget(m_unit, 0, 3);
    QLabel* m0 = uiTexts().label(2076, this);
    m0->setObjectName(QStringLiteral("m0"));
    grid->addWidget(m0, 1, 0);
    auto* quick = new QHBoxLayout;
    const char* names[] = { "mb10", "mb5", "mb25", "mb1", "mb0" };
    for (int i = 0; i < 5; ++i) {
        quickButtons[i] = new QPushButton(this);
        quickButtons[i]->setObjectName(QString::fromLatin1(names[i]));
        quickButtons[i]->setAutoDefault(false);
        // The step is read at the click, so FormShow can change it without reconnecting; a step of
        // 25000 gives 2.5 mm.
        connect(quickButtons[i], &QPushButton::clicked, this,
            [this, i] { apply_grid_preset(m_quickSteps[i] / 10000.0); });
        quick->addWidget(quickButtons[i]);
    }
    grid->addLayout(quick, 1, 1, 1, 3);
    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addLayout(buttonRow());
    FormShow();
}

void TeditGrid::FormShow()
{
    m_unit->setText(openDocumentUi.unitText);
    show_edit_decimals(gridSet);
    for (int i = 0; i < 5; ++i) {
        quickButtons[i]->setText(openDocumentUi.gridSteps[i].caption);
        m_quickSteps[i] = openDocumentUi.gridSteps[i].step;
    }
}

void TeditGrid::apply_grid_preset(double millimetres)
{
    // Both fields must be set before okClick, which confirms what they hold.
    gridSet->setValue(millimetres);
    gridSettingOn->setChecked(true);
    okClick();
}

TeditGrid& editGrid()
{
    static QPointer<TeditGrid> form;
    return mainWindowDialog(form);
}
