// The registered designation combo boxes and their refill.
#include "ui/projectsetup/designation_combos.h"

#include <QComboBox>
#include <QList>
#include <QPointer>

namespace
{

struct RegisteredCombo {
    DesignationKind kind;
    QPointer<QComboBox> combo;
    bool clearText;
};

QList<RegisteredCombo>& registeredCombos()
{
    static QList<RegisteredCombo> combos;
    return combos;
}

} // namespace

void register_instLocFunc_combo(DesignationKind kind, QComboBox* combo, bool clearText)
{
    if (!combo)
        return;
    registeredCombos().removeIf(
        [combo](const RegisteredCombo& r) { return r.combo.isNull() || r.combo == combo; });
    registeredCombos().append({ kind, combo, clearText });
}

void fill_instLocFunc_combos()
{
    registeredCombos().removeIf([](const RegisteredCombo& r) { return r.combo.isNull(); });
    const QStringList names[] = { designation_names(DesignationKind::Installation),
        designation_names(DesignationKind::Location), designation_names(DesignationKind::Function) };
    for (const RegisteredCombo& r : registeredCombos()) {
        const QString text = r.combo->currentText();
        r.combo->clear();
        r.combo->addItems(names[int(r.kind)]);
        if (r.clearText)
            r.combo->setCurrentIndex(-1);
        if (r.combo->isEditable())
            r.combo->setEditText(r.clearText ? QString() : text);
        else if (!r.clearText)
            r.combo->setCurrentIndex(r.combo->findText(text));
    }
}
