// The registered designation combo boxes and their refill, and the labels of the project's
// designation signs in front of them.
#include "ui/projectsetup/designation_combos.h"

#include "model/designation_lookups.h"
#include "model/project_document.h"
#include "model/project_settings.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QList>
#include <QPointer>

namespace
{

// Keeps one program-wide list of combo boxes, each tied to a designation kind, and rewrites their
// items from the project's designation names on request. Boxes enter through
// register_instLocFunc_combo, which new_designation_combo calls for the boxes it makes, and
// fill_instLocFunc_combos walks the list. The list holds guarded pointers, so a destroyed box
// reads as null and is dropped at the next registration or refill. The other functions label the
// sign in front of a field and turn typed names into row numbers.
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
    // A box registered again replaces its old entry, so it is never listed twice and the latest
    // kind and clearText apply.
    registeredCombos().removeIf(
        [combo](const RegisteredCombo& r) { return r.combo.isNull() || r.combo == combo; });
    registeredCombos().append({ kind, combo, clearText });
}

void fill_instLocFunc_combos()
{
    registeredCombos().removeIf([](const RegisteredCombo& r) { return r.combo.isNull(); });
    // The order must follow the values of DesignationKind, because the loop indexes this array
    // with int(r.kind).
    const QStringList names[] = { designation_names(DesignationKind::Installation),
        designation_names(DesignationKind::Location), designation_names(DesignationKind::Function) };
    for (const RegisteredCombo& r : registeredCombos()) {
        // Read before clear(), which also empties the edit text of an editable box.
        const QString text = r.combo->currentText();
        r.combo->clear();
        r.combo->addItems(names[int(r.kind)]);
        if (r.clearText)
            r.combo->setCurrentIndex(-1);
        // An editable box gets its text back even when no designation has that name any more; a
        // fixed list can only reselect a name it still holds, else findText gives -1 and nothing
        // is selected.
        if (r.combo->isEditable())
            r.combo->setEditText(r.clearText ? QString() : text);
        else if (!r.clearText)
            r.combo->setCurrentIndex(r.combo->findText(text));
    }
}

QComboBox* new_designation_combo(QWidget* parent, const char* name, DesignationKind kind)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    register_instLocFunc_combo(kind, combo);
    return combo;
}

QHBoxLayout* designation_sign_row(QWidget* parent, QLabel*& sign, const char* name, QWidget* field)
{
    sign = new QLabel(parent);
    sign->setObjectName(QString::fromLatin1(name));
    sign->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* row = new QHBoxLayout;
    row->addWidget(sign);
    row->addWidget(field, 1);
    return row;
}

void show_designation_sign(QLabel* sign, DesignationSign kind)
{
    const projectSetting_Memory& p = doc().projectSetting;
    switch (kind) {
    case DesignationSign::Installation:
        sign->setText(p.sign_inst);
        break;
    case DesignationSign::Location:
        sign->setText(p.sign_loc);
        break;
    case DesignationSign::Function:
        sign->setText(p.sign_func);
        break;
    case DesignationSign::ObjectID:
        sign->setText(p.sign_sID);
        break;
    }
}

void designation_combo_refs(const QComboBox* inst, const QComboBox* loc, const QComboBox* func, int& instRef,
    int& locRef, int& funcRef)
{
    // Blank text gives 0 without a search, so "  " counts as no designation.
    const auto ref = [](const QComboBox* box, int (*find)(const QString&)) {
        const QString name = box->currentText().trimmed();
        return name.isEmpty() ? 0 : find(name);
    };
    instRef = ref(inst, find_instSummary);
    locRef = ref(loc, find_locSummary);
    funcRef = ref(func, find_funcSummary);
}
