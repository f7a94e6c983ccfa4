// The translation-language combo boxes, filled from the language table.
#include "ui/projectsetup/translation_languages.h"

#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/translation_slots.h"

#include <QComboBox>
#include <QList>
#include <QPointer>
#include <QStandardItemModel>

namespace
{

// Keeps weak pointers to the combo boxes that were registered and builds their items from
// langNames. Registering fills a box at once, and later refills and single additions go through
// the same list. An item carries its language row as user data, and reading or selecting a
// language goes by that row, since skipped empty rows make an item's place differ from it.
constexpr int kNotDefinedText = 11094;

QList<QPointer<QComboBox>>& registeredCombos()
{
    static QList<QPointer<QComboBox>> combos;
    return combos;
}

// The choice is read before clear() and restored by row: with only rows 1 and 3 filled, row 3 is
// item 2.
void fillCombo(QComboBox& combo)
{
    const int languageRow = translation_combo_language(combo);
    combo.clear();
    const auto item = [](const QString& text, int row) {
        auto* entry = new QStandardItem(text);
        entry->setData(row, Qt::UserRole);
        return entry;
    };
    QList<QStandardItem*> items { item(lang_get_text(kNotDefinedText, programSettings().languageIndex), 0) };
    for (int row = 1; row <= kLangNamesRows; ++row) {
        if (!langNames[size_t(row)].code.isEmpty())
            items.append(
                item(langNames[size_t(row)].code + QStringLiteral(", ") + langNames[size_t(row)].description,
                    row));
    }
    // All rows in one insertion: the combos are filled at every start, with every language.
    if (auto* model = qobject_cast<QStandardItemModel*>(combo.model())) {
        // The model takes over the items here, while addItem in the other branch copies text and
        // row, so the entries are deleted there.
        model->invisibleRootItem()->appendRows(items);
    } else {
        for (QStandardItem* entry : std::as_const(items)) {
            combo.addItem(entry->text(), entry->data(Qt::UserRole));
            delete entry;
        }
    }
    translation_combo_select(combo, languageRow);
}

} // namespace

void translation_register_combo(QComboBox* combo)
{
    if (!combo)
        return;
    registeredCombos().removeAll(nullptr);
    if (!registeredCombos().contains(combo))
        registeredCombos().append(combo);
    fillCombo(*combo);
}

void translation_send_memCodes_to_comboBoxes()
{
    // A destroyed box leaves a null pointer, which the loop must not dereference.
    registeredCombos().removeAll(nullptr);
    for (const QPointer<QComboBox>& combo : registeredCombos())
        fillCombo(*combo);
}

void translation_add_language_item(const QString& text, int languageRow)
{
    registeredCombos().removeAll(nullptr);
    for (const QPointer<QComboBox>& combo : registeredCombos())
        combo->addItem(text, languageRow);
}

int translation_combo_language(const QComboBox& combo)
{
    return combo.currentIndex() < 0 ? 0 : combo.currentData().toInt();
}

void translation_combo_select(QComboBox& combo, int languageRow)
{
    const int index = combo.findData(languageRow);
    combo.setCurrentIndex(index < 0 ? 0 : index);
}
