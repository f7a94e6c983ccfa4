// The object names of a form's controls.
#include "ui/control_names.h"

#include <QFormLayout>
#include <QLabel>
#include <QWidget>

namespace
{

// True when `layout` holds `field`, itself or in one of its inner layouts.
bool holds(const QLayout* layout, const QWidget* field)
{
    // Searches depth first. An item holding a widget or a spacer has no inner layout, so the
    // recursion ends there; an empty layout gives false.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == field || (item->layout() && holds(item->layout(), field)))
            return true;
    }
    return false;
}

} // namespace

QLabel* row_label(const QWidget* field)
{
    // Climbs from the field's parent, because the form layout may belong to a widget further out.
    // findChildren also looks into nested widgets, so each step covers a larger area.
    for (const QWidget* w = field->parentWidget(); w; w = w->parentWidget()) {
        for (const QFormLayout* form : w->findChildren<QFormLayout*>()) {
            for (int row = 0; row < form->rowCount(); ++row) {
                QLayoutItem* item = form->itemAt(row, QFormLayout::FieldRole);
                if (!item || !(item->widget() == field || (item->layout() && holds(item->layout(), field))))
                    continue;
                QLayoutItem* label = form->itemAt(row, QFormLayout::LabelRole);
                // The first row holding the field settles the search, even when its label is
                // missing or is not a QLabel.
                return label ? qobject_cast<QLabel*>(label->widget()) : nullptr;
            }
        }
        // Stops at the field's own window, so that rows of a parent window are never searched.
        if (w->isWindow())
            break;
    }
    return nullptr;
}

void name_row(QWidget* field, const QString& name, const QString& labelName)
{
    field->setObjectName(name);
    if (labelName.isEmpty())
        return;
    // A field outside any form row still keeps its own name.
    if (QLabel* label = row_label(field))
        label->setObjectName(labelName);
}

void name_controls(std::initializer_list<std::pair<QWidget*, const char*>> controls)
{
    for (const auto& [control, name] : controls)
        control->setObjectName(QLatin1String(name));
}
