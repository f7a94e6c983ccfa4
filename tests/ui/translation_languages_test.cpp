// Tests of the translation-language combo boxes: item 0 is "not defined", the items carry
// their language row, and a refill keeps the chosen language.
#include "model/translation_slots.h"
#include "ui/projectsetup/translation_languages.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace
{

TEST(TranslationLanguagesTest, ItemsCarryTheLanguageRow)
{
    translation_fill_languages_mem();
    const languages_mem saved = langNames[5];
    // A gap in the table: the items after it no longer match their place.
    langNames[5] = {};
    QComboBox combo;
    translation_register_combo(&combo);
    ASSERT_EQ(combo.count(), kLanguageCount); // item 0 and 160 languages
    EXPECT_EQ(translation_combo_language(combo), 0);
    EXPECT_EQ(combo.itemText(1), langNames[1].code + ", " + langNames[1].description);

    struct Case {
        int row;
        int expected;
    };
    const Case cases[] = { { 4, 4 }, { 6, 6 }, { 161, 161 }, { 5, 0 }, { 0, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        translation_combo_select(combo, c.row);
        EXPECT_EQ(translation_combo_language(combo), c.expected);
    }
    translation_combo_select(combo, 50);
    EXPECT_EQ(combo.currentText(), langNames[50].code + ", " + langNames[50].description);
    langNames[5] = saved;
    translation_send_memCodes_to_comboBoxes();
    EXPECT_EQ(combo.count(), kLanguageCount + 1);
    EXPECT_EQ(translation_combo_language(combo), 50);
    translation_add_language_item("xx-XX, Extra", 170);
    translation_combo_select(combo, 170);
    EXPECT_EQ(combo.currentText(), "xx-XX, Extra");
}

} // namespace
