// The translated texts of library objects' graphics variants: a text element of kind 6, 66 or
// 1599 carries its base text and is followed by one translation element per language of the
// library, each naming its language. Read into the library's 16 language slots, and written
// back into a variant block without the symbol editor.
#pragma once

#include "model/symbib_types.h"

#include <QDateTime>
#include <array>
#include <vector>

using symbibLanguageTable = std::array<qint32, symbib_translation_slots>;

// Object types whose texts of kinds 6, 66 and 1599 carry translations: 80-83, 140-145, 148,
// 149, 158, 160, 162, 164, 194, 198 and 200.
bool symbib_type_carries_translations(qint32 typ);
// Element kinds 6, 66 and 1599: the texts that carry translations.
bool symbib_is_translated_text(qint32 elementTyp);

// Reads the text element at `at` and the translation elements after it into `texts` (slot k
// takes the text of language `languages`[k]; a language the table lacks is dropped): slot 0
// gets the element's own text, and so does the slot of the element's own language. Gives the
// number of elements taken, the text element included.
size_t symbib_read_text_translations(const std::vector<symbolFil>& elements, size_t at,
    const symbibLanguageTable& languages, symbibTexts16& texts);

// The translation elements that follow a text element with `texts`: one for each slot 1 to 15
// whose language is set. The text element gets their count and the language of slot 0.
std::vector<symbolFil> symbib_text_translation_elements(
    symbolFil& element, const symbibTexts16& texts, const symbibLanguageTable& languages);

// One translated text of a variant: the index of its text element, how many elements it takes
// with its translations, and its texts.
struct symbibVariantText {
    size_t element = 0;
    size_t elementCount = 1;
    symbibTexts16 texts;
};
// The translated texts of a variant's elements, in element order.
std::vector<symbibVariantText> symbib_variant_texts(
    const std::vector<symbolFil>& elements, const symbibLanguageTable& languages);

// Gives the n-th translated text (from 1) of variant `variant` of object `id` of a slot the
// texts `texts` over the slot's language table, and writes the variant block again. False, and
// the slot unchanged, when the object's type carries no translations, the variant does not
// read, it has no n-th text, or the block cannot be written.
bool symbib_store_variant_text(
    int slot, qint32 id, int variant, int n, const symbibTexts16& texts, const QDateTime& now);
