#include "ui/font_family_dialog.h"

#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>

void hide_font_dialog_non_family_choices(QFontDialog& dialog)
{
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!grid)
        return;
    // The family, style and size columns: a caption, an edit and a list each, in the first rows.
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        QWidget* widget = grid->itemAt(i)->widget();
        if (widget && row <= 2 && column > 0 && columnSpan == 1)
            widget->hide();
    }
    for (int column = 1; column < grid->columnCount(); ++column)
        grid->setColumnStretch(column, 0);
    // The writing system: the dialog's one combo box, with its caption.
    for (QComboBox* combo : dialog.findChildren<QComboBox*>()) {
        combo->hide();
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->buddy() == combo)
                label->hide();
        }
    }
}
