// The library slots' reset: what the rest of the program knows of the slots follows them.
#include "formats/library/symbib_slot.h"
#include "model/symbib_state.h"
#include "model/translation_slots.h"

#include <gtest/gtest.h>

// Resetting the slots forgets their translation languages too, also the copy the project's
// language map and the library forms read: a library loaded before (in another test, or by an
// earlier run of start-up) leaves no language behind.
TEST(SymbibSlot, ResetForgetsTheLanguagesOfEverySlot)
{
    std::array<qint32, symbib_translation_slots> languages {};
    languages[1] = 1053;
    languages[2] = 1031;
    for (int slot : { 1, 4, 10 })
        symbib_set_translation_languages(slot, languages);
    ASSERT_GT(translation_count_lib_languages(), 0);

    symbib_reset_state();

    EXPECT_EQ(translation_count_lib_languages(), 0);
    for (int slot = 1; slot <= symbib_slot_count; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(symbibSlot(slot).symbib_translationLang, (std::array<qint32, symbib_translation_slots> {}));
        EXPECT_EQ(symbibLang[size_t(slot)], (std::array<qint32, kTranslationSlots> {}));
    }
}
