// The translation-language combo boxes: every dialog that lets the user choose the language of
// a translation slot registers its combo boxes here, and they are filled from the language
// table. An item's data is its language row, so the row (not the item's place) is stored.
#pragma once

#include <QString>

class QComboBox;

// Fills the combo box now (item 0 "not defined", then every filled row of the language table)
// and keeps it for the later refills; it leaves the list when it is destroyed.
void translation_register_combo(QComboBox* combo);
// Refills every registered combo box from the language table; called once at start-up after
// the table is filled, and again when the user-interface language changes.
void translation_send_memCodes_to_comboBoxes();
// Appends one language item (its row as item data) to every registered combo box.
void translation_add_language_item(const QString& text, int languageRow);

// The language row of the combo box's current item; 0 for "not defined" or no item.
int translation_combo_language(const QComboBox& combo);
// Makes the item of the language row current; item 0 when no item carries that row.
void translation_combo_select(QComboBox& combo, int languageRow);
