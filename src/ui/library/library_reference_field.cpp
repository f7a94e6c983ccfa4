// The reference fields of the library dialogs and the picking of their objects.
#include "ui/library/library_reference_field.h"

#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_object_reader.h"
#include "model/symbib_state.h"
#include "ui/library/library_commands.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

// Builds the buttons and field rows with which library dialogs show a reference to another object,
// and turns such an object's id into the text shown. Picking goes through two callbacks, so the
// dialog keeps the id and nothing is stored here. The name lookups read library slot 1 and give an
// empty string for an id they cannot resolve.
QPushButton* library_dialog_button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QWidget* library_reference_row(
    QWidget* parent, QLineEdit* field, std::initializer_list<QPushButton*> buttons, bool editable)
{
    field->setReadOnly(!editable);
    auto* row = new QWidget(parent);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(field, 1);
    for (QPushButton* b : buttons) {
        if (!b)
            continue;
        b->setMaximumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 24);
        h->addWidget(b);
    }
    return row;
}

void library_connect_pick(
    QPushButton* pick, int category, std::function<qint32()> current, std::function<void(qint32)> take)
{
    // The button is also the context object, so the connection and its copies of the callbacks go
    // when the button does. current() is asked at each click, so the search starts from the
    // reference as it then is.
    QObject::connect(pick, &QPushButton::clicked, pick, [category, current, take] {
        const qint32 chosen = searchSymbib_choose(category, current(), 0);
        if (chosen > 0)
            take(chosen);
    });
}

QString library_company_name(qint32 id)
{
    if (id < 2 || !symbib_valid_slot(1) || !symbibSlot(1).hasEntry(id))
        return {};
    const symbolBib_v200 h = symbib_get_symbolBib(1, id);
    if (h.typ != symbibTyp_company)
        return {};
    // With symbib_useTranslation at 2, text 2 is shown if it is filled, else text 0; a number
    // outside the slots goes straight to text 0.
    const int k = symbib_useTranslation;
    const QString shown = k > 0 && k < symbib_translation_slots ? h.beskrivning[size_t(k)] : QString();
    return shown.isEmpty() ? h.beskrivning[0] : shown;
}

QString library_currency_text(qint32 id)
{
    QString name;
    QString text;
    if (id <= 0 || !symbib_currency_texts(1, id, name, text) || name.isEmpty())
        return {};
    return text;
}
